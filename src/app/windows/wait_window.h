#pragma once
// The waiting window of a network game: the server waits for the others to
// join, a client for the server to take it in. The main window drives it
// from its socket events; it closes with the start flag when the game is
// to begin.

#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>

#include "dialog_frame.h"

class QLabel;

namespace vortel::table {
class TKovCardsButton;
}

namespace vortel::windows {

enum class WaitRole { kServer, kClient };

// The four suit signs going round, drawn by us; one still frame when
// animations are off.
class WaitAnimation : public QWidget {
 public:
  static constexpr int kFrames = 72;
  static constexpr int kIntervalMs = 40;

  WaitAnimation(bool animated, QWidget* parent);
  int Frame() const { return frame_; }
  bool Running() const { return timer_.isActive(); }
  void Tick();
  void Stop() { timer_.stop(); }
  QSize sizeHint() const override { return {120, 100}; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  int frame_ = 0;
  QTimer timer_;
};

class TFormWait : public PlayerDialog {
 public:
  // Server: "Expectation of connection of other players...", connection
  // failed cleared. Client: "Expectation of game...", connection failed set
  // until a reply comes. Both: the connection lines hidden, "Ok" off,
  // "Cancel" on.
  TFormWait(const WindowEnv& env, WaitRole role);

  // Server: `guests` (1 or 2) have joined; their lines show, "Ok" comes on
  // and "Cancel" goes off.
  void GuestJoined(int guests);
  // Read by the timer: while set, the status line says there is no game.
  void SetConnectionFailed(bool failed) { connectionFailed_ = failed; }
  bool ConnectionFailed() const { return connectionFailed_; }
  // Client: the server took it in; the window closes with the start flag.
  void Joined();
  bool StartFlag() const { return startFlag_; }

  // Called by "Cancel" before the window closes: the sockets close there.
  std::function<void()> onCancel;

  void ButtonOkClick();
  void ButtonCancelClick();
  // The one-second timer.
  void Timer1Timer();

  // Esc and the close box cancel while "Cancel" is on, and do nothing
  // once a guest has joined: then only "Ok" goes on.
  void reject() override;

  WaitRole Role() const { return role_; }
  QLabel& Status() { return *status_; }
  // The connection lines: second, third and fourth player.
  QLabel& ConnectionLine(int i) { return *lines_.at(static_cast<size_t>(i)); }
  table::TKovCardsButton& ButtonOk() { return *ok_; }
  table::TKovCardsButton& ButtonCancel() { return *cancel_; }
  WaitAnimation& Animation() { return *animation_; }
  QTimer& Timer1() { return timer1_; }

 protected:
  void done(int result) override;

 private:
  WaitRole role_;
  bool connectionFailed_;
  bool startFlag_ = false;
  QLabel* status_;
  std::array<QLabel*, 3> lines_{};
  table::TKovCardsButton* ok_;
  table::TKovCardsButton* cancel_;
  WaitAnimation* animation_;
  QTimer timer1_;
};

}  // namespace vortel::windows
