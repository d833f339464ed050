#pragma once
// One seat's hand: 64 slots of which 1..12 are ever filled and 1..10 are
// looked at by the rules. Slot 0 is never used.

#include <array>
#include <cstdint>

#include "card.h"

namespace vortel {

inline constexpr int kHandSlots = 64;
inline constexpr int kRuleSlots = 10;   // the rules and the computer look here
inline constexpr int kArrangeSlots = 12;  // arranging looks here

struct Hand {
  std::array<CardCode, kHandSlots> cards;
  std::array<uint8_t, kHandSlots> strength;
  std::array<uint8_t, kHandSlots> mark;
  uint8_t count = 0;

  Hand() { Clear(); }
  void Clear();
  void ClearSlot(int slot) { Put(slot, kEmptyCard, kEmptyStrength, kEmptyMark); }
  void Put(int slot, CardCode c, uint8_t s, uint8_t m) {
    cards[slot] = c;
    strength[slot] = s;
    mark[slot] = m;
  }
  bool operator==(const Hand&) const = default;
};

// The suit order of an arranged hand, left to right, for a trump suit.
// The trump suit always comes last.
constexpr std::array<char, 4> ArrangeOrder(char trump) {
  using namespace suit;
  // Plain suits alternate in colour; the trump suit closes the hand.
  switch (trump) {
    case kSpades: return {kHearts, kClubs, kDiamonds, kSpades};
    case kClubs: return {kHearts, kSpades, kDiamonds, kClubs};
    case kDiamonds: return {kClubs, kHearts, kSpades, kDiamonds};
    case kHearts: return {kClubs, kDiamonds, kSpades, kHearts};
    default: return {kHearts, kClubs, kDiamonds, kSpades};
  }
}

// Sorts and compacts the hand by the suit order of the trump suit and
// rising strength, and recomputes its card count.
void ArrangeHand(Hand& hand, char trump);

// One hand's last arrangement. A hand that still holds exactly what was
// arranged is in order, so a card leaving it only closes a gap and a card
// put above its cards only slides in: no walk over all twelve slots. Any
// other change (or a stale memo) falls back to ArrangeHand; the results
// are always those of ArrangeHand.
class ArrangedHandMemo {
 public:
  // ArrangeHand, remembered.
  void Arrange(Hand& hand, char trump);
  // Same as hand.ClearSlot(slot) followed by Arrange.
  void RemoveAndArrange(Hand& hand, int slot, char trump);
  // Arrange, after a card was put into `slot` since the last arrangement.
  void ArrangeAfterPut(Hand& hand, int slot, char trump);

 private:
  bool Matches(const Hand& hand, char trump) const;
  void Remember(const Hand& hand, char trump);

  bool valid_ = false;
  char trump_ = suit::kNone;
  uint8_t count_ = 0;
  CardCode cards_[kArrangeSlots + 1];  // slots 1..12, as in Hand
  uint8_t strength_[kArrangeSlots + 1], mark_[kArrangeSlots + 1];
};

}  // namespace vortel
