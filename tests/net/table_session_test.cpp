// Three players at an online table with a game server in memory that deals
// and relays: whole games stay in step on every table, the seat-1 player
// confirms tricks, asks for deals and reports the results, and a game ends
// early when a player leaves, runs out of time or the server goes away.
#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "computer_player.h"
#include "table_session.h"
#include "turn_controller.h"

namespace vortel::net {
namespace {

struct Player;

// The game server: deals a seeded pack, relays what it gets.
struct FakeTableServer {
  struct Packet {
    int to;  // online seat
    std::string bytes;
    bool closed = false;
  };
  std::deque<Packet> queue;
  // Only the text before the first '#' of each seat-1 record is kept, in the order sent.
  std::vector<std::string> fromSeatOne;  // what online seat 1 sent
  std::array<bool, 4> connected{};
  SeededRandom random{77};

  // Numbers 1 to 36 are drawn until each has come once, which gives a shuffled pack. The pack is
  // written in the same deal shape as the protocol test and queued unchanged for all three seats.
  // `used` has 37 places so card 36 can be marked.
  void Deal() {
    std::string b = "b";
    bool used[37] = {};
    std::vector<int> order;
    while (order.size() < 36) {
      const int n = random.Uniform(1, 36);
      if (!used[n]) used[n] = true, order.push_back(n);
    }
    for (int n : order) b += {CardFromNumber(n).rank, CardFromNumber(n).suit};
    for (int n : order) b += static_cast<char>('0' + PlainStrength(CardFromNumber(n).rank));
    for (int seat = 1; seat <= 3; ++seat) queue.push_back({seat, b});
  }
  void ToOthers(int from, const std::string& text) {
    for (int seat = 1; seat <= 3; ++seat)
      if (seat != from) queue.push_back({seat, TableRecord(text, from)});
  }
  void Got(const std::string& record) {
    // The sender is the record's last character, and the text ends at its first '#'.
    const int from = record.back() - '0';
    const std::string text = record.substr(0, record.find('#'));
    if (from == 1) fromSeatOne.push_back(text);
    if (text.rfind("connect", 0) == 0) {
      connected[from] = true;
      // The first deal goes out only when the third seat connects.
      if (connected[1] && connected[2] && connected[3]) Deal();
    } else if (text == "bnext") {
      Deal();
    } else if (text[0] == 'o') {
      // A results record from any seat ends the game for all three, with "e" sent as from seat 1.
      for (int seat = 1; seat <= 3; ++seat) queue.push_back({seat, TableRecord("e", 1)});
    } else if (text == "TOut") {
      // The own time up "TOut" reaches the other seats as "T" from the sender's seat.
      ToOthers(from, "T");
    } else if (text == "disA") {
      // A leaving seat is announced as "aaaaa" plus its seat digit, so the seat sits at the sixth
      // place.
      ToOthers(from, std::string("aaaaa") + static_cast<char>('0' + from));
    } else {
      ToOthers(from, text);  // moves, clearings, chat
    }
  }
};

// Sends go straight into the fake server; after `Close` they are dropped, and replies wait in the
// queue until the table pumps.
struct Link final : TableLink {
  FakeTableServer* server = nullptr;
  bool open = true;
  void Send(const std::string& bytes) override {
    if (open) server->Got(bytes);
  }
  void Close() override { open = false; }
};

struct Events final : TableEvents {
  std::vector<std::pair<Ending, int>> stops;
  std::vector<std::string> chat;
  int begun = 0;
  void GameBegins() override { ++begun; }
  void ChatLine(int colour, const std::string& text) override { chat.push_back(std::to_string(colour) + " " + text); }
  void GameStopped(Ending why, int seat) override { stops.push_back({why, seat}); }
};

struct Player {
  explicit Player(int seat, FakeTableServer& server) : seat(seat), random(seat) {
    link.server = &server;
    session.Attach(engine);
  }
  int seat;
  Link link;
  Events events;
  TablePort port;
  TableSession session{link, events};
  SeededRandom random;
  GameEngine engine{port, session, random};
  ai::ComputerPlayer ai;
  TurnController controller{engine, ai};
  GameState& s = engine.State();
};

struct Table {
  // All three players join the table before any connects, so the third `Connected` triggers the
  // deal, which the pump then delivers.
  explicit Table(int number) {
    for (int seat = 1; seat <= 3; ++seat) {
      players.push_back(std::make_unique<Player>(seat, server));
      players.back()->session.Join(number, seat);
    }
    for (auto& p : players) p->session.Connected();
    Pump();
  }
  Player& At(int seat) { return *players[seat - 1]; }
  // Packets are delivered first in, first out; a delivery may queue replies, which the same loop
  // handles. Packets for a closed link are dropped.
  void Pump() {
    while (!server.queue.empty()) {
      const auto packet = server.queue.front();
      server.queue.pop_front();
      Player& p = At(packet.to);
      if (packet.closed) p.session.ConnectionClosed();
      else if (p.link.open) p.session.Received(packet.bytes);
    }
  }
  // Each player presses what the action button offers, or plays a card.
  bool Step() {
    bool acted = false;
    for (auto& p : players) {
      GameState& s = p->s;
      if (!s.GameActive || s.ResultShown) continue;
      if (p->engine.Button(ButtonId::kButton7).enabled) {
        p->controller.Button7Click();
        acted = true;
      } else if (s.DealPhase == 2 && s.TurnState == kHumanSeat) {
        p->controller.ImageCards3MouseUp(p->ai.ChooseSlot(s, kHumanSeat), MouseButton::kLeft);
        acted = true;
      }
      Pump();
    }
    return acted;
  }
  // Players 2 and 3 are compared with player 1 seat by seat, each server seat mapped into each
  // player's own numbering. An ASSERT here leaves only this helper, so callers check
  // `HasFatalFailure` afterwards.
  void ExpectInStep(const std::string& when) {
    const GameState& one = At(1).s;
    for (int own = 2; own <= 3; ++own) {
      const GameState& g = At(own).s;
      for (int serverSeat = 1; serverSeat <= 3; ++serverSeat) {
        ASSERT_EQ(g.HandOf(TableLocalSeat(serverSeat, own)).cards, one.HandOf(TableLocalSeat(serverSeat, 1)).cards)
            << when << ": server seat " << serverSeat << " on player " << own;
        ASSERT_EQ(g.Totals[TableLocalSeat(serverSeat, own)], one.Totals[TableLocalSeat(serverSeat, 1)]) << when;
      }
      ASSERT_EQ(g.Trump, one.Trump) << when;
      ASSERT_EQ(g.DealNumber, one.DealNumber) << when;
    }
  }
  FakeTableServer server;
  std::vector<std::unique_ptr<Player>> players;
};

TEST(TableSession, WholeGamesStayInStepAndSeatOneReportsTheResults) {
  // Tables 3 and 8 cover both hand sizes, 10 and 6 cards.
  for (const int number : {3, 8}) {
    SCOPED_TRACE("table " + std::to_string(number));
    Table t(number);
    for (auto& p : t.players) {
      ASSERT_TRUE(p->session.OnlineTable());
      EXPECT_EQ(p->events.begun, 1);
      EXPECT_EQ(p->s.CardsPerHand, TableCardsPerHand(number));
      // The first deal is led by server seat 2, so each clock starts on that seat in the player's
      // own numbering.
      EXPECT_EQ(p->session.Clock().Seat(), TableLocalSeat(2, p->seat)) << "the first deal is led by server seat 2";
    }
    // Online seat 2 holds pack cards N+1..2N itself.
    const int n = TableCardsPerHand(number);
    // Player 2 sees its own hand as local seat 3.
    EXPECT_EQ(t.At(2).s.HandOf(3).count, n);
    t.ExpectInStep("dealt");
    int steps = 0;
    // The cap of 20000 steps stops a game that never ends.
    while (t.Step() && ++steps < 20000) {
      t.ExpectInStep("step " + std::to_string(steps));
      // Returning here keeps a fatal mismatch from repeating on every later step.
      if (::testing::Test::HasFatalFailure()) return;
    }
    EXPECT_GT(steps, 20);
    EXPECT_GT(t.At(1).s.DealNumber, 1) << "more than one deal, so \"bnext\" was asked";
    for (auto& p : t.players) {
      EXPECT_TRUE(p->s.ResultShown);
      EXPECT_EQ(p->session.GetState(), TableSession::State::kGameOver);
      EXPECT_EQ(p->session.Rejected(), 0);
      EXPECT_TRUE(p->events.stops.empty());
    }
    // "o" and the three results (times ten again) of server seats 1, 2, 3.
    const std::string results = t.server.fromSeatOne.back();
    // The results record is "o" and three fields five wide, one per server seat, each ten times
    // the standing: 1 + 3 × 5 = 16 characters.
    ASSERT_EQ(results.size(), 16u);
    for (int serverSeat = 1; serverSeat <= 3; ++serverSeat)
      EXPECT_EQ(std::stoi(results.substr(1 + 5 * (serverSeat - 1), 5)),
                10 * t.At(1).engine.StandingNow(TableLocalSeat(serverSeat, 1)));
    // Seat 1 must have sent at least one "hsl" clearing during the game.
    EXPECT_NE(std::find(t.server.fromSeatOne.begin(), t.server.fromSeatOne.end(), "hsl"), t.server.fromSeatOne.end());
  }
}

TEST(TableSession, ChatGoesToTheOthersInTheSendersColour) {
  Table t(3);
  t.At(3).session.SendChat("hi all");
  t.Pump();
  // The fake server relays chat to the others only, so the sender's own line is shown locally;
  // colour 3 is the sender's online seat.
  EXPECT_EQ(t.At(1).events.chat, std::vector<std::string>{"3 hi all"});
  EXPECT_EQ(t.At(2).events.chat, std::vector<std::string>{"3 hi all"});
  EXPECT_EQ(t.At(3).events.chat, std::vector<std::string>{"3 hi all"}) << "shown to the sender too";
}

TEST(TableSession, AGameEndsEarlyWhenAPlayerLeavesRunsOutOfTimeOrTheServerGoes) {
  {
    SCOPED_TRACE("a player gives the seat back");
    Table t(3);
    t.At(2).session.LeaveSeat();
    t.Pump();
    // Online seat 2 is local seat 1 for seat 1 and local seat 2 for seat 3.
    EXPECT_EQ(t.At(1).events.stops, (std::vector<std::pair<TableEvents::Ending, int>>{{TableEvents::Ending::kPlayerLeft, 1}}));
    EXPECT_EQ(t.At(3).events.stops, (std::vector<std::pair<TableEvents::Ending, int>>{{TableEvents::Ending::kPlayerLeft, 2}}));
    EXPECT_TRUE(t.At(1).s.ResultShown);
    // An early stop shows the result, enables button 8 and leaves button 7 disabled.
    EXPECT_TRUE(t.At(1).engine.Button(ButtonId::kButton8).enabled);
    EXPECT_FALSE(t.At(1).engine.Button(ButtonId::kButton7).enabled);
  }
  {
    SCOPED_TRACE("the leader's clock runs out");
    Table t(3);
    Player& leader = t.At(2);  // server seat 2 leads the first deal
    // The leader sits at server seat 2 and sees itself as local seat 3.
    ASSERT_EQ(leader.session.Clock().Seat(), 3);
    // Ticking the full move time runs the leader's own clock out. The others then receive "T" and
    // report the leader's time as up at its local seat.
    for (int second = 0; second < kMoveClockSeconds; ++second) leader.session.SecondTick();
    t.Pump();
    EXPECT_EQ(leader.events.stops, (std::vector<std::pair<TableEvents::Ending, int>>{{TableEvents::Ending::kOwnTimeUp, 3}}));
    EXPECT_EQ(t.At(1).events.stops.size(), 1u);
    EXPECT_EQ(t.At(1).events.stops[0].first, TableEvents::Ending::kPlayerTimeUp);
    EXPECT_EQ(t.At(1).events.stops[0].second, TableLocalSeat(2, 1));
  }
  {
    SCOPED_TRACE("the server goes away during the game, and after it");
    Table t(3);
    // A lost server ends the running game with seat 0.
    t.At(1).session.ConnectionClosed();
    EXPECT_EQ(t.At(1).events.stops, (std::vector<std::pair<TableEvents::Ending, int>>{{TableEvents::Ending::kLostServer, 0}}));
    // A second close comes after the game is over and must not add a stop.
    t.At(1).session.ConnectionClosed();
    EXPECT_EQ(t.At(1).events.stops.size(), 1u) << "once the game is over a closed connection changes nothing";
  }
}

}  // namespace
}  // namespace vortel::net
