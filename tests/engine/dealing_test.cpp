/*
 * Drives GameEngine through dealing, shuffling and the second dealing, through the EngineFixture
 * that records every call to the window as text. A deal is started with a scripted pack; tests
 * then read GameState fields such as StockNext, TurnState and TrickLeader, and compare the
 * recorded port lines (sounds, help, hand and deck draws, card flights). PlayFirstAllowed moves a
 * deal forward without caring which card is played, collecting each completed trick, so tests can
 * reach the sixth or last trick. The order of calls matters: a trick must be collected before the
 * next card, and NewDeal(true) continues a game while NewDeal(false) starts a new one.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine_fixture.h"

using namespace vortel;
using namespace vortel::testing;

namespace {

// Plays the first allowed card of the seat to move until `done` says stop.
template <class Done>
void PlayFirstAllowed(EngineFixture& f, Done done) {
  while (!done()) {
    // A completed trick must be collected before anyone can play again, so the loop collects it
    // instead of choosing a card.
    if (f.s.TurnState == kTrickComplete) {
      f.engine.CollectTrick();
      continue;
    }
    const int seat = f.s.TurnState;
    ASSERT_TRUE(seat >= 1 && seat <= 3) << "state " << int(f.s.TurnState);
    // The search starts at slot 1 and plays the first slot the engine allows.
    int slot = 1;
    while (!f.engine.IsCardAllowed(seat, slot)) ++slot;
    f.engine.PlayCard(seat, slot, false);
  }
}

}  // namespace

TEST(Dealing, TenCardDealGivesBlocksAndLeavesSixInTheStock) {
  EngineFixture f;
  // Seat 1 takes the first ten cards of the pack as one block; the named card ends the pack at
  // position 36 and sets the trump suit.
  f.Deal(PackNumbers("6h 7h 8h 9h 10h Jh Qh Kh Ah 6d", "7s"), 10);
  const GameState& s = f.s;
  EXPECT_EQ(s.Trump, suit::kSpades);
  for (int seat = 1; seat <= 3; ++seat) EXPECT_EQ(s.HandOf(seat).count, 10);
  EXPECT_EQ(f.HandText(1), "6h 7h 8h 9h 10h Jh Qh Kh Ah 6d");
  // Thirty cards go to the hands, so the next stock card is at position 31.
  EXPECT_EQ(s.StockNext, 31);
  EXPECT_EQ(s.Deck[36], Card("7s"));
  EXPECT_EQ(s.PlayedNext, 1);
  EXPECT_EQ(s.TrickNumber, 1);
  EXPECT_EQ(s.DealPhase, 1);
  EXPECT_TRUE(s.GameActive);
  // An empty string means no invariant was broken.
  EXPECT_EQ(CheckInvariants(s), "");
  // Court cards of the trump suit take trump strengths, in hands and pack.
  for (int p = 1; p <= 36; ++p) EXPECT_EQ(s.DeckStrength[p], StrengthOf(s.Deck[p], s.Trump)) << p;
  for (int seat = 1; seat <= 3; ++seat)
    for (int slot = 1; slot <= 10; ++slot) {
      const Hand& h = s.HandOf(seat);
      EXPECT_EQ(h.strength[slot], StrengthOf(h.cards[slot], s.Trump));
      EXPECT_EQ(h.mark[slot], 0);
    }
  EXPECT_EQ(s.SeatNames[1], "PC");
  EXPECT_EQ(s.SeatNames[3], "Ann");  // trailing blanks removed
}

TEST(Dealing, SixCardDealKeepsEighteenInTheStock) {
  EngineFixture f;
  f.Deal(PackNumbers("", "Jd"), 6);
  // Three hands of six use 18 cards, so the stock starts at position 19 and holds 18 cards.
  EXPECT_EQ(f.s.StockNext, 19);
  EXPECT_EQ(f.s.Trump, suit::kDiamonds);
  for (int seat = 1; seat <= 3; ++seat) EXPECT_EQ(f.s.HandOf(seat).count, 6);
  EXPECT_EQ(CheckInvariants(f.s), "");
}

TEST(Dealing, LeadMovesOnEachDealAndEachGame) {
  const struct {
    int game, deal, leader;
  } cases[] = {{1, 1, 1}, {1, 2, 2}, {1, 3, 3}, {1, 4, 1}, {2, 1, 2}, {3, 1, 3}, {4, 2, 2}};
  for (const auto& c : cases) {
    EngineFixture f;
    f.Deal(PackNumbers(""), 10, c.game);
    // NewDeal(true) moves on to the next deal of the same game.
    for (int d = 2; d <= c.deal; ++d) f.engine.NewDeal(true);
    EXPECT_EQ(f.s.DealNumber, c.deal);
    EXPECT_EQ(f.s.TurnState, c.leader) << "game " << c.game << " deal " << c.deal;
    EXPECT_EQ(f.s.TrickLeader, c.leader);
    EXPECT_EQ(f.s.GameNumber, c.game);
  }
}

TEST(Dealing, NextRoundKeepsTotalsAndNewGameResetsThem) {
  EngineFixture f;
  f.Deal(PackNumbers(""), 10, 5);
  f.s.Totals[1] = 12;
  f.s.DealScore[2] = 7;
  f.engine.NewDeal(true);
  EXPECT_EQ(f.s.Totals[1], 12);
  EXPECT_EQ(f.s.DealScore[2], 7);  // overwritten only at the end of a deal
  EXPECT_EQ(f.s.GameNumber, 5);
  EXPECT_EQ(f.s.DealNumber, 2);
  // After a player with 9 and 150, NewDeal(false) starts game 10 with start score 150, clears the
  // totals and goes back to deal 1.
  f.engine.SetPlayer({"Bob", 9, 150});
  f.engine.NewDeal(false);
  EXPECT_EQ(f.s.Totals[1], 0);
  EXPECT_EQ(f.s.DealNumber, 1);
  EXPECT_EQ(f.s.GameNumber, 10);
  EXPECT_EQ(f.s.StartScore, 150);
}

TEST(Dealing, NewDealShowsTheTableAndWaitsForToBegin) {
  EngineFixture f;
  f.Deal(PackNumbers(""), 6);
  // A fresh deal stops on "To Begin" until the player presses it.
  EXPECT_EQ(f.engine.Button(ButtonId::kButton7), (ButtonState{Caption::kToBegin, true, true}));
  EXPECT_EQ(f.engine.Button(ButtonId::kButton8), (ButtonState{Caption::kExitToMenu, true, false}));
  EXPECT_EQ(f.port.With("sound"), std::vector<std::string>{"sound WTasoKo"});
  EXPECT_EQ(f.port.With("timer"), std::vector<std::string>{"timer 200 off"});
  EXPECT_EQ(f.port.With("help"), std::vector<std::string>{"help 2"});
  EXPECT_EQ(f.port.With("hand").size(), 3u);
  // The stock count 19 matches StockNext for a six-card deal.
  EXPECT_EQ(f.port.With("deck"), std::vector<std::string>{"deck 19"});
}

// A recording of a deal runs from the dealt table to the scored deal; a
// guest still waiting for the host's deal has nothing to record yet.
TEST(Dealing, WindowHearsWhenTheDealIsShownAndWhenItIsOver) {
  struct CountingPort : RecordingPort {
    int shown = 0, finished = 0;
    size_t handsDrawnWhenShown = 0;
    void DealShown() override {
      ++shown;
      // Records how many hand draws had happened when DealShown was called, to prove the hands
      // come first.
      handsDrawnWhenShown = With("hand").size();
    }
    void DealFinished() override { ++finished; }
  };
  struct WaitingGuest final : NetPort {
    TableMode Mode() const override { return TableMode::kLanGuest; }
    bool WaitingForFirstDeal() const override { return true; }
  };
  {
    CountingPort port;
    NoNetwork net;
    ScriptedRandom random{PackNumbers("")};
    GameEngine engine{port, net, random};
    engine.SetCardsPerHand(6);
    engine.NewDeal(false);
    EXPECT_EQ(port.shown, 1);
    EXPECT_EQ(port.handsDrawnWhenShown, 3u) << "the hands are on the table first";
    EXPECT_EQ(port.finished, 0);
    GameState& s = engine.State();
    // The guard caps the loop at 100 moves, so an engine that stops advancing fails the test
    // instead of hanging it.
    for (int guard = 0; guard < 100 && s.TurnState != kDealOver && s.TurnState != kGameOverState; ++guard) {
      if (s.TurnState == kTrickComplete) {
        engine.CollectTrick();
        continue;
      }
      int slot = 1;
      while (!engine.IsCardAllowed(s.TurnState, slot)) ++slot;
      engine.PlayCard(s.TurnState, slot, false);
    }
    EXPECT_EQ(port.finished, 1);
    EXPECT_EQ(port.shown, 1);
  }
  {
    CountingPort port;
    WaitingGuest net;
    ScriptedRandom random{{1}};
    GameEngine engine{port, net, random};
    engine.NewDeal(false);
    // A guest waiting for the host's deal gets no DealShown from NewDeal.
    EXPECT_EQ(port.shown, 0);
  }
}

TEST(Shuffle, DrawsAgainUntilTheNumberIsNew) {
  EngineFixture f;
  // Draws of 5 and 3 that repeat are thrown away, so the pack starts 5, 3, then the first number
  // of the rest, 1.
  std::vector<int> draws = {5, 5, 5, 3, 3};
  for (int n = 1; n <= 36; ++n)
    if (n != 5 && n != 3) draws.push_back(n);
  f.random.Reset(draws);
  f.engine.Shuffle();
  EXPECT_EQ(f.s.Deck[1], CardFromNumber(5));
  EXPECT_EQ(f.s.Deck[2], CardFromNumber(3));
  EXPECT_EQ(f.s.Deck[3], CardFromNumber(1));
  // Shuffled cards carry plain strength and a zero mark.
  EXPECT_EQ(f.s.DeckStrength[1], PlainStrength(CardFromNumber(5).rank));
  EXPECT_EQ(f.s.DeckMark[1], 0);
}

TEST(Shuffle, SeededPacksArePermutationsRepeatableAndEven) {
  TablePort port;
  NoNetwork net;
  // Two engines with the same seed must produce identical packs round after round.
  SeededRandom a(42), b(42);
  GameEngine ea(port, net, a), eb(port, net, b);
  int firstCard[37] = {};
  const int rounds = 36000;
  for (int i = 0; i < rounds; ++i) {
    ea.Shuffle();
    eb.Shuffle();
    ASSERT_EQ(ea.State().Deck, eb.State().Deck);
    std::set<int> numbers;
    for (int p = 1; p <= 36; ++p) numbers.insert(CardNumber(ea.State().Deck[p]));
    ASSERT_EQ(numbers.size(), 36u);
    // Thirty-six different numbers starting at 1 make each pack a permutation of 1..36.
    ASSERT_EQ(*numbers.begin(), 1);
    firstCard[CardNumber(ea.State().Deck[1])]++;
  }
  // Each card leads the pack about 1000 times; a biased draw would show.
  for (int n = 1; n <= 36; ++n) EXPECT_NEAR(firstCard[n], rounds / 36, 150) << "card " << n;
}

TEST(SecondDealing, WinnerReceivesFirstAndTheTrumpCardFliesFaceUpLast) {
  EngineFixture f;
  f.port.flying = true;
  f.Deal(PackNumbers("", "Kc"), 6);
  // Stops with the sixth trick won but not yet collected, so the CollectTrick below starts the
  // second dealing.
  PlayFirstAllowed(f, [&] { return f.s.TurnState == kTrickComplete && f.s.TrickNumber == 6; });
  const int winner = f.s.TrickLeader;
  // The pack is kept to check which seat received which stock card.
  const OneBased<CardCode, 36> pack = f.s.Deck;
  f.port.Clear();
  f.engine.CollectTrick();

  const GameState& s = f.s;
  // All 18 stock cards are dealt, leaving StockNext at 37, past the end of the pack.
  EXPECT_EQ(s.StockNext, 37);
  EXPECT_EQ(s.TrickNumber, 7);
  EXPECT_EQ(s.TurnState, winner);
  EXPECT_TRUE(s.StockEmptyAnnounced);
  for (int seat = 1; seat <= 3; ++seat) EXPECT_EQ(s.HandOf(seat).count, 6);
  // Pass r gives positions 19 + 3(r-1) .. to the winner, the next seat, the one after.
  const int order[3] = {winner, NextSeat(winner), NextSeat(NextSeat(winner))};
  for (int i = 0; i < 3; ++i)
    for (int r = 0; r < 6; ++r) EXPECT_NE(f.SlotOf(order[i], ToNotation(pack[19 + 3 * r + i])), 0);

  const auto flights = f.port.With("deal ");
  ASSERT_EQ(flights.size(), 18u);
  // The last pass, r = 5 and i = 2, reaches position 36, the trump card, which is why only flight
  // 18 shows its face.
  for (int k = 0; k < 17; ++k) EXPECT_EQ(flights[k], "deal " + std::to_string(order[k % 3]) + " back");
  EXPECT_EQ(flights[17], "deal " + std::to_string(order[2]) + " Kc");
  EXPECT_EQ(f.port.With("sound"), std::vector<std::string>{"sound WKoloNo wait"});
  EXPECT_EQ(CheckInvariants(s), "");
}

TEST(SecondDealing, TenCardDealNeverEmptiesTheStock) {
  EngineFixture f;
  f.Deal(PackNumbers(""), 10);
  PlayFirstAllowed(f, [&] { return f.s.TurnState >= kScoringDeal; });
  // A ten-card deal uses 30 cards and leaves six, so no second dealing happens and StockNext stays
  // 31 through all ten tricks.
  EXPECT_EQ(f.s.StockNext, 31);
  EXPECT_TRUE(f.port.With("sound WKoloNo").empty());
  EXPECT_EQ(f.s.TrickNumber, 11);
}
