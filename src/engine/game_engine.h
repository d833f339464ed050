#pragma once
// The rules acting on the one GameState: dealing, trick play and scoring.
// The window, the tests, the simulator and the bots all drive this class;
// what it shows or sends goes out through TablePort and NetPort.

#include <array>
#include <string>

#include "game_state.h"
#include "net_port.h"
#include "random.h"
#include "table_port.h"

namespace vortel {

// Who sits at seat 3 when a new game starts.
struct PlayerInfo {
  std::string name;
  int gamesPlayed = 0;  // earlier games in the player's record
  int score = 0;        // the record's score
};

class GameEngine {
 public:
  GameEngine(TablePort& port, NetPort& net, Random& random);

  GameState& State() { return state_; }
  const GameState& State() const { return state_; }
  TablePort& Port() { return port_; }
  NetPort& Net() { return net_; }

  // Options read at every deal or card.
  void SetCardsPerHand(int n) { cardsPerHandOption_ = n == 10 ? 10 : 6; }
  void SetPlayer(const PlayerInfo& p) { player_ = p; }

  // Dealing.
  void NewDeal(bool continueGame);
  void Shuffle();
  void SecondDealing(int winner);

  // Trick play.
  bool IsCardAllowed(int slot) const { return IsCardAllowed(kHumanSeat, slot); }
  bool IsCardAllowed(int seat, int slot) const;
  void PlayCard(int seat, int slot, bool fromLocal);
  void ScoreTrick();
  void CollectTrick();

  // Scoring.
  void EndOfDeal();
  void FinalResults();
  int StandingNow(int seat) const;

  // Buttons as the player sees them.
  const ButtonState& Button(ButtonId id) const { return id == ButtonId::kButton7 ? button7_ : button8_; }
  void SetButton(ButtonId id, const ButtonState& b);
  void SetButtonEnabled(ButtonId id, bool enabled);
  void SetButtonCaption(ButtonId id, Caption c);

  // Arranges a seat's hand and asks the window to show it.
  void DrawHand(int seat);

 private:
  void EmptyHandsAndPlayed();
  void DealBlocks();
  void DrawAllScoreBoards(BoardMode mode, int pointerSeat);
  // DrawHand after emptying one slot of the hand, or after putting a card
  // into one: the same arrangement, found more cheaply.
  void DrawHandWithout(int seat, int slot);
  void DrawHandAfterPut(int seat, int slot);
  bool MayStartNextDeal() const;

  GameState state_;
  TablePort& port_;
  NetPort& net_;
  Random& random_;
  int cardsPerHandOption_ = 6;
  PlayerInfo player_;
  ButtonState button7_, button8_;
  std::array<ArrangedHandMemo, kSeats + 1> arranged_;  // by seat
};

}  // namespace vortel
