/*
 * Builds the four suit outlines once as painter paths in a unit square and hands out scaled
 * copies. SuitPath maps a cached shape into the caller's box, and RedSuit and SuitColour give the
 * two suit colours. The outlines are built on the first SuitPath call and only read after that.
 */
#include "suit_shapes.h"

#include <QTransform>

namespace vortel::table {

namespace {

// Starts at the bottom tip (0.5, 0.97) and runs up the left lobe to the notch at (0.5, 0.20), then
// back down the right lobe. Each curve mirrors its partner about x = 0.5.
QPainterPath Heart() {
  QPainterPath p;
  p.moveTo(0.5, 0.97);
  p.cubicTo(0.36, 0.80, 0.02, 0.60, 0.02, 0.33);
  p.cubicTo(0.02, 0.13, 0.15, 0.03, 0.29, 0.03);
  p.cubicTo(0.40, 0.03, 0.47, 0.10, 0.5, 0.20);
  p.cubicTo(0.53, 0.10, 0.60, 0.03, 0.71, 0.03);
  p.cubicTo(0.85, 0.03, 0.98, 0.13, 0.98, 0.33);
  p.cubicTo(0.98, 0.60, 0.64, 0.80, 0.5, 0.97);
  p.closeSubpath();
  return p;
}

QPainterPath Diamond() {
  QPainterPath p;
  p.moveTo(0.5, 0.02);
  p.quadTo(0.64, 0.30, 0.89, 0.5);
  p.quadTo(0.64, 0.70, 0.5, 0.98);
  p.quadTo(0.36, 0.70, 0.11, 0.5);
  p.quadTo(0.36, 0.30, 0.5, 0.02);
  p.closeSubpath();
  return p;
}

QPainterPath Spade() {
  QPainterPath p;
  p.moveTo(0.5, 0.02);
  p.cubicTo(0.62, 0.22, 0.97, 0.38, 0.97, 0.61);
  p.cubicTo(0.97, 0.78, 0.85, 0.86, 0.73, 0.86);
  p.cubicTo(0.63, 0.86, 0.56, 0.81, 0.53, 0.74);
  p.cubicTo(0.54, 0.85, 0.60, 0.93, 0.71, 0.98);
  p.lineTo(0.29, 0.98);
  p.cubicTo(0.40, 0.93, 0.46, 0.85, 0.47, 0.74);
  p.cubicTo(0.44, 0.81, 0.37, 0.86, 0.27, 0.86);
  p.cubicTo(0.15, 0.86, 0.03, 0.78, 0.03, 0.61);
  p.cubicTo(0.03, 0.38, 0.38, 0.22, 0.5, 0.02);
  p.closeSubpath();
  return p;
}

// Three circles of radius 0.215, a triangle bridging their gap and a flared stem overlap as
// separate subpaths. Uniting and simplifying them turns the overlaps into one outline, so no inner
// edges remain when it is filled or stroked.
QPainterPath Club() {
  QPainterPath p;
  p.addEllipse(QPointF(0.5, 0.26), 0.215, 0.215);
  p.addEllipse(QPointF(0.255, 0.585), 0.215, 0.215);
  p.addEllipse(QPointF(0.745, 0.585), 0.215, 0.215);
  QPainterPath middle;
  middle.moveTo(0.5, 0.35);
  middle.lineTo(0.36, 0.62);
  middle.lineTo(0.64, 0.62);
  middle.closeSubpath();
  QPainterPath stem;
  stem.moveTo(0.47, 0.55);
  stem.cubicTo(0.47, 0.78, 0.41, 0.91, 0.29, 0.98);
  stem.lineTo(0.71, 0.98);
  stem.cubicTo(0.59, 0.91, 0.53, 0.78, 0.53, 0.55);
  stem.closeSubpath();
  return p.united(middle).united(stem).simplified();
}

}  // namespace

// The translate-then-scale order maps a unit point p to box.topLeft + p * box.size. For example,
// the heart's tip (0.5, 0.97) in the box (10, 20, 40 x 60) lands at (30, 78.2). An index outside
// 0..3 returns an empty path.
QPainterPath SuitPath(int suitIndex, const QRectF& box) {
  static const QPainterPath shapes[4] = {Heart(), Diamond(), Club(), Spade()};
  if (suitIndex < 0 || suitIndex > 3) return {};
  QTransform t;
  t.translate(box.left(), box.top());
  t.scale(box.width(), box.height());
  return t.map(shapes[suitIndex]);
}

bool RedSuit(int suitIndex) { return suitIndex == 0 || suitIndex == 1; }

// Any index that RedSuit rejects gets the dark colour, out-of-range ones included.
QColor SuitColour(int suitIndex) { return RedSuit(suitIndex) ? QColor(0xC8, 0x10, 0x2E) : QColor(0x15, 0x15, 0x1C); }

}  // namespace vortel::table
