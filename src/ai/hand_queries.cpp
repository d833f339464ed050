#include "hand_queries.h"

#include <bit>

namespace vortel::ai {

SeatView::SeatView(const GameState& s, int seat) : state(s), hand(s.HandOf(seat)), trump(s.Trump) {
  // The mask is gathered in a local: byte stores into slotOf_ could alias a
  // member and force it back to memory on every card.
  uint64_t held = 0;
  for (int slot = 1; slot <= kRuleSlots; ++slot) {
    const CardCode c = hand.cards[slot];
    const int n = CardNumber(c);
    if (n == 0) continue;
    held |= uint64_t{1} << n;
    slotOf_[n] = static_cast<uint8_t>(slot);  // later slots win: the highest slot
    SuitStats& st = suits_[(n - 1) & 3];  // the suit index of card number n
    const uint8_t strength = hand.strength[slot];
    st.count++;
    // Selections, not branches: where a suit's run starts is random.
    st.top = strength > st.top ? strength : st.top;
    st.bottom = st.bottom == 0 || strength < st.bottom ? strength : st.bottom;
  }
  held_ = held;
}

uint64_t SeatView::PlayedMask() const {
  if (!playedRead_) {
    // Entries past the end of the list hold the empty marker; codes that
    // are not cards add no bit.
    const int last = state.PlayedNext - 1 < kPackSize ? state.PlayedNext - 1 : kPackSize;
    uint64_t played = 0;
    for (int i = 1; i <= last; ++i) played |= CardBit(state.Played[i]);
    played_ = played;
    playedRead_ = true;
  }
  return played_;
}

int SeatView::CardSlot(CardCode c) const { return Held(c) ? slotOf_[CardNumber(c)] : 0; }

// Card numbers rise with the rank within a suit: the lowest held bit of
// the suit is its lowest rank, the highest bit its highest.
int SeatView::LowestOfSuit(char suit) const {
  const uint64_t held = held_ & SuitBits(suit);
  return held ? slotOf_[std::countr_zero(held)] : 0;
}

int SeatView::HighestOfSuit(char suit) const {
  const uint64_t held = held_ & SuitBits(suit);
  return held ? slotOf_[63 - std::countl_zero(held)] : 0;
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
