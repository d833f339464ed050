// The round 48 x 48 icons beside the main menu, the account lamps, the
// radio indicator, the news and chat panel and the music player buttons.
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <functional>

#include "interface_pictures.h"
#include "paint_kit.h"
#include "shapes.h"

namespace artgen {

namespace {

using K = PictureKind;

// A glossy round badge in a gilt ring; `draw` paints the symbol in a
// 48-unit box.
QImage Badge(QColor face, const std::function<void(QPainter&)>& draw, int size = 48) {
  QImage img = NewImage(size, size);
  QPainter p(&img);
  Smooth(p);
  // The picture is size x size pixels, but drawing uses 48 units scaled to fit. The gilt ring has
  // radius 23 and the coloured face 19.5, leaving a 3.5-unit rim.
  p.scale(size / 48.0, size / 48.0);
  p.setPen(QPen(QColor(0x6A, 0x46, 0x0C), 0.8));
  p.setBrush(Gold(QRectF(0, 0, 48, 48)));
  p.drawEllipse(QPointF(24, 24), 23, 23);
  // Light from the upper left: the gradient centre sits left of and above the middle.
  QRadialGradient g(QPointF(19, 15), 30);
  g.setColorAt(0, Shade(face, 1.45));
  g.setColorAt(1, Shade(face, 0.7));
  p.setBrush(g);
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(24, 24), 19.5, 19.5);
  // The symbol is drawn with the pen off and the face gradient still set as brush, so a symbol
  // that fills shapes directly must set its own brush. The gloss comes afterwards, so it also lies
  // over the symbol.
  draw(p);
  // Gloss.
  QLinearGradient gloss(QPointF(0, 5), QPointF(0, 24));
  gloss.setColorAt(0, QColor(255, 255, 255, 110));
  gloss.setColorAt(1, QColor(255, 255, 255, 0));
  p.setBrush(gloss);
  // The gloss fades out by y = 24, across the top half of the face.
  p.drawEllipse(QRectF(10, 6, 28, 17));
  return img;
}

// A 22 x 15 box under a lid that overhangs by 2 units on each side. A 4-unit ribbon runs down the
// middle at x = 22 to 26, and two mirrored bow loops start at its top, (24, 17).
void Gift(QPainter& p, QColor box, QColor ribbon) {
  QPainterPath b;
  b.addRect(QRectF(13, 22, 22, 15));
  FillStroke(p, b, box, Shade(box, 0.5), 0.8);
  QPainterPath lid;
  lid.addRect(QRectF(11, 17, 26, 6));
  FillStroke(p, lid, Shade(box, 1.2), Shade(box, 0.5), 0.8);
  p.setPen(Qt::NoPen);
  p.setBrush(ribbon);
  p.drawRect(QRectF(22, 17, 4, 20));
  for (int side : {-1, 1}) {
    QPainterPath bow;
    bow.moveTo(24, 17);
    bow.cubicTo(24 + side * 4, 9, 24 + side * 10, 11, 24 + side * 6, 17);
    bow.closeSubpath();
    FillStroke(p, bow, ribbon, Shade(ribbon, 0.6), 0.6);
  }
}

// A dark 16 x 30 handset with a light screen inset by 2, a red heart, a black spade and a round
// button near the bottom.
void Phone(QPainter& p) {
  QPainterPath body;
  body.addRoundedRect(QRectF(16, 9, 16, 30), 3, 3);
  FillStroke(p, body, QColor(0x22, 0x22, 0x28), QColor(0, 0, 0), 0.8);
  p.fillRect(QRectF(18, 12, 12, 22), QColor(0xF8, 0xF4, 0xE8));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xC8, 0x10, 0x2E));
  p.drawPath(SuitPathIn(Suit::Hearts, QRectF(19.5, 16, 9, 9)));
  p.setBrush(QColor(0x14, 0x14, 0x18));
  p.drawPath(SuitPathIn(Suit::Spades, QRectF(21, 25, 6, 6)));
  p.setBrush(QColor(0x88, 0x88, 0x90));
  p.drawEllipse(QPointF(24, 36.5), 1.3, 1.3);
}

void PlayTriangle(QPainter& p, QColor colour) {
  QPainterPath t;
  // Its corners average to (24, 24), the badge centre.
  t.moveTo(18, 13);
  t.lineTo(36, 24);
  t.lineTo(18, 35);
  t.closeSubpath();
  FillStroke(p, t, colour, Shade(colour, 0.5), 1);
}

void Question(QPainter& p) {
  const QPainterPath q = TextPath("?", Font("DejaVu Serif", 40, true), QRectF(15, 10, 18, 28));
  OutlinedText(p, q, QColor(0xFF, 0xF6, 0xD8), QColor(0x30, 0x20, 0x10), 0.6, 0);
}

void Trophy(QPainter& p) {
  QPainterPath cup;
  cup.moveTo(15, 11);
  cup.lineTo(33, 11);
  cup.cubicTo(33, 23, 29, 28, 24, 29);
  cup.cubicTo(19, 28, 15, 23, 15, 11);
  cup.closeSubpath();
  cup.addRect(QRectF(22.5, 28, 3, 5));
  cup.addRoundedRect(QRectF(17, 33, 14, 4), 1.5, 1.5);
  // simplified() merges the bowl, stem and foot into one outline, so the stroke does not cross
  // where they overlap.
  FillStroke(p, cup.simplified(), Gold(QRectF(15, 11, 18, 26)), QColor(0x5A, 0x3A, 0x08), 0.8);
  p.setPen(QPen(Gold(QRectF(10, 12, 28, 10)), 2));
  p.setBrush(Qt::NoBrush);
  // Arc angles are in sixteenths of a degree: the left handle spans 90 to 270 degrees (its left
  // half), and the right one spans -90 to 90.
  p.drawArc(QRectF(10, 13, 8, 9), 90 * 16, 180 * 16);
  p.drawArc(QRectF(30, 13, 8, 9), -90 * 16, 180 * 16);
}

// Two green land masses, then a faint meridian ellipse and equator. The radius 19.5 and the line
// from 4.5 to 43.5 match the face radius around (24, 24).
void Globe(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x3C, 0xA0, 0x48));
  QPainterPath land;
  land.moveTo(15, 17);
  land.cubicTo(20, 12, 26, 14, 24, 19);
  land.cubicTo(22, 23, 27, 25, 25, 30);
  land.cubicTo(23, 35, 18, 32, 17, 27);
  land.cubicTo(16, 23, 12, 21, 15, 17);
  land.moveTo(29, 14);
  land.cubicTo(35, 15, 38, 21, 35, 27);
  land.cubicTo(33, 31, 29, 27, 30, 22);
  land.cubicTo(31, 19, 27, 17, 29, 14);
  p.drawPath(land);
  p.setPen(QPen(QColor(255, 255, 255, 90), 0.6));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(24, 24), 8, 19.5);
  p.drawLine(QPointF(4.5, 24), QPointF(43.5, 24));
}

void Bars(QPainter& p) {
  // Bar i stands at x = 13 + 6i, 4.6 wide, with its bottom on y = 34; the tallest, 20, reaches up
  // to y = 14.
  const double h[4] = {8, 14, 11, 20};
  const QColor c[4] = {QColor(0xE8, 0x4A, 0x3A), QColor(0xF2, 0xC2, 0x30), QColor(0x3C, 0xB0, 0x58), QColor(0x3A, 0x8A, 0xE0)};
  for (int i = 0; i < 4; ++i) {
    QPainterPath bar;
    bar.addRect(QRectF(13 + i * 6, 34 - h[i], 4.6, h[i]));
    FillStroke(p, bar, c[i], QColor(0x20, 0x20, 0x20), 0.5);
  }
  p.setPen(QPen(QColor(0xF8, 0xF0, 0xE0), 1));
  p.drawLine(QPointF(11, 34.5), QPointF(37, 34.5));
}

// A head of radius 6.5 at (24, 18) and shoulders rising from y = 38 to 25.5.
void Person(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xF6, 0xEE, 0xDC));
  p.drawEllipse(QPointF(24, 18), 6.5, 6.5);
  QPainterPath body;
  body.moveTo(12, 38);
  body.cubicTo(12, 27, 19, 25.5, 24, 25.5);
  body.cubicTo(29, 25.5, 36, 27, 36, 38);
  body.closeSubpath();
  p.drawPath(body);
}

// A 24 x 24 lamp ball of radius 10.5; the gradient centre and the white spot both sit up and to
// the left to look lit.
QImage Lamp(QColor c) {
  QImage img = NewImage(24, 24);
  QPainter p(&img);
  Smooth(p);
  QRadialGradient g(QPointF(9, 8), 14);
  g.setColorAt(0, Shade(c, 1.7));
  g.setColorAt(0.5, c);
  g.setColorAt(1, Shade(c, 0.5));
  p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1));
  p.setBrush(g);
  p.drawEllipse(QPointF(12, 12), 10.5, 10.5);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 150));
  p.drawEllipse(QPointF(9, 7.5), 4, 2.6);
  return img;
}

// A wooden radio set; the lamp shows the state.
QImage Radio(QColor lamp, bool waves) {
  // 145 x 90; the body spans (8, 10) to (137, 86).
  QImage img = NewImage(145, 90);
  QPainter p(&img);
  Smooth(p);
  QLinearGradient wood(QPointF(0, 0), QPointF(0, 90));
  wood.setColorAt(0, QColor(0xA8, 0x6A, 0x34));
  wood.setColorAt(1, QColor(0x5A, 0x32, 0x14));
  p.setPen(QPen(QColor(0x3A, 0x1E, 0x0A), 2));
  p.setBrush(wood);
  p.drawRoundedRect(QRectF(8, 10, 129, 76), 12, 12);
  // Speaker cloth.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xE8, 0xD8, 0xB0));
  p.drawRoundedRect(QRectF(18, 20, 60, 56), 6, 6);
  p.setPen(QPen(QColor(0xB8, 0xA0, 0x70), 1));
  // Slats every 4 pixels at x = 22, 26 and on to 74, fourteen lines in all.
  for (double x = 22; x < 78; x += 4) p.drawLine(QPointF(x, 22), QPointF(x, 74));
  // Dial and knobs.
  p.setPen(QPen(QColor(0x3A, 0x1E, 0x0A), 1));
  p.setBrush(QColor(0xF6, 0xE8, 0xB8));
  p.drawRoundedRect(QRectF(86, 20, 42, 20), 4, 4);
  p.setPen(QPen(QColor(0xC8, 0x20, 0x20), 1.4));
  p.drawLine(QPointF(104, 22), QPointF(104, 38));
  for (double x : {96.0, 118.0}) {
    p.setPen(QPen(QColor(0x20, 0x10, 0x08), 1));
    p.setBrush(Gold(QRectF(x - 6, 52, 12, 12)));
    p.drawEllipse(QPointF(x, 60), 6, 6);
  }
  // Status lamp at (107, 75); the gradient centre, one unit up and left, gives it a highlight.
  QRadialGradient g(QPointF(106, 74), 5);
  g.setColorAt(0, Shade(lamp, 1.6));
  g.setColorAt(1, lamp);
  p.setBrush(g);
  p.drawEllipse(QPointF(107, 75), 4, 4);
  // Aerial and, while playing, waves.
  p.setPen(QPen(QColor(0x40, 0x40, 0x40), 2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(112, 10), QPointF(128, 1));
  // Arcs of radius 5, 10 and 15 centred on the aerial tip (128, 1), spanning -30 to 90 degrees;
  // alpha 180, 140 and 100 fades outwards.
  if (waves) {
    p.setBrush(Qt::NoBrush);
    for (int i = 1; i <= 3; ++i) {
      p.setPen(QPen(QColor(0xF2, 0xC2, 0x30, 220 - i * 40), 1.6));
      p.drawArc(QRectF(128 - i * 5, 1 - i * 5, i * 10, i * 10), -30 * 16, 120 * 16);
    }
  }
  return img;
}

// A 220 x 125 gilt panel with a dark green field inset by 6.
QImage NewsShelf() {
  QImage img = NewImage(220, 125);
  QPainter p(&img);
  Smooth(p);
  p.setPen(QPen(QColor(0x6A, 0x46, 0x0C), 1.5));
  p.setBrush(Gold(QRectF(0, 0, 220, 125)));
  p.drawRoundedRect(QRectF(2, 2, 216, 121), 14, 14);
  QLinearGradient g(QPointF(0, 8), QPointF(0, 117));
  g.setColorAt(0, QColor(0x2A, 0x5A, 0x3A));
  g.setColorAt(1, QColor(0x12, 0x30, 0x1E));
  p.setBrush(g);
  p.drawRoundedRect(QRectF(8, 8, 204, 109), 9, 9);
  // Two lit niches for the sirens at (50, 55) and (140, 55), 30 x 33.
  p.setPen(QPen(QColor(0xE3, 0xB2, 0x3C, 150), 1));
  p.setBrush(QColor(0, 0, 0, 60));
  // Each niche is 42 x 45, leaving 6 pixels around a 30 x 33 siren and 7 below it.
  p.drawRoundedRect(QRectF(44, 50, 42, 45), 6, 6);
  p.drawRoundedRect(QRectF(134, 50, 42, 45), 6, 6);
  return img;
}

// A 72 x 36 gilt plate with a coloured inner plate; the text path is made for the 52 x 14 box in
// its middle.
QImage Label(const QString& text, QColor colour) {
  QImage img = NewImage(72, 36);
  QPainter p(&img);
  Smooth(p);
  p.setPen(QPen(QColor(0x6A, 0x46, 0x0C), 1));
  p.setBrush(Gold(QRectF(0, 0, 72, 36)));
  p.drawRoundedRect(QRectF(1, 4, 70, 28), 8, 8);
  p.setBrush(colour);
  p.drawRoundedRect(QRectF(4, 7, 64, 22), 6, 6);
  const QPainterPath t = TextPath(text, Font("DejaVu Sans", 30, true), QRectF(10, 11, 52, 14));
  OutlinedText(p, t, QColor(0xFF, 0xF6, 0xD8), QColor(0x20, 0x10, 0x08), 0.5, 0);
  return img;
}

// A 60 x 60 gilt ring of radius 28.5 around a dark red face of radius 24. The pen is off and the
// brush yellow before the symbol runs, so the symbol lambdas only need to draw shapes.
QImage PlayerButton(const std::function<void(QPainter&)>& symbol) {
  QImage img = NewImage(60, 60);
  QPainter p(&img);
  Smooth(p);
  p.setPen(QPen(QColor(0x6A, 0x46, 0x0C), 1));
  p.setBrush(Gold(QRectF(0, 0, 60, 60)));
  p.drawEllipse(QPointF(30, 30), 28.5, 28.5);
  QRadialGradient g(QPointF(24, 20), 34);
  g.setColorAt(0, QColor(0x5A, 0x2A, 0x2A));
  g.setColorAt(1, QColor(0x1E, 0x08, 0x08));
  p.setBrush(g);
  p.drawEllipse(QPointF(30, 30), 24, 24);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xF2, 0xC2, 0x30));
  symbol(p);
  return img;
}

}  // namespace

void AddMenuIcons(PictureSet& set) {
  // Badge symbols that need colours are wrapped in lambdas; Phone, Question and the other fixed
  // symbols are passed as plain functions.
  set.Add("AdvGiftR", Badge(QColor(0x8A, 0x14, 0x1E), [](QPainter& p) { Gift(p, QColor(0xD8, 0x30, 0x30), QColor(0xF2, 0xC2, 0x30)); }), K::PngAlpha);
  set.Add("AdvGiftG", Badge(QColor(0x1E, 0x6A, 0x34), [](QPainter& p) { Gift(p, QColor(0x3C, 0xB0, 0x58), QColor(0xF2, 0xC2, 0x30)); }), K::PngAlpha);
  set.Add("Android", Badge(QColor(0x2A, 0x4A, 0x7A), Phone), K::PngAlpha);
  set.Add("GooglePlay", Badge(QColor(0x1E, 0x5A, 0x4A), [](QPainter& p) { PlayTriangle(p, QColor(0xF2, 0xC2, 0x30)); }), K::PngAlpha);
  set.Add("Help48", Badge(QColor(0x27, 0x47, 0x9A), Question), K::PngAlpha);
  set.Add("Tour48", Badge(QColor(0x6A, 0x1E, 0x6A), Trophy), K::PngAlpha);
  set.Add("Earth48", Badge(QColor(0x1E, 0x5A, 0xA8), Globe), K::PngAlpha);
  set.Add("Stats", Badge(QColor(0x2A, 0x2A, 0x3A), Bars), K::PngAlpha);
  set.Add("Account48", Badge(QColor(0x7A, 0x4A, 0x1E), Person), K::PngAlpha);
  set.Add("LampR24", Lamp(QColor(0xE0, 0x20, 0x20)), K::PngAlpha);
  set.Add("LampY24", Lamp(QColor(0xF0, 0xC0, 0x10)), K::PngAlpha);
  set.Add("LampG24", Lamp(QColor(0x20, 0xC0, 0x30)), K::PngAlpha);
  // Grey, blue and red lamps show a silent set; only the green one adds waves.
  set.Add("GRadioA", Radio(QColor(0x80, 0x80, 0x80), false), K::PngAlpha);
  set.Add("GRadioB", Radio(QColor(0x30, 0x80, 0xF0), false), K::PngAlpha);
  set.Add("GRadioR", Radio(QColor(0xE0, 0x20, 0x20), false), K::PngAlpha);
  set.Add("GRadioG", Radio(QColor(0x20, 0xD0, 0x30), true), K::PngAlpha);
  // Its niches are sized for GSirenaB and GSirenaR, 30 x 33 each.
  set.Add("GPolkaNw", NewsShelf(), K::PngAlpha);
  set.Add("GNews072", Label("NEWS", QColor(0x27, 0x47, 0x9A)), K::PngAlpha);
  set.Add("GChat072", Label("CHAT", QColor(0xB8, 0x20, 0x2C)), K::PngAlpha);
  set.Add("MP_Play", PlayerButton([](QPainter& p) {
    QPainterPath t;
    t.moveTo(23, 17);
    t.lineTo(42, 30);
    t.lineTo(23, 43);
    t.closeSubpath();
    p.drawPath(t);
  }), K::PngAlpha);
  set.Add("MP_Pause", PlayerButton([](QPainter& p) {
    p.drawRoundedRect(QRectF(21, 18, 7, 24), 2, 2);
    p.drawRoundedRect(QRectF(32, 18, 7, 24), 2, 2);
  }), K::PngAlpha);
  set.Add("MP_Next", PlayerButton([](QPainter& p) {
    // Two triangles 12 wide at x = 18 and 30, then a bar from 42 to 45.
    for (double x : {18.0, 30.0}) {
      QPainterPath t;
      t.moveTo(x, 19);
      t.lineTo(x + 12, 30);
      t.lineTo(x, 41);
      t.closeSubpath();
      p.drawPath(t);
    }
    p.drawRect(QRectF(42, 19, 3, 22));
  }), K::PngAlpha);
  // The volume number is written in the middle; the ring marks the dial.
  set.Add("MP_Volume", PlayerButton([](QPainter& p) {
    // Only tick lines are drawn, so the fill is removed; each tick sets its own pen.
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 11; ++i) {
      // Eleven ticks 27 degrees apart, from 135 to 405 degrees. With y pointing down they sweep
      // from lower left over the top to lower right, leaving the bottom open, while alpha rises
      // from 110 to 240.
      const double a = (135 + i * 27) * M_PI / 180;
      p.setPen(QPen(QColor(0xF2, 0xC2, 0x30, 110 + i * 13), 2.2, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(30 + std::cos(a) * 17, 30 + std::sin(a) * 17), QPointF(30 + std::cos(a) * 21, 30 + std::sin(a) * 21));
    }
  }), K::PngAlpha);
}

}  // namespace artgen
