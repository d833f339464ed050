#pragma once
// Card backs: thirteen designs, seven weekday backs each (ten for the
// animals, flowers, places and "other" designs).

#include <QImage>

namespace artgen {

// design 0..12, back 1..10; an upright back of the size.
QImage PaintBack(int design, int back, int width, int height);
// The same back turned a quarter for the deck on the table.
QImage Turned(const QImage& upright);

}  // namespace artgen
