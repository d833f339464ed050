// The server stays up and keeps its data: malformed and oversized
// requests, unknown addresses, bytes that are not HTTP, and a restart on
// the same database.
#include <QTcpSocket>
#include <gtest/gtest.h>

#include "account.h"
#include "club_server_fixture.h"
#include "sqlite_db.h"
#include "world_records.h"

namespace vortel::club::testing {
namespace {

using ClubRobustnessTest = ClubServerTest;

// Every body is posted to each of the three services; only 200 or 400 may come back, never a
// server error and never silence, and afterwards both counts still read "$0".
TEST_F(ClubRobustnessTest, AnswersMalformedBodiesWithoutFalling) {
  // The bodies cover broken escapes, missing names or values, numbers that overflow, non-finite
  // reals, NUL and high bytes, and 60000-byte runs of separators.
  const QByteArray bodies[] = {
      "",
      "&&&",
      "=",
      "%",
      "%zz=%4",
      "nick",
      "label0",
      "nick=%&pw=%%%&label0=0",
      "gid=abc",
      "gid=34&score=12x",
      "gid=99999999999999999999",
      "rgid=-5",
      "crdvortelrating=1e999",
      "crdvortelrating=nan",
      "nick=Ann&labelkovsave=0&R04=99999999999",
      "gid=34&R1=1&R2=-1",
      QByteArray("nick=\0\xff\xfe&label1=0", 19),
      QByteArray(60000, '&'),
      QByteArray(60000, '='),
  };
  for (const char* page : {"account.php", "records.php", "stat.php"}) {
    for (const QByteArray& body : bodies) {
      const HttpResult r = Send("POST", page, body);
      // Only the first 40 bytes of the body are printed, which keeps the 60000-byte cases
      // readable.
      EXPECT_TRUE(r.status == 200 || r.status == 400) << page << " " << body.left(40).toStdString() << " " << r.status;
    }
  }
  // None of the garbage created a member or a counted game.
  EXPECT_EQ(Ask("account.php", online::MemberCountRequest()), "$0");
  EXPECT_EQ(Ask("records.php", online::GamesCountRequest(34)), "$0");
}

TEST_F(ClubRobustnessTest, RefusesOversizedBodiesAndGoesOn) {
  // Just over the limit: read and refused. Far over it: cut off while it
  // is still being sent, so the client may see no answer at all.
  const HttpResult over = Send("POST", "account.php", "label1=0&x=" + QByteArray(kMaxBodyBytes, 'a'));
  // kMaxBodyBytes of padding plus the prefix is just over the limit.
  EXPECT_EQ(over.status, 413);
  const HttpResult huge = Send("POST", "account.php", "label1=0&x=" + QByteArray(4 * 1024 * 1024, 'a'));
  // Status 0 is the fixture's mark for no HTTP answer at all.
  EXPECT_TRUE(huge.status == 413 || huge.status == 0) << huge.status;
  // The server keeps answering after both refusals.
  EXPECT_EQ(Ask("account.php", online::MemberCountRequest()), "$0");
}

TEST_F(ClubRobustnessTest, UnknownAddressesAndMethodsAreNotServices) {
  // An unknown page gives 404, while a known page asked with the wrong method gives 405.
  EXPECT_EQ(Send("POST", "nothing.php", "label1=0").status, 404);
  EXPECT_EQ(Get("account.php").status, 405);
  EXPECT_EQ(Send("POST", "news.html", "").status, 405);
  // The game's client takes them for no answer.
  EXPECT_FALSE(Client("nothing.php")->Post(online::MemberCountRequest()));
  // A records request posted to account.php also yields no answer through ClubHttp.
  EXPECT_FALSE(Client("account.php")->Post(online::ReadListRequest(34)));
}

TEST_F(ClubRobustnessTest, SurvivesBytesThatAreNotHttp) {
  // A raw socket sends bytes that QNetworkAccessManager never would: binary noise, then a request
  // with version 9 and a negative Content-Length.
  QTcpSocket raw;
  raw.connectToHost(QHostAddress::LocalHost, port_);
  ASSERT_TRUE(raw.waitForConnected(2000));
  raw.write(QByteArray("\x16\x03\x01\x02\x00garbage\r\n\r\nPOST / HTTP/9\r\nContent-Length: -4\r\n\r\n", 60));
  raw.flush();
  // Let the server read it, whether it closes the connection or not.
  QEventLoop loop;
  // The server runs in this process, so this loop turns its events for 200 ms to let it read the
  // bytes before the next request.
  QTimer::singleShot(200, &loop, &QEventLoop::quit);
  loop.exec();
  EXPECT_EQ(Ask("account.php", online::MemberCountRequest()), "$0");
}

// Inside the block, data is written through all three services; the clients are gone before
// Restart reopens the same database file.
TEST_F(ClubRobustnessTest, KeepsEverythingAcrossARestart) {
  {
    auto accounts = Client("account.php");
    online::Account ann(*accounts);
    online::TKovUser u;
    u.Nick = "Ann";
    u.Pw = "pw-1";
    u.City = "Riga";
    u.Country1 = "Latvia";
    u.Country2 = "1-026";
    u.Sex = 'W';
    u.EMail = "ann@club.lv";
    // Create must report kCreated on the fresh database, or nothing below is meaningful.
    ASSERT_EQ(ann.Create(u, "01.02.2026"), online::CreateResult::kCreated);
    ann.PlayOnRating(true);
    ASSERT_TRUE(ann.BookGame());
    ASSERT_TRUE(ann.SettleGame(90, 90));
    // 25 is added to Ann's balance, which comes back below as User().R04.
    ASSERT_TRUE(online::ReadDoneReply(Ask("account.php", online::ChangeBalanceRequest("Ann", 25))));
    online::TKovRecord r;
    r.GID = 34;
    r.Nick = "Ann";
    r.City = "Riga";
    r.Country = "1-026";
    r.Score = 640;
    ASSERT_EQ(online::ReadPostedPlace(Ask("records.php", online::PostRecordRequest(r))), 1);
    ASSERT_TRUE(online::ReadStatisticsDone(Ask("stat.php", online::StartReportRequest(true))));
  }
  // The old server is destroyed and a new one opens the same database file on a new port.
  Restart();

  auto accounts = Client("account.php");
  online::Account ann(*accounts);
  ASSERT_TRUE(ann.LogIn("Ann", "pw-1"));
  EXPECT_EQ(ann.Members(), 1);
  EXPECT_EQ(ann.User().R04, 25);
  EXPECT_EQ(ann.Game().Kon, 1);
  // 90.05 is the rating the server stored after SettleGame(90, 90), and it must come back
  // unchanged after the restart.
  EXPECT_DOUBLE_EQ(ann.Game().Rating, 90.05);
  const auto list = online::ReadRecordList(Ask("records.php", online::ReadListRequest(34)), 34);
  ASSERT_TRUE(list);
  EXPECT_EQ(list->front().Nick, "Ann");
  EXPECT_EQ(list->front().Score, 640);
  // Stat2 is 1 from the single StartReportRequest(true) before the restart.
  EXPECT_EQ(online::ReadStatistics(Ask("stat.php", online::ReadStatisticsRequest()))->Stat2, 1);
}

// server_ is reset first so that this test alone has the database open while it raises the
// version.
TEST_F(ClubRobustnessTest, LeavesADatabaseOfANewerServerAlone) {
  server_.reset();
  {
    Db db(config_.database);
    // A user_version one above kSchemaVersion makes the database look as if a newer server wrote
    // it.
    db.Exec("PRAGMA user_version = " + std::to_string(kSchemaVersion + 1));
  }
  // Building a server on it must throw DbError rather than open or alter it.
  EXPECT_THROW(ClubServer{config_}, DbError);
}

}  // namespace
}  // namespace vortel::club::testing
