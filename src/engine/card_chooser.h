#pragma once
// A seat's source of cards. The computer player is one; a replay or a
// network bot is another. It only chooses: the engine plays the card.

#include "game_state.h"

namespace vortel {

class CardChooser {
 public:
  virtual ~CardChooser() = default;
  // The hand slot of the card `seat` plays now; always an allowed card.
  virtual int ChooseSlot(const GameState& state, int seat) const = 0;
};

}  // namespace vortel
