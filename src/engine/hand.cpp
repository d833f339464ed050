#include "hand.h"

namespace vortel {

void Hand::Clear() {
  cards.fill(kEmptyCard);
  strength.fill(kEmptyStrength);
  mark.fill(kEmptyMark);
  count = 0;
}

void Hand::ClearSlot(int slot) { Put(slot, kEmptyCard, kEmptyStrength, kEmptyMark); }

void Hand::Put(int slot, CardCode c, uint8_t s, uint8_t m) {
  cards[slot] = c;
  strength[slot] = s;
  mark[slot] = m;
}

std::array<char, 4> ArrangeOrder(char trump) {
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

void ArrangeHand(Hand& hand, char trump) {
  // Same result as walking suit by suit and strength 1..9 over slots 1..12:
  // a slot whose suit or strength lies outside those ranges is dropped, and
  // equal keys keep their slot order (the insertion sort is stable).
  const auto order = ArrangeOrder(trump);
  int8_t position[4];
  for (int i = 0; i < 4; ++i) position[SuitIndex(order[i])] = static_cast<int8_t>(i);

  uint8_t key[kArrangeSlots], from[kArrangeSlots];
  int n = 0;
  bool inOrder = true;
  for (int slot = 1; slot <= kArrangeSlots; ++slot) {
    const uint8_t s = hand.strength[slot];
    if (s < 1 || s > 9) continue;
    const int suitIndex = SuitIndex(hand.cards[slot].suit);
    if (suitIndex < 0) continue;
    const uint8_t k = static_cast<uint8_t>(position[suitIndex] * 16 + s);
    int j = n++;
    while (j > 0 && key[j - 1] > k) {
      key[j] = key[j - 1];
      from[j] = from[j - 1];
      --j;
      inOrder = false;
    }
    key[j] = k;
    from[j] = static_cast<uint8_t>(slot);
  }
  if (inOrder) {
    // Already in order (a card just left the hand): close the gaps in place.
    for (int i = 0; i < n; ++i)
      if (from[i] != i + 1) hand.Put(i + 1, hand.cards[from[i]], hand.strength[from[i]], hand.mark[from[i]]);
  } else {
    CardCode cards[kArrangeSlots];
    uint8_t strength[kArrangeSlots], mark[kArrangeSlots];
    for (int i = 0; i < n; ++i) {
      cards[i] = hand.cards[from[i]];
      strength[i] = hand.strength[from[i]];
      mark[i] = hand.mark[from[i]];
    }
    for (int i = 0; i < n; ++i) hand.Put(i + 1, cards[i], strength[i], mark[i]);
  }
  for (int slot = n + 1; slot <= kArrangeSlots; ++slot)
    if (hand.strength[slot] != kEmptyStrength || !IsEmpty(hand.cards[slot]) || hand.mark[slot] != kEmptyMark)
      hand.ClearSlot(slot);
  hand.count = static_cast<uint8_t>(n);
}

}  // namespace vortel
