/*
 * Recolours the red skins of the owner-drawn button: Recolour runs RecolourPixel on each pixel,
 * which rearranges the channels in Channels and may then lighten toward white. Gradients go
 * through the same rules in their classic form. Two tables give the focus marker's colours, and
 * Resample stretches an RGB or RGBA image bilinearly.
 */
#include "button_colours.h"

#include <cmath>

#include "round_half_even.h"

namespace vortel::table {

namespace {

// Moves a channel `light` percent of the way to 255. For example, v = 100 and light = 50 give
// 177.5, which rounds half-even to 178.
int Lighten(int v, int light) { return RoundHalfEven(v + (255 - v) * light / 100.0); }

// Tests whether the colour lies within a Euclidean distance of 180 from pure red (255, 0, 0).
bool NearRed(int r, int g, int b) { return std::sqrt(double(r - 255) * (r - 255) + g * g + b * b) < 180; }

// The channel rules of the classic look (and of the new look apart from DCards).
void Channels(TColorSB c, int& r, int& g, int& b, bool newLook) {
  // Each rule reads the originals, so a swap does not see a channel it has already overwritten.
  // For example, DBlue turns (200, 30, 30) into (30, 200, 200).
  const int R = r, G = g, B = b;
  switch (c) {
    case TColorSB::DRed: break;
    case TColorSB::DGreen: r = G; g = R; b = B; break;
    case TColorSB::DBlue: r = B; g = R; b = R; break;
    case TColorSB::DNavy: r = B; g = G; b = R; break;
    case TColorSB::DYellow: r = R; g = R; b = B; break;
    case TColorSB::DViolet: r = R; g = G; b = R; break;
    // Applies only where red dominates. For example, (200, 20, 20) gives b = 14 and g = 14 +
    // round(0.4 * 186) = 88, so the result is (200, 88, 14).
    case TColorSB::DOrang:
      if (R > G && R > B) {
        const int b2 = RoundHalfEven(0.7 * B);
        g = b2 + RoundHalfEven(0.4 * (R - b2));
        b = b2;
      }
      break;
    // Classic looks turn (200, g, b) into (140, 0, 200). The new look changes only near-red pixels
    // and leaves the others as they are.
    case TColorSB::DCards:
      if (!newLook) {
        r = RoundHalfEven(0.7 * R);
        g = 0;
        b = R;
      } else if (NearRed(R, G, B)) {
        r = RoundHalfEven(0.6 * R);
        g = RoundHalfEven(0.7 * G);
        b = R;
      }
      break;
  }
}

}  // namespace

QRgb RecolourPixel(QRgb pixel, TColorSB colour, int light, bool newLook) {
  int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
  // Nearness to red is judged on the original colour, before Channels changes it.
  const bool nearRed = NearRed(r, g, b);
  Channels(colour, r, g, b, newLook);
  // In the new look only originally near-red pixels are lightened; a light of 0 leaves every pixel
  // as Channels made it.
  if (light != 0 && (!newLook || nearRed)) {
    r = Lighten(r, light);
    g = Lighten(g, light);
    b = Lighten(b, light);
  }
  return qRgba(r, g, b, qAlpha(pixel));
}

// Always uses the classic channel rules, and the result is opaque because the alpha is dropped.
QRgb RecolourGradient(QRgb colour, TColorSB c, int light) {
  int r = qRed(colour), g = qGreen(colour), b = qBlue(colour);
  Channels(c, r, g, b, false);
  if (light != 0) {
    r = Lighten(r, light);
    g = Lighten(g, light);
    b = Lighten(b, light);
  }
  return qRgb(r, g, b);
}

QImage Recolour(const QImage& skin, TColorSB colour, int light, bool newLook) {
  // In this case the input comes back in its own format; every other case converts to ARGB32.
  if (colour == TColorSB::DRed && light == 0) return skin;
  QImage img = skin.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < img.height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x) line[x] = RecolourPixel(line[x], colour, light, newLook);
  }
  return img;
}

QColor OutlineColour(TColorSB c) {
  // Indexed by the enum's value, with one entry for each of the 8 colours.
  static const QRgb table[8] = {0xFFC8C8, 0xC8C8FF, 0xC8FFC8, 0xC8FFC8, 0xFFC8C8, 0xFFFFC8, 0xFF8040, 0xC8AF32};
  return QColor::fromRgb(table[static_cast<int>(c)]);
}

QColor DotColour(TColorSB c) {
  static const QRgb table[8] = {0xFFFF00, 0x0000FF, 0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF, 0xFFFFFF, 0xDCB4FF};
  return QColor::fromRgb(table[static_cast<int>(c)]);
}

QImage Resample(const QImage& image, int w, int h) {
  // With fewer than 2 pixels on either side there is nothing to interpolate between.
  if (image.width() < 2 || image.height() < 2 || w < 2 || h < 2) return image;
  const QImage::Format f = image.format();
  const bool alpha = image.hasAlphaChannel();
  const bool rgb = f == QImage::Format_RGB32 || f == QImage::Format_RGB888 || f == QImage::Format_ARGB32 ||
                   f == QImage::Format_ARGB32_Premultiplied || f == QImage::Format_RGBA8888 ||
                   f == QImage::Format_RGBA8888_Premultiplied || f == QImage::Format_RGBX8888;
  // Indexed, greyscale and other formats are refused rather than converted.
  if (!rgb) throw ResampleError();
  const QImage src = image.convertToFormat(QImage::Format_ARGB32);
  QImage out(w, h, QImage::Format_ARGB32);
  out.fill(Qt::transparent);
  // Output x maps to source x * (width - 1) / w. For example, a 3-pixel-wide source stretched to 4
  // reads positions 0, 0.5, 1 and 1.5.
  const double sx = double(w) / (src.width() - 1), sy = double(h) / (src.height() - 1);
  for (int y = 0; y < h; ++y) {
    const double fy = y / sy;
    const int iy = static_cast<int>(std::trunc(fy));
    const double wy1 = fy - iy, wy0 = 1 - wy1;
    const QRgb* row0 = reinterpret_cast<const QRgb*>(src.constScanLine(iy));
    // The lower row is clamped to the last row; the same is done for the right column below.
    const QRgb* row1 = reinterpret_cast<const QRgb*>(src.constScanLine(std::min(iy + 1, src.height() - 1)));
    QRgb* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < w; ++x) {
      const double fx = x / sx;
      const int ix = static_cast<int>(std::trunc(fx));
      const int ix1 = std::min(ix + 1, src.width() - 1);
      const double wx1 = fx - ix, wx0 = 1 - wx1;
      // Weights the four neighbouring pixels by their distance from (fx, fy) and rounds the result
      // half-even.
      auto mix = [&](auto channel) {
        return RoundHalfEven(wy0 * (wx0 * channel(row0[ix]) + wx1 * channel(row0[ix1])) +
                             wy1 * (wx0 * channel(row1[ix]) + wx1 * channel(row1[ix1])));
      };
      // An image without an alpha channel comes out fully opaque.
      const int a = alpha ? mix([](QRgb p) { return qAlpha(p); }) : 255;
      dst[x] = qRgba(mix([](QRgb p) { return qRed(p); }), mix([](QRgb p) { return qGreen(p); }),
                     mix([](QRgb p) { return qBlue(p); }), a);
    }
  }
  return out;
}

}  // namespace vortel::table
