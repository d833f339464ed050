/*
 * Builds suit and star shapes as paths in a unit box and maps them into real rectangles with
 * FitUnit, a scale-then-move transform. SuitPath and IsRed pass through to vortel::table so the
 * pictures match the table, using the Suit enum's values 0..3 as the index. PaintGermanSuit draws
 * its own German-suit signs inside the largest centred square of the box, mapping unit coordinates
 * with a local lambda in the same way.
 */
#include "shapes.h"

#include <QTransform>
#include <cmath>

#include "suit_shapes.h"

namespace artgen {

// The same signs the game draws at run time.
QPainterPath SuitPath(Suit suit) { return vortel::table::SuitPath(static_cast<int>(suit), QRectF(0, 0, 1, 1)); }

// Qt applies the later call first, so points are scaled by the box size and then moved to its
// corner: unit (0,0) lands on the top-left and (1,1) on the bottom-right. E.g. box (10,20,40,30)
// maps (0.5,0.5) to (30,35). A non-square box stretches the path.
QPainterPath FitUnit(const QPainterPath& unit, const QRectF& box) {
  QTransform t;
  t.translate(box.left(), box.top());
  t.scale(box.width(), box.height());
  return t.map(unit);
}

QPainterPath SuitPathIn(Suit suit, const QRectF& box) {
  // The shorter side as a centred square keeps the sign undistorted; e.g. box (0,0,100,60) gives
  // the square (20,0,60,60).
  const double side = std::min(box.width(), box.height());
  const QRectF square(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
  return FitUnit(SuitPath(suit), square);
}

bool IsRed(Suit suit) { return vortel::table::RedSuit(static_cast<int>(suit)); }

// Walks 2*points vertices that alternate between radius 0.5 and inner*0.5 about the centre
// (0.5,0.5), starting straight up at -pi/2 and stepping pi/points; with 5 points that is 10
// vertices 36 degrees apart.
QPainterPath StarPath(int points, double inner) {
  QPainterPath p;
  for (int i = 0; i < points * 2; ++i) {
    const double a = -M_PI / 2 + i * M_PI / points;
    const double r = (i % 2 ? inner : 1.0) * 0.5;
    const QPointF pt(0.5 + r * std::cos(a), 0.5 + r * std::sin(a));
    if (i == 0) p.moveTo(pt); else p.lineTo(pt);
  }
  p.closeSubpath();
  return p;
}

}  // namespace artgen

#include <QPainter>

namespace artgen {

// The pen is side/28 wide but at least 0.6 px, so small signs keep a visible outline; save and
// restore hand back the caller's pen and brush unchanged.
void PaintGermanSuit(QPainter& p, Suit suit, const QRectF& box) {
  const double side = std::min(box.width(), box.height());
  const QRectF sq(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
  // Maps unit coordinates into the centred square, the same mapping FitUnit gives paths.
  auto at = [&](double u, double v) { return QPointF(sq.left() + u * side, sq.top() + v * side); };
  const QPen line(QColor(0x2A, 0x1A, 0x10), std::max(0.6, side / 28), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.save();
  p.setPen(line);
  switch (suit) {
    case Suit::Hearts:
      p.setBrush(QColor(0xD0, 0x1E, 0x2A));
      // Hearts keep the shared heart shape, only with this sign's own red.
      p.drawPath(FitUnit(SuitPath(Suit::Hearts), sq));
      break;
    case Suit::Diamonds: {  // a bell
      QPainterPath bell;
      bell.moveTo(at(0.5, 0.12));
      bell.cubicTo(at(0.72, 0.12), at(0.78, 0.35), at(0.8, 0.62));
      bell.cubicTo(at(0.82, 0.72), at(0.92, 0.76), at(0.92, 0.8));
      bell.lineTo(at(0.08, 0.8));
      bell.cubicTo(at(0.08, 0.76), at(0.18, 0.72), at(0.2, 0.62));
      bell.cubicTo(at(0.22, 0.35), at(0.28, 0.12), at(0.5, 0.12));
      bell.closeSubpath();
      p.setBrush(QColor(0xE8, 0xB0, 0x20));
      p.drawPath(bell);
      p.drawEllipse(at(0.5, 0.88), side * 0.08, side * 0.08);
      p.drawEllipse(at(0.5, 0.07), side * 0.05, side * 0.05);
      // The brush is cleared so the band across the bell is a plain stroke.
      p.setBrush(Qt::NoBrush);
      p.drawLine(at(0.2, 0.56), at(0.8, 0.56));
      break;
    }
    case Suit::Clubs: {  // an acorn
      p.setBrush(QColor(0xB0, 0x74, 0x2E));
      p.drawEllipse(QRectF(at(0.28, 0.3), QSizeF(side * 0.44, side * 0.62)));
      QPainterPath cap;
      cap.moveTo(at(0.22, 0.46));
      cap.cubicTo(at(0.22, 0.22), at(0.78, 0.22), at(0.78, 0.46));
      cap.closeSubpath();
      p.setBrush(QColor(0x6A, 0x4A, 0x20));
      p.drawPath(cap);
      p.drawLine(at(0.5, 0.28), at(0.56, 0.08));
      break;
    }
    case Suit::Spades: {  // a leaf
      QPainterPath leaf;
      leaf.moveTo(at(0.5, 0.04));
      leaf.cubicTo(at(0.86, 0.26), at(0.86, 0.62), at(0.5, 0.8));
      leaf.cubicTo(at(0.14, 0.62), at(0.14, 0.26), at(0.5, 0.04));
      leaf.closeSubpath();
      p.setBrush(QColor(0x2E, 0x8A, 0x3A));
      p.drawPath(leaf);
      p.drawLine(at(0.5, 0.2), at(0.5, 0.97));
      // Three pairs of veins branch up and outward from the stem.
      for (double v : {0.32, 0.48, 0.62}) {
        p.drawLine(at(0.5, v), at(0.66, v - 0.1));
        p.drawLine(at(0.5, v), at(0.34, v - 0.1));
      }
      break;
    }
  }
  p.restore();
}

}  // namespace artgen
