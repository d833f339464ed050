/*
 * Checks the card the computer picks when it plays second or third to a trick, and the trump
 * helpers that choice relies on. Each Position row gives the trump suit, the deciding hand, the
 * cards already on the table in this trick and the cards played earlier, all in card notation. The
 * first two tests compare Decide's pick with the expected card. The last two build a GameState
 * with StateFor, view it from seat 2 and read back the card at the slot the helper returns.
 */
#include <gtest/gtest.h>

#include "ai_fixture.h"

using namespace vortel;
using namespace vortel::testing;

namespace {

// name labels a failing row; expected is the notation of the card that should be chosen.
struct FollowCase {
  const char* name;
  Position position;
  const char* expected;
};

// Short names for the trump-suit field, so that each case row fits on one line.
constexpr char S = suit::kSpades, H = suit::kHearts;

}  // namespace

TEST(ChooseSecondCard, FollowsHighOrLowRuffsAndDiscards) {
  const FollowCase cases[] = {
      {"can win: the highest of the suit, not the cheapest", {S, "Ah 7h 9d", "Kh", ""}, "Ah"},
      {"cannot win: the lowest", {S, "7h 8h 9d", "Kh", ""}, "7h"},
      {"void: ruffs with the ten before the 6", {S, "10s 6s 7d", "Ah", ""}, "10s"},
      {"void: the Ace ruffs while the Jack is out", {S, "As 7s 7d", "Ah", ""}, "As"},
      {"void: the Ace is kept when the Jack is played", {S, "As 7s 7d", "Ah", "Js 6h 6d"}, "7s"},
      {"nothing to follow or ruff: lowest, highest slot on a tie", {S, "9d 7c 7d", "Ah", ""}, "7d"},
      {"trump led, cannot beat the Jack: the Ace before the ten", {S, "10s As 7h", "Js", ""}, "As"},
      {"trump led, can beat: the King while the Jack is out", {S, "Ks 7s 8h", "9s", ""}, "Ks"},
      {"trump led: the ten beats a low trump first", {S, "Ks 10s Qs", "9s", "Js As 6h"}, "10s"},
  };
  // EXPECT rather than ASSERT, so every row runs even after one fails; the streamed name tells
  // which row failed.
  for (const auto& c : cases) EXPECT_EQ(Decide(c.position), c.expected) << c.name;
}

TEST(ChooseThirdCard, CheapestWinnerElseCheapestLoser) {
  const FollowCase cases[] = {
      {"cheapest winner above the Queen", {S, "Kh Ah 7d", "9h Qh", ""}, "Kh"},
      {"second card off-suit: beat the first card only", {S, "Jh 6h", "10h 9d", ""}, "Jh"},
      {"second card ruffed: lowest of the suit, even with the Ace", {S, "Ah 7h 8d", "Kh 6s", ""}, "7h"},
      {"cannot over-trump the Ace: the cheapest trump", {S, "Ks 6s 7d", "Kh As", ""}, "6s"},
      {"can over-trump: the King beats the Queen", {S, "Ks 6s 7d", "Kh Qs", ""}, "Ks"},
      {"second card plain, void: ruff with the Queen while honours are out", {S, "Qs 9s 8d", "Kh 7h", ""}, "Qs"},
      {"trump led, over-trump with the King", {S, "Ks 6s", "9s Qs", ""}, "Ks"},
      {"trump led, cannot beat the Ace: the cheapest trump", {S, "10s 7s Qh", "Ks As", ""}, "7s"},
      {"nothing to follow or ruff: lowest strength", {H, "9d 6c Ad", "Ks Qs", ""}, "6c"},
  };
  for (const auto& c : cases) EXPECT_EQ(Decide(c.position), c.expected) << c.name;
}

TEST(ChooseTrump, HonoursOnlyWhenTheyBeatTheTableAndTheTopIsOut) {
  const struct {
    const char* name;
    const char* hand;
    const char* played;
    int d;
    const char* expected;
  } cases[] = {
      {"King while the Ace is out", "Ks 9s", "Js", 6, "Ks"},
      {"King again as the lowest trump above 6", "Ks 9s", "Js As", 6, "Ks"},
      {"the ten only below 5", "10s Ks", "", 5, "Ks"},
      {"Queen needs an outstanding higher honour", "Qs 7s 8s", "Js As Ks", 0, "7s"},
      {"Queen ruffs while the King is out", "Qs 7s 8s", "Js As", 0, "Qs"},
      {"Jack is the lowest trump above 8", "Js 6s", "", 8, "Js"},
  };
  for (const auto& c : cases) {
    const GameState s = StateFor({S, c.hand, "", c.played});
    // The hand is read back as seat 2's, so the view is built for that seat and the returned slot
    // indexes HandOf(2).
    const ai::SeatView view(s, 2);
    const int slot = ai::ChooseTrump(view, c.d);
    EXPECT_EQ(ToNotation(s.HandOf(2).cards[slot]), c.expected) << c.name;
  }
}

TEST(CheapTrump, TenComesAfterTheAce) {
  const struct {
    const char* hand;
    const char* expected;
  } cases[] = {{"10s As Ks", "Ks"}, {"10s As", "As"}, {"10s Qs 9s", "9s"}, {"10s", "10s"}};
  for (const auto& c : cases) {
    const GameState s = StateFor({S, c.hand, "", ""});
    const ai::SeatView view(s, 2);
    EXPECT_EQ(ToNotation(s.HandOf(2).cards[ai::CheapTrump(view)]), c.expected) << c.hand;
  }
}
