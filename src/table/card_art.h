#pragma once
// Our own card designs, drawn with the painter at any size: white faces with
// corner indices, pips for the number cards, a large pip for the aces and a
// stylised double-headed figure for the court cards; a crimson lattice back.

#include <QImage>

#include "card.h"

namespace vortel::table {

QImage PaintFace(CardCode card, QSize size);
QImage PaintBack(QSize size);

}  // namespace vortel::table
