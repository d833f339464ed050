#pragma once
// The seven colour variants of the menu caption and club sign. Both
// pictures are drawn in red; every other variant is computed from them
// pixel by pixel.

#include <QImage>

namespace vortel::table {

inline constexpr int kCaptionVariants = 7;

// Variant 1..7 of one pixel; alpha is kept. A variant outside 1..7 is 1.
QRgb CaptionVariantPixel(QRgb pixel, int variant);
QImage CaptionVariant(const QImage& red, int variant);
// A click on the caption moves on; after 7 comes 1.
int NextCaptionVariant(int variant);

}  // namespace vortel::table
