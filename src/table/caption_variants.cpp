#include "caption_variants.h"

#include <algorithm>
#include <cstdlib>

#include "round_half_even.h"

namespace vortel::table {

QRgb CaptionVariantPixel(QRgb pixel, int variant) {
  int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
  switch (variant) {
    case 2:
      // Gold: only the reddish pixels change, the rest of the picture stays.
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
    default: break;
  }
  return qRgba(r, g, b, qAlpha(pixel));
}

QImage CaptionVariant(const QImage& red, int variant) {
  if (red.isNull() || variant < 2 || variant > kCaptionVariants) return red;
  // Straight (not premultiplied) pixels, so the rules see the real colours.
  QImage out = red.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < out.height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) line[x] = CaptionVariantPixel(line[x], variant);
  }
  return out;
}

int NextCaptionVariant(int variant) { return variant >= 1 && variant < kCaptionVariants ? variant + 1 : 1; }

}  // namespace vortel::table
