#include <gtest/gtest.h>

#include "engine_fixture.h"

using namespace vortel;
using namespace vortel::testing;

namespace {

// Seat 1 holds pack positions 1..10, seat 2 11..20, seat 3 21..30 (arranged).
const char* kSeat1 = "Ah Kh 6c 7c 8c 9c 10c Jc Qc Kc";
const char* kSeat2 = "6h 7h 8h 9h 6d 7d 8d 9d 10d Jd";
const char* kSeat3 = "Qh 6s 7s 8s 9s 10s Js Qs Ks Ac";
// The rest: 10h Jh Qd Kd Ad As; spades are trumps.

std::vector<int> Pack() { return PackNumbers(std::string(kSeat1) + " " + kSeat2 + " " + kSeat3, "As"); }

}  // namespace

TEST(IsCardAllowed, FollowElseTrumpElseAnything) {
  EngineFixture f;
  f.Deal(Pack(), 10);
  ASSERT_EQ(f.s.Trump, suit::kSpades);
  // Seat 3 may lead anything.
  f.s.TurnState = 3;
  for (int slot = 1; slot <= 10; ++slot) EXPECT_TRUE(f.engine.IsCardAllowed(slot));
  f.s.TurnState = 1;

  f.Play(1, "Kc");  // clubs led: seat 3 holds the Ace of clubs
  EXPECT_TRUE(f.engine.IsCardAllowed(f.SlotOf(3, "Ac")));
  EXPECT_FALSE(f.engine.IsCardAllowed(f.SlotOf(3, "6s")));
  EXPECT_FALSE(f.engine.IsCardAllowed(f.SlotOf(3, "Qh")));
  // Seat 2 has no clubs and no trumps: anything goes.
  EXPECT_TRUE(f.engine.IsCardAllowed(2, f.SlotOf(2, "6h")));
  EXPECT_TRUE(f.engine.IsCardAllowed(2, f.SlotOf(2, "Jd")));
  // Empty slots and slots past the rule range are never allowed.
  EXPECT_FALSE(f.engine.IsCardAllowed(2, 11));
  EXPECT_FALSE(f.engine.IsCardAllowed(2, 0));
}

TEST(IsCardAllowed, VoidInLedSuitMustTrump) {
  EngineFixture f;
  f.Deal(Pack(), 10);
  f.Play(1, "Ah");
  f.Play(2, "6h");
  // Seat 3 holds the Queen of hearts: hearts only.
  EXPECT_TRUE(f.engine.IsCardAllowed(f.SlotOf(3, "Qh")));
  EXPECT_FALSE(f.engine.IsCardAllowed(f.SlotOf(3, "6s")));
  f.s.HandOf(3).ClearSlot(f.SlotOf(3, "Qh"));
  ArrangeHand(f.s.HandOf(3), f.s.Trump);
  // Now void in hearts with trumps in hand: only trumps.
  EXPECT_TRUE(f.engine.IsCardAllowed(f.SlotOf(3, "6s")));
  EXPECT_FALSE(f.engine.IsCardAllowed(f.SlotOf(3, "Ac")));
}

TEST(IsCardAllowed, TrumpLedIsFollowedLikeAnySuit) {
  EngineFixture f;
  f.Deal(PackNumbers("6h Ah 7c 8c 9c 10c Jc Qc Kc Ac", "Kh"), 10);  // hearts trumps
  f.s.TurnState = 1;
  f.Play(1, "Ah");
  ASSERT_EQ(f.s.LedSuit, suit::kHearts);
  // Seat 2 (positions 11..20: 6d..) holds hearts? Build the answer from its hand.
  const Hand& h = f.s.HandOf(2);
  bool holdsHeart = false;
  for (int i = 1; i <= 10; ++i) holdsHeart = holdsHeart || h.cards[i].suit == suit::kHearts;
  for (int i = 1; i <= 10; ++i)
    EXPECT_EQ(f.engine.IsCardAllowed(2, i), !holdsHeart || h.cards[i].suit == suit::kHearts) << i;
}

TEST(ScoreTrick, HighestTrumpElseHighestOfLedSuit) {
  const struct {
    char trump;
    int leader;
    const char* cards;  // in the order played
    int winner, points;
  } cases[] = {
      {suit::kSpades, 1, "Ah 6s Jh", 2, 0},      // a low trump beats the led Ace
      {suit::kSpades, 1, "Ah Kc 6h", 1, 0},      // a third suit never wins
      {suit::kHearts, 2, "Jh 10h Ah", 2, 25},    // Jack of trumps is top
      {suit::kSpades, 3, "10s Qs 6c", 1, 12},    // Queen of trumps beats the ten
      {suit::kClubs, 2, "7d 9d 8d", 3, 0},       // no trump: highest of the led suit
      {suit::kDiamonds, 3, "6c Kd Ad", 2, 7},    // over-trump takes both honours
  };
  for (const auto& c : cases) {
    EngineFixture f;
    GameState& s = f.s;
    s.Trump = c.trump;
    s.TrickLeader = static_cast<uint8_t>(c.leader);
    const auto cards = Cards(c.cards);
    for (int k = 1; k <= 3; ++k) {
      s.Table[k] = cards[k - 1];
      s.TableStrength[k] = StrengthOf(cards[k - 1], c.trump);
    }
    s.LedSuit = cards[0].suit;
    s.TableNext = 4;
    f.engine.ScoreTrick();
    EXPECT_EQ(s.TrickLeader, c.winner) << c.cards;
    EXPECT_EQ(s.PrevTrickLeader, c.leader);
    EXPECT_EQ(s.TrickPoints[c.winner], c.points) << c.cards;
    EXPECT_EQ(s.CardsTaken[c.winner], 3);
  }
}

TEST(PlayCard, ThirdCardScoresAndLeavesTheTrickOnTheTable) {
  EngineFixture f;
  f.Deal(Pack(), 10);
  f.Play(1, "Kh");
  EXPECT_EQ(f.s.LedSuit, suit::kHearts);
  EXPECT_EQ(f.s.TurnState, 2);
  EXPECT_EQ(f.s.HandOf(1).count, 9);
  f.Play(2, "9h");
  f.Play(3, "Qh");
  const GameState& s = f.s;
  EXPECT_EQ(s.TableNext, 4);
  EXPECT_EQ(s.TurnState, kTrickComplete);
  EXPECT_EQ(s.TrickLeader, 1);
  EXPECT_EQ(s.CardsTaken[1], 3);
  EXPECT_EQ(s.PlayedNext, 1);  // not collected yet
  EXPECT_EQ(s.Table[3], Card("Qh"));
  EXPECT_TRUE(f.engine.Button(ButtonId::kButton7).enabled);
  EXPECT_EQ(CheckInvariants(s), "");

  f.engine.CollectTrick();
  EXPECT_EQ(s.TurnState, 1);
  EXPECT_EQ(s.TableNext, 1);
  EXPECT_EQ(s.PlayedNext, 4);
  EXPECT_EQ(s.Played[1], Card("Kh"));
  EXPECT_EQ(s.Played[3], Card("Qh"));
  EXPECT_TRUE(IsEmpty(s.Table[1]));
  EXPECT_EQ(s.LedSuit, suit::kNone);
  EXPECT_EQ(s.TrickNumber, 2);
  EXPECT_FALSE(f.engine.Button(ButtonId::kButton7).enabled);
  EXPECT_EQ(CheckInvariants(s), "");
}

TEST(PlayCard, SoundsWaitAndTrumpHonoursSpeakUp) {
  EngineFixture f;
  f.Deal(Pack(), 10);
  f.port.Clear();
  f.Play(1, "6c");
  f.Play(2, "Jd");
  f.Play(3, "Ac");
  EXPECT_EQ(f.port.With("sound"),
            (std::vector<std::string>{"sound WHodsDo wait", "sound WHodsDo wait", "sound WHodsDo wait"}));
  f.engine.CollectTrick();
  ASSERT_EQ(f.s.TurnState, 3);
  f.port.Clear();
  f.Play(3, "Js");
  EXPECT_EQ(f.port.With("sound"), std::vector<std::string>{"sound WSays20 wait"});
  f.Play(1, "Ah");
  f.Play(2, "6h");
  f.engine.CollectTrick();
  ASSERT_EQ(f.s.TurnState, 3);
  f.port.Clear();
  f.Play(3, "10s");
  EXPECT_EQ(f.port.With("sound"), std::vector<std::string>{"sound WSays40 wait"});
}

TEST(PlayCard, FlyingDecidesWhetherTheHandOrTheTableIsDrawnFirst) {
  for (bool flying : {false, true}) {
    EngineFixture f;
    f.port.flying = flying;
    f.Deal(Pack(), 10);
    f.port.Clear();
    f.Play(1, "Ah");
    std::vector<std::string> moves;
    for (const auto& e : f.port.log)
      if (e.rfind("hand", 0) == 0 || e.rfind("table", 0) == 0 || e.rfind("fly", 0) == 0) moves.push_back(e);
    if (flying)
      EXPECT_EQ(moves, (std::vector<std::string>{"hand 1", "fly 1 slot 2/10 Ah", "table 1 Ah"}));
    else
      EXPECT_EQ(moves, (std::vector<std::string>{"table 1 Ah", "hand 1"}));
  }
}

TEST(CollectTrick, FlyingTrickGoesAwayThenPauses) {
  EngineFixture f;
  f.port.flying = true;
  f.Deal(Pack(), 10);
  f.Play(1, "Kh");
  f.Play(2, "9h");
  f.Play(3, "Qh");
  f.port.Clear();
  f.engine.CollectTrick();
  ASSERT_GE(f.port.log.size(), 2u);
  EXPECT_EQ(f.port.log[0], "trick away 1");
  EXPECT_EQ(f.port.log[1], "pause 200");
}
