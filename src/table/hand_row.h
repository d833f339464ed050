#pragma once
// The x positions of the cards of a hand inside its area, and which card a
// pointer position hits.

#include <vector>

namespace vortel::table {

// x of card 1..n (returned 0-based: element i is card i + 1) for n cards of
// width w in an area `areaWidth` pixels wide.
std::vector<int> HandRow(int n, int areaWidth, int w);

// Card 1..n under pixel x of the area, or 0. The visible strip of an
// overlapped card is exactly the part its right neighbour leaves free.
int HitTestHand(const std::vector<int>& row, int w, int x);

}  // namespace vortel::table
