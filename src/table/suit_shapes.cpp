#include "suit_shapes.h"

#include <QTransform>

namespace vortel::table {

namespace {

QPainterPath Heart() {
  QPainterPath p;
  p.moveTo(0.5, 0.97);
  p.cubicTo(0.38, 0.80, 0.02, 0.62, 0.02, 0.32);
  p.cubicTo(0.02, 0.12, 0.16, 0.03, 0.28, 0.03);
  p.cubicTo(0.40, 0.03, 0.47, 0.11, 0.50, 0.21);
  p.cubicTo(0.53, 0.11, 0.60, 0.03, 0.72, 0.03);
  p.cubicTo(0.84, 0.03, 0.98, 0.12, 0.98, 0.32);
  p.cubicTo(0.98, 0.62, 0.62, 0.80, 0.5, 0.97);
  p.closeSubpath();
  return p;
}

QPainterPath Diamond() {
  QPainterPath p;
  p.moveTo(0.5, 0.01);
  p.quadTo(0.66, 0.30, 0.88, 0.5);
  p.quadTo(0.66, 0.70, 0.5, 0.99);
  p.quadTo(0.34, 0.70, 0.12, 0.5);
  p.quadTo(0.34, 0.30, 0.5, 0.01);
  p.closeSubpath();
  return p;
}

QPainterPath Spade() {
  QPainterPath p;
  p.moveTo(0.5, 0.02);
  p.cubicTo(0.62, 0.22, 0.97, 0.38, 0.97, 0.62);
  p.cubicTo(0.97, 0.79, 0.84, 0.87, 0.72, 0.87);
  p.cubicTo(0.62, 0.87, 0.56, 0.82, 0.53, 0.76);
  p.cubicTo(0.55, 0.88, 0.60, 0.95, 0.70, 0.99);
  p.lineTo(0.30, 0.99);
  p.cubicTo(0.40, 0.95, 0.45, 0.88, 0.47, 0.76);
  p.cubicTo(0.44, 0.82, 0.38, 0.87, 0.28, 0.87);
  p.cubicTo(0.16, 0.87, 0.03, 0.79, 0.03, 0.62);
  p.cubicTo(0.03, 0.38, 0.38, 0.22, 0.5, 0.02);
  p.closeSubpath();
  return p;
}

QPainterPath Club() {
  QPainterPath p;
  p.setFillRule(Qt::WindingFill);
  const double r = 0.215;
  p.addEllipse(QPointF(0.5, 0.26), r, r);
  p.addEllipse(QPointF(0.26, 0.58), r, r);
  p.addEllipse(QPointF(0.74, 0.58), r, r);
  p.addEllipse(QPointF(0.5, 0.52), 0.12, 0.12);
  QPainterPath stem;
  stem.moveTo(0.46, 0.55);
  stem.cubicTo(0.45, 0.80, 0.40, 0.93, 0.30, 0.99);
  stem.lineTo(0.70, 0.99);
  stem.cubicTo(0.60, 0.93, 0.55, 0.80, 0.54, 0.55);
  stem.closeSubpath();
  p.addPath(stem);
  return p.simplified();
}

}  // namespace

QPainterPath SuitPath(int suitIndex, const QRectF& box) {
  static const QPainterPath shapes[4] = {Heart(), Diamond(), Club(), Spade()};
  if (suitIndex < 0 || suitIndex > 3) return {};
  QTransform t;
  t.translate(box.left(), box.top());
  t.scale(box.width(), box.height());
  return t.map(shapes[suitIndex]);
}

bool RedSuit(int suitIndex) { return suitIndex == 0 || suitIndex == 1; }

QColor SuitColour(int suitIndex) { return RedSuit(suitIndex) ? QColor(0xC8, 0x10, 0x2E) : QColor(0x15, 0x15, 0x1C); }

}  // namespace vortel::table
