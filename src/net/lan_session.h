#pragma once
// One instance's side of a local-network game. The host deals, plays the
// computer seat when only one guest came, and alone clears tricks and starts
// deals; every instance runs the whole engine on the same pack, so only the
// pack, the moves, the clearings and chat lines travel.
//
// The session is the engine's NetPort. It reaches the sockets through
// LanLink and the windows through LanEvents, so tests can wire several
// instances together in memory.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game_engine.h"
#include "lan_protocol.h"
#include "net_port.h"

namespace vortel::net {

enum class LanPhase {
  kIdle,     // not a network game
  kWaiting,  // host: listening; guest: connecting or waiting for the reply
  kJoined,   // guest: the host took it in
  kDealt,    // host: a deal has gone out
};

// The sockets. The host numbers its accepted connections 0, 1, 2, ... in the
// order they came; a guest has one connection, 0, to the host.
class LanLink {
 public:
  virtual ~LanLink() = default;
  virtual void Send(int connection, const std::string& bytes) = 0;
  virtual void Close(int connection) = 0;
  // Closes every connection and stops listening.
  virtual void CloseAll() = 0;
};

// What the windows show of the session.
class LanEvents {
 public:
  virtual ~LanEvents() = default;
  // Host: a guest joined; `guests` is now 1 or 2.
  virtual void GuestJoined(int /*guests*/) {}
  // Guest: the host took it in. The set-up and waiting windows close and
  // the window starts the table with StartGuestTable.
  virtual void JoinedTable() {}
  // Guest: the table waits for the first deal; `hostSeat` is the local seat
  // of the host's player, where "Expectation of the server..." is shown.
  virtual void WaitingForDeal(int /*hostSeat*/) {}
  virtual void SeatNamesChanged() {}
  // A chat line to show under the sender's network number (its colour).
  virtual void ChatLine(int /*sender*/, const std::string& /*cp1251Text*/) {}
  // The game cannot go on: another player left or the host gave up.
  virtual void GameInterrupted() {}
  // Guest: no host answered at the address.
  virtual void NoAccessibleGames() {}
  // Any connection ended: chat input and its button go off.
  virtual void ConnectionEnded() {}
};

class LanSession final : public NetPort {
 public:
  LanSession(LanLink& link, LanEvents& events);

  // The engine is made with this session as its port; it is attached after.
  void Attach(GameEngine& engine) { engine_ = &engine; }

  // `ownName` in code page 1251; it travels as its first six bytes.
  void StartHost(std::string_view ownName);
  void StartGuest(std::string_view ownName);
  // Back to a game against the computer: every connection closed.
  void Leave();

  // Socket events.
  void ConnectedToHost();
  void Received(int connection, std::string_view bytes);
  void ConnectionClosed(int connection);
  void ConnectionFailed();

  // Guest, once joined: the table laid out empty, waiting for the host's
  // first deal (which is played at once if it came first).
  void StartGuestTable();
  bool GuestTableStarted() const { return tableStarted_; }

  // Sends a chat line (at most 15 bytes) and shows it here too.
  void SendChat(std::string_view cp1251Text);

  LanPhase Phase() const { return phase_; }
  bool Host() const { return host_; }
  int NetworkNumber() const { return networkNumber_; }
  // -1 before anyone joined, 0 with one guest, 1 with two.
  int ClientCount() const { return clientCount_; }
  // The six-byte name shown at a local seat.
  const std::string& SeatName(int localSeat) const { return names_[localSeat]; }
  // What the readers dropped as not a message of the game, for the log.
  int Rejected() const { return rejected_; }

  // NetPort
  TableMode Mode() const override;
  int GuestsConnected() const override { return clientCount_ + 1; }
  bool WaitingForFirstDeal() const override { return waitingForFirstDeal_; }
  void SendMove(int seat, int slot) override;
  void SendCollect() override;
  void SendDeal() override;

 private:
  void Handle(int connection, const LanMessage& m);
  void OnJoinRequest(int connection, const JoinRequest& m);
  void OnJoinReply(const JoinReply& m);
  void OnThirdPlayer(const ThirdPlayerNotice& m);
  void OnDeal(const DealMessage& m);
  void OnMove(int connection, const MoveMessage& m);
  void OnClearing();
  void OnChat(int connection, const ChatMessage& m);
  void OnAbort();

  // Host: to every guest but `sender`; guest: to the host.
  void Relay(int sender, const std::string& bytes);
  // The network number of a host's connection (0: not a joined guest).
  int GuestOn(int connection) const;
  bool MoverMaySend(int sender) const;
  bool GameFinished() const;
  void Interrupt();
  void SetName(int localSeat, std::string wireName);
  void Reset();

  LanLink& link_;
  LanEvents& events_;
  GameEngine* engine_ = nullptr;

  LanPhase phase_ = LanPhase::kIdle;
  bool host_ = false;
  int networkNumber_ = 1;
  int clientCount_ = -1;
  bool waitingForFirstDeal_ = false;
  bool joinSent_ = false;
  bool tableStarted_ = false;
  std::optional<DealMessage> pendingDeal_;
  std::string ownName_;
  std::array<std::string, 4> names_;           // by local seat, 1..3
  std::array<int, 4> connectionOf_{-1, -1, -1, -1};  // host: by network number 2, 3
  std::vector<LanReader> readers_;             // by connection
  int rejected_ = 0;
};

}  // namespace vortel::net
