// The plain pages: the service directory and the news page as the game
// reads them, the caller's address, and the asset packs.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "account_requests.h"
#include "chat_news.h"
#include "club_server_fixture.h"
#include "world_records.h"

namespace vortel::club::testing {
namespace {

using ClubPagesTest = ClubServerTest;

// The directory is read with the game's own parser, and then each address it names is handed to a
// fresh ClubHttp, so the test proves that the addresses work and not only that they are present.
TEST_F(ClubPagesTest, TheDirectoryNamesServicesThatAnswer) {
  const HttpResult page = Get("directory.html");
  ASSERT_EQ(page.status, 200);
  const online::ServiceDirectory d = online::ReadServiceDirectory(page.body);
  EXPECT_FALSE(d.chatPaused);
  EXPECT_FALSE(d.rankingPaused);
  ASSERT_TRUE(d.recordsAddress && d.statisticsAddress && d.accountAddress);
  // The account address must be this server's account.php on the port of the current listener, so
  // the directory is built from the running server and not from fixed text.
  EXPECT_EQ(*d.accountAddress, Url("account.php").toString().toStdString());

  // The game follows the addresses it was given.
  online::ClubHttp records(QUrl(QString::fromStdString(*d.recordsAddress)));
  // Channel 34 goes into both the request and the parser; a missing answer becomes "" through
  // value_or and then fails to parse.
  EXPECT_TRUE(online::ReadRecordList(records.Post(online::ReadListRequest(34)).value_or(""), 34));
  online::ClubHttp stat(QUrl(QString::fromStdString(*d.statisticsAddress)));
  EXPECT_TRUE(online::ReadStatistics(stat.Post(online::ReadStatisticsRequest()).value_or("")));
  online::ClubHttp account(QUrl(QString::fromStdString(*d.accountAddress)));
  // "$0" is the member count of the fresh database that SetUp gives each test.
  EXPECT_EQ(account.Post(online::MemberCountRequest()), "$0");
}

TEST_F(ClubPagesTest, TheDirectoryCanPauseChatAndRanking) {
  // The first flag shows up as chatPaused and the second as rankingPaused; the server takes
  // config_ only when it is built, so Restart is needed before each read.
  config_.directory = {true, false};
  Restart();
  online::ServiceDirectory d = online::ReadServiceDirectory(Get("directory.html").body);
  EXPECT_TRUE(d.chatPaused);
  EXPECT_FALSE(d.rankingPaused);
  config_.directory = {false, true};
  Restart();
  d = online::ReadServiceDirectory(Get("directory.html").body);
  EXPECT_FALSE(d.chatPaused);
  EXPECT_TRUE(d.rankingPaused);
}

TEST_F(ClubPagesTest, TheNewsNumberIsKeptUntilChanged) {
  EXPECT_EQ(online::NewsNumberOnPage(Get("news.html").body), 0);
  config_.news = 42;
  Restart();
  EXPECT_EQ(online::NewsNumberOnPage(Get("news.html").body), 42);
  // With the setting cleared, the restarted server on the same database still shows 42, so the
  // number is kept with the server's data and not taken from the config alone.
  config_.news.reset();
  Restart();
  EXPECT_EQ(online::NewsNumberOnPage(Get("news.html").body), 42);
}

TEST_F(ClubPagesTest, TellsTheCallerItsAddress) {
  const HttpResult ip = Get("get_ip.php");
  EXPECT_EQ(ip.status, 200);
  EXPECT_EQ(ip.body, "127.0.0.1");
}

TEST_F(ClubPagesTest, ServesPackFilesAndNothingBesideThem) {
  // Before a packs folder is configured, every pack path answers 404.
  EXPECT_EQ(Get("packs/KovCards06A.dll").status, 404);  // no packs folder given

  ASSERT_TRUE(QDir(dir_.path()).mkdir("packs"));
  QFile pack(dir_.path() + "/packs/KovCards06A.dll");
  ASSERT_TRUE(pack.open(QIODevice::WriteOnly));
  // The explicit length of 8 fixes the byte count that is written here and compared after the
  // download.
  pack.write(QByteArray("PK\x03\x04pack", 8));
  pack.close();
  config_.packs = (dir_.path() + "/packs").toStdString();
  Restart();

  const HttpResult got = Get("packs/KovCards06A.dll");
  EXPECT_EQ(got.status, 200);
  EXPECT_EQ(got.body, std::string("PK\x03\x04pack", 8));
  // An unknown name inside the folder is 404; the loop that follows tries encoded ".." paths, the
  // folder itself and its bare listing, and none of them may answer 200.
  EXPECT_EQ(Get("packs/Missing.dll").status, 404);
  // The database lies one folder up.
  for (const char* sneaky : {"packs/..%2Fclub.sqlite", "packs/%2E%2E%2Fclub.sqlite", "packs/.", "packs/"})
    EXPECT_NE(Get(sneaky).status, 200) << sneaky;
}

}  // namespace
}  // namespace vortel::club::testing
