#pragma once
// Window sizes and the three scale factors that map the 760 x 500 design
// space onto the window, plus the card metrics that follow from them.

#include <QSize>

namespace vortel::table {

inline constexpr int kDesignWidth = 760;
inline constexpr int kDesignHeight = 500;
inline constexpr int kFullScreenMode = 2;

struct LayoutScale {
  int width = kDesignWidth;  // client area
  int height = kDesignHeight;
  double sx = 1.0, sy = 1.0, s = 1.0;
  int mode = 1;

  // Mode 1..5; `fullScreen` is the client area the desktop gives mode 2.
  static LayoutScale ForMode(int mode, QSize fullScreen);

  int Scale(double v) const;
  // Left edge of an element of design width w at design x: its centre
  // follows the horizontal stretch, its size the uniform factor.
  int PlaceX(double x, double w) const;
  int PlaceY(double y, double h) const;
  // Stretched position without centring (menu elements, table buttons).
  int StretchX(double x) const;
  int StretchY(double y) const;
};

// The client size of a fixed mode (not 2).
QSize ClientSizeOfMode(int mode);

enum class CardSizeClass { kScaled = 0, kNative = 1, kLarge = 2 };

struct CardMetrics {
  int W = 71;
  int H = 96;
  CardSizeClass sizeClass = CardSizeClass::kNative;
  int narrowOffset = 0;  // design units added to the x of table slots and the trump card

  static CardMetrics For(const LayoutScale& scale, bool wideDesign);
  bool Native() const { return sizeClass == CardSizeClass::kNative; }
};

}  // namespace vortel::table
