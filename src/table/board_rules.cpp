/*
 * Small rules for what the table shows: the deal line's text and colour, the name plate's font
 * height, how many stock backs show, and a game's place in its cycle.
 */
#include "board_rules.h"

#include "fonts.h"

namespace vortel::table {

// For example, (5, 3, false) gives "5+3", and (12, kKeepField, true) gives "+12". Negative points
// already carry their "-".
QString DealLineText(int points, int taken, bool gameOver) {
  QString text = QString::number(points);
  if (gameOver && points > 0) text.prepend('+');
  if (taken != kEraseField && taken != kKeepField) text += "+" + QString::number(taken);
  return text;
}

QColor DealLineColour(bool gameOver) { return gameOver ? QColor(0xFF, 0x00, 0x00) : QColor(0xFF, 0x00, 0xFF); }

// widthAt is called up to three times. If even the 14 size is wider than the limit, that size is
// still returned.
int NamePlateFontHeight(const LayoutScale& scale, const TableOptions& options, const std::function<int(int)>& widthAt) {
  const int limit = scale.Scale(150);
  int height = FontSize(scale.Scale(18), FontKind::kSerif, options);
  if (widthAt(height) > limit) height = FontSize(scale.Scale(16), FontKind::kSerif, options);
  if (widthAt(height) > limit) height = FontSize(scale.Scale(14), FontKind::kSerif, options);
  return height;
}

// The first band whose start is reached wins. For example, 15 cards give 3 backs, 2 to 5 cards
// give 1, and fewer than 2 give none.
int StockBacks(int c) {
  struct Band {
    int from, backs;
  };
  static constexpr Band kBands[] = {{26, 6}, {21, 5}, {16, 4}, {11, 3}, {6, 2}, {2, 1}};
  for (const Band& b : kBands)
    if (c >= b.from) return b.backs;
  return 0;
}

// Maps 1..20 onto itself and every multiple of 20 onto 20. For example, game 40 gives 20 and game
// 41 gives 1.
int CyclePlace(int gameNumber) { return gameNumber % 20 == 0 ? 20 : gameNumber % 20; }

}  // namespace vortel::table
