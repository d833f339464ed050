// Local-network games between instances wired in memory: joining and the
// names each instance shows, whole games that stay in step, relaying of
// moves and chat, and the ways a game ends early.
#include <gtest/gtest.h>

#include "lan_seats.h"
#include "lan_table.h"

namespace vortel::net::testing {
namespace {

// Every instance's table, read in the host's numbering, is the host's.
void ExpectInStep(LanTable& t, const std::string& when) {
  // Compares each guest, at[1] onward, with the host: hands, totals and cards taken for every host
  // seat after mapping it to the guest's local seat, then trump, stock position, table position
  // and deal number; an ASSERT stops at the first difference.
  const GameState& h = t.host().s;
  for (size_t k = 1; k < t.at.size(); ++k) {
    const int number = t.at[k]->session.NetworkNumber();
    const GameState& g = t.at[k]->s;
    for (int seat = 1; seat <= 3; ++seat) {
      const int local = LocalSeat(seat, number);
      ASSERT_EQ(g.HandOf(local).cards, h.HandOf(seat).cards) << when << ": seat " << seat << " on instance " << number;
      ASSERT_EQ(g.Totals[local], h.Totals[seat]) << when;
      ASSERT_EQ(g.CardsTaken[local], h.CardsTaken[seat]) << when;
    }
    ASSERT_EQ(g.Trump, h.Trump) << when;
    ASSERT_EQ(g.StockNext, h.StockNext) << when;
    ASSERT_EQ(g.TableNext, h.TableNext) << when;
    ASSERT_EQ(g.DealNumber, h.DealNumber) << when;
  }
}

TEST(LanSession, JoiningGivesEveryInstanceTheNamesOfItsSeats) {
  LanTable t;
  t.host().session.StartHost("Anna");
  Instance& boris = t.Connect("Boris");
  t.Pump();
  // The join request carries the guest's name. The reply gives the guest network number 2 and then
  // the host's, the guest's and the computer's names, each in a six-byte field.
  EXPECT_EQ(t.wire.sent.at(0), "kov3425connect1Boris ");
  EXPECT_EQ(t.wire.sent.at(1), "connect2+2Anna  Boris PC    ");
  EXPECT_TRUE(t.host().events.Has("joined 1"));
  EXPECT_EQ(boris.session.NetworkNumber(), 2);
  EXPECT_EQ(boris.session.Phase(), LanPhase::kJoined);
  EXPECT_TRUE(boris.events.Has("expect host at 2"));
  // Two people: the computer sits at the host's seat 2, the guest's seat 1.
  const char* twoPeople[4][3] = {{}, {"Boris ", "PC    "}, {"PC    ", "Anna  "}, {"Anna  ", "Boris "}};
  for (int seat = 1; seat <= 3; ++seat) {
    EXPECT_EQ(t.host().session.SeatName(seat), twoPeople[seat][0]);
    EXPECT_EQ(boris.session.SeatName(seat), twoPeople[seat][1]);
  }
  // The game state keeps the seat name without the wire padding.
  EXPECT_EQ(boris.s.SeatNames[1], "PC");

  // "Clara Maria" is cut to six bytes, so the wire and seat names read "Clara ".
  Instance& clara = t.Connect("Clara Maria");
  t.Pump();
  // The host tells the earlier guest about the third player with a notice listing all three names.
  EXPECT_EQ(t.wire.sent.back(), "connect3+Anna  Boris Clara ");
  EXPECT_TRUE(t.host().events.Has("joined 2"));
  EXPECT_EQ(clara.session.NetworkNumber(), 3);
  const char* threePeople[4][3] = {{}, {"Boris ", "Clara ", "Anna  "}, {"Clara ", "Anna  ", "Boris "},
                                   {"Anna  ", "Boris ", "Clara "}};
  for (int seat = 1; seat <= 3; ++seat) {
    EXPECT_EQ(t.host().session.SeatName(seat), threePeople[seat][0]) << seat;
    EXPECT_EQ(boris.session.SeatName(seat), threePeople[seat][1]) << seat;
    EXPECT_EQ(clara.session.SeatName(seat), threePeople[seat][2]) << seat;
  }
  // Each guest counts a single connection, the one to the host.
  EXPECT_EQ(boris.session.ClientCount(), 1);
  EXPECT_EQ(clara.session.ClientCount(), 1);

  // The table is full: a fourth is turned away without a reply.
  const size_t sent = t.wire.sent.size();
  Instance& dora = t.Connect("Dora");
  t.Pump();
  EXPECT_EQ(t.wire.sent.size(), sent + 1) << "only Dora's request";
  EXPECT_TRUE(dora.events.Has("no games"));
  // Dora's attempt leaves the host's client count as it was and interrupts no game.
  EXPECT_EQ(t.host().session.ClientCount(), 1);
  EXPECT_FALSE(t.host().events.Has("interrupted"));
}

TEST(LanSession, WholeGamesStayInStepOnEveryInstance) {
  const struct {
    int guests;
    int cards;
    uint64_t seed;
  } cases[] = {{1, 6, 1}, {1, 10, 2}, {2, 6, 3}, {2, 10, 4}, {2, 6, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.guests) + " guests, " + std::to_string(c.cards) + " cards");
    LanTable t(c.seed);
    t.host().session.StartHost("Anna");
    t.Connect("Boris");
    if (c.guests == 2) t.Connect("Clara");
    t.Pump();
    t.StartGame(c.cards);
    ASSERT_EQ(t.host().session.Phase(), LanPhase::kDealt);
    ExpectInStep(t, "after the first deal");

    int steps = 0;
    // Step returns false once nothing more happens, 20000 steps bound the loop, and the instances
    // are compared after every step.
    while (t.Step() && ++steps < 20000) {
      ExpectInStep(t, "step " + std::to_string(steps));
      // An ASSERT failure inside ExpectInStep returns only from that helper, so the test checks
      // HasFatalFailure to stop here.
      if (::testing::Test::HasFatalFailure()) return;
    }
    // More than 50 steps shows that whole deals were played and the game did not stop early.
    EXPECT_GT(steps, 50);
    for (auto& i : t.at) {
      EXPECT_TRUE(i->s.ResultShown) << "every instance reached its final summary";
      EXPECT_TRUE(std::string(CheckInvariants(i->s)).empty());
      EXPECT_FALSE(i->events.Has("interrupted"));
    }
    EXPECT_GT(t.host().s.DealNumber, 1);
    // Rejected counts the messages a session has dropped; a game that stays in step gives none on
    // any instance.
    EXPECT_EQ(t.host().session.Rejected(), 0);
    // Only the host clears tricks and deals.
    for (size_t k = 1; k < t.at.size(); ++k) EXPECT_EQ(t.at[k]->session.Rejected(), 0);
  }
}

TEST(LanSession, MovesAndChatReachEveryoneThroughTheHost) {
  LanTable t(7);
  t.host().session.StartHost("Anna");
  Instance& boris = t.Connect("Boris");
  Instance& clara = t.Connect("Clara");
  t.Pump();
  t.StartGame(6);
  // Whoever leads plays; the host passes a guest's card on unchanged.
  while (t.host().s.TableNext == 1) t.Step();
  const std::string& first = t.wire.sent.back();
  EXPECT_EQ(first.substr(0, 1), "h");
  // Everyone's action button has left "To Begin".
  for (Instance* i : {&t.host(), &boris, &clara}) EXPECT_EQ(i->engine.Button(ButtonId::kButton7).caption, Caption::kOk);

  t.wire.sent.clear();
  clara.session.SendChat("hi all");
  t.Pump();
  // Clara's line goes to the host, which passes it on to Boris, so the same text is sent twice.
  EXPECT_EQ(t.wire.sent, (std::vector<std::string>{"s3hi all\n", "s3hi all\n"}));
  for (Instance* i : {&t.host(), &boris, &clara}) EXPECT_TRUE(i->events.Has("chat 3 hi all"));

  t.wire.sent.clear();
  t.host().session.SendChat("ok");
  t.Pump();
  // The host's own line goes straight to both guests, again two identical packets.
  EXPECT_EQ(t.wire.sent, (std::vector<std::string>{"s1ok\n", "s1ok\n"}));
  EXPECT_TRUE(boris.events.Has("chat 1 ok"));
}

TEST(LanSession, TwoMovesInOneReadAreBothPlayed) {
  LanTable t(11);
  t.host().session.StartHost("Anna");
  Instance& boris = t.Connect("Boris");
  t.Pump();
  t.StartGame(10);
  // The computer (host seat 2) and the host's player (seat 3) play one
  // after the other; their two moves are held back and arrive in one read.
  GameState& h = t.host().s;
  // Steps until play is under way with host seat 2, the computer, to move and at most one card on
  // the table, so the next two cards are the computer's and the host player's.
  for (int i = 0; i < 1000 && !(h.DealPhase == 2 && h.TurnState == 2 && h.TableNext <= 2); ++i) t.Step();
  ASSERT_EQ(h.TurnState, 2);
  const int before = boris.s.TableNext;
  std::string held;
  // One tick plays the computer's card; the host's player then clicks the slot its own AI would
  // choose.
  t.host().controller.Timer1Timer();
  ASSERT_EQ(h.TurnState, 3);
  t.host().controller.ImageCards3MouseUp(t.host().ai.ChooseSlot(h, 3), MouseButton::kLeft);
  ASSERT_EQ(t.wire.queue.size(), 2u);
  // The two queued moves, four bytes each, are joined into one 8-byte read and delivered to Boris
  // together.
  for (const Packet& p : t.wire.queue) held += p.bytes;
  t.wire.queue.clear();
  ASSERT_EQ(held.size(), 8u);
  boris.session.Received(0, held);
  // Boris plays both moves from that single read, so his table moves on by two.
  EXPECT_EQ(boris.s.TableNext, before + 2);
  ExpectInStep(t, "after the joined read");
}

TEST(LanSession, CardsFromTheWrongPlayerOrAgainstTheRulesAreDropped) {
  LanTable t(13);
  t.host().session.StartHost("Anna");
  Instance& boris = t.Connect("Boris");
  t.Pump();
  t.StartGame(6);
  GameState& h = t.host().s;
  // Wait for a moment when Boris is not to move.
  while (h.TurnState == 1 || h.DealPhase != 2) t.Step();
  const GameState before = h;
  t.host().session.Received(0, "h012");  // Boris out of turn
  t.host().session.Received(0, "h013");  // Boris posing as another player
  // Neither bad move changes the host's table or Boris's hand, and nothing is passed on.
  EXPECT_EQ(h.TableNext, before.TableNext);
  EXPECT_EQ(h.HandOf(1).cards, before.HandOf(1).cards);
  EXPECT_TRUE(t.wire.queue.empty()) << "nothing relayed";

  // Boris to follow a trick while holding a card he may not play.
  auto forbidden = [&]() {
    // Gives a forbidden slot only while Boris, host seat 1, must follow a card already on the
    // table during play; otherwise it gives 0.
    if (h.TurnState != 1 || h.DealPhase != 2 || h.TableNext == 1) return 0;
    for (int slot = 1; slot <= h.HandOf(1).count; ++slot)
      if (!t.host().engine.IsCardAllowed(1, slot)) return slot;
    return 0;
  };
  for (int i = 0; i < 5000 && !forbidden() && h.GameActive && !h.ResultShown; ++i) {
    // Only the host side moves here, so Boris's turn waits for the test.
    if (h.TurnState == 1 && h.DealPhase == 2) t.Act(boris);
    else t.Act(t.host());
  }
  const int slot = forbidden();
  ASSERT_NE(slot, 0) << "the game gave Boris no forbidden card";
  const int tableNext = h.TableNext;
  // This move carries Boris's own sender number 2 and comes in his turn, yet it breaks the rules,
  // so the host drops it.
  t.host().session.Received(0, Encode(MoveMessage{slot, 2}));
  EXPECT_EQ(h.TableNext, tableNext);
  EXPECT_TRUE(t.wire.queue.empty());
}

TEST(LanSession, APlayerLeavingInterruptsTheGameEverywhere) {
  {
    SCOPED_TRACE("a guest leaves a game of three");
    LanTable t(17);
    t.host().session.StartHost("Anna");
    Instance& boris = t.Connect("Boris");
    Instance& clara = t.Connect("Clara");
    t.Pump();
    t.StartGame(6);
    t.Step();
    // Closing Clara's links mid-game makes the host interrupt its game, play the wrong sound once
    // and send "abort", which interrupts Boris too.
    clara.link.CloseAll();
    t.Pump();
    EXPECT_TRUE(t.host().events.Has("interrupted"));
    EXPECT_EQ(t.host().port.wrongs, 1);
    EXPECT_TRUE(boris.events.Has("interrupted")) << "the host sent \"abort\"";
    EXPECT_EQ(boris.port.wrongs, 1);
    EXPECT_NE(std::find(t.wire.sent.begin(), t.wire.sent.end(), "abort"), t.wire.sent.end());
    // Both remaining instances go back to idle, mark the game inactive and report that it ended.
    for (Instance* i : {&t.host(), &boris}) {
      EXPECT_EQ(i->session.Phase(), LanPhase::kIdle);
      EXPECT_FALSE(i->s.GameActive);
      EXPECT_TRUE(i->events.Has("ended"));
    }
  }
  {
    SCOPED_TRACE("the host goes away");
    LanTable t(19);
    t.host().session.StartHost("Anna");
    Instance& boris = t.Connect("Boris");
    t.Pump();
    t.StartGame(10);
    // With the host gone, Boris is interrupted and his session falls back to the computer table
    // mode.
    t.host().link.CloseAll();
    t.Pump();
    EXPECT_TRUE(boris.events.Has("interrupted"));
    EXPECT_EQ(boris.session.Mode(), TableMode::kComputer);
  }
  {
    SCOPED_TRACE("the host ignores an abort");
    LanTable t(23);
    t.host().session.StartHost("Anna");
    t.Connect("Boris");
    t.Pump();
    t.StartGame(6);
    // An "abort" that reaches the host from a guest connection neither interrupts its game nor
    // ends it.
    t.host().session.Received(0, "abort");
    EXPECT_FALSE(t.host().events.Has("interrupted"));
    EXPECT_TRUE(t.host().s.GameActive);
  }
  {
    SCOPED_TRACE("leaving after the final summary is the ordinary end");
    LanTable t(29);
    t.host().session.StartHost("Anna");
    Instance& boris = t.Connect("Boris");
    t.Pump();
    t.StartGame(10);
    // Plays until Step reports nothing left, which here means the final summary.
    while (t.Step()) {
    }
    ASSERT_TRUE(t.host().s.ResultShown);
    // Leaving after the result is an ordinary end, not an interruption.
    boris.session.Leave();
    t.Pump();
    EXPECT_FALSE(t.host().events.Has("interrupted"));
    EXPECT_EQ(t.host().session.Mode(), TableMode::kLanHost) << "still a network game until it is booked";
  }
}

TEST(LanSession, ADealThatComesWithTheJoinReplyWaitsForTheTable) {
  LanTable t(31);
  t.host().session.StartHost("Anna");
  Instance& boris = t.Connect("Boris");
  // The host's reply and its first deal reach Boris in one read, before
  // his windows have closed.
  Packet request = t.wire.queue.front();
  t.wire.queue.pop_front();
  t.host().session.Received(request.connection, request.bytes);
  t.host().engine.SetPlayer({"Anna", 0, 0});
  t.host().engine.NewDeal(false);
  std::string read;
  for (const Packet& p : t.wire.queue) read += p.bytes;
  t.wire.queue.clear();
  // Boris joins but keeps the deal until StartGuestTable opens his table; he then plays it as deal
  // 1, in step with the host.
  boris.session.Received(0, read);
  EXPECT_EQ(boris.session.Phase(), LanPhase::kJoined);
  EXPECT_FALSE(boris.s.GameActive) << "no table yet";
  boris.session.StartGuestTable();
  EXPECT_TRUE(boris.s.GameActive);
  ExpectInStep(t, "the deal played on the new table");
  EXPECT_EQ(boris.s.DealNumber, 1);
}

TEST(LanSession, AGuestWithNoHostToJoinIsToldSo) {
  LanTable t;
  Instance& boris = t.Connect("Boris");
  // A failed connection reports "no games" and leaves the guest idle in computer mode.
  boris.session.ConnectionFailed();
  EXPECT_TRUE(boris.events.Has("no games"));
  EXPECT_EQ(boris.session.Phase(), LanPhase::kIdle);
  EXPECT_EQ(boris.session.Mode(), TableMode::kComputer);
}

}  // namespace
}  // namespace vortel::net::testing
