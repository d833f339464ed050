// The ranked lists and statistics of the club: what each request posts,
// how lists, places and statistics are read, the service directory, and the
// menu counter's numbers.
#include <gtest/gtest.h>

#include "account_fields.h"
#include "world_records.h"

namespace vortel::online {
namespace {

// Each case pairs a built request with its exact body text and timeout. Only the list read, the
// around-me read and the statistics read expect 3000 ms; every other request here expects 0.
TEST(WorldRecords, RequestsPostTheirFields) {
  // Only some fields are set, yet the expected body still carries R8, R9 and R10 values. Unset
  // fields are therefore filled before posting, and R07 is posted under the key R7.
  TKovRecord mine;
  mine.GID = kChannelWindows;
  mine.Nick = "Ann";
  mine.City = "Riga";
  mine.Country = "1-026";
  mine.Score = 420;
  mine.R07 = "W";
  const struct {
    ClubRequest request;
    const char* body;
    int timeout;
  } cases[] = {
      {ReadListRequest(kChannelAndroid), "gid=134", 3000},
      {GamesCountRequest(kChannelAccount), "rgid=334", 0},
      {AroundMeRequest(kChannelWindows, "Ann", "Riga"), "gid=34&nick=Ann&city=Riga", 3000},
      {PostRecordRequest(mine), "gid=34&nick=Ann&city=Riga&country=1-026&score=420&R7=W&R8=5.7f&R9=#&R10=#**", 0},
      {AccountsTopTenRequest(), "crdvortelkon=0", 0},
      {TournamentTopRequest('r'), "top10r34=0&nick=z", 0},
      {TournamentPlaceRequest('k', "57"), "placek34=0&kon1=57", 0},
      {StartReportRequest(true), "gid=34&stat1=1&stat2=1", 0},
      {LikeRequest("Ann"), "gid=34&stat3=1&stat4=Ann", 0},
      {GameStatisticsRequest({1, 0, 120}), "gid=34&R1=1&R2=0&R3=120&R4=0&R5=0&R6=0&R7=0&R8=0&R9=0&R10=0&R11=0&R12=0", 0},
      {ReadStatisticsRequest(), "gid=34", 3000},
  };
  for (const auto& c : cases) {
    // The body is compared as a whole string, so key order and the "&" separators are part of the
    // contract.
    EXPECT_EQ(c.request.Body(), c.body);
    EXPECT_EQ(c.request.timeoutMs, c.timeout) << c.body;
  }
}

TEST(WorldRecords, ListsPlacesAndStatisticsAreReadByPosition) {
  // Records begin with "$" and end with "*", and their space-separated tokens are read by
  // position. The first token is Place, the third is Score, and Bob's tenth token "hi" lands in
  // R10.
  const auto list = ReadRecordList("$1 x 900 Bob 1-001 Moscow M 5.7f 12:00_01.01.2026 hi*$2 x 850 Ann 1-026 Riga W*", 34);
  ASSERT_TRUE(list);
  ASSERT_EQ(list->size(), 2u);
  EXPECT_EQ((*list)[0].Place, 1);
  EXPECT_EQ((*list)[0].Score, 900);
  EXPECT_EQ((*list)[0].Nick, "Bob");
  EXPECT_EQ((*list)[0].R10, "hi");
  EXPECT_EQ((*list)[1].R08, "#") << "fields the record lacks stay unknown";
  // The gid argument is stamped into every record rather than read from the text.
  EXPECT_EQ((*list)[1].GID, 34);
  // Empty text yields no list at all, not an empty list.
  EXPECT_FALSE(ReadRecordList("", 34));

  std::string eleven;
  for (int i = 1; i <= 11; ++i) eleven.append("$").append(std::to_string(i)).append(" x 1 N C C M*");
  // Eleven well-formed records are cut to the first ten.
  EXPECT_EQ(ReadRecordList(eleven, 34)->size(), 10u);

  // "saved$12$3" gives 3, not 12. A reply with no "$" fields gives -1.
  EXPECT_EQ(ReadPostedPlace("saved$12$3"), 3);
  EXPECT_EQ(ReadPostedPlace("error"), -1);

  const auto top = ReadAccountsTopTen("$1 Ann Riga 9-999 1-026 W 45.75*");
  ASSERT_TRUE(top);
  // This record holds two country-shaped tokens, "9-999" then "1-026", and only the later one is
  // kept.
  EXPECT_EQ((*top)[0].Country, "1-026") << "the second country field wins";
  EXPECT_EQ((*top)[0].Sex, 'W');
  EXPECT_DOUBLE_EQ((*top)[0].Rating, 45.75);

  // The text is framed by "$" at both ends. Reading by position, 100, 80 and 7 come first, then
  // the name, then the run of numbers read into StatX, then StatY's 3 and StatZ's "z".
  const auto stat = ReadStatistics("$100 80 7 Ann 5000 300 2100 2900 40 12 0 0 0 0 0 0 3 z$");
  ASSERT_TRUE(stat);
  EXPECT_EQ(stat->Stat1, 100);
  EXPECT_EQ(stat->Stat4, "Ann");
  EXPECT_EQ(stat->StatX[0], 5000);
  EXPECT_EQ(stat->StatX[3], 2900);
  EXPECT_EQ(stat->StatY, 3);
  EXPECT_EQ(stat->StatZ, "z");

  // True only when the part after "$" is "ok" followed by "#". "ok$no#" and a bare "ok" both fail.
  EXPECT_TRUE(ReadStatisticsDone("x$ok#"));
  EXPECT_FALSE(ReadStatisticsDone("ok$no#"));
  EXPECT_FALSE(ReadStatisticsDone("ok"));
}

TEST(WorldRecords, GameStatisticsCountWhatKindOfGameEnded) {
  const struct {
    FinishedGame game;
    // Shorter initializers leave the remaining counters zero, so each case fixes all twelve
    // numbers.
    std::array<int, 12> numbers;
  } cases[] = {
      {{true, false, 130, 0, false}, {1, 0, 130, 0, 0, 0}},
      {{true, true, -70, 0, false}, {1, 1, 0, 70, 0, 0}},
      {{false, false, 200, 3, false}, {0, 0, 0, 0, 3, 0}},
      {{false, false, -50, 0, true}, {0, 0, 0, 0, 0, 1}},
  };
  for (const auto& c : cases) EXPECT_EQ(GameStatisticsNumbers(c.game), c.numbers);
}

TEST(WorldRecords, TheDirectoryPausesServicesAndMovesThem) {
  // A marker inside "<p>…</p>" pauses a service. An address runs from after its "key=" to the next
  // "#".
  const ServiceDirectory d = ReadServiceDirectory(
      "<p>CTGamesPause</p> WTGamesPatt=http://r.example/rec.php# StatPath___=http://s.example/st.php#");
  EXPECT_TRUE(d.chatPaused);
  EXPECT_FALSE(d.rankingPaused);
  EXPECT_EQ(d.recordsAddress, "http://r.example/rec.php");
  EXPECT_EQ(d.statisticsAddress, "http://s.example/st.php");
  // Keys that do not appear leave their address empty.
  EXPECT_FALSE(d.accountAddress) << "the built-in address stays";
  // Without the closing "#" no address is taken.
  EXPECT_FALSE(ReadServiceDirectory("WTGamesPatt=no end mark").recordsAddress);
}

TEST(WorldRecords, CounterNumbers) {
  const struct {
    long long value;
    const char* text;
  } counts[] = {{999, "999"}, {5000, "5K"}, {1234567, "1M"}, {2500000000LL, "2G"}, {0, "0"}};
  for (const auto& c : counts) EXPECT_EQ(CounterText(c.value), c.text);
  // The result is the second value's share of the sum, rounded. 2900/5000 gives 58, 2/3 (66.7)
  // gives 67, and 0/0 gives 0 instead of dividing by zero.
  EXPECT_EQ(LossPercent(2100, 2900), 58);
  EXPECT_EQ(LossPercent(0, 0), 0);
  EXPECT_EQ(LossPercent(1, 2), 67);
}

TEST(WorldRecords, ThePassportDecidesWhoMayChatAndSubmit) {
  const struct {
    const char* nick;
    const char* city;
    bool chat, submit;
  } cases[] = {
      {"Ann", "Riga", true, true},
      {"\xD0\x90\xD0\xBD\xD1\x8F", "Riga", true, false},  // a Cyrillic nick chats but is not ranked
      {"Ann", "R", false, false},                              // a one-letter city does neither
      {"Incognito", "Moscow", true, true},
  };
  for (const auto& c : cases) {
    // Each field is first reduced to a class, and both permissions are decided from the two
    // classes alone.
    const int nick = FieldClass(FieldKind::kNick, c.nick), city = FieldClass(FieldKind::kCity, c.city);
    EXPECT_EQ(PassportMayChat(nick, city), c.chat) << c.nick << " " << c.city;
    EXPECT_EQ(PassportMaySubmit(nick, city), c.submit) << c.nick << " " << c.city;
  }
}

}  // namespace
}  // namespace vortel::online
