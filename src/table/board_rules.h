#pragma once
// What the score boards, the name plates and the stock show, apart from
// how it is painted.

#include <QColor>
#include <QString>
#include <array>
#include <functional>

#include "layout_scale.h"
#include "table_options.h"

namespace vortel::table {

// A board field given this number is erased (its clean copy drawn back);
inline constexpr int kEraseField = -1000000;
// one given this number is left as it is.
inline constexpr int kKeepField = -2000000;

// The deal line: the points, and "+" and the cards taken when they are a
// number. At the end of the game a positive result carries a leading "+".
QString DealLineText(int points, int taken, bool gameOver);
QColor DealLineColour(bool gameOver);

// The name plate's font height: 18, then 16, then 14 (scaled, through the
// serif role) until the name fits in 150 units. `widthAt` measures the name
// at a pixel height.
int NamePlateFontHeight(const LayoutScale& scale, const TableOptions& options, const std::function<int(int)>& widthAt);

// Design y of each landscape back over the trump card, in drawing order.
inline constexpr std::array<int, 6> kStockBackY = {45, 42, 39, 36, 33, 30};
// How many of them show with c cards left in the stock.
int StockBacks(int cardsLeft);

// The game-counter balloon of the table: place of a game in its cycle of 20.
int CyclePlace(int gameNumber);

}  // namespace vortel::table
