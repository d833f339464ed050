#include "computer_player.h"

namespace vortel::ai {

int ChooseTrump(const SeatView& v, int d) {
  using namespace rank;
  const char t = v.trump;
  auto held = [&](char r) { return v.CardSlot({r, t}); };
  auto out = [&](char r) { return v.Outstanding({r, t}); };
  // An honour is spent only when it beats d; the thresholds are its strength.
  if (int slot = held(kTen); slot && d < 5) return slot;
  if (int slot = held(kAce); slot && d < 8 && out(kJack)) return slot;
  if (int slot = held(kKing); slot && d < 7 && (out(kJack) || out(kAce))) return slot;
  if (int slot = held(kQueen); slot && d < 6 && (out(kJack) || out(kAce) || out(kKing))) return slot;
  if (d < 9)
    if (int slot = v.CheapestAbove(t, d)) return slot;
  // Callers only ask when a beating trump is held; stay legal regardless.
  return CheapTrump(v);
}

int CheapTrump(const SeatView& v) {
  using namespace rank;
  // The ten comes last: it is worth 10 points to whoever wins it.
  for (char r : {kSix, kSeven, kEight, kNine, kQueen, kKing, kAce, kTen})
    if (int slot = v.CardSlot({r, v.trump})) return slot;
  return v.CardSlot({kJack, v.trump});
}

int ChooseSecondCard(const GameState& s, int seat) {
  const SeatView v(s, seat);
  const char led = s.LedSuit, trump = s.Trump;
  const int t1 = s.TableStrength[1];
  if (led != trump && v.HoldsSuit(led))
    return v.TopStrength(led) < t1 ? v.LowestOfSuit(led) : v.HighestOfSuit(led);
  if (led == trump && v.HoldsSuit(trump))
    return v.TopStrength(trump) < t1 ? CheapTrump(v) : ChooseTrump(v, t1);
  if (v.HoldsSuit(trump)) return ChooseTrump(v, 0);
  return v.LowestStrengthSlot();
}

int ChooseThirdCard(const GameState& s, int seat) {
  const SeatView v(s, seat);
  const char led = s.LedSuit, trump = s.Trump;
  const int t1 = s.TableStrength[1], t2 = s.TableStrength[2];
  const char second = s.Table[2].suit;
  const bool secondTrumps = second == trump;

  // W: the strength of the card winning the trick so far.
  int w;
  if (led != trump) {
    if (secondTrumps) w = t2;
    else if (second == led) w = t1 > t2 ? t1 : t2;
    else w = t1;
  } else {
    w = secondTrumps ? (t1 > t2 ? t1 : t2) : t1;
  }

  if (led != trump && v.HoldsSuit(led)) {
    if (!secondTrumps && v.TopStrength(led) > w) return v.CheapestAbove(led, w);
    return v.LowestOfSuit(led);
  }
  if (led != trump && v.HoldsSuit(trump)) {
    if (!secondTrumps) return ChooseTrump(v, 0);
    return v.TopStrength(trump) > w ? ChooseTrump(v, w) : CheapTrump(v);
  }
  if (led == trump && v.HoldsSuit(trump)) return v.TopStrength(trump) > w ? ChooseTrump(v, w) : CheapTrump(v);
  return v.LowestStrengthSlot();
}

}  // namespace vortel::ai
