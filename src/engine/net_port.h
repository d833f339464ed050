#pragma once
// What the engine asks of the network layer. A game against the computer
// uses NoNetwork; the local-network and online-table games bring their own.

namespace vortel {

enum class TableMode {
  kComputer,     // against two computer seats
  kLanHost,      // local network, this instance deals
  kLanGuest,     // local network, the host deals
  kOnlineTable,  // a table of the online tournament
};

class NetPort {
 public:
  virtual ~NetPort() = default;

  virtual TableMode Mode() const { return TableMode::kComputer; }
  virtual int GuestsConnected() const { return 0; }
  // A guest that has joined but not yet received a deal.
  virtual bool WaitingForFirstDeal() const { return false; }
  // Online table: this player sits in the table's first place.
  virtual bool FirstPlace() const { return false; }
  // The game is played under an online club account.
  virtual bool OnlineAccount() const { return false; }

  virtual void SendMove(int /*seat*/, int /*slot*/) {}
  virtual void SendCollect() {}
  virtual void SendDeal() {}
  virtual void RequestNextDeal() {}
  virtual void SendResults() {}
  virtual void MoveClockPasses() {}

  bool Networked() const { return Mode() != TableMode::kComputer; }
};

// The port of a game against the computer: nothing to send.
class NoNetwork final : public NetPort {};

}  // namespace vortel
