#pragma once
// Where the elements of the main menu lie for a window size: stretched
// positions for the lists and buttons, placed ones for the pictures, and
// the row height R = Scale(30) of the lists.

#include <QRect>
#include <array>

#include "layout_scale.h"

namespace vortel::app {

inline constexpr int kMemberRows = 5;
inline constexpr int kBestRows = 3;

struct MenuLayout {
  int rowHeight = 30;
  QRect title, caption, clubSign, header;
  std::array<QRect, kBestRows> best;     // the three best players, over the title
  std::array<QRect, kMemberRows> member; // Button1..Button5
  QRect newPlayer, topTen, history, options, mode, exit;

  static MenuLayout Compute(const table::LayoutScale& s);
};

}  // namespace vortel::app
