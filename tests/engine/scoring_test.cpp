/*
 * Checks the end of a deal and of a game: how trick points and cards taken turn into deal scores
 * and totals, which sound the human seat hears, when the game ends at 41, and how final results
 * are reckoned. SetDeal writes the raw deal figures straight into GameState before EndOfDeal is
 * called, so each case is independent of play. FinalResults tests set totals directly after a new
 * game and then read StandingNow, the human's result, the score update and the buttons left
 * enabled.
 */
#include <gtest/gtest.h>

#include "engine_fixture.h"

using namespace vortel;
using namespace vortel::testing;

namespace {

struct Seats {
  int a, b, c;
};

void SetDeal(GameState& s, int cardsPerHand, Seats points, Seats cards) {
  s.CardsPerHand = static_cast<uint8_t>(cardsPerHand);
  // Index 0 pads the arrays so seats 1..3 index them directly.
  const int p[4] = {0, points.a, points.b, points.c}, n[4] = {0, cards.a, cards.b, cards.c};
  for (int seat = 1; seat <= 3; ++seat) {
    s.TrickPoints[seat] = p[seat];
    s.CardsTaken[seat] = static_cast<uint8_t>(n[seat]);
  }
}

}  // namespace

TEST(EndOfDeal, QuotaScoringAndTotals) {
  const struct {
    int cardsPerHand;
    Seats points, cards, expected;
  } cases[] = {
      {10, {15, 10, 0}, {15, 12, 3}, {20, 12, 0}},
      {6, {0, 30, 0}, {12, 9, 15}, {0, 30, 3}},
      {6, {2, 0, 28}, {11, 13, 12}, {2, 1, 28}},
  };
  for (const auto& c : cases) {
    EngineFixture f;
    f.Deal(PackNumbers(""), c.cardsPerHand);
    f.s.Totals[1] = 5;
    SetDeal(f.s, c.cardsPerHand, c.points, c.cards);
    f.engine.EndOfDeal();
    EXPECT_EQ(f.s.DealScore[1], c.expected.a);
    EXPECT_EQ(f.s.DealScore[2], c.expected.b);
    EXPECT_EQ(f.s.DealScore[3], c.expected.c);
    // The deal score is added to the total already there, 5 in every case.
    EXPECT_EQ(f.s.Totals[1], 5 + c.expected.a);
  }
}

TEST(EndOfDeal, HumanHearsOnlyAClearLossOrWin) {
  // Seat 3 is the human seat: below both others gives the losing sound, above both the winning
  // one, and a tie with either gives none.
  const struct {
    Seats points;
    const char* sound;
  } cases[] = {
      {{5, 6, 2}, "sound WKoBadX"},
      {{5, 6, 9}, "sound WKoGutX"},
      {{5, 2, 5}, nullptr},  // equal to one, above the other
      {{4, 4, 4}, nullptr},
  };
  for (const auto& c : cases) {
    EngineFixture f;
    f.Deal(PackNumbers(""), 10);
    SetDeal(f.s, 10, c.points, {10, 10, 10});
    f.port.Clear();
    f.engine.EndOfDeal();
    const auto sounds = f.port.With("sound");
    if (c.sound)
      EXPECT_EQ(sounds, std::vector<std::string>{c.sound});
    else
      EXPECT_TRUE(sounds.empty());
  }
}

TEST(EndOfDeal, GameEndsOnceATotalReaches41) {
  const struct {
    Seats totals;
    bool over;
  } cases[] = {{{40, 40, 40}, false}, {{41, 0, 0}, true}, {{0, 12, 60}, true}, {{45, 30, 20}, true}};
  for (const auto& c : cases) {
    EngineFixture f;
    f.Deal(PackNumbers(""), 10);
    SetDeal(f.s, 10, {0, 0, 0}, {10, 10, 10});
    f.s.Totals[1] = c.totals.a;
    f.s.Totals[2] = c.totals.b;
    f.s.Totals[3] = c.totals.c;
    f.engine.EndOfDeal();
    EXPECT_EQ(f.s.GameOver, c.over);
    EXPECT_EQ(f.s.TurnState, c.over ? kGameOverState : kDealOver);
    EXPECT_EQ(f.engine.Button(ButtonId::kButton7),
              (ButtonState{c.over ? Caption::kToSumUp : Caption::kNextRound, true, true}));
    // Both outcomes end with help screen 10.
    EXPECT_EQ(f.port.With("help").back(), "help 10");
  }
}

TEST(FinalResults, TenTimesTheLeadsOverTheOthersSumToZero) {
  const struct {
    // Each result is ten times the sum of leads over the other seats: 10 * ((45 - 30) + (45 - 20))
    // = 400, 10 * ((30 - 45) + (30 - 20)) = -50, and -350 for the last, summing to zero.
    Seats totals, results;
    const char* sound;
  } cases[] = {
      {{45, 30, 20}, {400, -50, -350}, "sound WKoBads"},
      {{20, 30, 45}, {-350, -50, 400}, "sound WKoGood"},
      {{41, 41, 41}, {0, 0, 0}, "sound WKoBads"},  // zero is no win
  };
  for (const auto& c : cases) {
    EngineFixture f;
    f.Deal(PackNumbers(""), 10);
    // The start score of 1000 takes effect through the new game started by NewDeal(false).
    f.engine.SetPlayer({"Ann", 0, 1000});
    f.engine.NewDeal(false);
    f.s.Totals[1] = c.totals.a;
    f.s.Totals[2] = c.totals.b;
    f.s.Totals[3] = c.totals.c;
    EXPECT_EQ(f.engine.StandingNow(1), c.results.a);
    EXPECT_EQ(f.engine.StandingNow(2), c.results.b);
    EXPECT_EQ(f.engine.StandingNow(3), c.results.c);
    f.port.Clear();
    f.engine.FinalResults();
    EXPECT_TRUE(f.s.ResultShown);
    EXPECT_TRUE(f.s.GameOver);
    // HumanResult is seat 3's result, and CurrentScore adds it to the start score.
    EXPECT_EQ(f.s.HumanResult, c.results.c);
    EXPECT_EQ(f.s.CurrentScore, 1000 + c.results.c);
    EXPECT_EQ(f.port.With("sound"), std::vector<std::string>{c.sound});
    EXPECT_EQ(f.port.With("general score"), std::vector<std::string>{"general score final"});
    // Once the result is shown button 7 is disabled and only button 8 stays usable.
    EXPECT_FALSE(f.engine.Button(ButtonId::kButton7).enabled);
    EXPECT_TRUE(f.engine.Button(ButtonId::kButton8).enabled);
  }
}
