#pragma once
// The pixel path of a flying card and the pacing of its steps by the
// flight speed; plain arithmetic, kept apart from the drawing.

#include <QPoint>

namespace vortel::table {

// One step from `at` toward `target` on the straight line from `start`: one
// pixel along the longer axis, the other coordinate rounded onto the line.
QPoint FlightStep(QPoint start, QPoint target, QPoint at);
// Steps a flight takes: max(|dx|, |dy|).
int FlightSteps(QPoint start, QPoint target);

// How long to sleep after a drawn step. Speeds 3 and 4 sleep on every
// second or third step, counted across flights by one counter that lives as
// long as the program.
class FlightPacer {
 public:
  int SleepAfterStep(int speed);
  int counter = 0;  // 0..2
};

// The pacer of the program run.
FlightPacer& SharedPacer();

}  // namespace vortel::table
