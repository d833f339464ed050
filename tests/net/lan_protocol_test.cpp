// The local-network texts: exact bytes out, clean values or a rejection in,
// and reads that hold several messages or part of one.
#include <gtest/gtest.h>

#include "lan_protocol.h"
#include "lan_seats.h"

namespace vortel::net {
namespace {

// Builds a deal with pack positions 1..36 in number order, strengths taken against the suit of the
// 36th card, leader 2 and six cards a hand; the tests below use it as the known-good deal.
DealMessage SixCardDeal() {
  DealMessage m;
  for (int n = 1; n <= 36; ++n) m.pack[n - 1] = CardFromNumber(n);
  const char trump = m.pack[35].suit;
  for (int i = 0; i < 36; ++i) m.strength[i] = StrengthOf(m.pack[i], trump);
  m.leader = 2;
  m.cardsPerHand = 6;
  return m;
}

// Checks that a read gave exactly one message and no rejections, and returns that message as type
// T; std::get throws if it holds another alternative.
template <class T>
const T& Only(const ParsedRead& r) {
  EXPECT_TRUE(r.rejected.empty()) << r.rejected.front();
  EXPECT_EQ(r.messages.size(), 1u);
  return std::get<T>(r.messages.at(0));
}

// Names take six bytes: "Boris" is padded to "Boris " and "Alexandra" is cut to "Alexan". A move
// is 'h', a two-digit slot and a one-digit sender. A chat line is 's', the sender, at most 15
// bytes of text and a line feed.
TEST(LanProtocol, MessagesHaveTheirExactTexts) {
  const struct {
    LanMessage message;
    std::string text;
  } cases[] = {
      {JoinRequest{"Boris"}, "kov3425connect1Boris "},
      {JoinRequest{"Alexandra"}, "kov3425connect1Alexan"},
      {JoinReply{2, "Anna", "Boris", "PC"}, "connect2+2Anna  Boris PC    "},
      {ThirdPlayerNotice{"Anna", "Boris", "Clara"}, "connect3+Anna  Boris Clara "},
      {MoveMessage{3, 2}, "h032"},
      {MoveMessage{10, 1}, "h101"},
      {TrickClearing{}, "hsl1"},
      {ChatMessage{3, "hello"}, "s3hello\n"},
      {ChatMessage{1, "a line far too long"}, "s1a line far too \n"},
      {AbortMessage{}, "abort"},
  };
  // Each case checks the encoding and then a round trip: parsing the text and encoding it again
  // gives the same bytes.
  for (const auto& c : cases) {
    EXPECT_EQ(Encode(c.message), c.text);
    // Every message reads back as itself.
    const ParsedRead r = ParseRead(c.text);
    ASSERT_EQ(r.messages.size(), 1u) << c.text;
    EXPECT_EQ(Encode(r.messages[0]), c.text);
  }
  // The computer's wire name is "PC" padded to the six-byte name field.
  EXPECT_EQ(std::string(kComputerWireName), "PC    ");
}

TEST(LanProtocol, DealCarriesPackStrengthsMarksLeaderAndHandSize) {
  const std::string text = Encode(SixCardDeal());
  // 148 bytes: 'b', 72 pack bytes (two a card) from offset 1, 36 strength digits from 73, 36 marks
  // from 109, the leader digit at 145 and two hand-size digits at 146.
  ASSERT_EQ(text.size(), 148u);
  EXPECT_EQ(text[0], 'b');
  EXPECT_EQ(text.substr(145), "206");
  // A fresh deal has every mark set to '0'.
  EXPECT_EQ(text.substr(109, 36), std::string(36, '0'));
  const ParsedRead read = ParseRead(text);
  const DealMessage& back = Only<DealMessage>(read);
  EXPECT_EQ(back.pack, SixCardDeal().pack);
  EXPECT_EQ(back.strength, SixCardDeal().strength);
  EXPECT_EQ(back.leader, 2);
  EXPECT_EQ(back.cardsPerHand, 6);

  DealMessage ten = SixCardDeal();
  ten.cardsPerHand = 10;
  // The hand size always takes two digits: 6 is written "06" and 10 is written "10".
  EXPECT_EQ(Encode(ten).substr(146), "10");
}

TEST(LanProtocol, DamagedDealsAreRejected) {
  const std::string good = Encode(SixCardDeal());
  // Each case overwrites bytes of the good deal at an offset: 1 is the first card, 3 the second
  // card (made a copy of the first), 73 the first strength, 109 the first mark, 145 the leader and
  // 146 the hand size.
  const struct {
    const char* what;
    size_t at;
    std::string bytes;
  } cases[] = {
      {"not a card", 1, "Zz"},
      {"a card twice", 3, good.substr(1, 2)},
      {"a strength that does not fit the trump", 73, "9"},
      {"a letter for a mark", 109, "x"},
      {"no leader", 145, "0"},
      {"seven cards a hand", 146, "07"},
  };
  for (const auto& c : cases) {
    std::string bad = good;
    bad.replace(c.at, c.bytes.size(), c.bytes);
    const ParsedRead r = ParseRead(bad);
    // A damaged deal gives no partial message, just exactly one rejection.
    EXPECT_TRUE(r.messages.empty()) << c.what;
    EXPECT_EQ(r.rejected.size(), 1u) << c.what;
  }
}

TEST(LanProtocol, OneReadCanHoldSeveralMessages) {
  // Two moves, a clearing and a deal sent back to back arrive as one read.
  const std::string read = "h032h101hsl1" + Encode(SixCardDeal()) + "s2hi";
  // Parsing splits the one read into five messages; the closing chat line has no line feed and
  // ends where the read ends.
  const ParsedRead r = ParseRead(read);
  EXPECT_TRUE(r.rejected.empty());
  ASSERT_EQ(r.messages.size(), 5u);
  EXPECT_EQ(std::get<MoveMessage>(r.messages[0]).slot, 3);
  EXPECT_EQ(std::get<MoveMessage>(r.messages[1]).sender, 1);
  EXPECT_TRUE(std::holds_alternative<TrickClearing>(r.messages[2]));
  EXPECT_TRUE(std::holds_alternative<DealMessage>(r.messages[3]));
  EXPECT_EQ(std::get<ChatMessage>(r.messages[4]).text, "hi");
}

TEST(LanProtocol, AChatLineEndsAtItsLineFeedOrAtTheEndOfTheRead) {
  // "s3hi\n" and "s1ok\n" end at their line feeds, and "s2bare" ends at the end of the read.
  const ParsedRead r = ParseRead("s3hi\nh012s1ok\nh101s2bare");
  EXPECT_TRUE(r.rejected.empty());
  ASSERT_EQ(r.messages.size(), 5u);
  EXPECT_EQ(std::get<ChatMessage>(r.messages[0]).text, "hi");
  EXPECT_EQ(std::get<MoveMessage>(r.messages[1]).slot, 1);
  EXPECT_EQ(std::get<ChatMessage>(r.messages[2]).text, "ok");
  EXPECT_EQ(std::get<MoveMessage>(r.messages[3]).slot, 10);
  EXPECT_EQ(std::get<ChatMessage>(r.messages[4]).text, "bare");
  // Without its line feed a line takes at most 15 bytes; the rest is read on.
  const ParsedRead longer = ParseRead("s2" + std::string(15, 'x') + "h012");
  // Fifteen bytes fill the chat text, so "h012" after them is parsed as a second message, a move
  // for slot 1.
  ASSERT_EQ(longer.messages.size(), 2u);
  EXPECT_EQ(std::get<MoveMessage>(longer.messages[1]).slot, 1);
}

TEST(LanProtocol, AMessageSplitOverTwoReadsWaitsForItsRest) {
  const std::string deal = Encode(SixCardDeal());
  // LanReader keeps the unparsed tail of each feed and puts it in front of the next one, so one
  // message can span several reads.
  LanReader reader;
  ParsedRead first = reader.Feed("h05");
  EXPECT_TRUE(first.messages.empty());
  EXPECT_TRUE(first.rejected.empty());
  ParsedRead second = reader.Feed(std::string("2").append(deal, 0, 100));
  ASSERT_EQ(second.messages.size(), 1u);
  EXPECT_EQ(std::get<MoveMessage>(second.messages[0]).slot, 5);
  // "h05" plus "2" completes the move; the first 100 bytes of the deal wait as pending.
  EXPECT_EQ(reader.Pending(), 100u);
  ParsedRead third = reader.Feed(deal.substr(100) + "conn");
  ASSERT_EQ(third.messages.size(), 1u);
  EXPECT_TRUE(std::holds_alternative<DealMessage>(third.messages[0]));
  EXPECT_EQ(reader.Pending(), 4u) << "the start of a join reply waits";
  // The rest of the join reply completes the four waiting bytes "conn" and leaves nothing pending.
  EXPECT_EQ(reader.Feed("ect2+3Anna  Boris Clara ").messages.size(), 1u);
  EXPECT_EQ(reader.Pending(), 0u);
}

TEST(LanProtocol, ForeignAndMalformedTextIsDroppedNotPassedOn) {
  const char* bad[] = {
      "GET / HTTP/1.1\r\n",   // anything else on the port
      "kov3425connect9Boris ",  // a join request of another game
      "h00",                   // short
      "h992",                  // no such slot
      "h034",                  // no such sender
      "s9hi",                  // no such sender
      "connect2+7Anna  Boris PC    ",
  };
  // Each bad text is rejected as a whole, and nothing from it reaches the message list.
  for (const char* text : bad) {
    const ParsedRead r = ParseRead(text);
    EXPECT_TRUE(r.messages.empty()) << text;
    EXPECT_FALSE(r.rejected.empty()) << text;
  }
  // Control bytes in names and chat lines become spaces.
  const ParsedRead chat = ParseRead("s2a\rb\tc");
  EXPECT_EQ(Only<ChatMessage>(chat).text, "a b c");
  // The explicit length of 21 keeps the NUL byte, which a C string would stop at, and drops the
  // final 's'; the tab and the NUL both become spaces, giving "Bo ri ".
  const ParsedRead join = ParseRead(std::string("kov3425connect1Bo\tri\0s", 21));
  EXPECT_EQ(Only<JoinRequest>(join).name, "Bo ri ");
}

TEST(LanSeats, EachInstanceSeesItsOwnPlayerAtSeatThree) {
  // Host seat -> local seat on the host, on client 2 and on client 3.
  const int table[3][4] = {{1, 1, 3, 2}, {2, 2, 1, 3}, {3, 3, 2, 1}};
  for (const auto& row : table) {
    const int hostSeat = row[0];
    for (int number = 1; number <= 3; ++number) {
      EXPECT_EQ(LocalSeat(hostSeat, number), row[number]) << "host seat " << hostSeat << ", instance " << number;
      // HostSeat undoes LocalSeat for every seat and instance in the table.
      EXPECT_EQ(HostSeat(row[number], number), hostSeat);
    }
  }
  // HostSeatOfPlayer gives the host seat of each instance's own player, and that seat maps to
  // local seat 3 on that instance.
  for (int number = 1; number <= 3; ++number) EXPECT_EQ(LocalSeat(HostSeatOfPlayer(number), number), 3);
}

}  // namespace
}  // namespace vortel::net
