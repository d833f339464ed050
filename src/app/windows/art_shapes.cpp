/*
 * Drawing helpers for the window pictures. Blank gives a transparent premultiplied canvas. Smooth
 * turns on antialiasing for shapes, text and scaled images. The gold colours feed both the disc
 * gradient and the cup. Person and Star draw with the painter's current state. Cup saves and
 * restores the painter around its own pens and brushes.
 */
#include "art_shapes.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <cmath>

namespace vortel::windows::art {

QImage Blank(int w, int h) {
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  return img;
}

void Smooth(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
}

QRadialGradient GoldDisc(QPointF centre, double r) {
  // The focal point sits 0.35r left of and 0.4r above the centre, so the light stop appears toward
  // the upper left.
  QRadialGradient g(centre, r, centre - QPointF(r * 0.35, r * 0.4));
  g.setColorAt(0, kGoldLight);
  g.setColorAt(0.55, kGold);
  g.setColorAt(1, kGoldDark);
  return g;
}

void Person(QPainter& p, QPointF centre, double size, QColor colour) {
  // The pen and brush set here stay on the painter after the call.
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawEllipse(centre + QPointF(0, -size * 0.28), size * 0.2, size * 0.2);
  QPainterPath body;
  body.addRoundedRect(QRectF(centre.x() - size * 0.34, centre.y() - size * 0.02, size * 0.68, size * 0.46), size * 0.3,
                      size * 0.3);
  p.drawPath(body);
}

void Cup(QPainter& p, QRectF r) {
  // Saving and restoring hands the caller's pen and brush back unchanged.
  p.save();
  const double w = r.width(), h = r.height();
  QPainterPath bowl;
  bowl.moveTo(r.left() + w * 0.18, r.top());
  bowl.lineTo(r.right() - w * 0.18, r.top());
  bowl.cubicTo(r.right() - w * 0.18, r.top() + h * 0.5, r.center().x() + w * 0.1, r.top() + h * 0.58,
               r.center().x() + w * 0.06, r.top() + h * 0.62);
  bowl.lineTo(r.center().x() + w * 0.06, r.top() + h * 0.8);
  bowl.lineTo(r.center().x() + w * 0.24, r.top() + h * 0.86);
  bowl.lineTo(r.center().x() + w * 0.24, r.bottom());
  bowl.lineTo(r.center().x() - w * 0.24, r.bottom());
  bowl.lineTo(r.center().x() - w * 0.24, r.top() + h * 0.86);
  bowl.lineTo(r.center().x() - w * 0.06, r.top() + h * 0.8);
  bowl.lineTo(r.center().x() - w * 0.06, r.top() + h * 0.62);
  bowl.cubicTo(r.center().x() - w * 0.1, r.top() + h * 0.58, r.left() + w * 0.18, r.top() + h * 0.5,
               r.left() + w * 0.18, r.top());
  bowl.closeSubpath();
  // Handles.
  p.setBrush(Qt::NoBrush);
  // Handles are drawn before the bowl, so the bowl covers their inner ends.
  p.setPen(QPen(kGold, w * 0.06));
  // Angles are in sixteenths of a degree: the left arc starts at 90° and the right at −90°, each
  // spanning 180°.
  p.drawArc(QRectF(r.left() + w * 0.02, r.top() + h * 0.06, w * 0.3, h * 0.3), 90 * 16, 180 * 16);
  p.drawArc(QRectF(r.right() - w * 0.32, r.top() + h * 0.06, w * 0.3, h * 0.3), -90 * 16, 180 * 16);
  QLinearGradient g(r.left(), 0, r.right(), 0);
  g.setColorAt(0, kGoldDark);
  g.setColorAt(0.35, kGoldLight);
  g.setColorAt(0.6, kGold);
  g.setColorAt(1, kGoldDark);
  p.setPen(QPen(kGoldDark, 1));
  p.setBrush(g);
  p.drawPath(bowl);
  p.restore();
}

void Star(QPainter& p, QPointF centre, double outer, double inner, double turn) {
  QPainterPath star;
  for (int i = 0; i < 10; ++i) {
    // Ten points sit 36° apart, alternating outer and inner radius. Subtracting π/2 puts the first
    // outer point straight up when turn is 0, since y grows downward.
    const double a = turn - M_PI / 2 + i * M_PI / 5;
    const double r = i % 2 == 0 ? outer : inner;
    const QPointF pt = centre + QPointF(r * std::cos(a), r * std::sin(a));
    if (i == 0) star.moveTo(pt); else star.lineTo(pt);
  }
  star.closeSubpath();
  // The star is drawn with the caller's current pen and brush.
  p.drawPath(star);
}

}  // namespace vortel::windows::art
