/*
 * Maps each table text and button caption to a row of the word tables and reads it through Words,
 * in whatever language the held WordTable has. Text handles the product name and the OK caption
 * apart from the table, then scans kTextRows from the front. ButtonCaption uses a fixed switch
 * instead. A text missing from the table, or marked with kNoRow, yields an empty string.
 */
#include "word_texts.h"

#include <array>

#include "form_words.h"

namespace vortel::app {

namespace {

using table::TableText;

// Row 0 of list W1 is a real row, so "no row" needs its own mark.
constexpr int kNoRow = -1;

// One entry of the lookup: a table text, and the list and row that hold its words.
struct TextRow {
  TableText text;
  WordRow row;
};

// Searched front to back and the first match wins, so if a text appeared twice only its first row
// would ever be read.
constexpr std::array kTextRows = {
    TextRow{TableText::kNewPlayer, {W1, 0}},
    TextRow{TableText::kOptions, {W1, 2}},
    TextRow{TableText::kExit, {W1, 4}},
    TextRow{TableText::kGeneralScore, {W1, 25}},
    TextRow{TableText::kExitToMenu, {W1, 21}},
    TextRow{TableText::kChangeName, {W1, 26}},
    TextRow{TableText::kSpeed, {W1, 298}},
    TextRow{TableText::kHelp, {W1, 27}},
    TextRow{TableText::kAbout, {W1, 29}},
    TextRow{TableText::kRadio, {W2, 611}},
    TextRow{TableText::kChat, {W1, 178}},
    TextRow{TableText::kLeaveToMenu, {W1, 22}},
    TextRow{TableText::kLeaveGame, {W1, 24}},
    TextRow{TableText::kDataLost, {W1, 23}},
    TextRow{TableText::kGame, {W2, 7}},
    TextRow{TableText::kCurrentGame, {W2, 6}},
    TextRow{TableText::kGeneralNumberOfGame, {W1, 84}},
    TextRow{TableText::kRoundInCycle, {W1, 85}},
    TextRow{TableText::kRoundInSession, {W1, 86}},
    TextRow{TableText::kSmallWindow, {W1, 44}},
    TextRow{TableText::kFullScreen, {W1, 48}},
    TextRow{TableText::kAverageWindow1, {W1, 45}},
    TextRow{TableText::kAverageWindow2, {W1, 46}},
    TextRow{TableText::kLargeWindow, {W1, 47}},
    TextRow{TableText::kFlyCards, {W1, 283}},
    TextRow{TableText::kSaluteButtons, {W1, 392}},
    TextRow{TableText::kSaluteCards, {W1, 393}},
    TextRow{TableText::kNewButtons, {W1, 285}},
    TextRow{TableText::kRedCursor, {W1, 284}},
    TextRow{TableText::kSalute, {W1, 391}},
    TextRow{TableText::kCardsPerHand, {W2, 280}},
    TextRow{TableText::kSixCards, {W2, 283}},
    TextRow{TableText::kTenCards, {W2, 281}},
    TextRow{TableText::kCancel, {W1, 75}},
    TextRow{TableText::kGeneralScoreHeader, {W2, 1}},
    TextRow{TableText::kPlayer, {W1, 79}},
    // The menu's tag line and the size list's label have no row; they stay empty.
    TextRow{TableText::kMenuTagline, {W1, kNoRow}},
    TextRow{TableText::kWindowSize, {W1, kNoRow}},
};

}  // namespace

QString WordTexts::Text(TableText t) const {
  if (t == TableText::kProductName) return Qs(words_.ProductName());
  if (t == TableText::kOk) return QString::fromLatin1(kOkCaption);
  for (const TextRow& r : kTextRows)
    if (r.text == t) return r.row.row == kNoRow ? QString() : Words(words_, r.row);
  return {};
}

QString WordTexts::ButtonCaption(Caption c) const {
  switch (c) {
    case Caption::kNone: return {};
    case Caption::kToBegin: return Words(words_, {W2, 8});
    case Caption::kOk: return QString::fromLatin1(kOkCaption);
    case Caption::kNextRound: return Words(words_, {W2, 12});
    case Caption::kToSumUp: return Words(words_, {W2, 22});
    case Caption::kExitToMenu: return Words(words_, {W1, 21});
  }
  // Reached only for a Caption value that none of the cases names, such as one cast from an
  // integer.
  return {};
}

}  // namespace vortel::app
