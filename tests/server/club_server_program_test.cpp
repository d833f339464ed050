// The vortel-club-server program itself: it says where it listens, serves,
// and stops cleanly on SIGINT and SIGTERM.
#include <signal.h>

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "account_requests.h"
#include "club_http.h"

namespace vortel::club::testing {
namespace {

// The built program runs twice on one temporary home, once per signal; with port 0 it picks its
// own port, which the test reads from its first output line.
TEST(ClubServerProgram, ListensServesAndStopsOnSignals) {
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  for (const int signal : {SIGTERM, SIGINT}) {
    QProcess server;
    server.start(VORTEL_CLUB_SERVER, {"--port", "0", "--home", home.path()});
    ASSERT_TRUE(server.waitForStarted(5000));
    // Waiting for output first ensures the line is there before readLine.
    ASSERT_TRUE(server.waitForReadyRead(5000));
    const QString line = QString::fromUtf8(server.readLine());
    const QRegularExpressionMatch m = QRegularExpression("listening on (http://127\\.0\\.0\\.1:\\d+/)").match(line);
    ASSERT_TRUE(m.hasMatch()) << line.toStdString();
    // Given only --home, the database lands in vortel-club/club.sqlite under it, which the options
    // test also expects.
    EXPECT_TRUE(line.contains(home.path() + "/vortel-club/club.sqlite")) << line.toStdString();

    online::ClubHttp accounts(QUrl(m.captured(1) + "account.php"));
    EXPECT_EQ(accounts.Post(online::MemberCountRequest()), "$0");

    ::kill(static_cast<pid_t>(server.processId()), signal);
    ASSERT_TRUE(server.waitForFinished(5000));
    EXPECT_EQ(server.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(server.exitCode(), 0);
    EXPECT_TRUE(server.readAll().contains("stopped"));
  }
}

// A non-numeric port makes the program exit with code 2 and name the bad option on stderr.
TEST(ClubServerProgram, RefusesABadCommandLine) {
  QProcess server;
  server.start(VORTEL_CLUB_SERVER, {"--port", "http"});
  ASSERT_TRUE(server.waitForFinished(5000));
  EXPECT_EQ(server.exitCode(), 2);
  EXPECT_TRUE(server.readAllStandardError().contains("--port"));
}

}  // namespace
}  // namespace vortel::club::testing
