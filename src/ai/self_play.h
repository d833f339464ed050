#pragma once
// Whole games with the computer player in all three seats, driven through
// the same engine and controller the window uses. For the simulator, the
// tests and the benchmark.

#include <cstdint>

#include "computer_player.h"
#include "game_engine.h"
#include "turn_controller.h"

namespace vortel::ai {

class SelfPlayObserver {
 public:
  virtual ~SelfPlayObserver() = default;
  virtual void OnDeal(const GameState&) {}  // dealt, before the first card
  // The computer chose `slot` for `seat`; the card is not played yet.
  virtual void OnChoice(const GameState&, int /*seat*/, int /*slot*/) {}
  virtual void OnCard(const GameState&, int /*seat*/, CardCode) {}
  virtual void OnTrick(const GameState&, int /*winner*/, int /*points*/) {}
  virtual void OnDealEnd(const GameState&) {}
  virtual void OnResult(const GameState&, const int (&/*results*/)[4]) {}
};

struct GameSummary {
  int deals = 0;
  int results[4] = {};  // seats 1..3, already ×10
};

class SelfPlay {
 public:
  // `port` may show the game; by default nothing is shown.
  explicit SelfPlay(Random& random, TablePort* port = nullptr);

  // Plays game `gameNumber` of one player to its end.
  GameSummary PlayGame(int gameNumber, int cardsPerHand, SelfPlayObserver* observer = nullptr);

  GameEngine& Engine() { return engine_; }

 private:
  TablePort quietPort_;
  NoNetwork noNetwork_;
  ComputerPlayer computer_;
  GameEngine engine_;
  TurnController controller_;
};

}  // namespace vortel::ai
