// The end of a cycle through the records and the real windows: which
// lines the end-of-game window shows, which sound plays, how its
// animation runs, and what goes on to the table.

#include <gtest/gtest.h>

#include "club_content.h"
#include "end_game_window.h"
#include "fixed_text.h"
#include "password_code.h"
#include "player_records.h"
#include "player_windows.h"
#include "window_pictures.h"
#include "windows_fixture.h"

using namespace vortel;
using namespace vortel::windows;
using namespace windows_test;

namespace {

// Records each call the records make on the table as a short string, so a test can compare both
// which steps happened and their order.
class TableView : public records::EndOfGameView {
 public:
  void ShowWaitBanner(bool shown) override { steps.push_back(shown ? "banner" : "no banner"); }
  void ShowEndGame(const records::EndGameContent&) override { steps.push_back("table asked for the window"); }
  void CloseNetworkConnection() override { steps.push_back("close network"); }
  void ReturnToMenu() override { steps.push_back("menu"); }
  std::vector<std::string> steps;
};

// frameAfterTicks -1 and runningAfterTicks true are the values left if the end-game window never
// appeared.
struct Seen {
  std::vector<std::string> lines;
  bool medal = false;
  bool looping = false;
  int frameAfterTicks = -1;
  bool runningAfterTicks = true;
  std::vector<std::string> otherWindows;
};

// A member with 19 games and cycle score 120 finishes game 20 with +50
// against a Top Ten of `topTen` scores.
Seen CloseCycle(const std::vector<int>& topTen, records::GameKind kind, bool animations, TestEnv& t,
                TableView& table) {
  const fs::path home = ScratchDir("cycle");
  WindowEnv env = t.Env();
  env.messages = nullptr;
  t.settings.MenuAnimation = animations;
  WindowRecordsUi ui(env);
  WindowEndOfGameView view(env, &table);
  records::OnlineRecords online;
  FixedClock clock;
  records::PlayerRecords records(home, ui, view, online, clock);
  EXPECT_TRUE(records.StartUp());
  // Network games use a separate club file, chosen by the flag; SelectMember below is given the
  // same flag so it reads the same file.
  records::ClubFile& club = records.Club(kind == records::GameKind::kNetwork);
  // Each filler has a finished cycle of 20 games with one of the given scores, and these are the
  // rivals the 170 is ranked against.
  for (int score : topTen)
    club.StoreResult(records::MakeMemberLine("Filler", -1, 20, score, records::EncodePassword("")), true);
  // The member has 19 games and 120 points, so +50 in game 20 ends the cycle with 170, the
  // "Result: 170" line.
  club.StoreResult(records::MakeMemberLine(records::NameBytes("Анна"), 1.25, 19, 120, records::EncodePassword("pw")),
                   false);
  EXPECT_TRUE(records.SelectMember(1, kind == records::GameKind::kNetwork));
  EXPECT_EQ(records.Player().NameUtf8(), "Анна");

  GameState game;
  game.GameNumber = 20;
  game.StartScore = 120;
  game.SeatNames[1] = "Al";
  game.SeatNames[2] = "Bob";
  game.SeatNames[3] = "Анна";

  Seen seen;
  // Any window other than the end-game window is logged by title and answered false. The end-game
  // window's lines are copied, and its animation is then advanced 40 ticks by hand, so the test
  // does not depend on timers.
  ModalWatcher watcher([&](QWidget& w) -> std::optional<bool> {
    auto* form = dynamic_cast<TFormEndGame*>(&w);
    if (!form) {
      seen.otherWindows.push_back(w.windowTitle().toStdString());
      return false;
    }
    EndGamePicture& picture = form->Picture();
    for (const auto& l : picture.Lines()) seen.lines.push_back(l.text.toStdString());
    for (int i = 0; i < 40; ++i) picture.Animation().Tick();
    seen.frameAfterTicks = picture.Animation().Frame();
    seen.runningAfterTicks = picture.Animation().Running();
    return true;
  });
  // EndOfGame runs the whole end-of-cycle procedure. Exactly one modal window, the end-game one,
  // may appear.
  records.EndOfGame(50, game, kind);
  EXPECT_EQ(watcher.seen, 1);
  return seen;
}

}  // namespace

TEST(EndGameWindow, ThreeCasesLinesAndSounds) {
  struct Case {
    const char* name;
    std::vector<int> topTen;
    records::GameKind kind;
    std::vector<std::string> lines;
    const char* sound;
    int frameAfter40Ticks;  // once: the last frame stays; looping: round again
  };
  // All ten scores are above 170, so the member misses the Top Ten.
  const std::vector<int> tenBetter = {900, 800, 700, 600, 500, 400, 300, 250, 200, 180};
  // Place follows from the rivals: none gives first place; 100 gives first place on the network,
  // where the title differs; 300 and 200 above 170 give third place; ten better scores put the
  // member outside.
  const Case cases[] = {
      {"best", {}, records::GameKind::kLocal,
       {"CONGRATULATIONS!!!", "Your result - the best!", "Result: 170", "You become a Master of the Order!"},
       "WFiBest", 29},
      {"best on the network", {100}, records::GameKind::kNetwork,
       {"CONGRATULATIONS!!!", "Your result - the best!", "Result: 170", "You become a Bachelor of the Order!"},
       "WFiBest", 29},
      {"third", {300, 200, 100}, records::GameKind::kLocal,
       {"CONGRATULATIONS!!!", "Good result!", "Result: 170", "You have hitted in top ten players!"}, "WFiGood", 29},
      {"outside", tenBetter, records::GameKind::kLocal,
       {"Our regrets...", "Your result keeps to wish best", "Result: 170", "You have not hitted in ten best players..."},
       "WFiBads", 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestEnv t;
    TableView table;
    const Seen seen = CloseCycle(c.topTen, c.kind, true, t, table);
    EXPECT_EQ(seen.lines, c.lines);
    EXPECT_EQ(t.sound.played, std::vector<std::string>{c.sound});
    EXPECT_EQ(seen.frameAfterTicks, c.frameAfter40Ticks);
    // Only the looping animation is still running after 40 ticks; the one-shot animations have
    // stopped on frame 29.
    EXPECT_EQ(seen.runningAfterTicks, c.frameAfter40Ticks != 29);
    // front() is read only when the expectation fails, that is only when the list is not empty.
    EXPECT_TRUE(seen.otherWindows.empty()) << seen.otherWindows.front();
    // The table keeps its own part of the procedure.
    std::vector<std::string> steps = {"banner", "no banner"};
    if (c.kind == records::GameKind::kNetwork) steps.push_back("close network");
    steps.push_back("menu");
    EXPECT_EQ(table.steps, steps);
  }
}

TEST(EndGameWindow, StillFramesWithoutAnimationsAndTheMedal) {
  struct Case {
    int place;
    int still;
    bool medal;
  };
  // Place 0 means outside the Top Ten. With animations off, the window holds a still frame picked
  // by the result (first place 25, seventh 24, outside 3), and only places in the Top Ten carry a
  // medal.
  for (const Case c : {Case{1, 25, true}, Case{7, 24, true}, Case{0, 3, false}}) {
    SCOPED_TRACE(c.place);
    TestEnv t;
    t.settings.MenuAnimation = false;
    records::RecordsUi english;
    const records::EndGameContent content =
        records::MakeEndGameContent(c.place, 240, records::GameKind::kLocal, 0, english);
    TFormEndGame w(t.Env(), content);
    EXPECT_EQ(w.windowTitle(), "The completion of game");
    EXPECT_EQ(w.Header().Title(), "THE COMPLETION OF GAME");
    FrameAnimation& a = w.Picture().Animation();
    EXPECT_FALSE(a.Running());
    EXPECT_EQ(a.Frame(), c.still);
    EXPECT_FALSE(a.Current().isNull());
    EXPECT_EQ(content.medal.empty(), !c.medal);
    // Every picture the window names is there: drawn by us for now.
    for (const std::string& name : {content.medal, content.placePicture, content.modePicture})
      if (!name.empty()) {
        EXPECT_FALSE(WindowPicture(nullptr, QString::fromStdString(name)).isNull()) << name;
      }
  }
}

TEST(EndGameWindow, AccountRewardMovesTheLinesUp) {
  TestEnv t;
  records::RecordsUi english;
  // An account game with a reward of 10 adds a fifth line. The first lines then start at 80 and
  // are 40 apart.
  const records::EndGameContent content = records::MakeEndGameContent(2, 300, records::GameKind::kAccount, 10, english);
  TFormEndGame w(t.Env(), content);
  const auto& lines = w.Picture().Lines();
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0].rect.top(), 80);
  EXPECT_EQ(lines[1].rect.top(), 120);
  EXPECT_EQ(lines[4].text, "You get 10 Kovs!!!");
  // The reward sits below the last line, inside the picture.
  EXPECT_GT(lines[4].rect.top(), lines[3].rect.bottom());
  // The reward line must end within the height of the picture so that it is not clipped.
  EXPECT_LE(lines[4].rect.bottom(), w.Picture().height());
}
