// The records service driven by the game's own requests over HTTP: ranked
// lists per channel, the games count, the records around a player, the
// club chat, and the statistics of all installations.
#include <gtest/gtest.h>

#include "chat_news.h"
#include "club_reply.h"
#include "club_server_fixture.h"
#include "world_records.h"

namespace vortel::club::testing {
namespace {

using online::TKovRecord;

// Builds a result on one channel with fixed Country, R07, R09 and R10, which
// ListsEachPlayersBestResultBestFirst reads back unchanged; R08 is left unset here.
TKovRecord Result(int channel, const std::string& nick, int score, const std::string& city = "Riga") {
  TKovRecord r;
  r.GID = channel;
  r.Nick = nick;
  r.City = city;
  r.Country = "1-026";
  r.Score = score;
  r.R07 = "M";
  r.R09 = "#";
  r.R10 = "#";
  return r;
}

// Each helper wraps one request to records.php; an unreadable reply becomes an empty list or -1,
// so a missing answer fails an expectation instead of crashing the test.
class ClubRecordsTest : public ClubServerTest {
 protected:
  // Returns the place the server reports for the posted result; a refused post yields -1, as
  // RefusesResultsThatWouldBreakTheList expects.
  int Post(const TKovRecord& r) { return online::ReadPostedPlace(Ask("records.php", online::PostRecordRequest(r))); }
  std::vector<TKovRecord> List(int channel) {
    const auto list = online::ReadRecordList(Ask("records.php", online::ReadListRequest(channel)), channel);
    return list.value_or(std::vector<TKovRecord>{});
  }
  std::vector<TKovRecord> Around(int channel, const std::string& nick, const std::string& city) {
    const auto list =
        online::ReadRecordList(Ask("records.php", online::AroundMeRequest(channel, nick, city)), channel);
    return list.value_or(std::vector<TKovRecord>{});
  }
  // -1 marks an unreadable reply and keeps it apart from a real count of 0.
  long long Count(int channel) {
    return online::ReplyNumber(Ask("records.php", online::GamesCountRequest(channel))).value_or(-1);
  }
};

// The places count against each player's best: Cid's 600 is second behind 700; Ann's 300 ranks
// below 700, 600 and her own 500, giving 4; her 650 replaces her best and takes place 2; Dan's 600
// ties Cid's and gets 3.
TEST_F(ClubRecordsTest, ListsEachPlayersBestResultBestFirst) {
  EXPECT_EQ(Post(Result(34, "Ann", 500)), 1);
  EXPECT_EQ(Post(Result(34, "Bob", 700)), 1);
  EXPECT_EQ(Post(Result(34, "Cid", 600)), 2);
  EXPECT_EQ(Post(Result(34, "Ann", 300)), 4);  // below Ann's own 500 too
  EXPECT_EQ(Post(Result(34, "Ann", 650)), 2);
  EXPECT_EQ(Post(Result(34, "Dan", 600)), 3);  // level with Cid

  // Six posts leave four rows, one per player, each holding that player's best score.
  const std::vector<TKovRecord> list = List(34);
  ASSERT_EQ(list.size(), 4u);
  const std::vector<std::pair<std::string, int>> expected = {{"Bob", 700}, {"Ann", 650}, {"Cid", 600}, {"Dan", 600}};
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(list[i].Nick, expected[i].first) << i;
    EXPECT_EQ(list[i].Score, expected[i].second) << i;
  }
  EXPECT_EQ(list[2].Place, 3);
  EXPECT_EQ(list[3].Place, 3);  // an equal score shares the place; the earlier comes first
  EXPECT_EQ(list[0].City, "Riga");
  EXPECT_EQ(list[0].Country, "1-026");
  EXPECT_EQ(list[0].R07, "M");
  // R08 was never set by Result, yet the server returns "5.7f" in it.
  EXPECT_EQ(list[0].R08, "5.7f");
  EXPECT_EQ(list[0].R09, "#");
  EXPECT_EQ(list[0].R10, "#");
  // Every result posted is counted, and the channels are apart.
  EXPECT_EQ(Count(34), 6);
  EXPECT_EQ(Count(134), 0);
}

// An empty channel answers with a single row nicknamed "#" rather than with no rows.
TEST_F(ClubRecordsTest, EmptyChannelsAnswerWithNobody) {
  const std::vector<TKovRecord> list = List(334);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].Nick, "#");
  // On the empty chat channel 100, NewestChatNumber gives 0, which is the number the first message
  // is built with.
  EXPECT_EQ(online::NewestChatNumber(online::ReadRecordList(Ask("records.php", online::ReadListRequest(100)), 100)),
            0);
}

// Scores run 990, 980 … 850 for P1 to P15; all of them are from Riga.
TEST_F(ClubRecordsTest, ShowsTenRecordsAroundThePlayer) {
  for (int i = 1; i <= 15; ++i) {
    std::string nick = "P";
    nick += std::to_string(i);
    Post(Result(34, nick, 1000 - 10 * i));
  }
  // 975 lies between P2's 980 and P3's 970, so this Oslo player holds place 3 and pushes every
  // Riga player from P3 down by one.
  Post(Result(34, "P12", 975, "Oslo"));  // a namesake elsewhere is another player

  struct Case {
    const char* nick;
    const char* city;
    int first;  // place of the first record shown
  };
  // P8 (920) is at place 9 and its window starts at 5; P15 (850) is last at 16, so its window is
  // clipped to places 7 to 16; P1 at the top starts at 1.
  for (const Case& c : {Case{"P1", "Riga", 1}, Case{"P8", "Riga", 5}, Case{"P15", "Riga", 7}}) {
    const std::vector<TKovRecord> around = Around(34, c.nick, c.city);
    ASSERT_EQ(around.size(), 10u) << c.nick;
    EXPECT_EQ(around.front().Place, c.first) << c.nick;
    EXPECT_TRUE(std::any_of(around.begin(), around.end(), [&](const TKovRecord& r) { return r.Nick == c.nick; }));
  }
  const std::vector<TKovRecord> oslo = Around(34, "P12", "Oslo");
  ASSERT_FALSE(oslo.empty());
  EXPECT_TRUE(std::any_of(oslo.begin(), oslo.end(),
                          [](const TKovRecord& r) { return r.Nick == "P12" && r.City == "Oslo" && r.Place == 3; }));

  // A player with no result gets the same single "#" row as an empty channel.
  const std::vector<TKovRecord> stranger = Around(34, "Nobody", "Riga");
  ASSERT_EQ(stranger.size(), 1u);
  EXPECT_EQ(stranger[0].Nick, "#");
}

// Each result breaks one rule: a space in the nick, an empty city, a "*" in R09, and "#" as the
// nick, which is the name the server uses for an empty list.
TEST_F(ClubRecordsTest, RefusesResultsThatWouldBreakTheList) {
  TKovRecord spaced = Result(34, "Ann Lee", 100);
  TKovRecord noCity = Result(34, "Ann", 100, "");
  TKovRecord starred = Result(34, "Ann", 100);
  starred.R09 = "a*b";
  TKovRecord nobody = Result(34, "#", 100);
  // Every post is refused with -1, and the count of 0 that follows shows that refused results are
  // not counted.
  for (const TKovRecord& r : {spaced, noCity, starred, nobody}) EXPECT_EQ(Post(r), -1);
  EXPECT_EQ(Count(34), 0);
}

// Chat uses channel 100; send reads the newest message number first and builds its message from
// it, the way the game does.
TEST_F(ClubRecordsTest, CarriesTheChatNewestFirst) {
  const online::Passport ann{"Ann", "Riga", "1-026", "W"};
  const online::Passport bob{"Bob", "Москва", "1-001", "M"};
  auto send = [&](const online::Passport& from, const std::string& text) {
    const auto list = online::ReadRecordList(Ask("records.php", online::ReadListRequest(100)), 100);
    const int newest = online::NewestChatNumber(list);
    const TKovRecord message = online::ChatMessageRecord(from, newest, "12:00", "01.02.2026", "Vortel", text);
    return Post(message);
  };
  EXPECT_GE(send(ann, "Hello club"), 1);
  // The Cyrillic text and city check that non-ASCII text survives the round trip; the message that
  // follows reuses the stale number 1.
  EXPECT_GE(send(bob, "Привет, Ann!"), 1);
  // A client that read the list before the last message still gets a
  // number of its own.
  EXPECT_GE(Post(online::ChatMessageRecord(ann, 1, "12:01", "01.02.2026", "Vortel", "Me too")), 1);

  const auto list = online::ReadRecordList(Ask("records.php", online::ReadListRequest(100)), 100);
  ASSERT_TRUE(list);
  ASSERT_EQ(list->size(), 3u);
  // Score carries the message number, newest first: the stale message still received 3 instead of
  // repeating 2.
  EXPECT_EQ((*list)[0].Score, 3);
  EXPECT_EQ((*list)[1].Score, 2);
  EXPECT_EQ((*list)[2].Score, 1);
  EXPECT_EQ(online::ChatShownText((*list)[0].R10), "Me too");
  EXPECT_EQ(online::ChatShownText((*list)[1].R10), "Привет, Ann!");
  EXPECT_EQ(online::ChatShownText((*list)[1].City), "Москва");
  EXPECT_EQ((*list)[1].R07, "M");
  // The time "12:00" comes back shown as "12 00", followed by the date and "Vortel".
  EXPECT_EQ(online::ChatShownText((*list)[2].R09), "12 00 01.02.2026 Vortel");
  EXPECT_EQ(online::NewestChatNumber(list), 3);
  EXPECT_EQ(Count(100), 3);
}

// Twelve messages are posted, and each is built from the number of the one before it.
TEST_F(ClubRecordsTest, ChatListsTheTenNewestMessages) {
  const online::Passport ann{"Ann", "Riga", "1-026", "W"};
  for (int i = 1; i <= 12; ++i) {
    std::string text = "m";
    text += std::to_string(i);
    Post(online::ChatMessageRecord(ann, i - 1, "12:00", "01.02.2026", "Vortel", text));
  }
  const auto list = online::ReadRecordList(Ask("records.php", online::ReadListRequest(100)), 100);
  ASSERT_TRUE(list);
  ASSERT_EQ(list->size(), 10u);
  // Only the ten newest remain in the list, m12 down to m3; m1 and m2 drop off the end.
  EXPECT_EQ(list->front().R10, "m12");
  EXPECT_EQ(list->back().R10, "m3");
}

TEST_F(ClubRecordsTest, AddsUpTheStatisticsOfAllInstallations) {
  // Every report goes to stat.php and must be acknowledged as done before it counts.
  auto done = [&](const online::ClubRequest& r) { return online::ReadStatisticsDone(Ask("stat.php", r)); };
  EXPECT_TRUE(done(online::StartReportRequest(true)));
  EXPECT_TRUE(done(online::StartReportRequest(false)));
  EXPECT_TRUE(done(online::LikeRequest("Ann")));
  online::FinishedGame won{true, true, 120, 0, false};
  online::FinishedGame lost{true, false, -80, 0, false};
  online::FinishedGame net{false, false, 0, 3, true};
  // The reported numbers come from GameStatisticsNumbers, so the test depends on how that function
  // fills the array.
  for (const auto& g : {won, lost, net}) EXPECT_TRUE(done(online::GameStatisticsRequest(online::GameStatisticsNumbers(g))));
  std::array<int, 12> bad{};
  bad[2] = -5;
  // An array with a negative entry is refused, and the totals below show that nothing from it was
  // added.
  EXPECT_FALSE(done(online::GameStatisticsRequest(bad)));

  const auto stat = online::ReadStatistics(Ask("stat.php", online::ReadStatisticsRequest()));
  ASSERT_TRUE(stat);
  // Stat1 counts both start reports and Stat2 only the one sent with true, the same count the
  // restart test checks.
  EXPECT_EQ(stat->Stat1, 2);
  EXPECT_EQ(stat->Stat2, 1);
  EXPECT_EQ(stat->Stat3, 1);
  EXPECT_EQ(stat->Stat4, "Ann");
  // The totals of the three games are added up; the -80 of the lost game shows up as 80.
  const std::array<long long, 12> x = {2, 1, 120, 80, 3, 1, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(stat->StatX, x);
  EXPECT_EQ(stat->StatY, 0);
}

}  // namespace
}  // namespace vortel::club::testing
