#pragma once
// The seven colour variants of the menu caption and club sign. The rules
// live with the menu screen (caption_variants.h); the first menu uses them
// under its own names.

#include <QImage>

#include "caption_variants.h"

namespace vortel::app {

inline constexpr int kCaptionColours = table::kCaptionVariants;

// Variant 1..7 of one pixel's red, green and blue (alpha is kept).
inline QRgb RecolourPixel(QRgb pixel, int variant) { return table::CaptionVariantPixel(pixel, variant); }
inline QImage RecolourCaption(const QImage& red, int variant) { return table::CaptionVariant(red, variant); }
// After 7 comes 1.
inline int NextCaptionColour(int variant) { return table::NextCaptionVariant(variant); }

}  // namespace vortel::app
