#pragma once
// The computer seats' card choice. Deterministic: the same hand, table and
// played cards always give the same card, and every choice is allowed.

#include "card_chooser.h"
#include "game_state.h"
#include "hand_queries.h"

namespace vortel::ai {

// Each returns the hand slot to play for `seat`.
int ChooseLead(const GameState& s, int seat);
int ChooseSecondCard(const GameState& s, int seat);
int ChooseThirdCard(const GameState& s, int seat);
// A trump that beats strength d (0: any trump); the caller makes sure one is held.
int ChooseTrump(const SeatView& v, int d);
// The first held trump of 6, 7, 8, 9, Q, K, A, 10: a trump that cannot win.
int CheapTrump(const SeatView& v);

// Dispatch by the number of cards on the table.
int ChooseCard(const GameState& s, int seat);

class ComputerPlayer final : public CardChooser {
 public:
  int ChooseSlot(const GameState& s, int seat) const override { return ChooseCard(s, seat); }
};

}  // namespace vortel::ai
