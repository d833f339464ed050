#pragma once
// Our own drawings of the table's interface pictures, at any size: score
// board, name plates, stock banner and empty-stock square, turn pointer,
// suit symbols, chat frame, the click-effect strip and the felt background.

#include <QColor>
#include <QImage>

namespace vortel::table {

QImage PaintBoard(QSize size);
QImage PaintPlate(QSize size, QColor base);
QImage PaintDeckBanner(QSize size);
QImage PaintDeckEmpty(QSize size);
QImage PaintPointer(QSize size, bool up);
QImage PaintSuitSymbol(int suitIndex, QSize size);
QImage PaintChatFrame(QSize size);
// Frames of 100 x 100 side by side.
QImage PaintTouchStrip(int frames);
QImage PaintFelt(QSize size);

}  // namespace vortel::table
