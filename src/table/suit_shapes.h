#pragma once
// The four suit symbols as outlines in a unit square, and their colours.

#include <QColor>
#include <QPainterPath>
#include <QRectF>

namespace vortel::table {

// 0 hearts, 1 diamonds, 2 clubs, 3 spades (the suit index of card.h).
QPainterPath SuitPath(int suitIndex, const QRectF& box);
bool RedSuit(int suitIndex);
QColor SuitColour(int suitIndex);

}  // namespace vortel::table
