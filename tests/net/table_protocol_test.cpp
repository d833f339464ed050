// The online table's records: their 20-character shape, several in one
// read, the deal, the seats as each player sees them, and the move clock.
#include <gtest/gtest.h>

#include "move_clock.h"
#include "table_protocol.h"

namespace vortel::net {
namespace {

// A whole deal read: "b", then the 36 cards in number order as rank and suit, then one strength
// digit per card, 109 characters in all.
std::string Deal() {
  std::string b = "b";
  for (int n = 1; n <= 36; ++n) b += {CardFromNumber(n).rank, CardFromNumber(n).suit};
  for (int n = 1; n <= 36; ++n) b += static_cast<char>('0' + PlainStrength(CardFromNumber(n).rank));
  return b;
}

// A record is the text padded with '#' to 19 characters plus the seat digit; "h03" takes 16 '#'
// before the seat. A result is written times ten in a field five wide, so 27 becomes "  270".
TEST(TableProtocol, ClientRecordsAreTwentyCharactersWithTheSeatLast) {
  EXPECT_EQ(TableRecord(MoveText(3), 2), "h03################2");
  EXPECT_EQ(TableRecord(ConnectText(1), 1), "connect1###########1");
  EXPECT_EQ(TableRecord(kClearingText, 1), "hsl################1");
  EXPECT_EQ(TableRecord(ResultsText({27, -13, -14}), 1), "o  270 -130 -140###1");
  // Text longer than a record still yields exactly 20 characters.
  EXPECT_EQ(TableRecord("s" + std::string(30, 'x'), 3).size(), 20u);
  EXPECT_EQ(MoveText(10), "h10");
}

TEST(TableProtocol, ReadsHoldRecordsOrOneDeal) {
  // Two records back to back in one read come out as two messages.
  const ParsedTableRead two = ParseTableRead("h03################2h10################3");
  ASSERT_EQ(two.messages.size(), 2u);
  EXPECT_EQ(std::get<TableMove>(two.messages[0]).slot, 3);
  EXPECT_EQ(std::get<TableMove>(two.messages[1]).slot, 10);

  // Once a deal starts the read, the rest of it is ignored.
  const ParsedTableRead deal = ParseTableRead(Deal() + "trailing");
  ASSERT_EQ(deal.messages.size(), 1u) << "a deal takes the whole read";
  // The pack keeps the order of `Deal()`, so its last place holds card 36.
  EXPECT_EQ(std::get<TableDeal>(deal.messages[0]).pack[35], CardFromNumber(36));

  const ParsedTableRead chat = ParseTableRead("shello#############3");
  ASSERT_EQ(chat.messages.size(), 1u);
  EXPECT_EQ(std::get<TableChat>(chat.messages[0]).text, "hello");
  EXPECT_EQ(std::get<TableChat>(chat.messages[0]).seat, 3);

  // A leaving player's seat comes from the sixth character, here 2, not from the record's final
  // seat digit 1.
  const ParsedTableRead rest = ParseTableRead(TableRecord("hsl", 1) + TableRecord("e", 2) + TableRecord("abcde2", 1) +
                                              TableRecord("T", 3));
  ASSERT_EQ(rest.messages.size(), 4u);
  EXPECT_TRUE(std::holds_alternative<TableClearing>(rest.messages[0]));
  EXPECT_TRUE(std::holds_alternative<TableGameEnded>(rest.messages[1]));
  EXPECT_EQ(std::get<TablePlayerLeft>(rest.messages[2]).seat, 2) << "the seat at the sixth place";
  EXPECT_EQ(std::get<TableTimeOut>(rest.messages[3]).seat, 3);

  // A slot of 99, a short deal, an unknown first letter and a seat of 9 each leave the read with
  // no messages.
  for (const char* bad : {"h99################1", "bshort", "x###################1", "s-no-seat##########9"})
    EXPECT_TRUE(ParseTableRead(bad).messages.empty()) << bad;
}

TEST(TableProtocol, SeatsLeadersAndHandSizes) {
  // Server seat -> local seat for online seats 1, 2 and 3.
  const int table[3][4] = {{1, 3, 2, 1}, {2, 1, 3, 2}, {3, 2, 1, 3}};
  for (const auto& row : table)
    for (int own = 1; own <= 3; ++own) {
      EXPECT_EQ(TableLocalSeat(row[0], own), row[own]);
      // The inverse mapping must take each local seat back to the same server seat.
      EXPECT_EQ(TableServerSeat(row[own], own), row[0]);
    }
  // Deal n is led by server seat (n mod 3) + 1: deal 3 gives 0 + 1 = 1, and deal 4 gives 2 again.
  EXPECT_EQ(TableLeader(1), 2);
  EXPECT_EQ(TableLeader(2), 3);
  EXPECT_EQ(TableLeader(3), 1);
  EXPECT_EQ(TableLeader(4), 2);
  // Table 8 deals six cards a hand and table 3 ten.
  EXPECT_EQ(TableCardsPerHand(8), 6);
  EXPECT_EQ(TableCardsPerHand(3), 10);
}

TEST(MoveClockTest, CountsDownTurnsRedBelowEightAndEndsTheOwnTime) {
  MoveClock clock;
  // With no clock given, a second reports seat 0.
  EXPECT_EQ(clock.Pass().seat, 0) << "no clock runs";
  // Nine seconds are given to seat 3, the seat each player sees as its own in the table above. A
  // pass counts down before it reports, so the first pass shows 8, still yellow and calm. From 7
  // the clock is red and hurries.
  clock.GiveTo(3, 9);
  MoveClock::Second s = clock.Pass();
  EXPECT_EQ(s.seconds, 8);
  EXPECT_EQ(s.picture, MoveClock::Picture::kYellow);
  EXPECT_EQ(s.tick, MoveClock::Tick::kCalm);
  s = clock.Pass();
  EXPECT_EQ(s.seconds, 7);
  EXPECT_EQ(s.picture, MoveClock::Picture::kRed);
  EXPECT_EQ(s.tick, MoveClock::Tick::kHurry);
  for (int i = 0; i < 6; ++i) s = clock.Pass();
  EXPECT_EQ(s.seconds, 1);
  EXPECT_FALSE(s.ownTimeUp);
  // The pass that runs the clock out reports the own time up; later passes never report it again.
  s = clock.Pass();
  EXPECT_TRUE(s.ownTimeUp);
  EXPECT_FALSE(clock.Pass().ownTimeUp) << "only once";

  // A clock running for seat 1 ticks silently and never reports the own time up.
  clock.GiveTo(1, 1);
  s = clock.Pass();
  EXPECT_EQ(s.tick, MoveClock::Tick::kSilent) << "another seat's clock is quiet";
  EXPECT_FALSE(s.ownTimeUp);
}

}  // namespace
}  // namespace vortel::net
