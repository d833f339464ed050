/*
 * Places a hand's cards centred with a 3-pixel gap after each card, or overlapped from the area's
 * left edge when they do not fit. HitTestHand reads that same vector of x positions back.
 */
#include "hand_row.h"

#include <cmath>

#include "round_half_even.h"

namespace vortel::table {

std::vector<int> HandRow(int n, int areaWidth, int w) {
  std::vector<int> xs;
  if (n <= 0) return xs;
  const int h = w + 3;  // a card and its gap
  const double a = areaWidth, per = a / n;
  xs.reserve(n);
  if (h > per && n > 1) {
    // Overlap: the row fills the area from its left edge.
    const int t = static_cast<int>(std::trunc(per - (h - per) / (n - 1)));
    // Example: 5 cards 60 wide in a 200-pixel area give h 63 and per 40, so t = trunc(40 - 23/4) =
    // 34. The cards start at 0, 34, ..., 136, and the last one ends at 196.
    for (int i = 0; i < n; ++i) xs.push_back(i * t);
  } else {
    const int mid = RoundHalfEven(a / 2);
    for (int i = 0; i < n; ++i) xs.push_back(RoundHalfEven(mid - n * h / 2.0 + i * h));
  }
  return xs;
}

int HitTestHand(const std::vector<int>& row, int w, int x) {
  const int n = static_cast<int>(row.size());
  // Each card but the last is hit only up to one pixel before the next card's x, so the strip it
  // leaves visible decides the hit. The last card is hit over its full width.
  for (int i = 0; i + 1 < n; ++i)
    if (row[i] <= x && x <= row[i + 1] - 1) return i + 1;
  if (n > 0 && row[n - 1] <= x && x <= row[n - 1] + w - 1) return n;
  return 0;
}

}  // namespace vortel::table
