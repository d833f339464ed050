#pragma once
// The move clock of an online table: 26 seconds for the seat to move,
// counted down once a second, beside that seat; the player's own clock
// ticks aloud.

namespace vortel::net {

class MoveClock {
 public:
  enum class Picture { kNone, kYellow, kRed };  // "GTimerY" with red digits, "GTimerR" with yellow ones
  enum class Tick { kSilent, kCalm, kHurry };   // "STimerA", "STimerB"

  struct Second {
    int seat = 0;  // local seat whose clock shows; 0 none
    int seconds = 0;
    Picture picture = Picture::kNone;
    Tick tick = Tick::kSilent;
    bool ownTimeUp = false;  // the player's own clock has just reached 0
  };

  // `seat` (local) gets the full time.
  void GiveTo(int seat, int seconds = 26);
  void Stop() { seat_ = 0; }
  int Seat() const { return seat_; }
  int Seconds() const { return seconds_; }

  // One second of the move timer.
  Second Pass();

 private:
  int seat_ = 0;
  int seconds_ = 0;
};

}  // namespace vortel::net
