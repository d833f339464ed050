#pragma once
// Everything the engine asks of the window: drawing, flights, sounds,
// buttons, the game timer and the help context. The window implements it;
// the headless implementations record or ignore it. Every method has a
// do-nothing default so that a port only overrides what it shows.

#include <string>

#include "card.h"

namespace vortel {

enum class Sound {
  WTasoKo,  // cards dealt
  WSays20,  // Jack of trumps played
  WSays40,  // ten of trumps played
  WHodsDo,  // any other card played
  WKoloNo,  // stock empty
  WKoBadX,  // human scored least in the deal
  WKoGutX,  // human scored most in the deal
  WKoGood,  // human won the game
  WKoBads,  // human did not win the game
  WWrongs,  // forbidden card
  WOpenFo,  // a window opens
};
const char* SoundName(Sound s);

enum class ButtonId { kButton7, kButton8 };

// Button captions; the window turns them into words of the chosen language.
enum class Caption { kNone, kToBegin, kOk, kNextRound, kToSumUp, kExitToMenu };
const char* CaptionText(Caption c);  // the English words

struct ButtonState {
  Caption caption = Caption::kNone;
  bool visible = false;
  bool enabled = false;
  bool operator==(const ButtonState&) const = default;
};

enum class MenuItem { kGenCount, kQuit, kChangeName };

// What a score board shows.
enum class BoardMode {
  kDealStart,  // total, zero points and cards
  kTrick,      // points+cards, total
  kDealEnd,    // points+cards, total, deal score
  kFinal,      // total and result
};

enum class MouseButton { kLeft, kRight };

class TablePort {
 public:
  virtual ~TablePort() = default;

  // Flying cards on: played cards, collected tricks and the second dealing fly.
  virtual bool FlyingCards() const { return false; }

  virtual void StopMusic() {}
  virtual void SetMenuItem(MenuItem, bool /*enabled*/) {}
  virtual void PrepareTable() {}  // lay out and show the table, clear table picture and plates

  virtual void DrawHand(int /*seat*/) {}
  virtual void DrawDeck(int /*stockNext*/) {}
  virtual void DrawNamePlate(int /*seat*/) {}
  virtual void DrawScoreBoard(int /*seat*/, BoardMode, bool /*pointer*/) {}
  virtual void DrawTableCard(int /*seat*/, CardCode) {}
  virtual void ClearTableArea() {}

  // A card flies from a seat's hand (slot of a hand of `countBefore` cards) to its table place.
  virtual void FlyCardToTable(int /*seat*/, int /*slot*/, int /*countBefore*/, CardCode) {}
  // A card flies from the stock to a seat; "00" flies face down.
  virtual void FlyCardFromStock(int /*seat*/, CardCode) {}
  // The three cards of a complete trick fly towards the winner and away.
  virtual void FlyTrickAway(int /*winner*/) {}
  virtual void Pause(int /*ms*/) {}

  virtual void PlaySound(Sound, bool /*wait*/) {}
  virtual void SpeakCard(CardCode) {}
  virtual void ClickEffect(ButtonId) {}
  virtual void ClickEffectOnCard(int /*slot*/) {}

  virtual void SetButton(ButtonId, const ButtonState&) {}
  virtual void SetTimer(int /*intervalMs*/, bool /*enabled*/) {}
  virtual void SetHelpContext(int) {}
  virtual void SetGameCounterHint(int /*gameNumber*/, bool /*onlineTable*/) {}
  virtual void SetHandCursor(bool /*hand*/) {}
  virtual void DetachPopupMenu() {}

  // The general-score window, modal; `final` after the game's result.
  virtual void ShowGeneralScore(bool /*final*/) {}
  // The dealt table is on screen and the deal can begin: a recording of it starts.
  virtual void DealShown() {}
  // The deal is over: a recording of it can be completed.
  virtual void DealFinished() {}
  // "Exit to menu" after the result: the end-of-game processing.
  virtual void EndOfGame(int /*humanResult*/) {}
};

}  // namespace vortel
