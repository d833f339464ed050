/*
 * Plays thousands of seeded computer-only games through ai::SelfPlay. A Checker observer checks
 * every choice, card, trick, deal and result as the game reports them. The second test shows that
 * a seed fixes the whole sequence of games.
 */
#include <gtest/gtest.h>

#include "ai_fixture.h"
#include "self_play.h"

using namespace vortel;
using namespace vortel::testing;

namespace {

// Checks every card of every game: the choice is allowed and the state
// keeps its invariants; counts what it saw.
class Checker final : public ai::SelfPlayObserver {
 public:
  explicit Checker(const GameEngine& engine) : engine_(engine) {}

  void OnDeal(const GameState& s) override {
    ++deals;
    EXPECT_EQ(CheckInvariants(s), "");
  }
  void OnChoice(const GameState& s, int seat, int slot) override {
    // A choice must come from the seat whose turn it is.
    ASSERT_EQ(s.TurnState, seat);
    ASSERT_TRUE(engine_.IsCardAllowed(seat, slot))
        << "seat " << seat << " chose " << ToNotation(s.HandOf(seat).cards[slot]);
    // The same position always gives the same card.
    ASSERT_EQ(ai::ChooseCard(s, seat), slot);
  }
  void OnCard(const GameState& s, int, CardCode) override {
    ++cards;
    const std::string problem = CheckInvariants(s);
    ASSERT_EQ(problem, "") << "after card " << cards;
  }
  void OnTrick(const GameState& s, int winner, int points) override {
    ASSERT_EQ(s.TrickLeader, winner);
    trickPoints += points;
  }
  void OnDealEnd(const GameState& s) override {
    int taken = 0;
    for (int seat = 1; seat <= 3; ++seat) taken += s.CardsTaken[seat];
    // Every card of the deal ends up in someone's taken pile: 36 with six-card hands, 30 with
    // ten-card hands.
    EXPECT_EQ(taken, s.CardsPerHand == 6 ? 36 : 30);
  }
  void OnResult(const GameState& s, const int (&r)[4]) override {
    // Results are zero-sum across the three seats, and a game ends only once some total reaches
    // 41.
    EXPECT_EQ(r[1] + r[2] + r[3], 0);
    EXPECT_TRUE(s.Totals[1] >= 41 || s.Totals[2] >= 41 || s.Totals[3] >= 41);
    // Seat 3's result is the one stored as HumanResult.
    EXPECT_EQ(r[3], s.HumanResult);
  }

  long deals = 0, cards = 0, trickPoints = 0;

 private:
  const GameEngine& engine_;
};

}  // namespace

TEST(SelfPlay, ThousandsOfSeededGamesKeepTheRulesAndInvariants) {
  for (int cardsPerHand : {6, 10}) {
    SeededRandom random(2024 + cardsPerHand);
    ai::SelfPlay play(random);
    Checker checker(play.Engine());
    // Stops early after a fatal ASSERT inside the observer, so one broken game does not repeat its
    // failure 1500 times.
    for (int game = 1; game <= 1500 && !HasFatalFailure(); ++game) play.PlayGame(game, cardsPerHand, &checker);
    // Each game has at least one deal, so more than 1500 deals shows that some games went on past
    // their first deal.
    EXPECT_GT(checker.deals, 1500);
    EXPECT_EQ(checker.cards, checker.deals * (cardsPerHand == 6 ? 36 : 30));
    // Six-card deals play every honour; ten-card deals keep some in the stock.
    if (cardsPerHand == 6) EXPECT_EQ(checker.trickPoints, 30 * checker.deals);
    else EXPECT_LT(checker.trickPoints, 30 * checker.deals);
  }
}

TEST(SelfPlay, SameSeedSameGames) {
  auto run = [](uint64_t seed) {
    SeededRandom random(seed);
    ai::SelfPlay play(random);
    std::vector<int> out;
    for (int game = 1; game <= 50; ++game) {
      const ai::GameSummary g = play.PlayGame(game, 6);
      out.insert(out.end(), {g.deals, g.results[1], g.results[2], g.results[3]});
    }
    return out;
  };
  EXPECT_EQ(run(7), run(7));
  // A different seed must change at least one of the 50 summaries.
  EXPECT_NE(run(7), run(8));
}
