// The network waiting window: what the server and a client see while they
// wait, what "Ok", "Cancel", Esc and the one-second timer do, and the
// animation that goes with it.

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "kov_cards_button.h"
#include "wait_window.h"
#include "windows_fixture.h"

using namespace vortel;
using namespace vortel::windows;
using namespace windows_test;

namespace {

// Converts the label to std::string so gtest can print it when a comparison fails.
std::string Text(const QLabel& label) { return label.text().toStdString(); }

}  // namespace

// Follows the server from an empty table to a started game.
TEST(WaitWindow, ServerWaitsForGuestsAndStartsWithOk) {
  TestEnv t;
  TFormWait w(t.Env(), WaitRole::kServer);
  w.show();
  EXPECT_EQ(w.windowTitle(), "Please, wait...");
  EXPECT_EQ(Text(w.Status()), "Expectation of connection of other players...");
  // All three connection lines start hidden.
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(w.ConnectionLine(i).isVisible()) << i;
  EXPECT_FALSE(w.ButtonOk().isEnabled());
  EXPECT_TRUE(w.ButtonCancel().isEnabled());
  EXPECT_FALSE(w.ConnectionFailed());
  // Without the failure flag, a timer tick leaves the status text as it is.
  w.Timer1Timer();
  EXPECT_EQ(Text(w.Status()), "Expectation of connection of other players...");
  w.ButtonOkClick();  // nobody there yet: nothing to start
  EXPECT_TRUE(w.isVisible());

  w.GuestJoined(1);
  EXPECT_EQ(Text(w.ConnectionLine(0)), "The second player was connected...");
  EXPECT_TRUE(w.ConnectionLine(0).isVisible());
  EXPECT_FALSE(w.ConnectionLine(1).isVisible());
  EXPECT_TRUE(w.ButtonOk().isEnabled());
  // Once a guest has joined, OK is enabled and Cancel is disabled.
  EXPECT_FALSE(w.ButtonCancel().isEnabled());
  w.GuestJoined(2);
  EXPECT_EQ(Text(w.ConnectionLine(1)), "The third player was connected...");
  EXPECT_TRUE(w.ConnectionLine(1).isVisible());
  EXPECT_FALSE(w.ConnectionLine(2).isVisible());  // three sit at the table

  // With a guest in, Esc and the close box leave the window open.
  int cancels = 0;
  // onCancel counts the cancels, so it shows that Esc and the close box never reach it.
  w.onCancel = [&] { ++cancels; };
  QTest::keyClick(&w, Qt::Key_Escape);
  w.close();
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(cancels, 0);

  // A real click on OK sets the start flag, accepts the window, and stops both the timer and the
  // animation without calling onCancel.
  w.ButtonOk().click();
  EXPECT_TRUE(w.StartFlag());
  EXPECT_EQ(w.result(), QDialog::Accepted);
  EXPECT_FALSE(w.isVisible());
  EXPECT_FALSE(w.Timer1().isActive());
  EXPECT_FALSE(w.Animation().Running());
  EXPECT_EQ(cancels, 0);
}

TEST(WaitWindow, ClientIsToldThereIsNoGameUntilTheServerAnswers) {
  TestEnv t;
  TFormWait w(t.Env(), WaitRole::kClient);
  w.show();
  EXPECT_EQ(Text(w.Status()), "Expectation of game...");
  // A client starts with the failure flag set, so its first tick already shows that there are no
  // games.
  EXPECT_TRUE(w.ConnectionFailed());
  EXPECT_FALSE(w.ButtonOk().isEnabled());
  EXPECT_TRUE(w.ButtonCancel().isEnabled());
  EXPECT_TRUE(w.Timer1().isActive());
  // The status is checked once a second.
  EXPECT_EQ(w.Timer1().interval(), 1000);

  // Every tick shows the same text; it does not flip back and forth.
  for (int tick = 0; tick < 2; ++tick) {
    w.Timer1Timer();
    EXPECT_EQ(Text(w.Status()), "There are no accessible games");
  }
  // Joined starts the game the same way OK does on the server.
  w.Joined();
  EXPECT_TRUE(w.StartFlag());
  EXPECT_EQ(w.result(), QDialog::Accepted);
  EXPECT_FALSE(w.isVisible());

  // The flag is read on every tick, not once.
  TFormWait server(t.Env(), WaitRole::kServer);
  server.SetConnectionFailed(true);
  server.Timer1Timer();
  EXPECT_EQ(Text(server.Status()), "There are no accessible games");
}

// Covers both ways out, the Cancel button and Esc, with a client.
TEST(WaitWindow, CancelClosesTheSocketsFirst) {
  for (bool byEsc : {false, true}) {
    SCOPED_TRACE(byEsc ? "Esc" : "Cancel");
    TestEnv t;
    TFormWait w(t.Env(), WaitRole::kClient);
    w.show();
    std::vector<bool> visibleAtCancel;
    // Records whether the window was still visible when onCancel ran.
    w.onCancel = [&] { visibleAtCancel.push_back(w.isVisible()); };
    if (byEsc) QTest::keyClick(&w, Qt::Key_Escape);
    else w.ButtonCancel().click();
    // onCancel runs exactly once and while the window is still shown, so the sockets are closed
    // before it hides.
    EXPECT_EQ(visibleAtCancel, std::vector<bool>{true});
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), QDialog::Rejected);
    EXPECT_FALSE(w.StartFlag());
    EXPECT_FALSE(w.Animation().Running());
  }
}

// The animation runs or stands still by the setting, but the frames advance by hand in both cases.
TEST(WaitWindow, AnimationTurnsOrStandsStillByTheSetting) {
  for (bool animated : {true, false}) {
    TestEnv t;
    t.settings.MenuAnimation = animated;
    TFormWait w(t.Env(), WaitRole::kServer);
    // Whether the animation runs at start follows MenuAnimation.
    EXPECT_EQ(w.Animation().Running(), animated);
    const QImage first = w.Animation().grab().toImage();
    // Tick moves the frame even while the animation stands still, so both settings are checked
    // with the same frames.
    w.Animation().Tick();
    EXPECT_NE(w.Animation().grab().toImage(), first) << "a tick moves the signs";
    // After one tick, kFrames-1 more make a whole turn and must show the first picture again.
    for (int i = 1; i < WaitAnimation::kFrames; ++i) w.Animation().Tick();
    EXPECT_EQ(w.Animation().grab().toImage(), first) << "and a whole turn brings them back";
  }
}
