/*
 * Maps a display mode to a window size and to the three factors that scale the 760 x 500 design
 * space. Fixed modes 1, 3, 4 and 5 come from a table with one uniform factor. Mode 2 stretches to
 * the desktop client area, so sx and sy differ and s is the smaller of them. CardMetrics derives
 * the card size from s.
 */
#include "layout_scale.h"

#include <algorithm>

#include "round_half_even.h"

namespace vortel::table {

namespace {

struct FixedMode {
  int mode, width, height;
  double factor;
};
constexpr FixedMode kFixedModes[] = {
    {1, 760, 500, 1.0},
    {3, 990, 650, 1.3},
    {4, 1290, 850, 1.7},
    {5, 1520, 1000, 2.0},
};

}  // namespace

QSize ClientSizeOfMode(int mode) {
  for (const auto& m : kFixedModes)
    if (m.mode == mode) return {m.width, m.height};
  return {kDesignWidth, kDesignHeight};
}

LayoutScale LayoutScale::ForMode(int mode, QSize fullScreen) {
  LayoutScale l;
  // A mode-2 request without a positive desktop size finds no table row below, so it stays the
  // default mode-1 window.
  if (mode == kFullScreenMode && fullScreen.width() > 0 && fullScreen.height() > 0) {
    l.mode = mode;
    l.width = fullScreen.width();
    l.height = fullScreen.height();
    l.sx = static_cast<double>(l.width) / kDesignWidth;
    l.sy = static_cast<double>(l.height) / kDesignHeight;
    // Example: a 1920 x 1080 area gives sx = 1920/760 ≈ 2.53 and sy = 1080/500 = 2.16, so s =
    // 2.16.
    l.s = std::min(l.sx, l.sy);
    return l;
  }
  for (const auto& m : kFixedModes)
    if (m.mode == mode) {
      l.mode = mode;
      l.width = m.width;
      l.height = m.height;
      l.sx = l.sy = l.s = m.factor;
    }
  return l;  // an unknown mode is the small window
}

int LayoutScale::Scale(double v) const { return RoundHalfEven(v * s); }
// Example with sx = 1.5, s = 1.2, x = 100, w = 50: RoundHalfEven(7.5) = 8 plus RoundHalfEven(150)
// = 150 gives 158.
int LayoutScale::PlaceX(double x, double w) const { return RoundHalfEven((sx - s) * w / 2) + RoundHalfEven(sx * x); }
int LayoutScale::PlaceY(double y, double h) const { return RoundHalfEven((sy - s) * h / 2) + RoundHalfEven(sy * y); }
int LayoutScale::StretchX(double x) const { return RoundHalfEven(sx * x); }
int LayoutScale::StretchY(double y) const { return RoundHalfEven(sy * y); }

CardMetrics CardMetrics::For(const LayoutScale& scale, bool wideDesign) {
  CardMetrics m;
  if (scale.s >= 1.3) {
    m.W = scale.Scale(wideDesign ? 71 : 61);
    m.H = scale.Scale(96);
    m.sizeClass = CardSizeClass::kScaled;
  }
  // This check runs after the 1.3 one and overrides it, so from s 2.0 the cards have fixed pixel
  // sizes that are not scaled.
  if (scale.s >= 2.0) {
    m.W = wideDesign ? 146 : 126;
    m.H = 198;
    m.sizeClass = CardSizeClass::kLarge;
  }
  m.narrowOffset = wideDesign || scale.mode == 1 ? 0 : 5;
  return m;
}

}  // namespace vortel::table
