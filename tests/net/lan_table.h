#pragma once
// Two or three instances of the game wired together in memory: each has its
// own engine, session and computer player standing in for its human, and
// the bytes one sends reach the other's session when the network is pumped.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "computer_player.h"
#include "lan_session.h"
#include "turn_controller.h"

namespace vortel::net::testing {

struct Instance;

struct Packet {
  Instance* to;
  int connection;
  std::string bytes;  // empty with `closed`
  bool closed = false;
};

struct Wire {
  std::deque<Packet> queue;
  std::vector<std::string> sent;  // every text, in order
};

class MemoryLink final : public LanLink {
 public:
  struct Peer {
    Instance* instance = nullptr;
    int connection = 0;  // this link's connection as the peer numbers it
    bool open = false;
  };
  explicit MemoryLink(Wire& wire) : wire_(wire) {}

  std::vector<Peer> peers;  // by connection

  void Send(int connection, const std::string& bytes) override {
    if (connection < 0 || connection >= static_cast<int>(peers.size()) || !peers[connection].open) return;
    wire_.sent.push_back(bytes);
    wire_.queue.push_back({peers[connection].instance, peers[connection].connection, bytes});
  }
  void Close(int connection) override {
    if (connection < 0 || connection >= static_cast<int>(peers.size()) || !peers[connection].open) return;
    peers[connection].open = false;
    wire_.queue.push_back({peers[connection].instance, peers[connection].connection, "", true});
  }
  void CloseAll() override {
    for (int c = 0; c < static_cast<int>(peers.size()); ++c) Close(c);
  }

 private:
  Wire& wire_;
};

struct EventLog final : LanEvents {
  std::vector<std::string> log;
  void GuestJoined(int guests) override { log.push_back("joined " + std::to_string(guests)); }
  void JoinedTable() override { log.push_back("table"); }
  void WaitingForDeal(int hostSeat) override { log.push_back("expect host at " + std::to_string(hostSeat)); }
  void ChatLine(int sender, const std::string& text) override { log.push_back("chat " + std::to_string(sender) + " " + text); }
  void GameInterrupted() override { log.push_back("interrupted"); }
  void NoAccessibleGames() override { log.push_back("no games"); }
  void ConnectionEnded() override { log.push_back("ended"); }
  bool Has(const std::string& e) const { return std::find(log.begin(), log.end(), e) != log.end(); }
};

struct SoundLog final : TablePort {
  int wrongs = 0;
  void PlaySound(Sound s, bool) override { wrongs += s == Sound::WWrongs; }
};

struct Instance {
  explicit Instance(Wire& wire, uint64_t seed) : link(wire), random(seed) { session.Attach(engine); }
  MemoryLink link;
  EventLog events;
  SoundLog port;
  LanSession session{link, events};
  SeededRandom random;
  GameEngine engine{port, session, random};
  ai::ComputerPlayer ai;
  TurnController controller{engine, ai};
  GameState& s = engine.State();
};

// A host and one or two guests.
struct LanTable {
  Wire wire;
  std::vector<std::unique_ptr<Instance>> at;  // 0 the host, then the guests in the order they join

  explicit LanTable(uint64_t seed = 1) { at.push_back(std::make_unique<Instance>(wire, seed)); }
  Instance& host() { return *at[0]; }

  // A guest connects and sends its join request; nothing is delivered yet.
  Instance& Connect(const std::string& name) {
    at.push_back(std::make_unique<Instance>(wire, 99));
    Instance& guest = *at.back();
    const int onHost = static_cast<int>(host().link.peers.size());
    host().link.peers.push_back({&guest, 0, true});
    guest.link.peers.push_back({&host(), onHost, true});
    guest.session.StartGuest(name);
    guest.session.ConnectedToHost();
    return guest;
  }

  // Delivers everything sent, and what that causes, in order.
  void Pump() {
    while (!wire.queue.empty()) {
      Packet p = std::move(wire.queue.front());
      wire.queue.pop_front();
      if (p.closed) {
        if (p.connection < static_cast<int>(p.to->link.peers.size())) p.to->link.peers[p.connection].open = false;
        p.to->session.ConnectionClosed(p.connection);
      } else {
        p.to->session.Received(p.connection, p.bytes);
      }
      // The window starts a joined guest's table once its windows closed.
      for (auto& i : at)
        if (!i->session.Host() && i->session.Phase() == LanPhase::kJoined && !i->session.GuestTableStarted())
          i->session.StartGuestTable();
    }
  }

  // The host's player starts the game once everyone has joined.
  void StartGame(int cardsPerHand) {
    for (auto& i : at) i->engine.SetCardsPerHand(cardsPerHand);
    host().engine.SetPlayer({"Anna", 0, 0});
    host().engine.NewDeal(false);
    Pump();
  }

  // One thing each instance's player (or the host's computer) does now, if
  // anything: the humans press whatever their action button offers and
  // play the card their computer stand-in chooses.
  bool Step() {
    bool acted = false;
    for (auto& i : at) acted = Act(*i) || acted;
    return acted;
  }

  // The same for one instance.
  bool Act(Instance& i) {
    GameState& s = i.s;
    bool acted = true;
    if (!s.GameActive || s.ResultShown) acted = false;
    else if (i.engine.Button(ButtonId::kButton7).enabled) i.controller.Button7Click();
    else if (s.DealPhase == 2 && s.TurnState == kHumanSeat)
      i.controller.ImageCards3MouseUp(i.ai.ChooseSlot(s, kHumanSeat), MouseButton::kLeft);
    else if (&i == at[0].get() && s.DealPhase == 2 && s.TurnState == 2 && i.session.GuestsConnected() == 1)
      i.controller.Timer1Timer();
    else acted = false;
    Pump();
    return acted;
  }
};

}  // namespace vortel::net::testing
