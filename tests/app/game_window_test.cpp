// Whole games in the main window, played with the mouse on the real widgets
// (offscreen): every window size, flying cards on and off, leaving early.
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "form_fixture.h"

namespace vortel::app {
namespace {

using namespace vortel::table;

class GameWindowTest : public test::FormTest {
 protected:
  // Mode 1 is left as OpenMenu set it; any other size is written to the settings and applied
  // before the window is shown.
  void Open(int mode, bool flying) {
    OpenMenu();
    QuickTable(flying);
    if (mode != 1) {
      form->Settings().WindowSizeMode = mode;
      form->ApplySettings();
    }
    form->show();
  }
};

TEST_F(GameWindowTest, WholeGamesInEveryWindowSizeWithAndWithoutFlights) {
  const struct {
    int mode;
    bool flying;
  } cases[] = {{1, true}, {1, false}, {3, true}, {5, false}, {2, true}};
  int games = 0;
  for (const auto& c : cases) {
    Open(c.mode, c.flying);
    ASSERT_EQ(form->Options().windowSizeMode, c.mode);
    // Button6 starts a game from the menu; the table then waits on Button7's "To Begin".
    QTest::mouseClick(&form->Button6(), Qt::LeftButton);
    ASSERT_FALSE(form->MenuShown());
    ASSERT_TRUE(form->GameActive());
    EXPECT_EQ(form->Button7().text(), "To Begin");
    EXPECT_FALSE(audio.musicOn) << "a deal stops the song";
    EXPECT_GE(PlayToTheEnd(), 1);
    EXPECT_TRUE(form->Engine().State().ResultShown);
    const int result = form->Engine().State().HumanResult;
    // Button8 ("Exit to menu") is enabled only once the result is shown, which is where
    // PlayToTheEnd stops.
    QTest::mouseClick(&form->Button8(), Qt::LeftButton);
    ++games;
    EXPECT_TRUE(form->MenuShown()) << "\"Exit to menu\" returns to the menu";
    EXPECT_TRUE(audio.musicOn) << "the song comes back with the menu";
    EXPECT_FALSE(form->Button7().isVisible());
    EXPECT_TRUE(boxes.questions.empty()) << "a finished game asks nothing";
    // The game is booked: the history holds one line per game, and the
    // new player's line (games 1) reached the club.
    const auto files = form->Records().Games().ListFiles();
    // The home folder outlives each new form, so all games land in one history file whose record
    // count equals the number of games played so far.
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].records, games);
    const auto rows = form->Records().Games().ReadRecords(1);
    EXPECT_EQ(rows.back().player, "Tester");
    EXPECT_EQ(rows.back().result, std::to_string(result));
    const auto club = form->Records().Club(false).Read();
    ASSERT_TRUE(club);
    int testers = 0;
    // rfind with position 0 is a prefix test: the test counts club slots 1 to 5 whose name starts
    // with "Tester". That count grows by one with each game.
    for (int slot = 1; slot <= 5; ++slot) testers += club->Member(slot).rfind("Tester", 0) == 0;
    EXPECT_EQ(testers, games);
    EXPECT_TRUE(form->MemberButton(1).text().startsWith("Tester")) << "the menu shows the new member";
  }
  // The dialogs object is shared by all five runs, so one final score per game adds up to 5.
  EXPECT_EQ(dialogs.finals, 5) << "the general score opens after every summing up";
}

TEST_F(GameWindowTest, FlyingCardsLeaveTheTableAsWithoutThem) {
  // The same deal with and without flights ends with the same pixels in the
  // areas: a flight leaves nothing behind.
  std::vector<QImage> shots;
  for (bool flying : {false, true}) {
    // Reseeding with 7 and rebuilding the form gives both runs the same deal, so only the flight
    // setting differs.
    random = SeededRandom(7);
    form.reset();
    Open(1, flying);
    QTest::mouseClick(&form->Button6(), Qt::LeftButton);
    QTest::mouseClick(&form->Button7(), Qt::LeftButton);
    GameState& s = form->Engine().State();
    while (s.TurnState != kTrickComplete) {
      if (s.TurnState == kHumanSeat) {
        int slot = 1;
        while (!form->Controller().CanPlayNow(slot)) ++slot;
        QTest::mouseClick(&form->Surface(), Qt::LeftButton, {}, CardPoint(slot));
      } else {
        form->Timer1Timer();
      }
    }
    QTest::mouseClick(&form->Button7(), Qt::LeftButton);  // collect
    shots.push_back(form->Surface().Snapshot());
  }
  EXPECT_EQ(shots[0], shots[1]);
}

TEST_F(GameWindowTest, ForbiddenAndSpokenCards) {
  Open(1, false);
  QTest::mouseClick(&form->Button6(), Qt::LeftButton);
  GameState& s = form->Engine().State();
  // Before "To Begin" a left click plays nothing; a right click names the card.
  QTest::mouseClick(&form->Surface(), Qt::LeftButton, {}, CardPoint(1));
  // Still six cards: before "To Begin" a left click is ignored.
  EXPECT_EQ(s.HandOf(3).count, 6);
  QTest::mouseClick(&form->Surface(), Qt::RightButton, {}, CardPoint(2));
  ASSERT_EQ(audio.spoken.size(), 1u);
  // The right click spoke the card in slot 2 without playing it.
  EXPECT_EQ(audio.spoken[0], s.HandOf(3).cards[2]);
  EXPECT_EQ(s.HandOf(3).count, 6);

  QTest::mouseClick(&form->Button7(), Qt::LeftButton);
  while (s.TurnState != kHumanSeat) form->Timer1Timer();
  int forbidden = 0;
  for (int slot = 1; slot <= s.HandOf(3).count && !forbidden; ++slot)
    if (!form->Controller().CanPlayNow(slot)) forbidden = slot;
  // A hand may hold no forbidden card at all; then there is nothing to check.
  if (forbidden) {
    audio.played.clear();
    QTest::mouseClick(&form->Surface(), Qt::LeftButton, {}, CardPoint(forbidden));
    EXPECT_EQ(s.HandOf(3).count, 6);
    // The refused click plays only the wrong-card sound.
    EXPECT_EQ(audio.played, std::vector<std::string>{"WWrongs"});
  }
}

TEST_F(GameWindowTest, ClicksQueuedDuringAnActionAreDropped) {
  Open(1, false);
  QTest::mouseClick(&form->Button6(), Qt::LeftButton);
  QTest::mouseClick(&form->Button7(), Qt::LeftButton);  // "To Begin"
  // A long settle makes a click that comes right after an action be dropped.
  form->SetInputSettle(1000);
  GameState& s = form->Engine().State();
  auto clickAllowedCard = [&] {
    int slot = 1;
    while (!form->Controller().CanPlayNow(slot)) ++slot;
    QTest::mouseClick(&form->Surface(), Qt::LeftButton, {}, CardPoint(slot));
  };
  bool checked = false;
  for (int i = 0; i < 100 && !checked; ++i) {
    if (s.TurnState == kTrickComplete) {
      form->Button7Click();
    } else if (s.TurnState == kHumanSeat) {  // seat 3 leads: no card came before
      form->SetInputSettle(0);
      clickAllowedCard();
      form->SetInputSettle(1000);
    } else {
      form->Timer1Timer();
      // Only the case where a computer card has just passed the turn to seat 3 is tested.
      if (s.TurnState != kHumanSeat) continue;
      const int before = s.HandOf(3).count;
      clickAllowedCard();
      EXPECT_EQ(s.HandOf(3).count, before) << "a click right after a computer card was made while it flew";
      checked = true;
    }
  }
  EXPECT_TRUE(checked);
}

TEST_F(GameWindowTest, PopupMenuDetachesOverTheHand) {
  Open(1, false);
  QTest::mouseClick(&form->Button6(), Qt::LeftButton);
  // With the mouse over seat 3's hand the pop-up menu is detached; at a point away from the hand
  // it is attached again.
  QTest::mouseMove(&form->Surface(), CardPoint(1));
  EXPECT_FALSE(form->PopupAttached());
  QTest::mouseMove(&form->Surface(), QPoint(700, 20));
  EXPECT_TRUE(form->PopupAttached());
  EXPECT_TRUE(form->Action(MenuItem::kQuit).isEnabled());
  EXPECT_TRUE(form->Action(MenuItem::kGenCount).isEnabled());
}

}  // namespace
}  // namespace vortel::app
