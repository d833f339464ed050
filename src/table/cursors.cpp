/*
 * Draws two red 32 x 32 pointers with QPainter. Each is built once, in a function-local static on
 * first call. It is returned when own is true; otherwise the matching system cursor is returned.
 */
#include "cursors.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace vortel::table {

namespace {

const QColor kRed(0xE0, 0x10, 0x10);
const QColor kDark(0x40, 0x00, 0x00);

QPixmap Canvas() {
  QPixmap pm(32, 32);
  pm.fill(Qt::transparent);
  return pm;
}

QCursor OwnArrow() {
  QPixmap pm = Canvas();
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath arrow;
  arrow.moveTo(1, 1);
  arrow.lineTo(1, 22);
  arrow.lineTo(6.5, 17);
  arrow.lineTo(10.5, 26);
  arrow.lineTo(14, 24.5);
  arrow.lineTo(10, 15.5);
  arrow.lineTo(17, 15.5);
  arrow.closeSubpath();
  p.setPen(QPen(kDark, 1.2));
  p.setBrush(kRed);
  p.drawPath(arrow);
  p.setPen(QPen(QColor(255, 180, 180), 1));
  p.drawLine(QPointF(2.5, 4), QPointF(2.5, 16));
  // The hotspot (1,1) is the arrow's tip.
  return QCursor(pm, 1, 1);
}

QCursor OwnHand() {
  QPixmap pm = Canvas();
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath hand;
  // A pointing finger over a closed hand.
  hand.addRoundedRect(QRectF(9, 1, 5, 14), 2.5, 2.5);
  hand.addRoundedRect(QRectF(6, 12, 18, 15), 5, 5);
  hand.addRoundedRect(QRectF(14, 9, 4.5, 8), 2, 2);
  hand.addRoundedRect(QRectF(18.5, 10, 4.5, 8), 2, 2);
  hand.addRoundedRect(QRectF(3, 15, 5, 8), 2.5, 2.5);
  // Winding fill followed by simplified merges the overlapping rounded rectangles into one
  // outline, so the pen draws no edges inside the hand.
  hand.setFillRule(Qt::WindingFill);
  p.setPen(QPen(kDark, 1.2));
  p.setBrush(kRed);
  p.drawPath(hand.simplified());
  // The hotspot sits at the top of the finger rectangle, which spans x 9 to 14 from y 1.
  return QCursor(pm, 11, 1);
}

}  // namespace

QCursor ArrowCursor(bool own) {
  static const QCursor arrow = OwnArrow();
  return own ? arrow : QCursor(Qt::ArrowCursor);
}

QCursor HandCursor(bool own) {
  static const QCursor hand = OwnHand();
  return own ? hand : QCursor(Qt::PointingHandCursor);
}

}  // namespace vortel::table
