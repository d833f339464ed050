// Two main windows in one process play a network game over the loopback
// address: the host and a guest set it up through their player windows and
// waiting windows, play it by clicks to "Exit to menu" with the chat on the
// table, and a guest that leaves early sends the host back to the menu.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTcpServer>
#include <QTest>
#include <gtest/gtest.h>

#include "form_fixture.h"
#include "history.h"
#include "lan_seats.h"

namespace vortel::app {
namespace {

using test::RecordingAudio;
using test::RecordingBoxes;
using test::ScriptedDialogs;

// The waiting window as the main window drives it.
struct FakeWait final : LanWaitWindow {
  int guests = 0;
  bool failed = false, joined = false, closed = false;
  void GuestJoined(int n) override { guests = n; }
  void SetConnectionFailed(bool f) override { failed = f; }
  void Joined() override { joined = true; }
  void Close() override { closed = true; }
};

template <class Done>
bool Until(Done done, int ms = 3000) {
  QElapsedTimer t;
  t.start();
  while (!done() && t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  return done();
}

// One player's program: its own home folder, window and player windows.
struct Player {
  explicit Player(uint64_t seed) : random(seed) {
    const UserFolders folders = UserFolders::ForHome(home.path().toStdString());
    EXPECT_TRUE(folders.Create());
    form = std::make_unique<TForm1>(pictures, audio, random, folders);
    form->SetMessageBoxes(&boxes);
    form->SetPlayerDialogs(&dialogs);
    form->Flights().SetSleeper([](int) {});
    form->FirstPaint();
    form->EndOpeningPicture();
    Settings& s = form->Settings();
    s.NetworkGame = true;
    s.FlyingCards = false;
    s.SaluteButtons = false;
    s.SaluteCards = false;
    form->ApplySettings();
    form->SetInputSettle(0);
  }
  GameState& State() { return form->Engine().State(); }

  // One click of the player's, when there is one to make.
  void Act() {
    GameState& s = State();
    if (!s.GameActive || form->Button8().isEnabled()) return;
    if (form->Button7().isEnabled()) {
      QTest::mouseClick(&form->Button7(), Qt::LeftButton);
    } else if (s.TurnState == kHumanSeat && s.DealPhase == 2) {
      int slot = 1;
      while (slot <= s.HandOf(3).count && !form->Controller().CanPlayNow(slot)) ++slot;
      form->Controller().ImageCards3MouseUp(slot, MouseButton::kLeft);
    } else {
      form->Timer1Timer();
    }
  }

  QTemporaryDir home;
  table::PaintedPictures pictures;
  RecordingAudio audio;
  SeededRandom random;
  RecordingBoxes boxes;
  ScriptedDialogs dialogs;
  std::unique_ptr<TForm1> form;
};

// The host opens its waiting window; meanwhile the guest sets up, joins and
// its window starts the table; then the host presses "Ok".
void SetUpGame(Player& host, Player& guest) {
  host.dialogs.lanStart = LanStart{"Anna", true, "", 0};
  guest.dialogs.lanStart = LanStart{"Boris", false, "127.0.0.1", 0};
  FakeWait hostWait, guestWait;
  guest.dialogs.waiting = [&](const auto& opened, const auto&) {
    opened(&guestWait);
    return Until([&] { return guestWait.joined || guestWait.failed; }) && guestWait.joined;
  };
  host.dialogs.waiting = [&](const auto& opened, const auto&) {
    opened(&hostWait);
    guest.dialogs.lanStart->port = host.form->LanSockets().ListeningPort();
    guest.form->Button6Click();
    return Until([&] { return hostWait.guests == 1; });
  };
  host.form->Button6Click();
}

TEST(LanWindows, HostAndGuestPlayAWholeGameAndBothBookIt) {
  Player host(3), guest(4);
  SetUpGame(host, guest);
  ASSERT_EQ(host.form->Lan().Mode(), TableMode::kLanHost);
  ASSERT_EQ(guest.form->Lan().Mode(), TableMode::kLanGuest);
  ASSERT_TRUE(Until([&] { return guest.State().StockNext == host.State().StockNext && guest.State().DealNumber == 1; }))
      << "the first deal reaches the guest";
  EXPECT_EQ(guest.State().SeatNames[2], "Anna");
  EXPECT_EQ(guest.State().SeatNames[1], "PC");
  EXPECT_EQ(host.State().SeatNames[1], "Boris");
  EXPECT_TRUE(!host.form->ChatEdit().isHidden() && guest.form->ChatEdit().isEnabled());

  // A chat line from the guest shows on both tables in the guest's colour.
  guest.form->ChatEdit().setText("hello");
  guest.form->SendChatClick();
  ASSERT_TRUE(Until([&] { return host.form->Surface().Chat().Lines()[0].text == "hello"; }));
  EXPECT_EQ(host.form->Surface().Chat().Lines()[0].colour, 2);
  EXPECT_EQ(guest.form->Surface().Chat().Lines()[0].colour, 2);
  EXPECT_TRUE(guest.form->ChatEdit().text().isEmpty());

  // Typed on the send button, 61847 turns the other hands face up, and back.
  QTest::keyClicks(&guest.form->ChatSend(), "61847");
  EXPECT_TRUE(guest.State().RevealHands);
  QTest::keyClicks(&guest.form->ChatSend(), "61847");
  EXPECT_FALSE(guest.State().RevealHands);

  QElapsedTimer clock;
  clock.start();
  while (!(host.form->Button8().isEnabled() && guest.form->Button8().isEnabled()) && clock.elapsed() < 30000) {
    host.Act();
    guest.Act();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  ASSERT_TRUE(host.form->Button8().isEnabled() && guest.form->Button8().isEnabled()) << "both reach \"Exit to menu\"";
  for (int seat = 1; seat <= 3; ++seat)
    EXPECT_EQ(guest.State().Totals[net::LocalSeat(seat, 2)], host.State().Totals[seat]) << seat;

  for (Player* p : {&host, &guest}) {
    QTest::mouseClick(&p->form->Button8(), Qt::LeftButton);
    EXPECT_TRUE(p->form->MenuShown());
    EXPECT_EQ(p->form->Lan().Mode(), TableMode::kComputer) << "the sockets closed with the game";
    const auto rows = p->form->Records().Games().ReadRecords(1);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].type, "Net");
  }
  EXPECT_TRUE(host.boxes.shown.empty());
  EXPECT_TRUE(guest.boxes.shown.empty());
}

TEST(LanWindows, AGuestLeavingEarlySendsTheHostBackToTheMenu) {
  Player host(5), guest(6);
  SetUpGame(host, guest);
  ASSERT_TRUE(Until([&] { return guest.State().DealNumber == 1; }));
  guest.form.reset();  // the guest's program ends
  ASSERT_TRUE(Until([&] { return host.form->MenuShown(); }));
  ASSERT_EQ(host.boxes.shown.size(), 1u);
  EXPECT_EQ(host.boxes.shown[0].kind, records::MessageKind::kError);
  EXPECT_TRUE(host.boxes.shown[0].text.startsWith("One of player has interrupted game!"));
  EXPECT_EQ(host.form->Lan().Mode(), TableMode::kComputer);
}

TEST(LanWindows, AGuestWithNobodyToJoinStaysInTheMenu) {
  Player guest(7);
  QTcpServer probe;
  ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
  const quint16 port = probe.serverPort();
  probe.close();
  guest.dialogs.lanStart = LanStart{"Boris", false, "127.0.0.1", port};
  FakeWait wait;
  guest.dialogs.waiting = [&](const auto& opened, const auto& cancelled) {
    opened(&wait);
    Until([&] { return wait.failed; });
    cancelled();  // the player gives up
    return false;
  };
  guest.form->Button6Click();
  EXPECT_TRUE(wait.failed);
  EXPECT_TRUE(guest.form->MenuShown());
  EXPECT_FALSE(guest.State().GameActive);
  EXPECT_EQ(guest.form->Lan().Mode(), TableMode::kComputer);
}

}  // namespace
}  // namespace vortel::app
