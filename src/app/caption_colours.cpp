#include "caption_colours.h"

#include <algorithm>
#include <cstdlib>

#include "round_half_even.h"

namespace vortel::app {

using table::RoundHalfEven;

QRgb RecolourPixel(QRgb pixel, int variant) {
  int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
  switch (variant) {
    case 2:
      if (g < r && b < r) {
        b = RoundHalfEven(std::min(b, g) * 0.7);
        g = b + RoundHalfEven(std::abs(r - b) * 0.4);
      }
      break;
    case 3: g = r; break;
    case 4: std::swap(r, g); break;
    case 5: {
      const int oldR = r;
      r = b;
      g = oldR;
      b = oldR;
      break;
    }
    case 6: std::swap(r, b); break;
    case 7: b = r; break;
    default: break;  // 1: unchanged
  }
  return qRgba(r, g, b, qAlpha(pixel));
}

QImage RecolourCaption(const QImage& red, int variant) {
  if (variant <= 1 || variant > kCaptionColours) return red;
  // Premultiplied pixels keep every colour byte at or below alpha; each rule
  // only moves values between channels, so that stays true.
  QImage img = red.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < img.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x) line[x] = RecolourPixel(line[x], variant);
  }
  return img;
}

}  // namespace vortel::app
