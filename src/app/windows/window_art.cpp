/*
 * Paints the fallback pictures of the player windows by hand, each on an image of its own fixed
 * size taken from Blank. PaintWindowPicture lowers the name, tests it against the known names in
 * turn, and calls one painter from the anonymous namespace. Each painter makes its own QPainter
 * with Smooth, draws with the shared art helpers and the table suit paths, and returns the image.
 * A name that no test matches gives a null QImage.
 */
#include "window_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "art_shapes.h"
#include "suit_shapes.h"

namespace vortel::windows {

namespace {

using namespace art;

QImage Medal() {
  QImage img = Blank(80, 92);
  QPainter p(&img);
  Smooth(p);
  // Two ribbon tails meeting behind the disc.
  const QColor stripes[2][3] = {{QColor(0xB0, 0x14, 0x14), QColor(0xF2, 0xF2, 0xF2), QColor(0xB0, 0x14, 0x14)},
                                {QColor(0x1F, 0x3F, 0x9A), QColor(0xF2, 0xF2, 0xF2), QColor(0x1F, 0x3F, 0x9A)}};
  // Side 0 is the left tail (dir −1) and side 1 the right. Both tails are drawn before the disc,
  // so the disc covers their lower ends.
  for (int side = 0; side < 2; ++side) {
    const double dir = side == 0 ? -1 : 1;
    QPainterPath tail;
    tail.moveTo(40 + dir * 4, 50);
    tail.lineTo(40 + dir * 30, 0);
    tail.lineTo(40 + dir * 14, 0);
    tail.lineTo(40 - dir * 8, 44);
    tail.closeSubpath();
    // The gradient runs across the tail's top edge, from x 40 ± 30 to 40 ± 14. The close stops at
    // 0.32/0.34 and 0.66/0.68 give three hard-edged stripes instead of a blend.
    QLinearGradient g(40 + dir * 30, 0, 40 + dir * 14, 0);
    g.setColorAt(0, stripes[side][0]);
    g.setColorAt(0.32, stripes[side][0]);
    g.setColorAt(0.34, stripes[side][1]);
    g.setColorAt(0.66, stripes[side][1]);
    g.setColorAt(0.68, stripes[side][2]);
    g.setColorAt(1, stripes[side][2]);
    p.setPen(QPen(QColor(0, 0, 0, 90), 0.8));
    p.setBrush(g);
    p.drawPath(tail);
  }
  const QPointF c(40, 58);
  p.setPen(QPen(kGoldDark, 1.5));
  p.setBrush(GoldDisc(c, 31));
  p.drawEllipse(c, 31, 31);
  p.setPen(QPen(QColor(0x9C, 0x70, 0x0C), 1.2));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, 25, 25);
  // Small beads around the rim.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xFF, 0xF4, 0xC0, 200));
  for (int i = 0; i < 24; ++i) {
    // Twenty-four beads, 15 degrees apart at radius 28, sit between the inner ring at 25 and the
    // rim at 31.
    const double a = i * M_PI / 12;
    p.drawEllipse(c + QPointF(28 * std::cos(a), 28 * std::sin(a)), 1.1, 1.1);
  }
  return img;
}

QImage PlaceNumber(int place) {
  QImage img = Blank(60, 60);
  QPainter p(&img);
  Smooth(p);
  QFont f("DejaVu Serif");
  f.setBold(true);
  // A two-digit place gets 30 px instead of 38 so it fits the 60 px square; 10 is the only
  // two-digit place PaintWindowPicture passes.
  f.setPixelSize(place >= 10 ? 30 : 38);
  p.setFont(f);
  const QString text = QString::number(place);
  // The light copy is drawn one pixel down and right first, so the dark text on top gets a
  // highlight edge.
  p.setPen(QColor(0xFF, 0xF6, 0xC8));
  p.drawText(QRectF(1, 1, 60, 60), Qt::AlignCenter, text);
  p.setPen(QColor(0x5A, 0x3C, 0x00));
  p.drawText(QRectF(0, 0, 60, 60), Qt::AlignCenter, text);
  return img;
}

// The small medals of the three best places: gold, silver, bronze.
QImage SmallMedal(int place) {
  static const QColor metals[3][3] = {{kGoldLight, kGold, kGoldDark},
                                      {QColor(0xF8, 0xF8, 0xF8), QColor(0xB8, 0xBC, 0xC4), QColor(0x6C, 0x70, 0x78)},
                                      {QColor(0xF2, 0xC2, 0x96), QColor(0xC0, 0x7A, 0x40), QColor(0x70, 0x40, 0x18)}};
  // Place must be 1..3 because it indexes the three metal rows directly; PaintWindowPicture passes
  // only 1, 2 or 3.
  const QColor* m = metals[place - 1];
  QImage img = Blank(28, 28);
  QPainter p(&img);
  Smooth(p);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xB0, 0x14, 0x14));
  // The two ribbon strips are drawn first; the disc painted after covers where they meet.
  p.drawPolygon(QPolygonF({QPointF(8, 0), QPointF(13, 0), QPointF(15, 10), QPointF(11, 11)}));
  p.setBrush(QColor(0x1F, 0x3F, 0x9A));
  p.drawPolygon(QPolygonF({QPointF(20, 0), QPointF(15, 0), QPointF(13, 10), QPointF(17, 11)}));
  // The gradient centre (11, 14) sits up and to the left of the disc centre (14, 17), so the light
  // spot is off-centre.
  QRadialGradient g(QPointF(11, 14), 12);
  g.setColorAt(0, m[0]);
  g.setColorAt(0.6, m[1]);
  g.setColorAt(1, m[2]);
  p.setPen(QPen(m[2], 1));
  p.setBrush(g);
  p.drawEllipse(QRectF(5, 8, 18, 18));
  QFont f("DejaVu Sans");
  f.setBold(true);
  f.setPixelSize(11);
  p.setFont(f);
  p.setPen(m[2].darker(130));
  p.drawText(QRectF(5, 8, 18, 18), Qt::AlignCenter, QString::number(place));
  return img;
}

// The top edge bows upward through a control point 6% above the box, the sides run straight down
// to half height, and two curves meet in a point at the bottom centre.
QPainterPath Shield(const QRectF& r) {
  QPainterPath s;
  s.moveTo(r.left(), r.top() + r.height() * 0.08);
  s.quadTo(r.center().x(), r.top() - r.height() * 0.06, r.right(), r.top() + r.height() * 0.08);
  s.lineTo(r.right(), r.top() + r.height() * 0.5);
  s.quadTo(r.right(), r.top() + r.height() * 0.82, r.center().x(), r.bottom());
  s.quadTo(r.left(), r.top() + r.height() * 0.82, r.left(), r.top() + r.height() * 0.5);
  s.closeSubpath();
  return s;
}

QImage ClubSign(QChar kind) {
  QImage img = Blank(64, 64);
  QPainter p(&img);
  Smooth(p);
  struct Look {
    QChar kind;
    QColor top, bottom;
  };
  static const Look looks[] = {
      {'F', QColor(0xC6, 0x28, 0x28), QColor(0x6E, 0x0A, 0x0A)}, {'C', QColor(0x2F, 0x5C, 0xB8), QColor(0x12, 0x26, 0x5C)},
      {'A', QColor(0x2E, 0x8B, 0x4A), QColor(0x0F, 0x45, 0x22)}, {'B', QColor(0x7B, 0x3F, 0xB5), QColor(0x37, 0x14, 0x5E)},
      {'G', QColor(0x1E, 0x8C, 0x96), QColor(0x0A, 0x40, 0x48)}, {'E', QColor(0x9A, 0x62, 0x2A), QColor(0x4A, 0x2A, 0x0C)},
  };
  // A letter not in the table keeps the first entry's colours.
  Look look = looks[0];
  for (const Look& l : looks)
    if (l.kind == kind) look = l;
  const QRectF box(7, 4, 50, 57);
  QLinearGradient g(box.topLeft(), box.bottomLeft());
  g.setColorAt(0, look.top);
  g.setColorAt(1, look.bottom);
  p.setPen(QPen(kGold, 3));
  p.setBrush(g);
  p.drawPath(Shield(box));
  p.setPen(QPen(QColor(255, 255, 255, 70), 1));
  p.setBrush(Qt::NoBrush);
  // A faint inner outline, inset by 4 px, inside the gold border.
  p.drawPath(Shield(box.adjusted(4, 4, -4, -4)));

  const QPointF c(32, 30);
  p.setPen(Qt::NoPen);
  p.setBrush(kGoldLight);
  // The emblem is chosen by letter. Any letter not tested here falls to the cup, including one
  // that got the fallback colours.
  if (kind == 'F') {
    p.drawPath(table::SuitPath(3, QRectF(c.x() - 14, c.y() - 14, 28, 28)));
  } else if (kind == 'C') {
    // A screen with a heart on it.
    p.setBrush(QColor(0xF4, 0xF4, 0xF4));
    p.drawRoundedRect(QRectF(c.x() - 15, c.y() - 13, 30, 21), 3, 3);
    p.setBrush(kGoldLight);
    p.drawRect(QRectF(c.x() - 3, c.y() + 8, 6, 5));
    p.drawRoundedRect(QRectF(c.x() - 10, c.y() + 12, 20, 3), 1.5, 1.5);
    p.setBrush(table::SuitColour(0));
    p.drawPath(table::SuitPath(0, QRectF(c.x() - 7, c.y() - 9, 14, 14)));
  } else if (kind == 'A') {
    Person(p, c + QPointF(0, 2), 34, kGoldLight);
  } else if (kind == 'B') {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kGoldLight, 2.2));
    p.drawEllipse(c, 14, 14);
    p.drawEllipse(c, 6, 14);
    p.drawLine(c + QPointF(-14, 0), c + QPointF(14, 0));
    p.drawLine(c + QPointF(0, -14), c + QPointF(0, 14));
  } else if (kind == 'G') {
    const QPointF nodes[3] = {c + QPointF(0, -12), c + QPointF(-13, 10), c + QPointF(13, 10)};
    p.setPen(QPen(kGoldLight, 2.4));
    for (int i = 0; i < 3; ++i) p.drawLine(nodes[i], nodes[(i + 1) % 3]);
    p.setPen(Qt::NoPen);
    for (const QPointF& n : nodes) p.drawEllipse(n, 5, 5);
  } else {
    Cup(p, QRectF(c.x() - 15, c.y() - 13, 30, 28));
  }
  return img;
}

QImage Scroll(int w, int h) {
  QImage img = Blank(w, h);
  QPainter p(&img);
  Smooth(p);
  // The roll height of 18 also sets the sheet: it starts at y 9 and is h − 18 tall, so each roll
  // covers half its height of the sheet. At 340 × 262 the sheet is 320 × 244.
  const double roll = 18;
  const QRectF sheet(10, roll / 2, w - 20, h - roll);
  QLinearGradient paper(sheet.topLeft(), sheet.topRight());
  paper.setColorAt(0, QColor(0xEA, 0xD7, 0xA8));
  paper.setColorAt(0.12, QColor(0xFB, 0xF1, 0xD6));
  paper.setColorAt(0.88, QColor(0xFB, 0xF1, 0xD6));
  paper.setColorAt(1, QColor(0xE6, 0xD0, 0x9C));
  p.setPen(QPen(QColor(0xB8, 0x98, 0x5A), 1));
  p.setBrush(paper);
  p.drawRect(sheet);
  // Rolled ends top and bottom.
  for (double y : {0.0, h - roll}) {
    const QRectF r(2, y, w - 4, roll);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0xD9, 0xBD, 0x80));
    g.setColorAt(0.45, QColor(0xFF, 0xF5, 0xDA));
    g.setColorAt(1, QColor(0xB4, 0x92, 0x52));
    p.setPen(QPen(QColor(0x9C, 0x7A, 0x3C), 1));
    p.setBrush(g);
    p.drawRoundedRect(r, roll / 2, roll / 2);
    p.setBrush(QColor(0x8A, 0x66, 0x2A));
    p.drawEllipse(QRectF(2, y + 3, 8, roll - 6));
    p.drawEllipse(QRectF(w - 10, y + 3, 8, roll - 6));
  }
  return img;
}

QImage Coin(bool turned) {
  QImage img = Blank(128, 128);
  QPainter p(&img);
  Smooth(p);
  // The turned coin is a narrower ellipse, 30 wide against 58 tall. A dark copy shifted 7 px
  // right, drawn first, shows as its side edge.
  const double rx = turned ? 30 : 58, ry = 58;
  const QPointF c(64, 64);
  if (turned) {
    // The rim seen from the side.
    p.setPen(Qt::NoPen);
    p.setBrush(kGoldDark);
    p.drawEllipse(c + QPointF(7, 0), rx, ry);
  }
  p.setPen(QPen(kGoldDark, 2));
  p.setBrush(GoldDisc(c, ry));
  p.drawEllipse(c, rx, ry);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0x9C, 0x70, 0x0C), 2));
  p.drawEllipse(c, rx * 0.8, ry * 0.8);
  QFont f("DejaVu Serif");
  f.setBold(true);
  f.setPixelSize(64);
  p.setFont(f);
  p.save();
  p.translate(c);
  // The letter is scaled horizontally by rx / ry, about 0.52 when turned and 1 when not, so it
  // narrows with the coin face.
  p.scale(rx / ry, 1);
  p.setPen(QColor(0xFF, 0xF6, 0xC8));
  // As with the place numbers, a light copy offset by 2 px goes under the dark letter.
  p.drawText(QRectF(-58 + 2, -58 + 2, 116, 116), Qt::AlignCenter, "K");
  p.setPen(QColor(0x6B, 0x48, 0x00));
  p.drawText(QRectF(-58, -58, 116, 116), Qt::AlignCenter, "K");
  p.restore();
  return img;
}

QImage Account() {
  QImage img = Blank(48, 48);
  QPainter p(&img);
  Smooth(p);
  QRadialGradient g(QPointF(20, 16), 30);
  g.setColorAt(0, QColor(0x6F, 0xA8, 0xF0));
  g.setColorAt(1, QColor(0x1A, 0x4C, 0x9C));
  p.setPen(QPen(QColor(0x10, 0x30, 0x70), 1.5));
  p.setBrush(g);
  p.drawEllipse(QRectF(2, 2, 44, 44));
  // The clip keeps the figure one pixel inside the 44 px circle.
  p.setClipRegion(QRegion(3, 3, 42, 42, QRegion::Ellipse));
  Person(p, QPointF(24, 27), 36, QColor(0xF4, 0xF8, 0xFF));
  return img;
}

QImage Lamp(QColor colour) {
  QImage img = Blank(24, 24);
  QPainter p(&img);
  Smooth(p);
  QRadialGradient g(QPointF(9, 8), 13);
  g.setColorAt(0, colour.lighter(170));
  g.setColorAt(0.6, colour);
  g.setColorAt(1, colour.darker(170));
  p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1));
  p.setBrush(g);
  p.drawEllipse(QRectF(2.5, 2.5, 19, 19));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 150));
  p.drawEllipse(QRectF(6, 5, 6, 4));
  return img;
}

}  // namespace

QImage PaintWindowPicture(const QString& name) {
  const QString n = name.toLower();
  if (n == "gmedal") return Medal();
  // The last character gives the place, 1, 2 or 3.
  if (n == "gmedal01" || n == "gmedal02" || n == "gmedal03") return SmallMedal(n.right(1).toInt());
  if (n.startsWith("gplace")) {
    bool ok = false;
    // Everything after the first six characters must parse as an integer from 1 to 10, so
    // "gplace03" and "gplace3" both give 3; anything else gives a null image.
    const int place = n.mid(6).toInt(&ok);
    return ok && place >= 1 && place <= 10 ? PlaceNumber(place) : QImage();
  }
  // Exactly one character must follow the five-letter prefix; it is upper-cased to match the look
  // table.
  if (n.startsWith("gclub") && n.size() == 6) return ClubSign(n.at(5).toUpper());
  if (n == "gsvitok") return Scroll(340, 262);
  if (n == "gkovs128") return Coin(false);
  if (n == "gkovst128") return Coin(true);
  if (n == "account48") return Account();
  if (n == "lampr24") return Lamp(QColor(0xE0, 0x20, 0x20));
  if (n == "lampy24") return Lamp(QColor(0xF0, 0xC8, 0x10));
  if (n == "lampg24") return Lamp(QColor(0x20, 0xB8, 0x30));
  // An unmatched name gives a null image.
  return {};
}

}  // namespace vortel::windows
