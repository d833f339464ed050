/*
 * Drawing helpers shared by the picture makers: new images, render hints, fonts, text turned into
 * fitted outline paths, gold and metal gradients, colour mixing, hash and value noise, outlined
 * text and raised panels. None of them keeps state between calls. FillStroke, OutlinedText and
 * RaisedPanel wrap their painter changes in save and restore, so the caller's pen and brush come
 * back unchanged. Smooth leaves its render hints set on the painter.
 */
#include "paint_kit.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace artgen {

QImage NewImage(int width, int height, QColor fill) {
  QImage img(width, height, QImage::Format_ARGB32_Premultiplied);
  img.fill(fill);
  return img;
}

void Smooth(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.setRenderHint(QPainter::TextAntialiasing);
}

QFont Font(const QString& family, double pixel_size, bool bold, bool italic, int stretch) {
  QFont f(family);
  // The pixel size is rounded and kept at 1 or more, so 0.4 becomes 1. Hinting is turned off so
  // glyph shapes are not snapped to the pixel grid.
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixel_size))));
  f.setBold(bold);
  f.setItalic(italic);
  if (stretch != 100) f.setStretch(stretch);
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

// Lays the text out at 200 px, measures its ink bounds and maps them onto box. Without stretch,
// both axes take the smaller scale: ink 100×50 in a 50×50 box scales by 0.5, and the 50×25 result
// is centred 12.5 px down. Alignment flags override the centring on their own axis. If the ink is
// empty, the path is returned untransformed.
QPainterPath TextPath(const QString& text, const QFont& font, const QRectF& box, Qt::Alignment align,
                      bool stretch) {
  QFont big = font;
  big.setPixelSize(200);
  QPainterPath path;
  path.addText(0, 0, big, text);
  const QRectF ink = path.boundingRect();
  if (ink.isEmpty()) return path;
  double sx = box.width() / ink.width(), sy = box.height() / ink.height();
  if (!stretch) sx = sy = std::min(sx, sy);
  const double w = ink.width() * sx, h = ink.height() * sy;
  double x = box.left() + (box.width() - w) / 2, y = box.top() + (box.height() - h) / 2;
  if (align & Qt::AlignLeft) x = box.left();
  if (align & Qt::AlignRight) x = box.right() - w;
  if (align & Qt::AlignTop) y = box.top();
  if (align & Qt::AlignBottom) y = box.bottom() - h;
  QTransform t;
  t.translate(x, y);
  t.scale(sx, sy);
  t.translate(-ink.left(), -ink.top());
  return t.map(path);
}

QPainterPath TextAt(const QString& text, const QFont& font, double cx, double baseline) {
  QPainterPath path;
  // Centres the text on cx using its advance width; baseline is the y that addText uses.
  const double w = QFontMetricsF(font).horizontalAdvance(text);
  path.addText(cx - w / 2, baseline, font, text);
  return path;
}

void FillStroke(QPainter& p, const QPainterPath& path, const QBrush& fill, QColor line, double width) {
  p.save();
  p.setBrush(fill);
  // A width of 0 or less gives a fill with no outline.
  if (width > 0) p.setPen(QPen(line, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  else p.setPen(Qt::NoPen);
  p.drawPath(path);
  p.restore();
}

QLinearGradient Gold(const QRectF& r, bool dark) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  if (dark) {
    g.setColorAt(0, QColor(0xB8, 0x86, 0x2B));
    g.setColorAt(0.45, QColor(0xE8, 0xC0, 0x5A));
    g.setColorAt(1, QColor(0x7A, 0x52, 0x12));
  } else {
    g.setColorAt(0, QColor(0xFF, 0xF1, 0xB0));
    g.setColorAt(0.35, QColor(0xF2, 0xC9, 0x4C));
    g.setColorAt(0.7, QColor(0xC8, 0x92, 0x1E));
    g.setColorAt(1, QColor(0xF0, 0xC8, 0x5A));
  }
  return g;
}

QLinearGradient Metal(const QRectF& r, QColor base) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, Shade(base, 1.45));
  g.setColorAt(0.4, base);
  g.setColorAt(0.75, Shade(base, 0.7));
  g.setColorAt(1, Shade(base, 1.1));
  return g;
}

QColor Mix(QColor a, QColor b, double t) {
  return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                          a.blueF() + (b.blueF() - a.blueF()) * t, a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

QColor Shade(QColor c, double factor) {
  // Below 1, the colour moves toward black by 1 − factor; above 1, it moves toward white by factor
  // − 1, capped at full white. Alpha is kept. Shade(c, 0.45) is 55 % of the way to black and
  // Shade(c, 1.4) is 40 % of the way to white.
  if (factor < 1) return Mix(c, QColor(0, 0, 0, c.alpha()), 1 - factor);
  return Mix(c, QColor(255, 255, 255, c.alpha()), std::min(1.0, factor - 1));
}

double Noise(int x, int y, uint32_t seed) {
  // Hashes the cell and seed into a fixed value in [0, 1] taken from the low 24 bits, so the same
  // inputs always give the same value.
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (h & 0xFFFFFF) / double(0xFFFFFF);
}

double ValueNoise(double x, double y, double scale, uint32_t seed, int octaves) {
  double total = 0, amp = 1, norm = 0;
  // Each octave smooth-steps between the four corner values of its grid cell, then halves both the
  // amplitude and the cell size, and offsets the seed by 101 so the layers differ. Dividing by the
  // summed amplitudes keeps the result in [0, 1]. With three octaves the weights are 1, 0.5 and
  // 0.25, out of a total of 1.75.
  for (int o = 0; o < octaves; ++o) {
    const double fx = x / scale, fy = y / scale;
    const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
    double tx = fx - ix, ty = fy - iy;
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    const uint32_t s = seed + static_cast<uint32_t>(o) * 101u;
    const double a = Noise(ix, iy, s), b = Noise(ix + 1, iy, s), c = Noise(ix, iy + 1, s), d = Noise(ix + 1, iy + 1, s);
    total += amp * ((a * (1 - tx) + b * tx) * (1 - ty) + (c * (1 - tx) + d * tx) * ty);
    norm += amp;
    amp *= 0.5;
    scale /= 2;
  }
  return total / norm;
}

void OutlinedText(QPainter& p, const QPainterPath& text, const QBrush& fill, QColor outline, double outline_width,
                  double shadow) {
  p.save();
  if (shadow > 0) {
    p.setPen(QPen(QColor(0, 0, 0, 90), outline_width * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawPath(text.translated(shadow, shadow));
  }
  // The stroke is twice outline_width because a stroke straddles the path. The fill drawn over it
  // covers the inner half, leaving outline_width visible outside the glyph.
  p.setPen(QPen(outline, outline_width * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(outline);
  p.drawPath(text);
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawPath(text);
  p.restore();
}

void RaisedPanel(QPainter& p, const QRectF& r, double radius, QColor base, QColor rim) {
  p.save();
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, Shade(base, 1.25));
  g.setColorAt(0.5, base);
  g.setColorAt(1, Shade(base, 0.75));
  // Rim and highlight widths scale with the panel's height, with a minimum of 1 px. The highlight
  // is inset by height/30, at least 1.5, so a 90 px panel gets a 3 px inset.
  p.setPen(QPen(rim, std::max(1.0, r.height() / 40)));
  p.setBrush(g);
  p.drawRoundedRect(r, radius, radius);
  p.setPen(QPen(QColor(255, 255, 255, 110), std::max(1.0, r.height() / 60)));
  p.setBrush(Qt::NoBrush);
  const double in = std::max(1.5, r.height() / 30);
  p.drawRoundedRect(r.adjusted(in, in, -in, -in), radius * 0.8, radius * 0.8);
  p.restore();
}

}  // namespace artgen
