/*
 * Computes every rectangle of the main menu from one LayoutScale. Lists and buttons are placed
 * with StretchX/StretchY. The caption and club sign are placed with PlaceX/PlaceY and sized with
 * Scale. Every list row is R = Scale(30) tall.
 */
#include "menu_layout.h"

namespace vortel::app {

MenuLayout MenuLayout::Compute(const table::LayoutScale& s) {
  MenuLayout m;
  const int R = s.Scale(30);
  m.rowHeight = R;
  // A stretched element: position and width follow the stretch, height is R.
  auto stretched = [&](int x, int top, int w) { return QRect(s.StretchX(x), top, s.StretchX(w), R); };
  m.title = QRect(s.StretchX(230), s.StretchY(90) - s.Scale(5), s.StretchX(300), 3 * R);
  m.caption = QRect(s.PlaceX(180, 400), s.PlaceY(12, 70), s.Scale(400), s.Scale(70));
  m.clubSign = QRect(s.PlaceX(205, 350), s.PlaceY(183, 40), s.Scale(350), s.Scale(40));
  // The best rows start at the plaque's top, StretchY(90), while the plaque starts Scale(5) higher
  // and is 3 * R tall, so the three rows fill it.
  for (int k = 0; k < kBestRows; ++k) m.best[static_cast<size_t>(k)] = stretched(230, s.StretchY(90) + k * R, 300);
  // The header lies one row plus Scale(10) above the first member row. Where StretchY(265) is 265
  // and Scale keeps 30 and 10, its top is 265 - 30 - 10 = 225.
  m.header = stretched(180, s.StretchY(265) - R - s.Scale(10), 400);
  for (int k = 0; k < kMemberRows; ++k) m.member[static_cast<size_t>(k)] = stretched(180, s.StretchY(265) + k * R, 400);
  // The 5 is the count of member rows, so this button sits Scale(10) below the last of them.
  m.newPlayer = stretched(280, s.StretchY(265) + 5 * R + s.Scale(10), 200);
  m.topTen = stretched(40, s.StretchY(225), 100);
  m.history = stretched(40, s.StretchY(255), 100);
  m.options = stretched(620, s.StretchY(225), 100);
  m.mode = stretched(620, s.StretchY(255), 100);
  m.exit = stretched(330, s.StretchY(465), 100);
  return m;
}

}  // namespace vortel::app
