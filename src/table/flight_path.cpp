/*
 * Advances a flying card one pixel at a time along the straight line from its start to its target,
 * counts the steps of a flight, and decides how many milliseconds to sleep after each drawn step.
 * SharedPacer hands out a single program-wide pacer, so its counter carries over from one flight
 * to the next.
 */
#include "flight_path.h"

#include <cstdlib>

#include "round_half_even.h"

namespace vortel::table {

QPoint FlightStep(QPoint start, QPoint target, QPoint at) {
  const int x0 = start.x(), y0 = start.y();
  const double dx = target.x() - x0, dy = target.y() - y0;
  int x = at.x(), y = at.y();
  if (std::abs(dx) >= std::abs(dy)) {
    if (dx == 0) return at;  // start = target: nothing to fly
    x += target.x() >= x0 ? 1 : -1;
    // The shorter axis is recomputed from the start on every step, so rounding never accumulates.
    // Example: start (0,0), target (10,3), at (4,1): x becomes 5, and y is 3*5/10 = 1.5, which
    // rounds half to even to 2.
    y = RoundHalfEven(dy * (x - x0) / dx + y0);
  } else {
    y += target.y() >= y0 ? 1 : -1;
    x = RoundHalfEven(dx * (y - y0) / dy + x0);
  }
  return {x, y};
}

int FlightSteps(QPoint start, QPoint target) {
  return std::max(std::abs(target.x() - start.x()), std::abs(target.y() - start.y()));
}

int FlightPacer::SleepAfterStep(int speed) {
  switch (speed) {
    case 1: return 2;
    case 2: return 1;
    case 3:
      // Starting from 0, the counter goes 1 then 0, so one step in two sleeps 1 ms. Speed 4 cycles
      // 1, 2, 0 and sleeps on every third step. The counter is shared by both speeds.
      counter = counter >= 1 ? 0 : counter + 1;
      return counter == 0 ? 1 : 0;
    case 4:
      counter = counter >= 2 ? 0 : counter + 1;
      return counter == 0 ? 1 : 0;
    default: return 0;
  }
}

FlightPacer& SharedPacer() {
  static FlightPacer pacer;
  return pacer;
}

}  // namespace vortel::table
