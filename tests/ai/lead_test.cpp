#include <gtest/gtest.h>

#include "ai_fixture.h"

using namespace vortel;
using namespace vortel::testing;

namespace {

struct LeadCase {
  const char* name;
  Position position;
  const char* expected;
};

constexpr char H = suit::kHearts, D = suit::kDiamonds, C = suit::kClubs, S = suit::kSpades;

}  // namespace

TEST(ChooseLead, TrumpHonourRules) {
  // Trumps are spades; the plain cards around them never win in step 1.
  const LeadCase cases[] = {
      {"rule 1: all five honours lead the ten", {S, "10s Qs Ks As Js 7h", "", ""}, "10s"},
      {"rule 2", {S, "Qs Ks As Js 7h", "", ""}, "Js"},
      {"rule 5 needs the Ace played", {S, "10s Qs Ks Js 7h", "", "As 6h 7d"}, "Js"},
      {"rule 6", {S, "10s Qs Ks As 7h", "", "Js 6h 7d"}, "10s"},
      {"rule 9", {S, "10s Qs Js 7h", "", "As Ks 6h"}, "Js"},
      {"rule 10", {S, "10s Ks As 7h", "", "Js 6h 7d"}, "As"},
      {"rule 12 before 13", {S, "10s As Js 7h", "", "Qs Ks 6h"}, "Js"},
      {"rule 14", {S, "Qs Ks As 7h", "", "Js 6h 7d"}, "As"},
      {"rule 17", {S, "10s Qs 7h", "", "Ks As Js"}, "10s"},
      {"rule 21", {S, "Qs Ks 7h", "", "As Js 6h"}, "Ks"},
      {"rule 22", {S, "Qs As 7h", "", "Ks Js 6h"}, "Qs"},
      {"rule 24", {S, "Ks As 7h", "", "Js 6h 7d"}, "Ks"},
      {"rule 26 whatever was played", {S, "As Js 8h 9d", "", ""}, "Js"},
      {"rule 27", {S, "10s 8h 9d", "", "Qs Ks As Js 6h 7h"}, "10s"},
      {"rule 29 needs the ten played", {S, "Ks 8h", "", "10s Qs As Js 6h 7h"}, "Ks"},
      {"rule 31", {S, "Js 8h 9d", "", "10s Qs Ks As 6h 7h"}, "Js"},
      // Only the Jack with one honour outstanding: on to step 3 (8h singleton).
      {"rule 31 not yet", {S, "Js 8h 9d 10d", "", "10s Qs Ks 6h 7h 6d"}, "8h"},
      // Held honours must all be in hand: the 10 and King without the Ace is rule 18 only
      // once Queen, Ace and Jack are played.
      {"rule 18 not yet", {S, "10s Ks 9h", "", "Qs As 6h"}, "9h"},
  };
  for (const auto& c : cases) EXPECT_EQ(Decide(c.position), c.expected) << c.name;
}

TEST(ChooseLead, ShortPlainSuitsThatCannotLose) {
  const LeadCase cases[] = {
      {"lone King with its Ace played beats a hearts singleton", {D, "6h Ks 9c 10c", "", "As 7h 8h"}, "Ks"},
      {"lone King of hearts with the Ace out: singleton led in step 3", {D, "Kh 9c 10c Jc", "", ""}, "Kh"},
      {"A+Q with the King played leads the Ace", {S, "Qc Ac 6h 8h", "", "Kc 7d 8d"}, "Ac"},
      {"10+8 needs A K Q J 9 played", {S, "10d 8d 6h 8h", "", "Ad Kd Qd Jd 9d 7c"}, "10d"},
      // Nothing sure, nothing consecutive: the highest plain card.
      {"10+8 with the 9 out is no sure winner", {S, "10d 8d 6h 8h 9c Jc", "", "Ad Kd Qd Jd 7c 6c"}, "Jc"},
      {"a lone 6 is never a sure winner", {H, "6c As 7d 9d", "", "Ac Kc Qc Jc 10c 9c 8c 7c"}, "As"},
      {"lone 7 with every higher card played", {H, "7c 9d 10d 6s 8s", "", "Ac Kc Qc Jc 10c 9c 8c 6h 7h"}, "7c"},
  };
  for (const auto& c : cases) EXPECT_EQ(Decide(c.position), c.expected) << c.name;
}

TEST(ChooseLead, UnbrokenSuitsThenHighestPlainThenHighestTrump) {
  const LeadCase cases[] = {
      // 9+7 is not consecutive; 10+J+Q of diamonds is: led from the bottom.
      {"shortest consecutive suit", {S, "9h 7h 10d Jd Qd 6s", "", ""}, "10d"},
      {"equal length: suit order hearts, diamonds, clubs, spades", {H, "9d 10d 9c 10c 7s 9s", "", ""}, "9d"},
      // Spades trumps, A 9 7 of each plain suit and the 6 of spades: the
      // arranged hand puts diamonds last among the plain suits.
      {"highest plain card, last suit of the arranged hand",
       {S, "Ah 9h 7h Ac 9c 7c Ad 9d 7d 6s", "", ""},
       "Ad"},
      {"only trumps: the Jack before the King", {C, "Jc Kc 7c 9c", "", "10c Qc"}, "Jc"},
      {"only trumps: the ten lies below the Queen", {C, "10c Qc 7c", "", "Jc Ac"}, "Qc"},
  };
  for (const auto& c : cases) EXPECT_EQ(Decide(c.position), c.expected) << c.name;
}
