#include "hand_queries.h"

namespace vortel::ai {

SeatView::SeatView(const GameState& s, int seat) : state(s), hand(s.HandOf(seat)), trump(s.Trump) {
  for (int slot = 1; slot <= kRuleSlots; ++slot) {
    const CardCode c = hand.cards[slot];
    const int n = CardNumber(c);
    if (n == 0) continue;
    held_ |= uint64_t{1} << n;
    slotOf_[n] = static_cast<uint8_t>(slot);  // later slots win: the highest slot
    SuitStats& st = suits_[SuitIndex(c.suit)];
    const uint8_t strength = hand.strength[slot];
    st.count++;
    if (strength > st.top) st.top = strength;
    if (st.bottom == 0 || strength < st.bottom) st.bottom = strength;
  }
}

uint64_t SeatView::PlayedMask() const {
  if (!playedRead_) {
    // Entries past the end of the list hold the empty marker.
    for (int i = 1; i < state.PlayedNext && i <= kPackSize; ++i) played_ |= uint64_t{1} << CardNumber(state.Played[i]);
    played_ &= ~uint64_t{1};  // bit 0 collects codes that are not cards
    playedRead_ = true;
  }
  return played_;
}

int SeatView::CardSlot(CardCode c) const { return Held(c) ? slotOf_[CardNumber(c)] : 0; }

int SeatView::LowestOfSuit(char suit) const {
  for (int r = 0; r < 9; ++r)
    if (int slot = CardSlot({kRanks[r], suit})) return slot;
  return 0;
}

int SeatView::HighestOfSuit(char suit) const {
  for (int r = 8; r >= 0; --r)
    if (int slot = CardSlot({kRanks[r], suit})) return slot;
  return 0;
}

int SeatView::LowestStrengthSlot() const {
  int best = 0, bestSlot = 0;
  for (int slot = 1; slot <= kRuleSlots; ++slot) {
    if (IsEmpty(hand.cards[slot])) continue;
    if (bestSlot == 0 || hand.strength[slot] <= best) {
      best = hand.strength[slot];
      bestSlot = slot;
    }
  }
  return bestSlot;
}

int SeatView::CheapestAbove(char suit, int above) const {
  int best = 0, bestSlot = 0;
  for (int slot = 1; slot <= kRuleSlots; ++slot)
    if (hand.cards[slot].suit == suit && hand.strength[slot] > above && (bestSlot == 0 || hand.strength[slot] < best)) {
      best = hand.strength[slot];
      bestSlot = slot;
    }
  return bestSlot;
}

}  // namespace vortel::ai
