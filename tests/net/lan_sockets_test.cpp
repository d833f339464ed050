// The sessions over real TCP on the loopback address: a guest joins, a whole
// game is played with both tables in step, and a guest that is refused or
// finds nobody listening hears so.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <gtest/gtest.h>

#include "lan_seats.h"
#include "lan_sockets.h"
#include "lan_table.h"

namespace vortel::net::testing {
namespace {

// One game instance on real sockets, built in member order: the session needs the sockets and the
// event log, the engine needs the sound log, session and random source, and the controller needs
// the engine and computer player, so reordering these fields would hand them members not yet
// constructed.
struct SocketInstance {
  // The sockets are pointed at the session and the session is attached to the engine only in the
  // body, once every member exists; each test gives each instance its own seed.
  explicit SocketInstance(uint64_t seed) : random(seed) {
    sockets.SetSession(&session);
    session.Attach(engine);
  }
  LanSockets sockets;
  EventLog events;
  SoundLog port;
  LanSession session{sockets, events};
  SeededRandom random;
  GameEngine engine{port, session, random};
  ai::ComputerPlayer ai;
  TurnController controller{engine, ai};
};

// Runs the event loop until `done` or two seconds have passed.
template <class Done>
bool Until(Done done) {
  // Events are processed in slices of up to 20 ms until the condition holds or two seconds pass;
  // the final `done()` is returned so a condition met on the last slice still counts.
  QElapsedTimer t;
  t.start();
  while (!done() && t.elapsed() < 2000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return done();
}

TEST(LanSockets, AGuestJoinsOverTcpAndBothTablesPlayTheSameGame) {
  SocketInstance host(5), guest(6);
  QString error;
  host.session.StartHost("Anna");
  // Port 0 lets the system choose a free port, which `ListeningPort` then reports to the guest.
  ASSERT_TRUE(host.sockets.Listen(0, &error)) << error.toStdString();
  guest.session.StartGuest("Boris");
  guest.sockets.ConnectTo("127.0.0.1", host.sockets.ListeningPort());
  // Once the guest is joined, the host must have logged exactly one guest.
  ASSERT_TRUE(Until([&] { return guest.session.Phase() == LanPhase::kJoined; }));
  EXPECT_TRUE(host.events.Has("joined 1"));
  // Nothing else starts the guest's table here, so it is started by hand once the guest is joined.
  guest.session.StartGuestTable();

  // Only the host sets up and deals; the guest gets its deal over the socket and must end up with
  // the same trump and stock position.
  host.engine.SetCardsPerHand(6);
  host.engine.SetPlayer({"Anna", 0, 0});
  host.engine.NewDeal(false);
  // The guest sees the host's seat 1 as its own seat 3, so those two hands must hold the same
  // cards.
  ASSERT_TRUE(Until([&] { return guest.engine.State().GameActive && guest.engine.State().Trump == host.engine.State().Trump &&
                                 guest.engine.State().StockNext == host.engine.State().StockNext &&
                                 guest.engine.State().HandOf(3).cards == host.engine.State().HandOf(1).cards; }));

  // Each side acts when it may and waits for the other's move to arrive.
  GameState& h = host.engine.State();
  GameState& g = guest.engine.State();
  // A side presses button 7 when it is enabled, otherwise plays the computer's chosen card on its
  // own turn; only the host drives seat 2 with `Timer1Timer`, so that seat's move is made once and
  // reaches the guest over the wire.
  auto act = [](SocketInstance& i, bool isHost) {
    GameState& s = i.engine.State();
    if (!s.GameActive || s.ResultShown) return;
    if (i.engine.Button(ButtonId::kButton7).enabled) i.controller.Button7Click();
    else if (s.DealPhase == 2 && s.TurnState == kHumanSeat)
      i.controller.ImageCards3MouseUp(i.ai.ChooseSlot(s, kHumanSeat), MouseButton::kLeft);
    else if (isHost && s.DealPhase == 2 && s.TurnState == 2) i.controller.Timer1Timer();
  };
  QElapsedTimer clock;
  clock.start();
  // Both sides keep acting and pumping events until both show the result, for at most twenty
  // seconds.
  while (!(h.ResultShown && g.ResultShown) && clock.elapsed() < 20000) {
    act(host, true);
    act(guest, false);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  ASSERT_TRUE(h.ResultShown && g.ResultShown) << "the game did not end on both tables";
  // Each host seat is translated into the guest's numbering, with the guest as network number 2,
  // before the totals are compared.
  for (int seat = 1; seat <= 3; ++seat) EXPECT_EQ(g.Totals[LocalSeat(seat, 2)], h.Totals[seat]);
  EXPECT_EQ(host.session.Rejected() + guest.session.Rejected(), 0);

  // Leaving after the summary ends the connection quietly.
  guest.session.Leave();
  // The wait is not asserted; the check that follows only needs the host never to have reported an
  // interruption.
  Until([&] { return host.events.Has("ended"); });
  EXPECT_FALSE(host.events.Has("interrupted"));
}

TEST(LanSockets, NobodyListeningMeansNoAccessibleGames) {
  // A port that was free a moment ago.
  QTcpServer probe;
  // The probe takes a free port and closes it at once, so nothing should be listening when the
  // guest connects there.
  ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
  const quint16 port = probe.serverPort();
  probe.close();

  SocketInstance guest(1);
  guest.session.StartGuest("Boris");
  guest.sockets.ConnectTo("127.0.0.1", port);
  EXPECT_TRUE(Until([&] { return guest.events.Has("no games"); }));
  // After finding no game the guest's table falls back to playing against the computer.
  EXPECT_EQ(guest.session.Mode(), TableMode::kComputer);
}

TEST(LanSockets, AThirdGuestIsTurnedAway) {
  SocketInstance host(2), boris(3), clara(4), dora(5);
  QString error;
  host.session.StartHost("Anna");
  ASSERT_TRUE(host.sockets.Listen(0, &error)) << error.toStdString();
  const quint16 port = host.sockets.ListeningPort();
  // Boris and Clara join one after the other, each waited for before the next connects.
  for (SocketInstance* g : {&boris, &clara}) {
    g->session.StartGuest("Guest");
    g->sockets.ConnectTo("127.0.0.1", port);
    ASSERT_TRUE(Until([&] { return g->session.Phase() == LanPhase::kJoined; }));
  }
  dora.session.StartGuest("Dora");
  dora.sockets.ConnectTo("127.0.0.1", port);
  EXPECT_TRUE(Until([&] { return dora.events.Has("no games"); }));
  EXPECT_EQ(host.session.ClientCount(), 1);
  // Turning Dora away must not interrupt the game of the two guests already joined.
  EXPECT_FALSE(host.events.Has("interrupted"));
  // Network numbers follow the order of joining: host 1, Boris 2, Clara 3.
  EXPECT_EQ(clara.session.NetworkNumber(), 3);
}

}  // namespace
}  // namespace vortel::net::testing
