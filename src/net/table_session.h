#pragma once
// The player's side of a game at an online tournament table: the game
// server deals and relays; this session deals the pack to the local seats,
// plays what arrives, sends the player's own moves, keeps the move clock
// and ends the game when a player leaves, runs out of time or the server
// goes away. It is the engine's NetPort for the table.

#include <array>
#include <string>
#include <string_view>

#include "game_engine.h"
#include "move_clock.h"
#include "table_protocol.h"

namespace vortel::net {

class TableLink {
 public:
  virtual ~TableLink() = default;
  virtual void Send(const std::string& bytes) = 0;
  virtual void Close() = 0;
};

// What the windows show of the table.
class TableEvents {
 public:
  virtual ~TableEvents() = default;
  // The first deal came: the tournament window closes, the game begins.
  virtual void GameBegins() {}
  virtual void ChatLine(int /*colour*/, const std::string& /*cp1251Text*/) {}
  virtual void ChatEnabled(bool /*on*/) {}
  // The move clock beside `seat` (0: all three cleared).
  virtual void DrawClock(const MoveClock::Second& /*second*/) {}
  virtual void ClearClocks() {}
  virtual void ClockSound(MoveClock::Tick /*tick*/) {}
  // The game is over before its end: "You lose!" for the player's own
  // time, "You won!" when another player left or ran out of time (their
  // local seat given), or the server went away.
  enum class Ending { kOwnTimeUp, kPlayerLeft, kPlayerTimeUp, kLostServer };
  virtual void GameStopped(Ending /*why*/, int /*localSeat*/) {}
  // The socket failed before the game: the tournament window says so.
  virtual void ConnectionError() {}
};

class TableSession final : public NetPort {
 public:
  enum class State { kNone, kConnecting, kWaiting, kGameOver };

  TableSession(TableLink& link, TableEvents& events) : link_(link), events_(events) {}
  void Attach(GameEngine& engine) { engine_ = &engine; }

  // A seat was taken at table `table` (1..10) in online seat `seat` (1..3).
  void Join(int table, int seat);
  // Leaving the table: the socket closes and the clock stops.
  void Leave();
  // Giving the seat back from the tournament window.
  void LeaveSeat();

  // Socket events.
  void Connected();
  void Received(std::string_view bytes);
  void ConnectionClosed();
  void ConnectionFailed();
  // The one-second move timer.
  void SecondTick();

  void SendChat(std::string_view cp1251Text);

  State GetState() const { return state_; }
  bool OnlineTable() const { return onlineTable_; }
  int Seat() const { return seat_; }
  int Table() const { return table_; }
  const MoveClock& Clock() const { return clock_; }
  int Rejected() const { return rejected_; }

  // NetPort
  TableMode Mode() const override { return onlineTable_ ? TableMode::kOnlineTable : TableMode::kComputer; }
  bool FirstPlace() const override { return seat_ == 1; }
  void SendMove(int seat, int slot) override;
  void SendCollect() override;
  void RequestNextDeal() override;
  void SendResults() override;
  void MoveClockPasses() override;

 private:
  void Send(std::string_view text) { link_.Send(TableRecord(text, seat_)); }
  void OnDeal(const TableDeal& d);
  void OnMove(const TableMove& m);
  void OnClearing();
  void Stop(TableEvents::Ending why, int localSeat);
  void EndedByServer();

  TableLink& link_;
  TableEvents& events_;
  GameEngine* engine_ = nullptr;
  State state_ = State::kNone;
  bool onlineTable_ = false;
  bool gameStarted_ = false;
  int table_ = 1;
  int seat_ = 1;
  MoveClock clock_;
  int rejected_ = 0;
};

}  // namespace vortel::net
