// The general-score window during and after a game of a club member.

#include <gtest/gtest.h>

#include "club_content.h"
#include "count_window.h"
#include "fixed_text.h"
#include "password_code.h"
#include "player_records.h"
#include "player_windows.h"
#include "windows_fixture.h"

using namespace vortel;
using namespace vortel::windows;
using namespace windows_test;

namespace {

// Holds what the count window showed, copied while it was open as a modal window.
struct Shown {
  QString caption, heading;
  std::vector<std::pair<QString, QString>> lines;
  std::vector<QString> signs;
  QString lamp;
};

// A ModalWatcher reacts to the next modal window, casts it to TFormCount (a dynamic_cast on a
// reference throws std::bad_cast for any other window) and copies its caption, heading,
// label/value lines, mode pictures and lamp. open must raise exactly one modal window.
Shown Capture(const std::function<void()>& open) {
  Shown shown;
  ModalWatcher watcher([&](QWidget& w) -> std::optional<bool> {
    auto& form = dynamic_cast<TFormCount&>(w);
    shown.caption = form.windowTitle();
    shown.heading = form.Picture().Heading();
    for (const auto& l : form.Picture().Lines()) shown.lines.push_back({l.label, l.value});
    shown.signs = form.Picture().ModePictures();
    shown.lamp = form.Picture().LampPicture();
    return true;
  });
  open();
  EXPECT_EQ(watcher.seen, 1);
  return shown;
}

}  // namespace

// A stored member has rating 1.25, 39 games and score 120. Game 40 then starts from score 120, so
// the general score is the start plus the result: 120 - 30 = 90 during play and 120 + 50 = 170 at
// the end.
TEST(CountWindow, DuringAndAfterTheFortiethGame) {
  const fs::path home = ScratchDir("count");
  RecordingUi recordsUi;
  records::EndOfGameView view;
  records::OnlineRecords online;
  FixedClock clock;
  records::PlayerRecords records(home, recordsUi, view, online, clock);
  ASSERT_TRUE(records.StartUp());
  // The member line is stored in the local club, Club(false), and SelectMember(1, false) then
  // picks that same entry.
  records.Club(false).StoreResult(
      records::MakeMemberLine(records::NameBytes("Анна"), 1.25, 39, 120, records::EncodePassword("pw")), false);
  ASSERT_TRUE(records.SelectMember(1, false));
  GameState game;
  game.GameNumber = 40;
  game.StartScore = 120;

  struct Case {
    const char* name;
    int result;
    bool final;
    std::vector<QString> values;
    std::vector<std::string> sounds;
  };
  // Game 40 is the twentieth of its cycle; the rating is the mean over all games.
  const Case cases[] = {
      {"during", -30, false, {"40", "20", "120", "-30", "90", "1,25", "1,21"}, {"WOpenFo"}},
      {"after", 50, true, {"40", "20", "120", "50", "170", "1,25", "1,23"}, {}},
  };
  const std::vector<QString> labels = {
      "General number of game:", "Number of round in a current cycle:", "The initial score:", "The current score:",
      "The general score:",      "The initial rating:",                 "The current rating:"};
  // A new TestEnv for each case keeps the sounds recorded by one case out of the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestEnv t;
    const Shown shown =
        Capture([&] { ShowGeneralScore(t.Env(), records, game, c.result, c.final, records::GameKind::kLocal); });
    EXPECT_EQ(shown.caption, "Player:  Анна                ");  // the name as stored, 20 characters
    EXPECT_EQ(shown.heading, "Information about game");
    ASSERT_EQ(shown.lines.size(), 7u);
    for (size_t i = 0; i < 7; ++i) {
      EXPECT_EQ(shown.lines[i].first, labels[i]);
      EXPECT_EQ(shown.lines[i].second, c.values[i]) << labels[i].toStdString();
    }
    // The mode signs and the red lamp are the same in both cases, because both run as a local
    // game.
    EXPECT_EQ(t.sound.played, c.sounds);
    EXPECT_EQ(shown.signs, (std::vector<QString>{"GClubC", "GClubF"}));
    EXPECT_EQ(shown.lamp, "LampR24");
  }
}

TEST(CountWindow, SignsAndLampByMode) {
  struct Case {
    records::GameKind kind;
    AccountLamp lamp;
    std::vector<QString> signs;
    const char* lampPicture;
  };
  const Case cases[] = {
      {records::GameKind::kNetwork, AccountLamp::kRed, {"GClubG"}, "LampR24"},
      {records::GameKind::kAccount, AccountLamp::kGreen, {"GClubA", "GClubB"}, "LampG24"},
      {records::GameKind::kOnlineTable, AccountLamp::kYellow, {"GClubE"}, "LampY24"},
  };
  const records::TCount count = records::FillGeneralScoreOnlineTable(3, 40, 20, 1500.4);
  for (const Case& c : cases) {
    TestEnv t;
    TFormCount w(t.Env(), count, "Kim", c.kind, c.lamp);
    EXPECT_EQ(w.Picture().ModePictures(), c.signs);
    EXPECT_EQ(w.Picture().LampPicture(), c.lampPicture);
    EXPECT_EQ(w.Picture().Lines()[1].value, "-");
    EXPECT_EQ(w.Picture().Lines()[6].value, "?");
  }
}
