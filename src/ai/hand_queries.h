#pragma once
// The computer seat's view of the game: its hand (slots 1..10), the trump
// suit and the played list, with the questions the card choice asks of
// them. Built once per choice so that each question is a look-up.

#include <cstdint>

#include "game_state.h"

namespace vortel::ai {

class SeatView {
 public:
  SeatView(const GameState& s, int seat);

  const GameState& state;
  const Hand& hand;
  const char trump;

  bool Held(CardCode c) const { return Bit(c) & held_; }
  bool Played(CardCode c) const { return Bit(c) & PlayedMask(); }
  // Neither held nor played: in another hand, on the table or not dealt.
  bool Outstanding(CardCode c) const { return !(Bit(c) & (held_ | PlayedMask())); }

  int CardSlot(CardCode c) const;  // highest slot holding it, 0 if none
  int SuitCount(char suit) const { return Stats(suit).count; }
  bool HoldsSuit(char suit) const { return Stats(suit).count > 0; }
  // Lowest / highest card of a suit by rank order (Ace high), 0 if none.
  int LowestOfSuit(char suit) const;
  int HighestOfSuit(char suit) const;
  // Highest / lowest strength among held cards of a suit, 0 if none.
  int TopStrength(char suit) const { return Stats(suit).top; }
  int BottomStrength(char suit) const { return Stats(suit).bottom; }
  // The card with the lowest strength; on equal strength the highest slot.
  int LowestStrengthSlot() const;
  // The cheapest held card of `suit` stronger than `above`, 0 if none.
  int CheapestAbove(char suit, int above) const;

 private:
  struct SuitStats {
    uint8_t count = 0, top = 0, bottom = 0;
  };
  // 0 for a code that is not a card: such a code is never held nor played.
  static uint64_t Bit(CardCode c) { return CardBit(c); }
  const SuitStats& Stats(char suit) const {
    const int i = SuitIndex(suit);
    return suits_[i < 0 ? 4 : i];
  }
  // Most choices never look at the played list: read it on first use.
  uint64_t PlayedMask() const;

  uint64_t held_ = 0;
  mutable uint64_t played_ = 0;
  mutable bool playedRead_ = false;
  SuitStats suits_[5];   // by suit index; [4] stands for "no suit"
  uint8_t slotOf_[37];   // hand slot by card number; valid where held
};

}  // namespace vortel::ai
