#pragma once
// The seven colour variants of the menu caption and club sign, computed
// from the red picture pixel by pixel.

#include <QImage>

namespace vortel::app {

inline constexpr int kCaptionColours = 7;

// Variant 1..7 of one pixel's red, green and blue (alpha is kept).
QRgb RecolourPixel(QRgb pixel, int variant);
QImage RecolourCaption(const QImage& red, int variant);
// After 7 comes 1.
inline int NextCaptionColour(int variant) { return variant >= kCaptionColours || variant < 1 ? 1 : variant + 1; }

}  // namespace vortel::app
