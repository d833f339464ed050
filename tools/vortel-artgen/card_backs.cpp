/*
 * Paints playing-card backs. PaintBack fills a cream card and insets a panel by a margin. It then
 * clips drawing to the panel's rounded outline, hands a Ctx to one of thirteen design functions
 * chosen by design, and strokes the panel's border after the clip is lifted. Every design reads
 * the same Ctx: the painter, the panel, the base colour from kDayColours, the back number, and u,
 * one hundredth of the card width, so motifs scale with the card. Tile, Medallion and SuitRosette
 * are shared building blocks. Animals, Flowers, Places and Other use back to pick one of ten
 * variants, while Russian uses its parity. Turned gives a rotated copy of a finished back.
 */
#include "card_backs.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <array>
#include <cmath>
#include <functional>

#include "paint_kit.h"
#include "shapes.h"

namespace artgen {

namespace {

// Builds an opaque colour from a 0xRRGGBB value.
QColor C(unsigned rgb) { return QColor::fromRgb(rgb); }

// One colour per weekday (and for the three extra backs).
constexpr std::array<unsigned, 10> kDayColours = {0xA31E2E, 0x1F4E9C, 0x2E7D4F, 0x6A2A8A, 0x1E7A80,
                                                  0xB8561E, 0x7A1A3A, 0xC8305A, 0x3A6AB8, 0x5A8A2A};
// Gold and cream are the same on every back; only the base colour changes from back to back.
const QColor kGold = C(0xE3B23C);
const QColor kCream = C(0xFBF6EA);

// Holds the painter by reference, so a Ctx must not outlive its QPainter. PaintBack builds one on
// the stack for a single design call.
struct Ctx {
  QPainter& p;
  QRectF panel;   // inside the white margin
  QColor base;    // the day's colour
  // Must be 1..10. It picks the base colour and, in several designs, a variant.
  int back;       // 1..10
  // For a 200-pixel-wide card u is 2, so a 24-unit radius is 48 pixels.
  double u;       // one hundredth of the card width
};

// Wraps an ellipse in a path so it can be used in path arithmetic, as in the crescent moon of
// Other.
QPainterPath Ell(QPointF c, double rx, double ry) {
  QPainterPath p;
  p.addEllipse(c, rx, ry);
  return p;
}

// Repeats `draw(centre)` over the panel on a grid, every other row shifted.
void Tile(Ctx& c, double step_x, double step_y, const std::function<void(QPointF, int)>& draw) {
  // Starts one step above and left of the panel and runs one step past its far edges, so motifs
  // cut by the clip still fill the border. Odd rows shift by half a step. The index passed to draw
  // is row * 31 + col, which designs test with % 2, % 3 or % 4 to vary colours.
  int row = 0;
  for (double y = c.panel.top() - step_y; y < c.panel.bottom() + step_y; y += step_y, ++row) {
    const double shift = (row % 2) * step_x / 2;
    int col = 0;
    for (double x = c.panel.left() - step_x + shift; x < c.panel.right() + step_x; x += step_x, ++col)
      draw(QPointF(x, y), row * 31 + col);
  }
}

// A filled ellipse at the panel centre with a 1.6-unit rim and a thin ring 2.2 units inside it.
// Designs paint their central emblem over it afterwards.
void Medallion(Ctx& c, double rx, double ry, QColor fill, QColor rim) {
  const QPointF m = c.panel.center();
  c.p.setPen(QPen(rim, c.u * 1.6));
  c.p.setBrush(fill);
  c.p.drawEllipse(m, rx, ry);
  c.p.setPen(QPen(rim, c.u * 0.5));
  c.p.setBrush(Qt::NoBrush);
  c.p.drawEllipse(m, rx - c.u * 2.2, ry - c.u * 2.2);
}

// Places the four suits above, right of, below and left of the centre, each 0.55 * radius away and
// fitted into a square 0.8 * radius wide.
void SuitRosette(Ctx& c, double radius, QColor colour) {
  const QPointF m = c.panel.center();
  c.p.setPen(Qt::NoPen);
  c.p.setBrush(colour);
  const QPointF at[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
  for (int s = 0; s < 4; ++s) {
    const QPointF centre = m + at[s] * radius * 0.55;
    c.p.drawPath(SuitPathIn(Suit(s), QRectF(centre.x() - radius * 0.4, centre.y() - radius * 0.4, radius * 0.8,
                                            radius * 0.8)));
  }
}

// ---- The designs ----------------------------------------------------------------

void Classic(Ctx& c) {  // 0: a coloured ground, a fine light lattice and a suit rosette
  // The ground runs from a lighter to a darker shade of the base along the panel diagonal.
  QLinearGradient g(c.panel.topLeft(), c.panel.bottomRight());
  g.setColorAt(0, Shade(c.base, 1.1));
  g.setColorAt(1, Shade(c.base, 0.85));
  c.p.fillRect(c.panel, g);
  c.p.setPen(QPen(QColor(255, 250, 235, 110), c.u * 0.5));
  const double step = c.u * 4.2;
  const double h = c.panel.height();
  // d runs from -h to width + h so that lines slanting by the full panel height still reach both
  // corners. Each d draws one line leaning right and one leaning left, forming a lattice every 4.2
  // units.
  for (double d = -h; d < c.panel.width() + h; d += step) {
    c.p.drawLine(QPointF(c.panel.left() + d, c.panel.top()), QPointF(c.panel.left() + d + h, c.panel.bottom()));
    c.p.drawLine(QPointF(c.panel.left() + d, c.panel.top()), QPointF(c.panel.left() + d - h, c.panel.bottom()));
  }
  c.p.setBrush(Qt::NoBrush);
  c.p.setPen(QPen(kCream, c.u * 0.9));
  // A cream frame inset 3 units. The rosette that follows paints the base colour onto the cream
  // disc.
  c.p.drawRoundedRect(c.panel.adjusted(c.u * 3, c.u * 3, -c.u * 3, -c.u * 3), c.u * 2, c.u * 2);
  Medallion(c, c.u * 24, c.u * 30, kCream, kGold);
  SuitRosette(c, c.u * 20, c.base);
}

void Gothic(Ctx& c) {  // 1: rows of pointed arches
  c.p.fillRect(c.panel, Shade(c.base, 0.55));
  // The arches sit on a plain 12 by 18 unit grid with no row offset. The last row and column run
  // past the edge and are cut by the clip.
  const double w = c.u * 12, h = c.u * 18;
  for (double y = c.panel.top(); y < c.panel.bottom(); y += h) {
    for (double x = c.panel.left(); x < c.panel.right(); x += w) {
      QPainterPath arch;
      // Straight sides rise from 0.95 to 0.45 of the cell height, then two quadratic curves meet
      // in a point near the top.
      arch.moveTo(x + w * 0.15, y + h * 0.95);
      arch.lineTo(x + w * 0.15, y + h * 0.45);
      arch.quadTo(x + w * 0.15, y + h * 0.12, x + w * 0.5, y + h * 0.05);
      arch.quadTo(x + w * 0.85, y + h * 0.12, x + w * 0.85, y + h * 0.45);
      arch.lineTo(x + w * 0.85, y + h * 0.95);
      arch.closeSubpath();
      c.p.setPen(QPen(kGold, c.u * 0.7));
      c.p.setBrush(Shade(c.base, 1.0));
      c.p.drawPath(arch);
      c.p.setPen(Qt::NoPen);
      c.p.setBrush(QColor(255, 255, 255, 60));
      // A pale dot inside each arch; pen and brush are reset on every pass because the arch and
      // the dot use different ones.
      c.p.drawEllipse(QPointF(x + w * 0.5, y + h * 0.38), w * 0.14, w * 0.14);
    }
  }
  Medallion(c, c.u * 20, c.u * 20, Shade(c.base, 0.7), kGold);
  c.p.setPen(Qt::NoPen);
  c.p.setBrush(kGold);
  // An eight-pointed gold star, 26 units square, centred on the medallion.
  c.p.drawPath(FitUnit(StarPath(8, 0.45), QRectF(c.panel.center() - QPointF(c.u * 13, c.u * 13), QSizeF(c.u * 26, c.u * 26))));
}

void Heraldic(Ctx& c) {  // 2: quartered field with lilies
  const QPointF m = c.panel.center();
  // The top-left and bottom-right quarters take the base colour; the next two lines darken the
  // other two.
  c.p.fillRect(QRectF(c.panel.topLeft(), m), c.base);
  c.p.fillRect(QRectF(m, c.panel.bottomRight()), c.base);
  c.p.fillRect(QRectF(QPointF(m.x(), c.panel.top()), QPointF(c.panel.right(), m.y())), Shade(c.base, 0.45));
  c.p.fillRect(QRectF(QPointF(c.panel.left(), m.y()), QPointF(m.x(), c.panel.bottom())), Shade(c.base, 0.45));
  // Lilies repeat every 14 units over all four quarters. The index is ignored, so every lily is
  // gold.
  Tile(c, c.u * 14, c.u * 14, [&](QPointF at, int) {
    QPainterPath lily;
    const double s = c.u * 3.2;
    // A petal bounded by two quadratic curves, flanked by two ellipses, with a bar beneath.
    lily.moveTo(at + QPointF(0, -s * 1.6));
    lily.quadTo(at + QPointF(s * 0.7, -s * 0.4), at + QPointF(0, s * 0.6));
    lily.quadTo(at + QPointF(-s * 0.7, -s * 0.4), at + QPointF(0, -s * 1.6));
    lily.addEllipse(at + QPointF(-s * 0.9, -s * 0.3), s * 0.45, s * 0.7);
    lily.addEllipse(at + QPointF(s * 0.9, -s * 0.3), s * 0.45, s * 0.7);
    lily.addRect(QRectF(at + QPointF(-s * 0.9, s * 0.5), QSizeF(s * 1.8, s * 0.35)));
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(kGold);
    c.p.drawPath(lily);
  });
  QPainterPath shield;
  const double w = c.u * 34, h = c.u * 40;
  // The shield has a flat top and straight sides down to the centre line, then two curves meeting
  // in a point h / 2 below the centre. Knightly builds the same outline.
  shield.moveTo(m + QPointF(-w / 2, -h / 2));
  shield.lineTo(m + QPointF(w / 2, -h / 2));
  shield.lineTo(m + QPointF(w / 2, 0));
  shield.quadTo(m + QPointF(w / 2, h * 0.35), m + QPointF(0, h / 2));
  shield.quadTo(m + QPointF(-w / 2, h * 0.35), m + QPointF(-w / 2, 0));
  shield.closeSubpath();
  FillStroke(c.p, shield, kCream, kGold, c.u * 1.5);
  c.p.setPen(Qt::NoPen);
  c.p.setBrush(c.base);
  c.p.drawPath(FitUnit(StarPath(5, 0.45), QRectF(m - QPointF(c.u * 10, c.u * 12), QSizeF(c.u * 20, c.u * 20))));
}

void Carpet(Ctx& c) {  // 3: a rug with borders and a central medallion
  // The noise texture is computed at the panel's size, truncated to whole pixels. The seed 7 +
  // back gives each back its own texture.
  QImage tex(static_cast<int>(c.panel.width()), static_cast<int>(c.panel.height()), QImage::Format_RGB32);
  for (int y = 0; y < tex.height(); ++y)
    for (int x = 0; x < tex.width(); ++x) {
      const double n = ValueNoise(x, y, c.u * 6, 7 + c.back, 2);
      tex.setPixelColor(x, y, Shade(c.base, 0.75 + 0.3 * n));
    }
  c.p.drawImage(c.panel.topLeft(), tex);
  for (int ring = 0; ring < 3; ++ring) {
    // Rings are inset 3, 8 and 13 units. The middle one is cream and 2.4 units wide; the outer two
    // are gold and 1 unit wide.
    const double in = c.u * (3 + ring * 5);
    c.p.setPen(QPen(ring % 2 ? kCream : kGold, c.u * (ring == 1 ? 2.4 : 1.0)));
    c.p.setBrush(Qt::NoBrush);
    c.p.drawRect(c.panel.adjusted(in, in, -in, -in));
  }
  // Zigzag band between the borders.
  const QRectF band = c.panel.adjusted(c.u * 5.5, c.u * 5.5, -c.u * 5.5, -c.u * 5.5);
  // The zigzag runs only along the top and bottom edges, 5.5 units in, between the first and
  // second ring.
  c.p.setPen(QPen(kCream, c.u * 0.8));
  QPainterPath zig;
  // Every 3 units, a short stroke 1.5 units across and 2 deep points into the panel.
  for (double x = band.left(); x <= band.right(); x += c.u * 3) {
    zig.moveTo(x, band.top());
    zig.lineTo(x + c.u * 1.5, band.top() + c.u * 2);
    zig.moveTo(x, band.bottom());
    zig.lineTo(x + c.u * 1.5, band.bottom() - c.u * 2);
  }
  c.p.drawPath(zig);
  const QPointF m = c.panel.center();
  QPainterPath lozenge;
  lozenge.moveTo(m + QPointF(0, -c.u * 40));
  lozenge.lineTo(m + QPointF(c.u * 26, 0));
  lozenge.lineTo(m + QPointF(0, c.u * 40));
  lozenge.lineTo(m + QPointF(-c.u * 26, 0));
  lozenge.closeSubpath();
  FillStroke(c.p, lozenge, Shade(c.base, 0.55), kGold, c.u * 1.4);
  // Translating, scaling and translating back shrinks the lozenge to 55 percent about its centre m
  // rather than about the origin.
  QPainterPath inner = QTransform().translate(m.x(), m.y()).scale(0.55, 0.55).translate(-m.x(), -m.y()).map(lozenge);
  FillStroke(c.p, inner, kCream, kGold, c.u * 0.8);
  c.p.setPen(Qt::NoPen);
  c.p.setBrush(c.base);
  c.p.drawPath(FitUnit(StarPath(8, 0.5), QRectF(m - QPointF(c.u * 8, c.u * 8), QSizeF(c.u * 16, c.u * 16))));
}

void Crosses(Ctx& c) {  // 4: tiled crosses
  c.p.fillRect(c.panel, c.base);
  // Tiles whose index is divisible by 3 are gold; the rest take a lighter shade of the base.
  Tile(c, c.u * 11, c.u * 11, [&](QPointF at, int i) {
    QPainterPath cross;
    const double a = c.u * 1.3, b = c.u * 4;
    cross.addRect(QRectF(at.x() - a, at.y() - b, 2 * a, 2 * b));
    cross.addRect(QRectF(at.x() - b, at.y() - a, 2 * b, 2 * a));
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(i % 3 == 0 ? kGold : Shade(c.base, 1.45));
    // simplified() merges the two overlapping bars into one outline. Without it, the odd-even fill
    // would leave the square where they cross empty.
    c.p.drawPath(cross.simplified());
  });
  Medallion(c, c.u * 20, c.u * 20, Shade(c.base, 0.6), kGold);
  QPainterPath cross;
  const QPointF m = c.panel.center();
  cross.addRect(QRectF(m.x() - c.u * 3, m.y() - c.u * 12, c.u * 6, c.u * 24));
  cross.addRect(QRectF(m.x() - c.u * 12, m.y() - c.u * 3, c.u * 24, c.u * 6));
  c.p.setBrush(kGold);
  // Merged for the same reason, so the centre of the gold cross is filled.
  c.p.drawPath(cross.simplified());
}

void Chess(Ctx& c) {  // 5: a chessboard with a crown
  const double s = c.u * 10;
  int row = 0;
  // (row + col) % 2 alternates base and cream. Squares start at the panel's top-left corner, so
  // only the last row and column are trimmed by the clip.
  for (double y = c.panel.top(); y < c.panel.bottom(); y += s, ++row) {
    int col = 0;
    for (double x = c.panel.left(); x < c.panel.right(); x += s, ++col)
      c.p.fillRect(QRectF(x, y, s, s), (row + col) % 2 ? c.base : kCream);
  }
  // The colours are inverted from Classic: a cream disc rimmed in the base colour, and a
  // base-coloured crown.
  Medallion(c, c.u * 22, c.u * 22, kCream, c.base);
  const QPointF m = c.panel.center();
  QPainterPath crown;
  // The crown has a 24-unit base and three points, at the sides and the top, with dips between
  // them 1 unit above the centre.
  crown.moveTo(m + QPointF(-c.u * 12, c.u * 8));
  crown.lineTo(m + QPointF(-c.u * 14, -c.u * 8));
  crown.lineTo(m + QPointF(-c.u * 6, -c.u * 1));
  crown.lineTo(m + QPointF(0, -c.u * 12));
  crown.lineTo(m + QPointF(c.u * 6, -c.u * 1));
  crown.lineTo(m + QPointF(c.u * 14, -c.u * 8));
  crown.lineTo(m + QPointF(c.u * 12, c.u * 8));
  crown.closeSubpath();
  FillStroke(c.p, crown, c.base, Shade(c.base, 0.5), c.u * 0.8);
}

void Diamonds(Ctx& c) {  // 6: harlequin lozenges
  const double w = c.u * 14, h = c.u * 20;
  int row = 0;
  // Rows are half a lozenge apart and odd rows shift by half a width, so lozenges in alternate
  // rows fill each other's gaps.
  for (double y = c.panel.top() - h; y < c.panel.bottom() + h; y += h / 2, ++row) {
    int col = 0;
    for (double x = c.panel.left() - w + (row % 2) * w / 2; x < c.panel.right() + w; x += w, ++col) {
      QPainterPath d;
      d.moveTo(x, y - h / 2);
      d.lineTo(x + w / 2, y);
      d.lineTo(x, y + h / 2);
      d.lineTo(x - w / 2, y);
      d.closeSubpath();
      // k cycles 0, 1, 2 to choose the base, darker or lighter shade. Along row 0, columns 0, 1
      // and 2 give k = 0, 2 and 1.
      const int k = (row + col * 2) % 3;
      c.p.setPen(QPen(kGold, c.u * 0.5));
      c.p.setBrush(k == 0 ? c.base : k == 1 ? Shade(c.base, 0.6) : Shade(c.base, 1.35));
      c.p.drawPath(d);
    }
  }
}

void Knightly(Ctx& c) {  // 7: crossed swords over a shield
  QLinearGradient g(c.panel.topLeft(), c.panel.bottomRight());
  g.setColorAt(0, Shade(c.base, 0.8));
  g.setColorAt(1, Shade(c.base, 0.45));
  c.p.fillRect(c.panel, g);
  c.p.setPen(QPen(QColor(255, 255, 255, 35), c.u * 0.6));
  // Faint horizontal lines every 3 units over the gradient.
  for (double y = c.panel.top(); y < c.panel.bottom(); y += c.u * 3)
    c.p.drawLine(QPointF(c.panel.left(), y), QPointF(c.panel.right(), y));
  const QPointF m = c.panel.center();
  // Each sword is drawn in coordinates translated to the centre and rotated ±35 degrees. save and
  // restore keep that transform from reaching the shield.
  for (double angle : {-35.0, 35.0}) {
    c.p.save();
    c.p.translate(m);
    c.p.rotate(angle);
    QPainterPath blade;
    // The blade tip is 48 units up; its straight edges are 4.8 units apart and end 26 units below
    // the centre, where the guard begins.
    blade.moveTo(0, -c.u * 48);
    blade.lineTo(c.u * 2.4, -c.u * 42);
    blade.lineTo(c.u * 2.4, c.u * 26);
    blade.lineTo(-c.u * 2.4, c.u * 26);
    blade.lineTo(-c.u * 2.4, -c.u * 42);
    blade.closeSubpath();
    FillStroke(c.p, blade, Metal(QRectF(-3, -48, 6, 74), C(0xC0C8D0)), C(0x404850), c.u * 0.5);
    QPainterPath guard;
    // Guard, grip and pommel are merged by simplified into one outline before a single fill and
    // stroke.
    guard.addRoundedRect(QRectF(-c.u * 9, c.u * 26, c.u * 18, c.u * 3), c.u, c.u);
    guard.addRect(QRectF(-c.u * 1.6, c.u * 29, c.u * 3.2, c.u * 10));
    guard.addEllipse(QPointF(0, c.u * 41), c.u * 2.6, c.u * 2.6);
    FillStroke(c.p, guard.simplified(), kGold, C(0x6A4A10), c.u * 0.5);
    c.p.restore();
  }
  QPainterPath shield;
  const double w = c.u * 30, h = c.u * 36;
  shield.moveTo(m + QPointF(-w / 2, -h / 2));
  shield.lineTo(m + QPointF(w / 2, -h / 2));
  shield.lineTo(m + QPointF(w / 2, 0));
  shield.quadTo(m + QPointF(w / 2, h * 0.35), m + QPointF(0, h / 2));
  shield.quadTo(m + QPointF(-w / 2, h * 0.35), m + QPointF(-w / 2, 0));
  shield.closeSubpath();
  FillStroke(c.p, shield, kCream, kGold, c.u * 1.6);
  c.p.save();
  // The clip confines the cross bars to the shield, so they can be drawn larger than it; restore
  // lifts the clip again.
  c.p.setClipPath(shield);
  c.p.fillRect(QRectF(m.x() - c.u * 4, m.y() - h, c.u * 8, 2 * h), c.base);
  // The horizontal bar lies above the centre, from 8 to 2 units above it.
  c.p.fillRect(QRectF(m.x() - w, m.y() - c.u * 8, 2 * w, c.u * 6), c.base);
  c.p.restore();
}

// ---- Ten-back designs: animals, flowers, places, other ---------------------------

void Animal(QPainter& p, int kind, QPointF at, double s, QColor ink, QColor light) {
  // Draws one of ten small figures roughly centred on at and scaled by s. Kinds 0..8 have their
  // own case; any other kind draws the ladybird, which uses fixed colours instead of ink.
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  switch (kind) {
    case 0: {  // fish
      p.drawEllipse(at, s, s * 0.55);
      QPainterPath tail;
      tail.moveTo(at + QPointF(s * 0.8, 0));
      tail.lineTo(at + QPointF(s * 1.6, -s * 0.6));
      tail.lineTo(at + QPointF(s * 1.6, s * 0.6));
      tail.closeSubpath();
      p.drawPath(tail);
      p.setBrush(light);
      // The light dot toward the front, opposite the tail, is the eye.
      p.drawEllipse(at + QPointF(-s * 0.5, -s * 0.12), s * 0.14, s * 0.14);
      break;
    }
    case 1: {  // bird
      p.drawEllipse(at, s * 0.9, s * 0.6);
      p.drawEllipse(at + QPointF(-s * 0.8, -s * 0.45), s * 0.45, s * 0.45);
      QPainterPath beak;
      beak.moveTo(at + QPointF(-s * 1.2, -s * 0.55));
      beak.lineTo(at + QPointF(-s * 1.6, -s * 0.4));
      beak.lineTo(at + QPointF(-s * 1.2, -s * 0.3));
      p.setBrush(kGold);
      p.drawPath(beak);
      p.setBrush(Shade(ink, 1.4));
      p.drawEllipse(at + QPointF(s * 0.1, -s * 0.1), s * 0.55, s * 0.3);
      p.setBrush(light);
      p.drawEllipse(at + QPointF(-s * 0.9, -s * 0.55), s * 0.1, s * 0.1);
      break;
    }
    case 2: {  // cat face
      p.drawEllipse(at, s * 0.9, s * 0.8);
      for (double side : {-1.0, 1.0}) {
        QPainterPath ear;
        ear.moveTo(at + QPointF(side * s * 0.85, -s * 0.2));
        ear.lineTo(at + QPointF(side * s * 0.75, -s * 1.1));
        ear.lineTo(at + QPointF(side * s * 0.2, -s * 0.7));
        p.drawPath(ear);
      }
      p.setBrush(light);
      p.drawEllipse(at + QPointF(-s * 0.35, -s * 0.1), s * 0.14, s * 0.2);
      p.drawEllipse(at + QPointF(s * 0.35, -s * 0.1), s * 0.14, s * 0.2);
      p.drawEllipse(at + QPointF(0, s * 0.25), s * 0.1, s * 0.08);
      break;
    }
    case 3: {  // owl
      p.drawEllipse(at, s * 0.75, s);
      p.setBrush(light);
      p.drawEllipse(at + QPointF(-s * 0.32, -s * 0.35), s * 0.3, s * 0.3);
      p.drawEllipse(at + QPointF(s * 0.32, -s * 0.35), s * 0.3, s * 0.3);
      p.setBrush(ink);
      p.drawEllipse(at + QPointF(-s * 0.32, -s * 0.35), s * 0.13, s * 0.13);
      p.drawEllipse(at + QPointF(s * 0.32, -s * 0.35), s * 0.13, s * 0.13);
      p.setBrush(kGold);
      // A three-pointed star squeezed into a small box below the eyes forms the beak.
      p.drawPath(FitUnit(StarPath(3, 0.9), QRectF(at + QPointF(-s * 0.12, -s * 0.15), QSizeF(s * 0.24, s * 0.3))));
      break;
    }
    case 4: {  // butterfly
      p.drawEllipse(at + QPointF(-s * 0.55, -s * 0.35), s * 0.55, s * 0.45);
      p.drawEllipse(at + QPointF(s * 0.55, -s * 0.35), s * 0.55, s * 0.45);
      p.setBrush(Shade(ink, 1.4));
      p.drawEllipse(at + QPointF(-s * 0.4, s * 0.35), s * 0.35, s * 0.3);
      p.drawEllipse(at + QPointF(s * 0.4, s * 0.35), s * 0.35, s * 0.3);
      p.setBrush(Shade(ink, 0.5));
      p.drawEllipse(at, s * 0.1, s * 0.6);
      break;
    }
    case 5: {  // turtle
      for (double dx : {-0.6, 0.6})
        for (double dy : {-0.45, 0.45}) p.drawEllipse(at + QPointF(s * dx, s * dy), s * 0.2, s * 0.2);
      p.drawEllipse(at + QPointF(-s * 1.0, 0), s * 0.3, s * 0.25);
      p.setBrush(Shade(ink, 1.35));
      p.drawEllipse(at, s * 0.8, s * 0.6);
      p.setPen(QPen(ink, s * 0.08));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(at, s * 0.35, s * 0.27);
      break;
    }
    case 6: {  // snail
      p.drawRoundedRect(QRectF(at + QPointF(-s * 1.1, s * 0.2), QSizeF(s * 2.0, s * 0.4)), s * 0.2, s * 0.2);
      p.setBrush(Shade(ink, 1.4));
      p.drawEllipse(at + QPointF(s * 0.2, -s * 0.15), s * 0.6, s * 0.6);
      p.setPen(QPen(ink, s * 0.1));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(at + QPointF(s * 0.2, -s * 0.15), s * 0.3, s * 0.3);
      p.drawLine(at + QPointF(-s * 0.9, s * 0.2), at + QPointF(-s * 1.1, -s * 0.3));
      break;
    }
    case 7: {  // bee
      p.setBrush(QColor(255, 255, 255, 170));
      p.drawEllipse(at + QPointF(-s * 0.2, -s * 0.6), s * 0.35, s * 0.25);
      p.drawEllipse(at + QPointF(s * 0.2, -s * 0.6), s * 0.35, s * 0.25);
      p.setBrush(kGold);
      p.drawEllipse(at, s * 0.8, s * 0.5);
      p.setBrush(ink);
      // Three ink stripes cross the gold body at fixed offsets.
      for (double dx : {-0.3, 0.1, 0.5}) p.drawRect(QRectF(at + QPointF(s * dx, -s * 0.45), QSizeF(s * 0.18, s * 0.9)));
      break;
    }
    case 8: {  // rabbit
      p.drawEllipse(at + QPointF(0, s * 0.2), s * 0.6, s * 0.55);
      p.drawEllipse(at + QPointF(-s * 0.25, -s * 0.75), s * 0.15, s * 0.45);
      p.drawEllipse(at + QPointF(s * 0.25, -s * 0.75), s * 0.15, s * 0.45);
      p.setBrush(light);
      p.drawEllipse(at + QPointF(-s * 0.2, s * 0.05), s * 0.08, s * 0.1);
      p.drawEllipse(at + QPointF(s * 0.2, s * 0.05), s * 0.08, s * 0.1);
      break;
    }
    default: {  // ladybird
      p.setBrush(C(0xD02A2A));
      p.drawEllipse(at, s * 0.75, s * 0.7);
      p.setBrush(C(0x1A1A1A));
      p.drawEllipse(at + QPointF(0, -s * 0.7), s * 0.35, s * 0.25);
      p.drawRect(QRectF(at + QPointF(-s * 0.03, -s * 0.6), QSizeF(s * 0.06, s * 1.3)));
      for (double dx : {-0.4, 0.4})
        for (double dy : {-0.2, 0.3}) p.drawEllipse(at + QPointF(s * dx, s * dy), s * 0.13, s * 0.13);
      break;
    }
  }
}

void Animals(Ctx& c) {  // 8
  c.p.fillRect(c.panel, Shade(c.base, 1.75));
  // back 1..10 maps to kind 0..9, so back 1 gets the fish and back 10 the ladybird.
  const int kind = (c.back - 1) % 10;
  // Small figures of size 5 every 22 by 20 units; a size-13 one is then drawn on the medallion.
  Tile(c, c.u * 22, c.u * 20, [&](QPointF at, int) { Animal(c.p, kind, at, c.u * 5, Shade(c.base, 1.0), kCream); });
  Medallion(c, c.u * 24, c.u * 24, kCream, c.base);
  Animal(c.p, kind, c.panel.center(), c.u * 13, c.base, kCream);
}

void Flower(QPainter& p, int kind, QPointF at, double s, QColor petal, QColor centre) {
  // petals is 5 + kind % 4, giving 5 to 8. Odd kinds get longer petals and multiples of 3 narrower
  // ones. For example, kind 6 gives 7 petals, 0.8 s long and 0.35 s wide.
  const int petals = 5 + kind % 4;
  const double len = s * (kind % 2 ? 1.0 : 0.8);
  const double wid = s * (kind % 3 == 0 ? 0.35 : 0.5);
  p.setPen(Qt::NoPen);
  // Kinds 5 and above add a back ring, drawn first because ring counts down, so the front ring
  // covers it. The back ring is darker, 15 percent longer and turned by half a petal.
  for (int ring = (kind >= 5 ? 1 : 0); ring >= 0; --ring) {
    for (int i = 0; i < petals; ++i) {
      const double a = (i + ring * 0.5) * 2 * M_PI / petals;
      p.save();
      p.translate(at);
      // rotate takes degrees, so the radian angle is converted.
      p.rotate(a * 180 / M_PI);
      p.setBrush(ring ? Shade(petal, 0.75) : petal);
      QPainterPath leaf;
      const double l = len * (ring ? 1.15 : 1.0);
      leaf.moveTo(0, 0);
      // Each petal is a symmetric teardrop running from the centre to -l along the rotated y axis.
      leaf.cubicTo(wid, -l * 0.3, wid, -l * 0.8, 0, -l);
      leaf.cubicTo(-wid, -l * 0.8, -wid, -l * 0.3, 0, 0);
      p.drawPath(leaf);
      p.restore();
    }
  }
  p.setBrush(centre);
  p.drawEllipse(at, s * 0.28, s * 0.28);
}

void Flowers(Ctx& c) {  // 9
  c.p.fillRect(c.panel, Shade(c.base, 0.5));
  const int kind = (c.back - 1) % 10;
  const std::array<QColor, 10> petals = {C(0xF2F2F2), C(0xF4A6C0), C(0xF6D04A), C(0xE84A3A), C(0xB08AE0),
                                         C(0xFFFFFF), C(0xF28A2A), C(0x8AC8F0), C(0xF6C0D0), C(0xE0E060)};
  // Index parity alternates the small flowers between sizes 4.5 and 5.5 units.
  Tile(c, c.u * 20, c.u * 18, [&](QPointF at, int i) {
    Flower(c.p, kind, at, c.u * (i % 2 ? 4.5 : 5.5), petals[static_cast<size_t>(kind)], kGold);
  });
  Medallion(c, c.u * 25, c.u * 25, Shade(c.base, 0.75), kGold);
  Flower(c.p, kind, c.panel.center(), c.u * 16, petals[static_cast<size_t>(kind)], kGold);
}

// Returns kind's outline as one path. The final simplified() unites overlapping pieces so that the
// single fill in Places covers them all.
QPainterPath Place(int kind, QPointF base, double s) {
  // Silhouettes standing on `base`, about 2 s high.
  QPainterPath p;
  const double x = base.x(), y = base.y();
  switch (kind) {
    case 0:  // onion domes
      for (double dx : {-0.7, 0.0, 0.7}) {
        // The middle dome stands taller: 1.3 s against 0.9 s.
        const double h = dx == 0 ? 1.3 : 0.9;
        p.addRect(QRectF(x + s * dx - s * 0.25, y - s * h, s * 0.5, s * h));
        QPainterPath dome;
        dome.moveTo(x + s * dx - s * 0.3, y - s * h);
        dome.cubicTo(x + s * dx - s * 0.45, y - s * (h + 0.35), x + s * dx, y - s * (h + 0.4), x + s * dx, y - s * (h + 0.65));
        dome.cubicTo(x + s * dx, y - s * (h + 0.4), x + s * dx + s * 0.45, y - s * (h + 0.35), x + s * dx + s * 0.3, y - s * h);
        dome.closeSubpath();
        p.addPath(dome);
      }
      break;
    case 1:  // clock tower
      p.addRect(QRectF(x - s * 0.3, y - s * 1.6, s * 0.6, s * 1.6));
      p.addRect(QRectF(x - s * 0.4, y - s * 1.95, s * 0.8, s * 0.45));
      p.moveTo(x - s * 0.35, y - s * 1.95);
      p.lineTo(x, y - s * 2.5);
      p.lineTo(x + s * 0.35, y - s * 1.95);
      p.closeSubpath();
      break;
    case 2:  // lattice tower
      p.moveTo(x - s * 0.8, y);
      p.quadTo(x - s * 0.2, y - s * 0.8, x - s * 0.05, y - s * 2.4);
      p.lineTo(x + s * 0.05, y - s * 2.4);
      p.quadTo(x + s * 0.2, y - s * 0.8, x + s * 0.8, y);
      p.lineTo(x + s * 0.35, y);
      p.quadTo(x, y - s * 0.5, x - s * 0.35, y);
      p.closeSubpath();
      break;
    case 3:  // pyramids
      p.moveTo(x - s * 1.1, y);
      p.lineTo(x - s * 0.3, y - s * 1.2);
      p.lineTo(x + s * 0.5, y);
      p.closeSubpath();
      p.moveTo(x + s * 0.1, y);
      p.lineTo(x + s * 0.7, y - s * 0.8);
      p.lineTo(x + s * 1.3, y);
      p.closeSubpath();
      break;
    case 4:  // pagoda
      for (int i = 0; i < 3; ++i) {
        const double w = s * (1.0 - i * 0.25), top = y - s * (0.6 + i * 0.55);
        p.moveTo(x - w, top + s * 0.2);
        p.quadTo(x - w * 0.6, top, x, top - s * 0.1);
        p.quadTo(x + w * 0.6, top, x + w, top + s * 0.2);
        p.closeSubpath();
        p.addRect(QRectF(x - w * 0.55, top + s * 0.12, w * 1.1, s * 0.45));
      }
      break;
    case 5:  // lighthouse
      p.moveTo(x - s * 0.35, y);
      p.lineTo(x - s * 0.2, y - s * 1.6);
      p.lineTo(x + s * 0.2, y - s * 1.6);
      p.lineTo(x + s * 0.35, y);
      p.closeSubpath();
      p.addRect(QRectF(x - s * 0.28, y - s * 1.95, s * 0.56, s * 0.35));
      p.moveTo(x - s * 0.3, y - s * 1.95);
      p.lineTo(x, y - s * 2.25);
      p.lineTo(x + s * 0.3, y - s * 1.95);
      p.closeSubpath();
      break;
    case 6:  // windmill
      p.moveTo(x - s * 0.4, y);
      p.lineTo(x - s * 0.25, y - s * 1.2);
      p.lineTo(x + s * 0.25, y - s * 1.2);
      p.lineTo(x + s * 0.4, y);
      p.closeSubpath();
      for (int i = 0; i < 4; ++i) {
        QPainterPath sail;
        sail.addRect(QRectF(-s * 0.08, -s * 1.0, s * 0.3, s * 0.9));
        // Each sail is a rectangle rotated about the hub, 1.25 s up, by 45 + 90 * i degrees,
        // forming an X of four sails.
        p.addPath(QTransform().translate(x, y - s * 1.25).rotate(45 + 90 * i).map(sail));
      }
      break;
    case 7:  // castle
      p.addRect(QRectF(x - s * 0.9, y - s * 0.9, s * 1.8, s * 0.9));
      for (double dx : {-0.9, 0.5}) p.addRect(QRectF(x + s * dx, y - s * 1.4, s * 0.4, s * 1.4));
      // Small squares every 0.3 s along the wall top serve as crenels.
      for (double dx = -0.9; dx < 0.9; dx += 0.3) p.addRect(QRectF(x + s * dx, y - s * 1.05, s * 0.15, s * 0.15));
      break;
    case 8:  // bridge
      p.moveTo(x - s * 1.3, y - s * 0.6);
      p.lineTo(x + s * 1.3, y - s * 0.6);
      p.lineTo(x + s * 1.3, y);
      p.quadTo(x + s * 0.65, y - s * 0.5, x, y);
      p.quadTo(x - s * 0.65, y - s * 0.5, x - s * 1.3, y);
      p.closeSubpath();
      p.addRect(QRectF(x - s * 0.75, y - s * 1.5, s * 0.2, s * 0.9));
      p.addRect(QRectF(x + s * 0.55, y - s * 1.5, s * 0.2, s * 0.9));
      break;
    default:  // mountains
      p.moveTo(x - s * 1.3, y);
      p.lineTo(x - s * 0.5, y - s * 1.3);
      p.lineTo(x, y - s * 0.7);
      p.lineTo(x + s * 0.5, y - s * 1.6);
      p.lineTo(x + s * 1.3, y);
      p.closeSubpath();
      break;
  }
  return p.simplified();
}

void Places(Ctx& c) {  // 10: a night or dusk sky over a skyline
  // The sky is darkest at the top, lighter at 70 percent of the height, with a gold glow at the
  // bottom.
  QLinearGradient sky(c.panel.topLeft(), c.panel.bottomLeft());
  sky.setColorAt(0, Shade(c.base, 0.35));
  sky.setColorAt(0.7, Shade(c.base, 1.3));
  sky.setColorAt(1, Shade(kGold, 1.2));
  c.p.fillRect(c.panel, sky);
  c.p.setPen(Qt::NoPen);
  c.p.setBrush(QColor(255, 255, 240, 200));
  // Forty stars in the upper half of the panel, placed by Noise seeded with back, so each back has
  // its own sky.
  for (int i = 0; i < 40; ++i) {
    const double x = c.panel.left() + Noise(i, 1, c.back) * c.panel.width();
    const double y = c.panel.top() + Noise(i, 2, c.back) * c.panel.height() * 0.5;
    c.p.drawEllipse(QPointF(x, y), c.u * 0.5, c.u * 0.5);
  }
  c.p.setBrush(QColor(255, 250, 220));
  // The moon sits 75 percent across and 18 percent down the panel.
  c.p.drawEllipse(c.panel.topLeft() + QPointF(c.panel.width() * 0.75, c.panel.height() * 0.18), c.u * 8, c.u * 8);
  const int kind = (c.back - 1) % 10;
  c.p.setBrush(Shade(c.base, 0.25));
  c.p.drawPath(Place(kind, QPointF(c.panel.center().x(), c.panel.bottom() - c.u * 8), c.u * 22));
  // The silhouette stands 8 units above the bottom while the ground strip is 8.5 units tall, so
  // the two overlap by half a unit and leave no gap.
  c.p.fillRect(QRectF(c.panel.left(), c.panel.bottom() - c.u * 8.5, c.panel.width(), c.u * 8.5), Shade(c.base, 0.25));
}

void Other(Ctx& c) {  // 11: ten abstract patterns
  // back picks one of ten patterns, as in Animals. After the switch, every pattern gets the same
  // medallion and gold star in the centre.
  const int kind = (c.back - 1) % 10;
  c.p.fillRect(c.panel, c.base);
  c.p.setPen(Qt::NoPen);
  const QColor light = Shade(c.base, 1.5), dark = Shade(c.base, 0.6);
  switch (kind) {
    case 0:  // waves
      c.p.setPen(QPen(light, c.u * 1.2));
      for (double y = c.panel.top(); y < c.panel.bottom() + c.u * 5; y += c.u * 5) {
        QPainterPath w;
        w.moveTo(c.panel.left(), y);
        // Each 10-unit span is one cubic S-wave, rising 3 units and then falling 3.
        for (double x = c.panel.left(); x < c.panel.right(); x += c.u * 10)
          w.cubicTo(x + c.u * 3, y - c.u * 3, x + c.u * 7, y + c.u * 3, x + c.u * 10, y);
        c.p.drawPath(w);
      }
      break;
    case 1:  // stars
      Tile(c, c.u * 14, c.u * 14, [&](QPointF at, int i) {
        c.p.setBrush(i % 3 ? light : kGold);
        c.p.drawPath(FitUnit(StarPath(), QRectF(at - QPointF(c.u * 4, c.u * 4), QSizeF(c.u * 8, c.u * 8))));
      });
      break;
    case 2:  // circles
      Tile(c, c.u * 12, c.u * 12, [&](QPointF at, int) {
        c.p.setPen(QPen(light, c.u * 0.8));
        c.p.setBrush(Qt::NoBrush);
        c.p.drawEllipse(at, c.u * 5, c.u * 5);
        c.p.drawEllipse(at, c.u * 2.5, c.u * 2.5);
      });
      break;
    case 3:  // sunburst
      for (int i = 0; i < 48; ++i) {
        QPainterPath ray;
        const QPointF m = c.panel.center();
        // Each step is pi / 24 and each wedge covers the first half of its step, so 48 dark wedges
        // alternate with the base.
        const double a0 = i * M_PI / 24, a1 = (i + 0.5) * M_PI / 24, r = c.panel.height();
        ray.moveTo(m);
        ray.lineTo(m + QPointF(std::cos(a0), std::sin(a0)) * r);
        ray.lineTo(m + QPointF(std::cos(a1), std::sin(a1)) * r);
        ray.closeSubpath();
        c.p.setBrush(dark);
        c.p.drawPath(ray);
      }
      break;
    case 4:  // moon and stars
      c.p.fillRect(c.panel, Shade(c.base, 0.4));
      Tile(c, c.u * 16, c.u * 15, [&](QPointF at, int i) {
        c.p.setBrush(kGold);
        if (i % 4 == 0) {
          // Subtracting a slightly smaller, offset circle from a full one leaves a crescent, drawn
          // on every fourth tile.
          QPainterPath moon = Ell(at, c.u * 4, c.u * 4).subtracted(Ell(at + QPointF(c.u * 1.8, -c.u), c.u * 3.5, c.u * 3.5));
          c.p.drawPath(moon);
        } else {
          c.p.drawPath(FitUnit(StarPath(4, 0.3), QRectF(at - QPointF(c.u * 2, c.u * 2), QSizeF(c.u * 4, c.u * 4))));
        }
      });
      break;
    case 5:  // snowflakes
      Tile(c, c.u * 16, c.u * 16, [&](QPointF at, int) {
        c.p.setPen(QPen(light, c.u * 0.7, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 6; ++i) {
          const double a = i * M_PI / 3;
          const QPointF d(std::cos(a), std::sin(a));
          // side is d turned a quarter turn, giving the direction of the barbs.
          const QPointF side(-d.y(), d.x());
          c.p.drawLine(at, at + d * c.u * 5);
          // Two barbs per arm leave it 3 units out and end 4 units out, 1.3 units to either side.
          c.p.drawLine(at + d * c.u * 3, at + d * c.u * 4 + side * c.u * 1.3);
          c.p.drawLine(at + d * c.u * 3, at + d * c.u * 4 - side * c.u * 1.3);
        }
      });
      break;
    case 6:  // hearts
      Tile(c, c.u * 12, c.u * 12, [&](QPointF at, int i) {
        c.p.setBrush(i % 2 ? light : kGold);
        c.p.drawPath(SuitPathIn(Suit::Hearts, QRectF(at - QPointF(c.u * 3.5, c.u * 3.5), QSizeF(c.u * 7, c.u * 7))));
      });
      break;
    case 7:  // zigzag
      c.p.setPen(QPen(light, c.u * 2));
      for (double y = c.panel.top(); y < c.panel.bottom() + c.u * 8; y += c.u * 8) {
        QPainterPath z;
        z.moveTo(c.panel.left(), y);
        // Each 8-unit step rises 4 units and falls back, and the line runs one step past the right
        // edge.
        for (double x = c.panel.left(); x < c.panel.right() + c.u * 8; x += c.u * 8) {
          z.lineTo(x + c.u * 4, y - c.u * 4);
          z.lineTo(x + c.u * 8, y);
        }
        c.p.drawPath(z);
      }
      break;
    case 8:  // confetti
      for (int i = 0; i < 160; ++i) {
        const double x = c.panel.left() + Noise(i, 3, 11) * c.panel.width();
        const double y = c.panel.top() + Noise(i, 4, 11) * c.panel.height();
        // The dot colours cycle gold, light, cream by i % 3.
        c.p.setBrush(i % 3 == 0 ? kGold : i % 3 == 1 ? light : kCream);
        c.p.drawEllipse(QPointF(x, y), c.u * 1.4, c.u * 1.4);
      }
      break;
    default:  // spiral
      c.p.setPen(QPen(light, c.u * 1.2));
      {
        QPainterPath s;
        const QPointF m = c.panel.center();
        // The radius grows 0.5 units per radian over 20 turns, sampled every 0.1 radians. Only the
        // first point uses moveTo.
        for (double a = 0; a < 40 * M_PI; a += 0.1) {
          const QPointF pt = m + QPointF(std::cos(a), std::sin(a)) * (a * c.u * 0.5);
          if (a == 0) s.moveTo(pt); else s.lineTo(pt);
        }
        c.p.drawPath(s);
      }
      break;
  }
  Medallion(c, c.u * 14, c.u * 14, dark, kGold);
  c.p.setPen(Qt::NoPen);
  c.p.setBrush(kGold);
  c.p.drawPath(FitUnit(StarPath(8, 0.5), QRectF(c.panel.center() - QPointF(c.u * 8, c.u * 8), QSizeF(c.u * 16, c.u * 16))));
}

void Russian(Ctx& c) {  // 12: red berries and golden leaves on black, or cobalt on white
  const bool gzhel = c.back % 2 == 0;  // every other day blue on white
  const QColor ground = gzhel ? QColor(0xFA, 0xFA, 0xFF) : QColor(0x14, 0x10, 0x10);
  const QColor leaf = gzhel ? QColor(0x1E, 0x3C, 0x9A) : kGold;
  const QColor berry = gzhel ? QColor(0x2A, 0x50, 0xC0) : QColor(0xD0, 0x20, 0x1E);
  c.p.fillRect(c.panel, ground);
  const QPointF m = c.panel.center();
  // A sprig draws an S-curved stem from its origin, five pairs of leaves along it, and a cluster
  // of berries at its tip, all in a frame rotated by angle.
  auto sprig = [&](QPointF from, double angle, double length, double size) {
    c.p.save();
    c.p.translate(from);
    c.p.rotate(angle);
    QPainterPath stem;
    stem.moveTo(0, 0);
    stem.cubicTo(c.u * 8 * size, -length * 0.3, -c.u * 8 * size, -length * 0.65, c.u * 3 * size, -length);
    c.p.setPen(QPen(leaf, c.u * 1.6 * size, Qt::SolidLine, Qt::RoundCap));
    c.p.setBrush(Qt::NoBrush);
    c.p.drawPath(stem);
    c.p.setPen(Qt::NoPen);
    for (int i = 1; i <= 5; ++i) {
      const double t = i / 5.5;
      const QPointF at = stem.pointAtPercent(t);
      // angleAtPercent counts degrees anticlockwise, while rotate turns clockwise on screen, hence
      // the minus. The +90 aligns each leaf, drawn along -y, with the stem before the ±55 degree
      // splay.
      const double a = -stem.angleAtPercent(t) + 90;
      for (double side : {-1.0, 1.0}) {
        c.p.save();
        c.p.translate(at);
        c.p.rotate(a + side * 55);
        QPainterPath l;
        // Leaves shrink toward the tip: 1.1 - 0.4 t is about 1.03 at the first pair and about 0.74
        // at the fifth.
        const double len = c.u * 9 * size * (1.1 - t * 0.4);
        l.moveTo(0, 0);
        l.cubicTo(len * 0.45, -len * 0.35, len * 0.2, -len * 0.85, 0, -len);
        l.cubicTo(-len * 0.2, -len * 0.85, -len * 0.45, -len * 0.35, 0, 0);
        c.p.setBrush(leaf);
        c.p.drawPath(l);
        c.p.restore();
      }
    }
    const QPointF tip = stem.pointAtPercent(1);
    c.p.setBrush(berry);
    for (int k = 0; k < 3; ++k) {
      // Three berries spaced 2.1 radians apart around the stem tip, followed by a white highlight.
      const double a = k * 2.1;
      c.p.drawEllipse(tip + QPointF(std::cos(a), std::sin(a)) * c.u * 3 * size, c.u * 3 * size, c.u * 3 * size);
    }
    c.p.setBrush(QColor(255, 255, 255, 120));
    c.p.drawEllipse(tip + QPointF(-c.u * size, -c.u * size), c.u * size, c.u * size);
    c.p.restore();
  };
  // Four long sprigs on the diagonals, then four shorter, thinner ones on the axes. All start at
  // the centre, which the two discs below then cover.
  for (int arm = 0; arm < 4; ++arm) sprig(m, 45 + arm * 90, c.u * 44, 1.0);
  for (int arm = 0; arm < 4; ++arm) sprig(m, arm * 90, c.u * 26, 0.7);
  c.p.setPen(Qt::NoPen);
  c.p.setBrush(leaf);
  c.p.drawEllipse(m, c.u * 8, c.u * 8);
  c.p.setBrush(berry);
  c.p.drawEllipse(m, c.u * 5, c.u * 5);
}

}  // namespace

QImage PaintBack(int design, int back, int width, int height) {
  // The card starts cream; whatever lies outside the panel stays cream as the margin.
  QImage img = NewImage(width, height, kCream);
  QPainter p(&img);
  Smooth(p);
  const double u = width / 100.0;
  // Cards under 120 pixels tall get a fixed 3-pixel margin and a 1-pixel border instead of ones
  // scaled by u. For a 200 by 300 card, u is 2, the margin 10 and the panel 180 by 280.
  const bool small = height < 120;
  const double margin = small ? 3 : u * 5;
  const QRectF panel(margin, margin, width - 2 * margin, height - 2 * margin);
  // back indexes kDayColours as back - 1, so it must be 1..10.
  const QColor base = C(kDayColours[static_cast<size_t>(back - 1)]);
  // The clip is set inside save and dropped by restore, so the border drawn afterwards is not
  // clipped.
  p.save();
  QPainterPath clip;
  clip.addRoundedRect(panel, u * 3, u * 3);
  p.setClipPath(clip);
  Ctx ctx{p, panel, base, back, u};
  // Designs 0..11 map one to one; any other value, including 12, falls through to Russian.
  switch (design) {
    case 0: Classic(ctx); break;
    case 1: Gothic(ctx); break;
    case 2: Heraldic(ctx); break;
    case 3: Carpet(ctx); break;
    case 4: Crosses(ctx); break;
    case 5: Chess(ctx); break;
    case 6: Diamonds(ctx); break;
    case 7: Knightly(ctx); break;
    case 8: Animals(ctx); break;
    case 9: Flowers(ctx); break;
    case 10: Places(ctx); break;
    case 11: Other(ctx); break;
    default: Russian(ctx); break;
  }
  p.restore();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Shade(base, 0.7), small ? 1.0 : u * 0.8));
  p.drawRoundedRect(panel, u * 3, u * 3);
  p.end();
  return img;
}

// Rotating by 90 degrees swaps the result's width and height.
QImage Turned(const QImage& upright) { return upright.transformed(QTransform().rotate(90)); }

}  // namespace artgen
