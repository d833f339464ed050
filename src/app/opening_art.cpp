#include "opening_art.h"

#include <QPainter>
#include <QRadialGradient>

#include "suit_shapes.h"

namespace vortel::app {

using table::SuitColour;
using table::SuitPath;

namespace {

// A premultiplied image filled transparent, so the logo's corners outside the disc show whatever
// it is drawn over.
QImage Transparent(QSize size) {
  QImage img(size, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  return img;
}

}  // namespace

QImage PaintLogo() {
  QImage img = Transparent({64, 64});
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QRadialGradient ground(QPointF(26, 24), 40);
  ground.setColorAt(0, QColor(0x2E, 0x9A, 0x4A));
  ground.setColorAt(1, QColor(0x0B, 0x4A, 0x1E));
  p.setPen(QPen(QColor(0xD8, 0xB0, 0x48), 3));
  p.setBrush(ground);
  p.drawEllipse(QRectF(3, 3, 58, 58));
  for (int suit = 0; suit < 4; ++suit) {
    // Four 14 x 14 boxes in a diamond (top, right, bottom, left), one per suit index.
    const QPointF at[4] = {{25, 9}, {39, 25}, {25, 41}, {11, 25}};
    p.setPen(Qt::NoPen);
    // The logo uses its own light red for the red suits and white for the others, not SuitColour.
    p.setBrush(table::RedSuit(suit) ? QColor(0xFF, 0x50, 0x50) : QColor(Qt::white));
    p.drawPath(SuitPath(suit, QRectF(at[suit], QSizeF(14, 14))));
  }
  return img;
}

QImage PaintRunner(int runner, int stride) {
  // The low two bits choose the suit, so any runner number maps to 0..3; runner 5 would get suit
  // 1.
  const int suit = runner & 3;
  QImage img({60, 70}, QImage::Format_RGB32);
  // Opaque and filled with the panel grey that PaintFramedPanel uses, so the runner's box matches
  // the panel it runs on.
  img.fill(QColor(0xC0, 0xC0, 0xC0));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // Legs and arms first, the card body over them; a one-pixel margin of
  // the panel colour wipes the trail as the runner moves on.
  p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap));
  // Any nonzero stride swings +7, zero swings -7. Legs move by the full swing and arms by half, in
  // opposite directions, so alternating strides looks like walking. With stride 1 the feet end at
  // x 17 and 43.
  const double swing = stride ? 7 : -7;
  p.drawLine(QPointF(24, 52), QPointF(24 - swing, 66));
  p.drawLine(QPointF(36, 52), QPointF(36 + swing, 66));
  p.drawLine(QPointF(14, 26), QPointF(5, 34 + swing / 2));
  p.drawLine(QPointF(46, 26), QPointF(55, 34 - swing / 2));
  const QRectF body(13, 4, 34, 50);
  p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1.2));
  p.setBrush(Qt::white);
  p.drawRoundedRect(body, 4, 4);
  p.setPen(Qt::NoPen);
  p.setBrush(SuitColour(suit));
  p.drawPath(SuitPath(suit, QRectF(19, 20, 22, 22)));
  // Eyes.
  p.setBrush(Qt::black);
  p.drawEllipse(QPointF(25, 12), 1.6, 1.6);
  p.drawEllipse(QPointF(35, 12), 1.6, 1.6);
  return img;
}

}  // namespace vortel::app
