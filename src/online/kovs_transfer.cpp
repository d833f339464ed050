/*
 * Carries out the transfer flow: CheckTransfer and TransferQuestion work on what the tab shows
 * before the player confirms, and TransferKovs talks to the server afterwards. The outcome is a
 * TransferMessage, plus the balance when it was read.
 */
#include "kovs_transfer.h"

namespace vortel::online {

// The enough-Kovs test runs first. For example, 0 against a balance of 10 gives kEmptyTransfer, 50
// against 10 gives kNotEnoughKovs, and 5 against 10 gives nullopt.
std::optional<TransferMessage> CheckTransfer(int amount, int shownBalance) {
  if (amount > shownBalance) return TransferMessage::kNotEnoughKovs;
  if (amount < 1) return TransferMessage::kEmptyTransfer;
  return std::nullopt;
}

// For example, "Transfer to", "bob", 5 and "Kovs" give: Transfer to "bob" 5 Kovs?
std::string TransferQuestion(std::string_view transferText, std::string_view receiver, int amount,
                             std::string_view currencyName) {
  std::string q(transferText);
  q += " \"";
  q += receiver;
  q += "\" ";
  q += std::to_string(amount);
  q += ' ';
  q += currencyName;
  q += '?';
  return q;
}

TransferResult TransferKovs(KovsServer& server, std::string_view ownNick, std::string_view receiver, int amount) {
  // Never send a change that would take Kovs from the receiver.
  if (amount < 1) return {TransferMessage::kEmptyTransfer, std::nullopt};
  const std::optional<int> balance = server.ReadOwnBalance();
  if (!balance) return {TransferMessage::kNoConnect, std::nullopt};
  if (*balance < amount) return {TransferMessage::kNotEnoughKovs, balance};
  if (!server.ChangeBalance(receiver, amount)) return {TransferMessage::kNoSuchMember, balance};
  // Whether the sender's own change succeeds decides the message. The balance is read again in
  // either case so the tab shows what the server now holds, and that read may itself give nullopt.
  const bool ownChanged = server.ChangeBalance(ownNick, -amount);
  const std::optional<int> after = server.ReadOwnBalance();
  return {ownChanged ? TransferMessage::kSuccess : TransferMessage::kNoConnect, after};
}

}  // namespace vortel::online
