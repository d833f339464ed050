// Sending Kovs to another member through a fake club server.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "kovs_transfer.h"

using namespace vortel::online;

namespace {

// Balances by nick; every call is logged. `failChangeOf` refuses changes of
// one nick, `answerReads` says how many balance reads get an answer.
class FakeServer : public KovsServer {
 public:
  // Both balances start here: me at 100 and friend at 5.
  std::map<std::string, int> balances{{"me", 100}, {"friend", 5}};
  std::string failChangeOf;
  // This counts down on every read, also on the unanswered ones; a read made at 0 or below gets no
  // answer.
  int answerReads = 99;
  // Each call is logged as "read", or as the nick with a signed amount such as "friend+30" or
  // "me-30".
  std::vector<std::string> calls;

  std::optional<int> ReadOwnBalance() override {
    calls.push_back("read");
    if (answerReads-- <= 0) return std::nullopt;
    return balances["me"];
  }
  bool ChangeBalance(std::string_view nick, int amount) override {
    calls.push_back(std::string(nick) + (amount >= 0 ? "+" : "") + std::to_string(amount));
    // A refused change, for an unknown nick or for failChangeOf, leaves every balance as it was.
    if (nick == failChangeOf || !balances.count(std::string(nick))) return false;
    balances[std::string(nick)] += amount;
    return true;
  }
};

}  // namespace

// No value means the transfer may be asked about. An amount of zero or less is an empty transfer
// even when the shown balance is 0, and any amount above the shown balance is not enough. Exactly
// 100 of 100 is allowed.
TEST(KovsTransfer, LocalChecksBeforeTheQuestion) {
  const struct {
    int amount, shown;
    std::optional<TransferMessage> expected;
  } cases[] = {
      {10, 100, std::nullopt},
      {100, 100, std::nullopt},
      {101, 100, TransferMessage::kNotEnoughKovs},
      {0, 100, TransferMessage::kEmptyTransfer},
      {0, 0, TransferMessage::kEmptyTransfer},
      {-5, 100, TransferMessage::kEmptyTransfer},  // would take Kovs from the receiver
      {1, 0, TransferMessage::kNotEnoughKovs},
  };
  for (const auto& c : cases) EXPECT_EQ(CheckTransfer(c.amount, c.shown), c.expected) << c.amount << "/" << c.shown;
}

// The question is the text, the nick in quotes, the amount and the unit, ending in a question
// mark.
TEST(KovsTransfer, Question) {
  EXPECT_EQ(TransferQuestion("Do you really want to transfer to a club member", "Ёлка", 25, "Kovs"),
            "Do you really want to transfer to a club member \"Ёлка\" 25 Kovs?");
}

// The traced order is: read the own balance, add to the receiver, take from the sender, then read
// again for the balance shown. Success gives 100 - 30 = 70 and 5 + 30 = 35. Empty and negative
// amounts send nothing. A failed first read gives kNoConnect, and an amount above the balance read
// gives kNotEnoughKovs with that balance. A refused receiver stops before the sender is touched. A
// final read that goes unanswered still reports success, with no balance.
TEST(KovsTransfer, StepsAndMessages) {
  const struct {
    const char* name;
    std::string receiver;
    int amount;
    std::string failChangeOf;
    int answerReads;
    TransferMessage message;
    std::optional<int> balance;
    std::vector<std::string> calls;
    int me, friendAfter;
  } cases[] = {
      {"success", "friend", 30, "", 99, TransferMessage::kSuccess, 70,
       {"read", "friend+30", "me-30", "read"}, 70, 35},
      {"the whole balance", "friend", 100, "", 99, TransferMessage::kSuccess, 0,
       {"read", "friend+100", "me-100", "read"}, 0, 105},
      {"empty: no request", "friend", 0, "", 99, TransferMessage::kEmptyTransfer, std::nullopt, {}, 100, 5},
      {"negative: no request", "friend", -30, "", 99, TransferMessage::kEmptyTransfer, std::nullopt, {}, 100, 5},
      {"no answer", "friend", 30, "", 0, TransferMessage::kNoConnect, std::nullopt, {"read"}, 100, 5},
      {"balance spent meanwhile", "friend", 101, "", 99, TransferMessage::kNotEnoughKovs, 100, {"read"}, 100, 5},
      {"unknown receiver", "nobody", 30, "", 99, TransferMessage::kNoSuchMember, 100, {"read", "nobody+30"}, 100, 5},
      // The receiver keeps the Kovs: the first change is not undone.
      {"own change fails", "friend", 30, "me", 99, TransferMessage::kNoConnect, 100,
       {"read", "friend+30", "me-30", "read"}, 100, 35},
      {"last read unanswered", "friend", 30, "", 1, TransferMessage::kSuccess, std::nullopt,
       {"read", "friend+30", "me-30", "read"}, 70, 35},
  };
  for (const auto& c : cases) {
    FakeServer server;
    server.failChangeOf = c.failChangeOf;
    server.answerReads = c.answerReads;
    const TransferResult result = TransferKovs(server, "me", c.receiver, c.amount);
    EXPECT_EQ(result.message, c.message) << c.name;
    EXPECT_EQ(result.balance, c.balance) << c.name;
    EXPECT_EQ(server.calls, c.calls) << c.name;
    EXPECT_EQ(server.balances["me"], c.me) << c.name;
    EXPECT_EQ(server.balances["friend"], c.friendAfter) << c.name;
  }
}
