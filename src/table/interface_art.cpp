/*
 * Draws every interface picture with QPainter into a fresh image of the requested size, so any
 * scale can be produced on demand. Several painters derive a factor k from the size against a
 * design size and express all coordinates in those design units: 155 wide for the board, 20 high
 * for a plate, 25 high for the banner, 60 wide for the empty stock, 130 wide for the chat frame.
 * The felt instead writes opaque pixels one by one, with a lamp falloff and hash-based grain that
 * is the same for the same pixel on every call.
 */
#include "interface_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <cstdint>

#include "suit_shapes.h"

namespace vortel::table {

namespace {

const QColor kGold(0xC9, 0xA2, 0x27);
const QColor kWalnut(0x5A, 0x37, 0x18);

// The transparent fill lets everything a painter leaves unpainted, such as rounded corners, show
// what lies behind.
QImage Blank(QSize size) {
  QImage img(size, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  return img;
}

// Cheap integer hash: the same noise for the same pixel every time.
uint32_t Hash(uint32_t x, uint32_t y) {
  // Unsigned arithmetic wraps modulo 2^32. The xor-shifts fold the high bits into the low bits
  // that callers take with %.
  uint32_t h = x * 374761393u + y * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}

}  // namespace

QImage PaintBoard(QSize size) {
  QImage img = Blank(size);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // Example: a board 310 wide gives k = 2, so the 5-unit wood rim becomes 10 pixels.
  const double k = size.width() / 155.0;
  // Insetting by half the pen width keeps the whole k-wide outline inside the image.
  const QRectF outer(0.5 * k, 0.5 * k, size.width() - k, size.height() - k);
  QLinearGradient wood(outer.topLeft(), outer.bottomLeft());
  wood.setColorAt(0, kWalnut.lighter(130));
  wood.setColorAt(1, kWalnut);
  p.setPen(QPen(QColor(0x2E, 0x1B, 0x0B), k));
  p.setBrush(wood);
  p.drawRoundedRect(outer, 9 * k, 9 * k);

  const QRectF inner = outer.adjusted(5 * k, 5 * k, -5 * k, -5 * k);
  QLinearGradient paper(inner.topLeft(), inner.bottomLeft());
  paper.setColorAt(0, QColor(0xFF, 0xF7, 0xDE));
  paper.setColorAt(1, QColor(0xEE, 0xDC, 0xAE));
  p.setPen(QPen(kGold, 1.2 * k));
  p.setBrush(paper);
  p.drawRoundedRect(inner, 6 * k, 6 * k);

  // The four fields as soft insets.
  const QRectF fields[4] = {{15, 15, 125, 31}, {15, 50, 35, 31}, {55, 50, 45, 31}, {105, 50, 35, 31}};
  p.setPen(QPen(QColor(0xD2, 0xBC, 0x83), 0.8 * k));
  p.setBrush(QColor(0xFF, 0xFC, 0xF0));
  // The field rectangles are in design units: each is scaled by k, then pulled in half a pixel on
  // every side.
  for (const QRectF& f : fields)
    p.drawRoundedRect(QRectF(f.x() * k, f.y() * k, f.width() * k, f.height() * k).adjusted(0.5, 0.5, -0.5, -0.5), 4 * k, 4 * k);
  return img;
}

QImage PaintPlate(QSize size, QColor base) {
  QImage img = Blank(size);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // With k = h/20, a corner radius of h/2 - k turns the plate's ends into half circles.
  const double h = size.height(), k = h / 20.0;
  const QRectF r(0.5 * k, 0.5 * k, size.width() - k, h - k);
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, base.lighter(135));
  g.setColorAt(0.5, base);
  g.setColorAt(1, base.darker(140));
  p.setPen(QPen(base.darker(230), k));
  p.setBrush(g);
  p.drawRoundedRect(r, h / 2 - k, h / 2 - k);
  p.setPen(QPen(QColor(255, 255, 255, 90), k));
  // The highlight runs only between the two rounded ends, 2.5 design units below the top.
  p.drawLine(QPointF(h / 2, 2.5 * k), QPointF(size.width() - h / 2, 2.5 * k));
  return img;
}

QImage PaintDeckBanner(QSize size) {
  QImage img = Blank(size);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const double k = size.height() / 25.0;
  const QRectF r(0.5 * k, 0.5 * k, size.width() - k, size.height() - k);
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, QColor(0xFF, 0xF9, 0xE6));
  g.setColorAt(1, QColor(0xF0, 0xDD, 0xA8));
  p.setPen(QPen(kGold.darker(130), 1.2 * k));
  p.setBrush(g);
  p.drawRoundedRect(r, 6 * k, 6 * k);
  return img;
}

QImage PaintDeckEmpty(QSize size) {
  QImage img = Blank(size);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const double k = size.width() / 60.0;
  const QRectF r(k, k, size.width() - 2 * k, size.height() - 2 * k);
  QRadialGradient g(r.center(), r.width() * 0.7);
  g.setColorAt(0, QColor(0xFF, 0xFB, 0xEC));
  g.setColorAt(1, QColor(0xE9, 0xD5, 0x9C));
  p.setPen(QPen(kWalnut, 2 * k));
  p.setBrush(g);
  p.drawRoundedRect(r, 8 * k, 8 * k);
  p.setPen(QPen(kGold, k));
  p.setBrush(Qt::NoBrush);
  // A second, gold outline 4 units inside the walnut one.
  p.drawRoundedRect(r.adjusted(4 * k, 4 * k, -4 * k, -4 * k), 5 * k, 5 * k);
  return img;
}

QImage PaintPointer(QSize size, bool up) {
  QImage img = Blank(size);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const double w = size.width(), h = size.height();
  // The pointer is drawn one row above its field; the empty rows at both
  // ends keep it inside what erasing the field covers.
  QPainterPath arrow;
  arrow.moveTo(w * 0.5, h * 0.1);
  arrow.lineTo(w * 0.95, h * 0.48);
  arrow.lineTo(w * 0.66, h * 0.48);
  arrow.lineTo(w * 0.66, h * 0.9);
  arrow.lineTo(w * 0.34, h * 0.9);
  arrow.lineTo(w * 0.34, h * 0.48);
  arrow.lineTo(w * 0.05, h * 0.48);
  arrow.closeSubpath();
  // Translating by (w, h) and then turning 180 degrees maps (x, y) to (w - x, h - y). The arrow
  // therefore flips in place: its tip moves from 0.1 h to 0.9 h.
  if (!up) {
    p.translate(w, h);
    p.rotate(180);
  }
  QLinearGradient g(0, 0, w, 0);
  g.setColorAt(0, QColor(0xFF, 0xE0, 0x70));
  g.setColorAt(1, QColor(0xD0, 0x8A, 0x10));
  // The outline is w/20 wide but never thinner than one pixel.
  p.setPen(QPen(QColor(0x7A, 0x3E, 0x00), std::max(1.0, w / 20)));
  p.setBrush(g);
  p.drawPath(arrow);
  return img;
}

QImage PaintSuitSymbol(int suitIndex, QSize size) {
  QImage img = Blank(size);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // A 6% margin on every side keeps the suit's antialiased edge inside the image.
  const double m = size.width() * 0.06;
  p.setPen(Qt::NoPen);
  p.setBrush(SuitColour(suitIndex));
  p.drawPath(SuitPath(suitIndex, QRectF(m, m, size.width() - 2 * m, size.height() - 2 * m)));
  return img;
}

QImage PaintChatFrame(QSize size) {
  QImage img = Blank(size);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const double k = size.width() / 130.0;
  const QRectF r(k, k, size.width() - 2 * k, size.height() - 2 * k);
  p.setPen(QPen(kWalnut, 2 * k));
  p.setBrush(QColor(0xFF, 0xF8, 0xE4));
  p.drawRoundedRect(r, 7 * k, 7 * k);
  p.setPen(QPen(kGold, k));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(r.adjusted(3 * k, 3 * k, -3 * k, -3 * k), 5 * k, 5 * k);
  return img;
}

QImage PaintTouchStrip(int frames) {
  // Frame i covers x from 100 i to 100 i + 99, centred at 100 i + 50.
  QImage img = Blank(QSize(100 * frames, 100));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  for (int i = 0; i < frames; ++i) {
    // t starts at 1/frames, not 0, and ends at 1, so the last frame has alpha 0. Example with 4
    // frames: t is 0.25, 0.5, 0.75, 1 and alpha is 172, 115, 57, 0.
    const double t = (i + 1.0) / frames;  // 0..1 through the effect
    const QPointF c(100 * i + 50, 50);
    const int alpha = static_cast<int>(230 * (1 - t));
    // An expanding gold ring with a white glint, and eight sparks flying out.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xFF, 0xD7, 0x40, alpha), 4 * (1 - t) + 1));
    p.drawEllipse(c, 8 + 36 * t, 8 + 36 * t);
    p.setPen(QPen(QColor(255, 255, 255, alpha), 1.5));
    p.drawEllipse(c, 4 + 30 * t, 4 + 30 * t);
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 8; ++k) {
      // Eight sparks 45 degrees apart; the whole ring of sparks turns 0.8 radians over the effect
      // while moving outward from 10 to 48 pixels.
      const double a = k * M_PI / 4 + t * 0.8;
      const double d = 10 + 38 * t;
      p.setBrush(QColor(k % 2 ? 0xFF : 0xFF, k % 2 ? 0xF0 : 0x90, k % 2 ? 0xA0 : 0x20, alpha));
      p.drawEllipse(QPointF(c.x() + d * std::cos(a), c.y() + d * std::sin(a)), 3.5 * (1 - t) + 1, 3.5 * (1 - t) + 1);
    }
  }
  return img;
}

QImage PaintFelt(QSize size) {
  // Opaque RGB32 without a transparent fill, because the loop below writes every pixel.
  QImage img(size, QImage::Format_RGB32);
  const double cx = size.width() / 2.0, cy = size.height() / 2.0;
  // Dividing by the centre-to-corner distance makes d reach exactly 1 in the corners, where the
  // light drops to 0.62.
  const double rmax = std::sqrt(cx * cx + cy * cy);
  for (int y = 0; y < size.height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < size.width(); ++x) {
      const double d = std::hypot(x - cx, y - cy) / rmax;  // 0 centre .. 1 corner
      const double light = 1.0 - 0.38 * d * d;              // a lamp over the middle of the table
      const int grain = static_cast<int>(Hash(x, y) % 13) - 6;
      // Grain spans -6..6 for every pixel. Fibre spans -2..2 and takes x/3, so three neighbouring
      // pixels in a row share one value, which gives short horizontal streaks.
      const int fibre = static_cast<int>(Hash(x / 3, y) % 5) - 2;
      // Red and blue get only half the grain while green gets grain and fibre. Clamping keeps each
      // channel within a byte.
      const int r = std::clamp(static_cast<int>(22 * light) + grain / 2, 0, 255);
      const int g = std::clamp(static_cast<int>(112 * light) + grain + fibre, 0, 255);
      const int b = std::clamp(static_cast<int>(52 * light) + grain / 2, 0, 255);
      line[x] = qRgb(r, g, b);
    }
  }
  return img;
}

}  // namespace vortel::table
