// Whole games in the main window, played with the mouse on the real widgets
// (offscreen): every window size, flying cards on and off, leaving early.
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "form1.h"
#include "painted_pictures.h"
#include "random.h"

namespace vortel::app {
namespace {

using namespace vortel::table;

class RecordingSound : public TableSound {
 public:
  void Play(const QString& name, bool) override { played.push_back(name); }
  void SpeakCard(CardCode card) override { spoken.push_back(card); }
  std::vector<QString> played;
  std::vector<CardCode> spoken;
};

class GameWindowTest : public ::testing::Test {
 protected:
  void Open(int mode, bool flying) {
    options.windowSizeMode = mode;
    options.flyingCards = flying;
    options.flightSpeed = 6;
    options.saluteButtons = false;
    options.saluteCards = false;
    form = std::make_unique<TForm1>(pictures, sound, texts, options, random);
    form->Flights().SetSleeper([](int) {});
    form->SetInputSettle(0);  // the test clicks at once
    form->hooks.generalScore = [this](const GameState&, bool final) { finalScores += final; };
    form->hooks.endOfGame = [this](const GameState& s) { results.push_back(s.HumanResult); };
    form->hooks.abandonGame = [this](const GameState&) { ++abandoned; };
    form->hooks.confirm = [this](const QString& q) {
      questions.push_back(q);
      return answer;
    };
    form->show();
  }

  // A window point over seat 3's card in `slot`.
  QPoint CardPoint(int slot) {
    const TableSurface& s = form->Surface();
    const QRect hand = s.Layout().hand[3];
    return hand.topLeft() + QPoint(s.HandCardX(3, slot, form->Engine().State().HandOf(3).count) + 3, 10);
  }

  // Plays until "Exit to menu" can be pressed; returns the number of deals.
  int PlayToTheEnd() {
    GameState& s = form->Engine().State();
    for (int guard = 0; guard < 5000; ++guard) {
      if (form->Button8().isEnabled()) return s.DealNumber;
      if (form->Button7().isEnabled()) {
        QTest::mouseClick(&form->Button7(), Qt::LeftButton);
      } else if (s.TurnState == kHumanSeat && s.DealPhase == 2) {
        int slot = 1;
        while (!form->Controller().CanPlayNow(slot)) ++slot;
        const int before = s.HandOf(3).count;
        QTest::mouseClick(&form->Surface(), Qt::LeftButton, {}, CardPoint(slot));
        EXPECT_EQ(s.HandOf(3).count, before - 1) << "a click on an allowed card plays it";
      } else {
        form->Timer1Timer();  // the game tick, without waiting for it
      }
    }
    ADD_FAILURE() << "the game did not end";
    return 0;
  }

  PaintedPictures pictures;
  RecordingSound sound;
  EnglishTexts texts;
  TableOptions options;
  SeededRandom random{2024};
  std::unique_ptr<TForm1> form;
  std::vector<int> results;
  std::vector<QString> questions;
  int finalScores = 0, abandoned = 0;
  bool answer = true;
};

TEST_F(GameWindowTest, WholeGamesInEveryWindowSizeWithAndWithoutFlights) {
  const struct {
    int mode;
    bool flying;
  } cases[] = {{1, true}, {1, false}, {3, true}, {5, false}, {2, true}};
  for (const auto& c : cases) {
    results.clear();
    Open(c.mode, c.flying);
    ASSERT_TRUE(form->MenuShown());
    QTest::mouseClick(&form->Button6(), Qt::LeftButton);
    ASSERT_FALSE(form->MenuShown());
    ASSERT_TRUE(form->GameActive());
    EXPECT_EQ(form->Button7().text(), "To Begin");
    EXPECT_GE(PlayToTheEnd(), 1);
    EXPECT_TRUE(form->Engine().State().ResultShown);
    QTest::mouseClick(&form->Button8(), Qt::LeftButton);
    ASSERT_EQ(results.size(), 1u) << "mode " << c.mode;
    EXPECT_EQ(results[0], form->Engine().State().HumanResult);
    EXPECT_TRUE(form->MenuShown()) << "\"Exit to menu\" returns to the menu";
    EXPECT_FALSE(form->Button7().isVisible());
    EXPECT_TRUE(questions.empty()) << "a finished game asks nothing";
  }
  EXPECT_EQ(finalScores, 5);
}

TEST_F(GameWindowTest, FlyingCardsLeaveTheTableAsWithoutThem) {
  // The same deal with and without flights ends with the same pixels in the
  // areas: a flight leaves nothing behind.
  std::vector<QImage> shots;
  for (bool flying : {false, true}) {
    random = SeededRandom(7);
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
  EXPECT_EQ(s.HandOf(3).count, 6);
  QTest::mouseClick(&form->Surface(), Qt::RightButton, {}, CardPoint(2));
  ASSERT_EQ(sound.spoken.size(), 1u);
  EXPECT_EQ(sound.spoken[0], s.HandOf(3).cards[2]);
  EXPECT_EQ(s.HandOf(3).count, 6);

  QTest::mouseClick(&form->Button7(), Qt::LeftButton);
  while (s.TurnState != kHumanSeat) form->Timer1Timer();
  int forbidden = 0;
  for (int slot = 1; slot <= s.HandOf(3).count && !forbidden; ++slot)
    if (!form->Controller().CanPlayNow(slot)) forbidden = slot;
  if (forbidden) {
    sound.played.clear();
    QTest::mouseClick(&form->Surface(), Qt::LeftButton, {}, CardPoint(forbidden));
    EXPECT_EQ(s.HandOf(3).count, 6);
    EXPECT_EQ(sound.played, std::vector<QString>{"WWrongs"});
  }
}

TEST_F(GameWindowTest, ClicksQueuedDuringAnActionAreDropped) {
  Open(1, false);
  QTest::mouseClick(&form->Button6(), Qt::LeftButton);
  QTest::mouseClick(&form->Button7(), Qt::LeftButton);  // "To Begin"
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
  QTest::mouseMove(&form->Surface(), CardPoint(1));
  EXPECT_FALSE(form->PopupAttached());
  QTest::mouseMove(&form->Surface(), QPoint(700, 20));
  EXPECT_TRUE(form->PopupAttached());
  EXPECT_TRUE(form->Action(MenuItem::kQuit).isEnabled());
  EXPECT_TRUE(form->Action(MenuItem::kGenCount).isEnabled());
}

TEST_F(GameWindowTest, LeavingTheTableAsksAndDropsTheGame) {
  Open(1, false);
  QTest::mouseClick(&form->Button6(), Qt::LeftButton);
  answer = false;
  form->QuitClick();
  EXPECT_FALSE(form->MenuShown()) << "No keeps the game";
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0], "You want to leave in the main menu?\nAll datas for want of it will be lost!");
  EXPECT_FALSE(form->close());
  EXPECT_EQ(questions.back(), "You want to leave from game? All datas for want of it will be lost!");
  EXPECT_EQ(abandoned, 0);

  answer = true;
  form->QuitClick();
  EXPECT_TRUE(form->MenuShown());
  EXPECT_FALSE(form->GameActive());
  EXPECT_EQ(abandoned, 1);
  EXPECT_FALSE(form->Action(MenuItem::kQuit).isEnabled());

  questions.clear();
  form->QuitClick();  // from the menu: only the sound
  EXPECT_TRUE(questions.empty());
  EXPECT_TRUE(form->close()) << "the menu closes without asking";
  EXPECT_TRUE(questions.empty());
  EXPECT_EQ(abandoned, 1);
}

}  // namespace
}  // namespace vortel::app
