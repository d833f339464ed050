// Score boards, name plates, stock and chat: what they show and that each
// area repaints alone.
#include <gtest/gtest.h>

#include "board_rules.h"
#include "chat_lines.h"
#include "painted_pictures.h"
#include "table_surface.h"

namespace vortel::table {
namespace {

// DealLineText takes a score, a second value and a flag. Passing kEraseField as the second value
// drops the "+n" part, so 12 prints as "12". With the flag set, a positive score gets a leading
// plus, while zero and negative scores print as they are. The colour depends only on the flag.
TEST(BoardRulesTest, DealLineTextAndColour) {
  EXPECT_EQ(DealLineText(12, 6, false), "12+6");
  EXPECT_EQ(DealLineText(0, 0, false), "0+0");
  EXPECT_EQ(DealLineText(12, kEraseField, false), "12");
  EXPECT_EQ(DealLineText(400, kEraseField, true), "+400") << "a positive result carries a plus";
  EXPECT_EQ(DealLineText(-350, kEraseField, true), "-350");
  EXPECT_EQ(DealLineText(0, kEraseField, true), "0");
  EXPECT_EQ(DealLineColour(false), QColor(0xFF, 0x00, 0xFF));
  EXPECT_EQ(DealLineColour(true), QColor(0xFF, 0x00, 0x00));
}

// The width callback stands in for font measuring: widths(a, b, c) reports a at 18 px and up, b at
// 16–17 px and c below that. In mode 1 the search starts at 18 and steps down only while the
// reported width is too wide. Mode 5 starts at 36.
TEST(BoardRulesTest, NamePlateHeightDropsUntilTheNameFits) {
  TableOptions options;
  const LayoutScale small = LayoutScale::ForMode(1, {});
  // Builds a fake text-width function that steps at 18 and 16 pixels, so each case decides which
  // heights "fit".
  auto widths = [](int at18, int at16, int at14) {
    return [=](int px) { return px >= 18 ? at18 : px >= 16 ? at16 : at14; };
  };
  EXPECT_EQ(NamePlateFontHeight(small, options, widths(150, 140, 120)), 18) << "150 pixels still fit";
  EXPECT_EQ(NamePlateFontHeight(small, options, widths(151, 150, 120)), 16);
  EXPECT_EQ(NamePlateFontHeight(small, options, widths(300, 280, 250)), 14) << "the smallest height, clipped by the plate";

  const LayoutScale large = LayoutScale::ForMode(5, {});
  EXPECT_EQ(NamePlateFontHeight(large, options, [](int) { return 0; }), 36);
  // A callback that fails only above 32 px makes the search stop on the first height at or below
  // 32.
  EXPECT_EQ(NamePlateFontHeight(large, options, [](int px) { return px > 32 ? 1000 : 0; }), 32);
  // Raising the serif percent to 150 lifts the small mode's starting height from 18 to 27, which
  // is 18 × 150 / 100.
  options.fonts[static_cast<int>(FontKind::kSerif)].percent = 150;
  EXPECT_EQ(NamePlateFontHeight(small, options, [](int) { return 0; }), 27);
}

// The chat keeps four lines, so the fifth Add drops the first: index 0 holds line2 and index 3
// holds line5. The colour argument i % 4 + 1 gives 5 % 4 + 1 = 2 for the fifth line. The width
// counts characters, so a limit of 100 never shortens anything.
TEST(ChatLinesTest, FifthLinePushesTheFirstOut) {
  ChatLines chat;
  auto width = [](const QString& t) { return static_cast<int>(t.size()); };
  for (int i = 1; i <= 5; ++i) chat.Add(i % 4 + 1, "#line" + QString::number(i), 100, width);
  EXPECT_EQ(chat.Lines()[0].text, "line2") << "the marker character is dropped";
  EXPECT_EQ(chat.Lines()[3].text, "line5");
  EXPECT_EQ(chat.Lines()[3].colour, 2);
}

// With width as a character count and a limit of 6, the ten-character line is cut to six
// characters plus "...". The thirty-character line loses only twelve, leaving 18 x's plus "..."
// even though that is still wider than 6. "abc" fits and stays whole.
TEST(ChatLinesTest, LongLinesLoseAtMostTwelveCharacters) {
  ChatLines chat;
  auto width = [](const QString& t) { return static_cast<int>(t.size()); };
  chat.Add(1, "#abcdefghij", 6, width);
  EXPECT_EQ(chat.Lines()[0].text, "abcdef...");
  chat.Add(1, "#" + QString(30, 'x'), 6, width);
  EXPECT_EQ(chat.Lines()[1].text, QString(18, 'x') + "...") << "shortening stops after twelve characters";
  chat.Add(1, "#abc", 6, width);
  EXPECT_EQ(chat.Lines()[2].text, "abc");
}

// A surface in the small window with its table shown.
class SurfaceTest : public ::testing::Test {
 protected:
  // Showing and laying out the table before each test gives every area its rectangle and buffer.
  SurfaceTest() : surface(pictures, options) {
    surface.ShowTable(true);
    surface.LayoutTable();
  }
  // Piece cuts a rectangle from one area's buffer. BackgroundOf cuts the area's own rectangle from
  // the full background, so a wholly erased area compares equal to it.
  QImage Piece(Area a, const QRect& r) const { return surface.Buffer(a).copy(r); }
  QImage BackgroundOf(Area a) const { return surface.Background().copy(surface.AreaRect(a)); }

  PaintedPictures pictures;
  TableOptions options;
  TableSurface surface;
};

// Each BoardValues field takes a number or one of two sentinels: kEraseField paints the field's
// clean copy and kKeepField leaves its current pixels. The reference comes from a second surface
// that only lays out and erases every field, so each field rectangle can be compared with it.
TEST_F(SurfaceTest, BoardSentinelsEraseOrKeepAField) {
  const TableLayout& l = surface.Layout();
  const QRect total = l.BoardField(BoardField::kTotal), deal = l.BoardField(BoardField::kDealScore);
  BoardValues start{.pointer = true, .paintBackground = true, .points = 0, .taken = 0, .total = 7, .dealScore = kEraseField};
  surface.DrawScoreBoard(1, start);
  const QImage clean = [&] {
    BoardValues blank{.paintBackground = true, .points = kEraseField, .taken = kEraseField, .total = kEraseField, .dealScore = kEraseField};
    TableSurface other(pictures, options);
    other.LayoutTable();
    other.DrawScoreBoard(1, blank);
    return other.Buffer(Area::kBoard1);
  }();
  EXPECT_EQ(Piece(Area::kBoard1, deal), clean.copy(deal)) << "an erased field is its clean copy";
  EXPECT_NE(Piece(Area::kBoard1, total), clean.copy(total)) << "the total is drawn";
  EXPECT_NE(Piece(Area::kBoard1, l.BoardField(BoardField::kPointer)), clean.copy(l.BoardField(BoardField::kPointer)));

  // The second draw leaves paintBackground unset and keeps the total, so the total must survive
  // pixel for pixel while the deal score now shows 5.
  const QImage totalBefore = Piece(Area::kBoard1, total);
  surface.DrawScoreBoard(1, {.pointer = false, .points = 11, .taken = 3, .total = kKeepField, .dealScore = 5});
  EXPECT_EQ(Piece(Area::kBoard1, total), totalBefore) << "a kept field is left as it is";
  EXPECT_NE(Piece(Area::kBoard1, deal), clean.copy(deal));
  EXPECT_EQ(Piece(Area::kBoard1, l.BoardField(BoardField::kPointer)), clean.copy(l.BoardField(BoardField::kPointer)))
      << "without the flag the pointer field is erased";

  // Keeping points and taken while erasing the total brings the total field back to exactly its
  // clean copy.
  surface.DrawScoreBoard(1, {.points = kKeepField, .taken = kKeepField, .total = kEraseField, .dealScore = kEraseField});
  EXPECT_EQ(Piece(Area::kBoard1, total), clean.copy(total));
}

// A real name makes the plate differ from the background. A name of only spaces must restore the
// plate area to exactly its background.
TEST_F(SurfaceTest, EmptyNameErasesThePlate) {
  surface.DrawNamePlate(3, "Anna");
  EXPECT_NE(surface.Buffer(Area::kPlate3), BackgroundOf(Area::kPlate3));
  surface.DrawNamePlate(3, "   ");
  EXPECT_EQ(surface.Buffer(Area::kPlate3), BackgroundOf(Area::kPlate3)) << "trailing spaces leave no name";
}

// Per the comments below, the cards left are 37 minus the third argument: 36 leaves one card and
// 19 leaves 18. At 37 the stock is used up, and 100 draws only the background.
TEST_F(SurfaceTest, DeckShowsTrumpAndCounterUntilEmptyThenTheSuitSquare) {
  const CardCode trump{rank::kTen, suit::kSpades};
  surface.DrawDeck(trump, suit::kSpades, 100);
  EXPECT_EQ(surface.Buffer(Area::kDeck), BackgroundOf(Area::kDeck)) << "100 draws only the background";

  surface.DrawDeck(trump, suit::kSpades, 36);  // one card left: the trump alone
  const QImage lastCard = surface.Buffer(Area::kDeck);
  // The 12-pixel strip at x 0 lies left of the trump card's place. Backs appear there only when
  // more than one card is left.
  const QRect trumpPlace(12, 70, 71, 96), backsPlace(0, 45, 96, 25);
  EXPECT_NE(lastCard.copy(trumpPlace), BackgroundOf(Area::kDeck).copy(trumpPlace));
  EXPECT_EQ(lastCard.copy(QRect(0, 45, 12, 25)), BackgroundOf(Area::kDeck).copy(QRect(0, 45, 12, 25))) << "no back beside it";

  surface.DrawDeck(trump, suit::kSpades, 19);  // 18 left: four backs over the trump card
  EXPECT_NE(surface.Buffer(Area::kDeck).copy(QRect(0, 45, 12, 25)), BackgroundOf(Area::kDeck).copy(QRect(0, 45, 12, 25)));

  surface.DrawDeck(trump, suit::kSpades, 37);  // stock used up
  const QImage empty = surface.Buffer(Area::kDeck);
  EXPECT_EQ(empty.copy(QRect(0, 0, 100, 50)), BackgroundOf(Area::kDeck).copy(QRect(0, 0, 100, 50))) << "no banner";
  EXPECT_NE(empty.copy(QRect(40, 74, 20, 20)), BackgroundOf(Area::kDeck).copy(QRect(40, 74, 20, 20)));
}

// Hand slots are numbered from 1, and count is set by hand after the Puts.
TEST_F(SurfaceTest, HandAreaKeepsTheRowForHitTests) {
  Hand hand;
  const CardCode cards[3] = {{rank::kSix, suit::kHearts}, {rank::kAce, suit::kClubs}, {rank::kJack, suit::kSpades}};
  for (int i = 0; i < 3; ++i) hand.Put(i + 1, cards[i], 1, 0);
  hand.count = 3;
  surface.DrawHand(3, hand, true);
  // 3 cards of 74 centred in 460: 119, 193, 267.
  EXPECT_EQ(surface.HitTestHand(3, 119), 1);
  // (460 − 3 × 74) / 2 = 119, then steps of 74 give 193 and 267. 267 + 70 is still inside the
  // third card, and 118 is one pixel left of the row, so it hits nothing (0).
  EXPECT_EQ(surface.HitTestHand(3, 193), 2);
  EXPECT_EQ(surface.HitTestHand(3, 267 + 70), 3);
  EXPECT_EQ(surface.HitTestHand(3, 118), 0);
  EXPECT_EQ(surface.HandCardX(3, 2, 3), 193);
  // The outline of the small card: black line from x + 2 on the top row.
  EXPECT_EQ(surface.Buffer(Area::kHand3).pixel(119 + 2, 0), qRgb(0, 0, 0));
  EXPECT_EQ(surface.Buffer(Area::kHand3).pixel(119 + 35, 0), qRgb(0, 0, 0));
  // Pixel 0 of the top row equals the background at (150 + 119, 395), so the card's corner is left
  // unpainted and the table shows through.
  EXPECT_EQ(surface.Buffer(Area::kHand3).pixel(119, 0), surface.Background().pixel(150 + 119, 395)) << "cut corner";
}

// Three kings are drawn and only slot 2 is cleared: that slot alone returns to the background and
// slot 1 keeps its card. ClearTableSlot(0) then clears the whole table area.
TEST_F(SurfaceTest, TableSlotsClearAlone) {
  const CardCode card{rank::kKing, suit::kHearts};
  for (int seat = 1; seat <= 3; ++seat) surface.DrawTableCard(seat, card);
  surface.ClearTableSlot(2);
  const TableLayout& l = surface.Layout();
  const QRect slot2(l.TableSlot(2), QSize(71, 96)), slot1(l.TableSlot(1), QSize(71, 96));
  EXPECT_EQ(Piece(Area::kTable, slot2), BackgroundOf(Area::kTable).copy(slot2));
  EXPECT_NE(Piece(Area::kTable, slot1), BackgroundOf(Area::kTable).copy(slot1));
  surface.ClearTableSlot(0);
  EXPECT_EQ(surface.Buffer(Area::kTable), BackgroundOf(Area::kTable));
}

// Each of modes 1 to 5 is checked with a 1920×1080 screen. The table buffer must match the
// layout's table size, and the centre of a freshly drawn card must be light (lightness over 100).
// Its top-left pixel must equal the background at the table's offset plus the slot.
TEST_F(SurfaceTest, EveryWindowSizeLaysOutAndDraws) {
  const CardCode card{rank::kQueen, suit::kDiamonds};
  for (int mode = 1; mode <= 5; ++mode) {
    surface.ApplyLayout(LayoutScale::ForMode(mode, {1920, 1080}));
    surface.DrawTableCard(3, card);
    const QImage& table = surface.Buffer(Area::kTable);
    const QPoint at = surface.Layout().TableSlot(3);
    const int W = surface.Cards().W, H = surface.Cards().H;
    EXPECT_EQ(table.size(), surface.Layout().table.size()) << mode;
    EXPECT_EQ(QColor(table.pixel(at.x() + W / 2, at.y() + H / 2)).lightness() > 100, true) << mode;
    EXPECT_EQ(table.pixel(at.x(), at.y()), surface.Background().pixel(surface.Layout().table.topLeft() + at))
        << "rounded corner shows the table, mode " << mode;
  }
}

}  // namespace
}  // namespace vortel::table
