/*
 * GiveTo starts a seat's countdown; each Pass takes one second and reports how to draw and sound
 * that seat's clock.
 */
#include "move_clock.h"

namespace vortel::net {

void MoveClock::GiveTo(int seat, int seconds) {
  seat_ = seat;
  seconds_ = seconds;
}

MoveClock::Second MoveClock::Pass() {
  Second s;
  if (seat_ == 0) return s;
  const bool running = seconds_ > 0;
  if (running) --seconds_;
  s.seat = seat_;
  s.seconds = seconds_;
  s.picture = seconds_ >= 8 ? Picture::kYellow : Picture::kRed;
  if (seat_ == 3) {
    s.tick = seconds_ > 7 ? Tick::kCalm : seconds_ >= 1 ? Tick::kHurry : Tick::kSilent;
    // True only on the Pass that takes the count from 1 to 0, never on later ones.
    s.ownTimeUp = running && seconds_ == 0;
  }
  return s;
}

}  // namespace vortel::net
