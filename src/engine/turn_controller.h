#pragma once
// Drives a game at the table: the game tick lets the computer seats play,
// the action buttons move the deal on, and the human's clicks play cards.
// The window forwards its events here; the controller keeps no data of its
// own beyond the options that shape the clicks.

#include "card_chooser.h"
#include "game_engine.h"

namespace vortel {

struct ControllerOptions {
  bool saluteButtons = false;  // click effect on the action buttons
  bool saluteCards = false;    // click effect on a played card
};

class TurnController {
 public:
  TurnController(GameEngine& engine, const CardChooser& computer);

  void SetOptions(const ControllerOptions& o) { options_ = o; }

  // The game part of the Timer1 tick.
  void Timer1Timer();
  void Button7Click();
  void Button8Click();
  // A click on seat 3's hand; `slot` is what the hand's hit test found (0: none).
  void ImageCards3MouseUp(int slot, MouseButton button);
  // The pointer over seat 3's hand at `slot` (0: none).
  void ImageCards3MouseMove(int slot);
  // A click on the table at the card place of `seat` (0: no place).
  void ImageStolMouseUp(int seat, MouseButton button);
  void ImageKolodaMouseUp(MouseButton button);
  void GenCountClick();

  // One computer card for `seat`.
  void PlayComputerTurn(int seat);
  // True when seat 3 may play the card in `slot` now.
  bool CanPlayNow(int slot) const;
  // The card of `seat` lying on the table, or the empty code.
  CardCode TableCardOf(int seat) const;

  // The game-counter balloon: the place of the game in its cycle of 20.
  static int CyclePlace(int gameNumber) { return gameNumber % 20 == 0 ? 20 : gameNumber % 20; }

 private:
  GameEngine& engine_;
  const CardChooser& computer_;
  ControllerOptions options_;
};

}  // namespace vortel
