#include "hand.h"

#include <cstring>
#include <type_traits>

namespace vortel {

void Hand::Clear() {
  // Both bytes of the empty code are '#': one memset instead of 64 pair stores.
  static_assert(sizeof(CardCode) == 2 && std::is_trivially_copyable_v<CardCode>);
  static_assert(kEmptyCard.rank == '#' && kEmptyCard.suit == '#');
  std::memset(static_cast<void*>(cards.data()), '#', sizeof cards);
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

int SortRow(char trump) {
  switch (trump) {
    case suit::kSpades: return 0;
    case suit::kClubs: return 1;
    case suit::kDiamonds: return 2;
    case suit::kHearts: return 3;
    default: return 4;
  }
}

// The sort key of a slot: 16 × suit place + strength, or kNoKey for a slot
// that arranging drops (no suit, or strength outside 1..9).
inline constexpr int kNoKey = -1;
int SortKey(const uint8_t* base, CardCode c, uint8_t s) {
  const uint8_t b = base[static_cast<uint8_t>(c.suit)];
  if (b == kNoSuit || static_cast<uint8_t>(s - 1) > 8) return kNoKey;
  return b + s;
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
    const int sortKey = SortKey(base, hand.cards[slot], hand.strength[slot]);
    if (sortKey == kNoKey) continue;
    const auto k = static_cast<uint8_t>(sortKey);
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

void ArrangedHandMemo::Remember(const Hand& hand, char trump) {
  std::memcpy(cards_ + 1, &hand.cards[1], sizeof(CardCode) * kArrangeSlots);
  std::memcpy(strength_ + 1, &hand.strength[1], kArrangeSlots);
  std::memcpy(mark_ + 1, &hand.mark[1], kArrangeSlots);
  count_ = hand.count;
  trump_ = trump;
  valid_ = true;
}

bool ArrangedHandMemo::Matches(const Hand& hand, char trump) const {
  // Arranging reads only slots 1..12 and the trump suit.
  return valid_ && trump == trump_ && std::memcmp(cards_ + 1, &hand.cards[1], sizeof(CardCode) * kArrangeSlots) == 0 &&
         std::memcmp(strength_ + 1, &hand.strength[1], kArrangeSlots) == 0 &&
         std::memcmp(mark_ + 1, &hand.mark[1], kArrangeSlots) == 0;
}

void ArrangedHandMemo::Arrange(Hand& hand, char trump) {
  ArrangeHand(hand, trump);
  Remember(hand, trump);
}

void ArrangedHandMemo::RemoveAndArrange(Hand& hand, int slot, char trump) {
  if (slot < 1 || slot > kArrangeSlots || !Matches(hand, trump)) {
    hand.ClearSlot(slot);
    Arrange(hand, trump);
    return;
  }
  // Cards in order in slots 1..count_, empty slots above: the arrangement
  // without the slot's card is the later cards moved down by one. A slot
  // above count_ is empty already and changes nothing.
  if (slot <= count_) {
    for (int i = slot; i < count_; ++i) hand.Put(i, hand.cards[i + 1], hand.strength[i + 1], hand.mark[i + 1]);
    hand.ClearSlot(count_);
  }
  hand.count = static_cast<uint8_t>(slot <= count_ ? count_ - 1 : count_);
  Remember(hand, trump);
}

void ArrangedHandMemo::ArrangeAfterPut(Hand& hand, int slot, char trump) {
  if (slot <= count_ || slot > kArrangeSlots || !valid_ || trump != trump_) {
    Arrange(hand, trump);
    return;
  }
  // The memo's slot was empty; with the new card in it, a match means
  // nothing else changed since the last arrangement.
  const CardCode card = hand.cards[slot];
  const uint8_t strength = hand.strength[slot], mark = hand.mark[slot];
  cards_[slot] = card;
  strength_[slot] = strength;
  mark_[slot] = mark;
  if (!Matches(hand, trump)) {
    Arrange(hand, trump);
    return;
  }
  hand.ClearSlot(slot);
  const uint8_t* base = kSortBases.row[SortRow(trump)];
  const int key = SortKey(base, card, strength);
  int n = count_;
  if (key != kNoKey) {
    // It lies above every card held, so among equal keys it goes last.
    int at = n;
    while (at > 0 && SortKey(base, hand.cards[at], hand.strength[at]) > key) --at;
    for (int i = n; i > at; --i) hand.Put(i + 1, hand.cards[i], hand.strength[i], hand.mark[i]);
    hand.Put(at + 1, card, strength, mark);
    ++n;
  }
  hand.count = static_cast<uint8_t>(n);
  Remember(hand, trump);
}

}  // namespace vortel
