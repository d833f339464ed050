// The real program under its own X server: a new player sits down, plays a
// whole game with mouse clicks to "Exit to menu", and the club file and the
// history on disk hold the game afterwards. The game runs with
// VORTEL_QUICK_PLAY (no waits, fast game ticks) and without flights.
#include <QDir>
#include <QElapsedTimer>
#include <QPoint>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "club_file.h"
#include "history.h"
#include "settings_file.h"
#include "user_folders.h"

namespace {

namespace fs = std::filesystem;

// Places in the small window's client area (760 x 500).
constexpr QPoint kOpeningPicture(380, 250);
constexpr QPoint kNewPlayer(380, 440);
constexpr QPoint kExit(380, 480);
constexpr QPoint kButton7(600, 315);
constexpr QPoint kButton8(600, 345);
// Across seat 3's hand, near the top of the cards: in the menu this row is
// the fifth member place, which stays free, so a late click does nothing.
constexpr int kHandY = 405;
constexpr int kHandLeft = 160, kHandRight = 600, kHandStep = 22;

class XSession {
 public:
  ~XSession() {
    for (QProcess* p : {&program_, &server_}) {
      if (p->state() != QProcess::NotRunning) {
        p->kill();
        p->waitForFinished(3000);
      }
    }
  }

  // Starts Xvfb on a free display; false when that is not possible here.
  bool StartServer(std::string* why) {
    server_.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
    if (!server_.waitForStarted(5000)) {
      *why = "Xvfb cannot be started";
      return false;
    }
    QElapsedTimer t;
    t.start();
    while (!server_.canReadLine() && t.elapsed() < 10000) server_.waitForReadyRead(200);
    const QByteArray number = server_.readLine().trimmed();
    if (number.isEmpty()) {
      *why = "Xvfb gave no display number: " + server_.readAllStandardError().toStdString();
      return false;
    }
    display_ = ":" + QString::fromLatin1(number);
    return true;
  }

  void StartProgram(const QString& home) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display_);
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("VORTEL_QUICK_PLAY", "1");
    program_.setProcessEnvironment(env);
    program_.setProcessChannelMode(QProcess::MergedChannels);
    program_.start(VORTEL_EXE, {"--home", home});
  }
  QProcess& Program() { return program_; }

  // Runs xdotool with the arguments; its output.
  QString Xdotool(const QStringList& args) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display_);
    p.setProcessEnvironment(env);
    p.start("xdotool", args);
    p.waitForFinished(5000);
    return QString::fromLatin1(p.readAllStandardOutput());
  }
  QStringList Visible(const QString& nameRegex) {
    return Xdotool({"search", "--onlyvisible", "--name", nameRegex}).split('\n', Qt::SkipEmptyParts);
  }
  // Waits for a visible window named by the regex.
  QString WaitFor(const QString& nameRegex, int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
      const QStringList found = Visible(nameRegex);
      if (!found.isEmpty()) return found.first();
      QThread::msleep(100);
    }
    return {};
  }
  // Left clicks at window points, all in one call.
  void Click(const QString& window, const std::vector<QPoint>& points) {
    QStringList args;
    for (const QPoint& p : points)
      args << "mousemove" << "--window" << window << QString::number(p.x()) << QString::number(p.y()) << "click"
           << "--delay" << "0" << "1";
    Xdotool(args);
  }

 private:
  QProcess server_, program_;
  QString display_;
};

bool GameBooked(const vortel::UserFolders& folders) {
  vortel::records::RecordsUi quiet;
  vortel::records::DateTimeFormat format;
  vortel::records::History history(vortel::records::HistoryFolder(folders.program), quiet, format);
  const auto files = history.ListFiles();
  return !files.empty() && files[0].valid && files[0].records == 1;
}

TEST(WholeGameInTheProgram, ANewPlayerPlaysToExitToMenuAndTheFilesHoldTheGame) {
  if (QStandardPaths::findExecutable("Xvfb").isEmpty() || QStandardPaths::findExecutable("xdotool").isEmpty())
    GTEST_SKIP() << "Xvfb or xdotool is not installed";
  XSession x;
  std::string why;
  if (!x.StartServer(&why)) GTEST_SKIP() << why;

  QTemporaryDir home;
  const vortel::UserFolders folders = vortel::UserFolders::ForHome(home.path().toStdString());
  ASSERT_TRUE(folders.Create());
  // Quiet and without flights; everything else as a new installation has it.
  vortel::Settings settings;
  settings.Sound = false;
  settings.Music = false;
  settings.FlyingCards = false;
  settings.SaluteButtons = false;
  settings.SaluteCards = false;
  std::ofstream(vortel::SettingsPath(folders), std::ios::binary) << vortel::FormatSettings(settings);

  x.StartProgram(home.path());
  const QString main = x.WaitFor("^Vortel$", 15000);
  ASSERT_FALSE(main.isEmpty()) << "no main window: " << x.Program().readAll().toStdString();
  QThread::msleep(300);  // the first paint: settings and club files
  x.Click(main, {kOpeningPicture});
  QThread::msleep(300);
  x.Click(main, {kNewPlayer});
  const QString dialog = x.WaitFor("^Welcome!$", 5000);
  ASSERT_FALSE(dialog.isEmpty()) << "the player window did not open";
  // Keys go by XTest to the window that has the focus, the new dialog once
  // it has taken it:
  // a key sent to a window that closes on its press would never be released
  // and would repeat for the rest of the session.
  QElapsedTimer focus;
  focus.start();
  while (x.Xdotool({"getwindowfocus"}).trimmed() != dialog && focus.elapsed() < 5000) QThread::msleep(50);
  x.Xdotool({"type", "--delay", "0", "Tester"});
  x.Xdotool({"key", "Return"});

  // Every card of the hand in turn, with the action button between them:
  // "To Begin", "OK", "Next Round" and "To sum up of game" as they come.
  std::vector<QPoint> round;
  for (int px = kHandLeft; px <= kHandRight; px += kHandStep) {
    round.push_back(kButton7);
    round.push_back({px, kHandY});
  }
  QElapsedTimer t;
  t.start();
  bool booked = false;
  while (!booked && t.elapsed() < 50000) {
    // The general score opens by itself after the summing up: Esc closes it.
    const QStringList shown = x.Visible(".");
    if (std::any_of(shown.begin(), shown.end(), [&](const QString& w) { return w != main; })) x.Xdotool({"key", "Escape"});
    x.Click(main, round);
    x.Click(main, {kButton8});
    QThread::msleep(60);
    booked = GameBooked(folders);
  }
  ASSERT_TRUE(booked) << "the game did not reach the history within 50 s";

  // The club file and the history, read back with the records library.
  vortel::records::RecordsUi quiet;
  vortel::records::ClubFile club(folders.program / vortel::records::kClubFileName, quiet);
  const auto content = club.Read();
  ASSERT_TRUE(content) << "the club file must still pass its check";
  EXPECT_EQ(std::string(vortel::records::MemberName(content->Member(1))), "Tester              ");
  EXPECT_EQ(std::string(vortel::records::MemberGamesText(content->Member(1))), "      1");
  EXPECT_TRUE(content->Free(2));
  vortel::records::DateTimeFormat format;
  vortel::records::History history(vortel::records::HistoryFolder(folders.program), quiet, format);
  const auto rows = history.ReadRecords(1);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].player, "Tester");
  EXPECT_EQ(rows[0].type, "Local");

  // "Exit" closes the program, which writes its settings.
  QThread::msleep(300);
  x.Click(main, {kExit});
  ASSERT_TRUE(x.Program().waitForFinished(10000)) << "the program did not close";
  EXPECT_EQ(x.Program().exitCode(), 0);
  EXPECT_EQ(vortel::LoadSettings(vortel::SettingsPath(folders)).LastPlayerName, "Tester");
}

}  // namespace
