#pragma once
// Shapes and colours the window pictures share.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRadialGradient>

namespace vortel::windows::art {

inline const QColor kGoldLight(0xFF, 0xEC, 0x8B);
inline const QColor kGold(0xD9, 0xA4, 0x1E);
inline const QColor kGoldDark(0x8A, 0x62, 0x08);

QImage Blank(int w, int h);
void Smooth(QPainter& p);
// A gold disc lit from the upper left.
QRadialGradient GoldDisc(QPointF centre, double r);
// A trophy cup filling `r`.
void Cup(QPainter& p, QRectF r);
// Head and shoulders.
void Person(QPainter& p, QPointF centre, double size, QColor colour);
// A five-pointed star.
void Star(QPainter& p, QPointF centre, double outer, double inner, double turn);

}  // namespace vortel::windows::art
