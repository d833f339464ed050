#pragma once
// Sending Kovs to another club member. The server knows no transfer: it is
// two balance changes, the receiver's first, so that a mistyped nick costs
// the sender nothing. When the second change fails the first is not taken
// back; the player is told the connection failed.

#include <optional>
#include <string>
#include <string_view>

namespace vortel::online {

// The two club calls a transfer makes.
class KovsServer {
 public:
  virtual ~KovsServer() = default;
  // The logged-in account's balance; nullopt when there is no answer.
  virtual std::optional<int> ReadOwnBalance() = 0;
  // Adds `amount` (signed) to `nick`'s balance; false when refused or
  // unanswered.
  virtual bool ChangeBalance(std::string_view nick, int amount) = 0;
};

// What the player is told afterwards. The rows are those of word table W1;
// kNoConnect has no row.
enum class TransferMessage {
  kSuccess = 241,        // "Transfer is successful!"
  kNotEnoughKovs = 242,  // "You do not have enough Kovs to transfer!"
  kEmptyTransfer = 243,  // "I can not make an empty transfer!"
  kNoSuchMember = 244,   // "There is no club member with that nick!"
  kNoConnect = 0,
};
inline constexpr std::string_view kNoConnectText = "No Connect!";

// The W1 row of a message; 0 for kNoConnect, which shows kNoConnectText.
inline int TransferMessageRow(TransferMessage m) { return static_cast<int>(m); }

// Checks made before the player is asked, against the balance shown.
// An amount below 1 is refused as empty: a negative one would take Kovs
// from the receiver.
std::optional<TransferMessage> CheckTransfer(int amount, int shownBalance);

// The question put to the player: `transferText` is W1 240, `currencyName`
// W1 230.
std::string TransferQuestion(std::string_view transferText, std::string_view receiver, int amount,
                             std::string_view currencyName);

struct TransferResult {
  TransferMessage message = TransferMessage::kNoConnect;
  // The balance read after the transfer, for the tab to show; nullopt when
  // it was not read again.
  std::optional<int> balance;
};

// The transfer after the player said Yes. The balance is read first, as
// the one shown may be old.
TransferResult TransferKovs(KovsServer& server, std::string_view ownNick, std::string_view receiver, int amount);

}  // namespace vortel::online
