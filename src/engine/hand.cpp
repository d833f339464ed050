#include "hand.h"

namespace vortel {

void Hand::Clear() {
  cards.fill(kEmptyCard);
  strength.fill(kEmptyStrength);
  mark.fill(kEmptyMark);
  count = 0;
}

namespace {

// Sort bases by trump row and suit byte: 16 × the suit's place in the
// arranged hand, or kNoSuit for a byte that is not a suit. Rows follow
// ArrangeOrder for spades, clubs, diamonds, hearts and any other trump.
inline constexpr uint8_t kNoSuit = 0xFF;
struct SortBases {
  uint8_t row[5][256];
  constexpr SortBases() : row{} {
    const char trumps[5] = {suit::kSpades, suit::kClubs, suit::kDiamonds, suit::kHearts, suit::kNone};
    for (int t = 0; t < 5; ++t) {
      for (int b = 0; b < 256; ++b) row[t][b] = kNoSuit;
      const auto order = ArrangeOrder(trumps[t]);
      for (int i = 0; i < 4; ++i) row[t][static_cast<uint8_t>(order[i])] = static_cast<uint8_t>(16 * i);
    }
  }
};
inline constexpr SortBases kSortBases{};

constexpr int SortRow(char trump) {
  switch (trump) {
    case suit::kSpades: return 0;
    case suit::kClubs: return 1;
    case suit::kDiamonds: return 2;
    case suit::kHearts: return 3;
    default: return 4;
  }
}

}  // namespace

void ArrangeHand(Hand& hand, char trump) {
  // Same result as walking suit by suit and strength 1..9 over slots 1..12:
  // a slot whose suit or strength lies outside those ranges is dropped, and
  // equal keys keep their slot order (the insertion sort is stable).
  const uint8_t* base = kSortBases.row[SortRow(trump)];
  uint8_t key[kArrangeSlots], from[kArrangeSlots];
  int n = 0;
  for (int slot = 1; slot <= kArrangeSlots; ++slot) {
    const uint8_t s = hand.strength[slot];
    const uint8_t b = base[static_cast<uint8_t>(hand.cards[slot].suit)];
    if (b == kNoSuit || static_cast<uint8_t>(s - 1) > 8) continue;  // strength outside 1..9
    const uint8_t k = static_cast<uint8_t>(b + s);
    int j = n++;
    while (j > 0 && key[j - 1] > k) {
      key[j] = key[j - 1];
      from[j] = from[j - 1];
      --j;
    }
    key[j] = k;
    from[j] = static_cast<uint8_t>(slot);
  }
  // Cards already in their place stay; the rest are gathered first, since
  // a card may move to a lower or a higher slot.
  int first = 0;
  while (first < n && from[first] == first + 1) ++first;
  CardCode cards[kArrangeSlots];
  uint8_t strength[kArrangeSlots], mark[kArrangeSlots];
  for (int i = first; i < n; ++i) {
    cards[i] = hand.cards[from[i]];
    strength[i] = hand.strength[from[i]];
    mark[i] = hand.mark[from[i]];
  }
  for (int i = first; i < n; ++i) {
    hand.cards[i + 1] = cards[i];
    hand.strength[i + 1] = strength[i];
    hand.mark[i + 1] = mark[i];
  }
  for (int slot = n + 1; slot <= kArrangeSlots; ++slot) {
    hand.cards[slot] = kEmptyCard;
    hand.strength[slot] = kEmptyStrength;
    hand.mark[slot] = kEmptyMark;
  }
  hand.count = static_cast<uint8_t>(n);
}

}  // namespace vortel
