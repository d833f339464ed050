// The main menu's digital clock and the online counter: a dark glass face
// and seven-segment digits in eight colours.
#include <QPainter>
#include <QPainterPath>

#include "interface_pictures.h"
#include "paint_kit.h"

namespace artgen {

namespace {

using K = PictureKind;

// Draws a 115 x 64 gold rounded frame, a dark glass panel inset 5 px on every side (105 x 54), and
// a faint white sheen across the top 18 px of the glass.
QImage ClockFace() {
  QImage img = NewImage(115, 64);
  QPainter p(&img);
  Smooth(p);
  p.setPen(QPen(QColor(0x6A, 0x46, 0x0C), 1));
  p.setBrush(Gold(QRectF(0, 0, 115, 64)));
  // The 0.5 offset and the 114 x 63 size put the 1 px outline on pixel centres, so the stroke
  // stays inside the 115 x 64 image.
  p.drawRoundedRect(QRectF(0.5, 0.5, 114, 63), 10, 10);
  QLinearGradient glass(QPointF(0, 5), QPointF(0, 59));
  glass.setColorAt(0, QColor(0x26, 0x20, 0x1C));
  glass.setColorAt(1, QColor(0x08, 0x06, 0x06));
  p.setBrush(glass);
  p.setPen(QPen(QColor(0x3A, 0x22, 0x04), 1));
  p.drawRoundedRect(QRectF(5, 5, 105, 54), 6, 6);
  p.setPen(Qt::NoPen);
  // Alpha 18 of 255 gives only a faint gloss over the glass.
  p.setBrush(QColor(255, 255, 255, 18));
  p.drawRoundedRect(QRectF(7, 7, 101, 18), 5, 5);
  return img;
}

// Segments a (top), b, c (right), d (bottom), e, f (left), g (middle).
constexpr bool kSegments[11][7] = {
    {1, 1, 1, 1, 1, 1, 0}, {0, 1, 1, 0, 0, 0, 0}, {1, 1, 0, 1, 1, 0, 1}, {1, 1, 1, 1, 0, 0, 1},
    {0, 1, 1, 0, 0, 1, 1}, {1, 0, 1, 1, 0, 1, 1}, {1, 0, 1, 1, 1, 1, 1}, {1, 1, 1, 0, 0, 0, 0},
    {1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 0, 1, 1}, {0, 0, 0, 0, 0, 0, 1},  // 10: the minus sign
};

// Indices 0 to 5 follow the table's segment order. Any other index gives the middle segment.
QPainterPath Segment(int index) {
  // A hexagonal bar in the 18 x 40 box.
  const double t = 3.4, l = 2.5, r = 15.5, top = 3, mid = 20, bottom = 37;
  auto horizontal = [&](double y) {
    QPainterPath s;
    s.moveTo(l + 1, y);
    s.lineTo(l + 1 + t / 2, y - t / 2);
    s.lineTo(r - 1 - t / 2, y - t / 2);
    s.lineTo(r - 1, y);
    s.lineTo(r - 1 - t / 2, y + t / 2);
    s.lineTo(l + 1 + t / 2, y + t / 2);
    s.closeSubpath();
    return s;
  };
  auto vertical = [&](double x, double y0, double y1) {
    QPainterPath s;
    s.moveTo(x, y0 + 1);
    s.lineTo(x + t / 2, y0 + 1 + t / 2);
    s.lineTo(x + t / 2, y1 - 1 - t / 2);
    s.lineTo(x, y1 - 1);
    s.lineTo(x - t / 2, y1 - 1 - t / 2);
    s.lineTo(x - t / 2, y0 + 1 + t / 2);
    s.closeSubpath();
    return s;
  };
  switch (index) {
    case 0: return horizontal(top);
    case 1: return vertical(r, top, mid);
    case 2: return vertical(r, mid, bottom);
    case 3: return horizontal(bottom);
    case 4: return vertical(l, mid, bottom);
    case 5: return vertical(l, top, mid);
    default: return horizontal(mid);
  }
}

// digit indexes kSegments and must be 0 to 10. The value 10 draws only the middle bar as a minus
// sign.
QImage Digit(int digit, QColor lit) {
  QImage img = NewImage(18, 40);
  QPainter p(&img);
  Smooth(p);
  p.setPen(Qt::NoPen);
  // Unlit segments are drawn first at alpha 28, so a faint full figure shows behind the lit ones.
  for (int s = 0; s < 7; ++s) {
    if (!kSegments[digit][s]) {
      p.setBrush(QColor(lit.red(), lit.green(), lit.blue(), 28));
      p.drawPath(Segment(s));
    }
  }
  // Each lit segment gets a translucent fill with a 2 px pen as a soft glow, then a solid
  // brightened fill painted over it. Reversing the order would cover the solid bar with the glow.
  for (int s = 0; s < 7; ++s) {
    if (!kSegments[digit][s]) continue;
    p.setBrush(QColor(lit.red(), lit.green(), lit.blue(), 70));
    p.setPen(QPen(QColor(lit.red(), lit.green(), lit.blue(), 60), 2));
    p.drawPath(Segment(s));
    p.setPen(Qt::NoPen);
    p.setBrush(Shade(lit, 1.15));
    p.drawPath(Segment(s));
  }
  return img;
}

// A 3 x 27 image holding two dots of radius 1.5, centred at y 6.5 and 20.5.
QImage Colon(QColor lit) {
  QImage img = NewImage(3, 27);
  QPainter p(&img);
  Smooth(p);
  p.setPen(Qt::NoPen);
  p.setBrush(lit);
  p.drawEllipse(QPointF(1.5, 6.5), 1.5, 1.5);
  p.drawEllipse(QPointF(1.5, 20.5), 1.5, 1.5);
  return img;
}

}  // namespace

void AddClockPictures(PictureSet& set) {
  set.Add("GClockBG", ClockFace(), K::PngAlpha);
  const QColor amber(0xFF, 0xB8, 0x30);
  for (int d = 0; d <= 9; ++d) set.Add("GBClock" + std::to_string(d), Digit(d, amber), K::PngAlpha);
  set.Add("GBClockP", Colon(amber), K::PngAlpha);
  // Red, azure, green, yellow, violet, lime, white: one set per minute mod 7.
  const QColor colours[7] = {QColor(0xFF, 0x4A, 0x3A), QColor(0x3A, 0xD0, 0xFF), QColor(0x4A, 0xE0, 0x60),
                             QColor(0xFF, 0xD8, 0x3A), QColor(0xC0, 0x70, 0xFF), QColor(0xB0, 0xFF, 0x40),
                             QColor(0xF0, 0xF0, 0xF0)};
  // Index i also picks colours[i], so only the first seven digit sets can be given colours.
  for (size_t i = 0; i < vortel::assets::kCounterDigitSets.size(); ++i) {
    const std::string base(vortel::assets::kCounterDigitSets[i]);
    // Value 10 is the minus sign, stored with the suffix M instead of a number.
    for (int d = 0; d <= 10; ++d)
      set.Add(base + (d == 10 ? std::string("M") : std::to_string(d)), Digit(d, colours[i]), K::PngAlpha);
  }
}

}  // namespace artgen
