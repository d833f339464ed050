#pragma once
// Every position and size of the table is rounded to the nearest integer
// with halves going to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.

#include <cmath>

namespace vortel::table {

inline int RoundHalfEven(double v) {
  const double r = std::round(v);  // halves away from zero
  if (std::fabs(v - std::trunc(v)) == 0.5 && std::fmod(r, 2.0) != 0.0) return static_cast<int>(r - std::copysign(1.0, v));
  return static_cast<int>(r);
}

}  // namespace vortel::table
