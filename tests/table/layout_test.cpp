// Window sizes, placing of the table areas, hand rows and hit tests.
#include <gtest/gtest.h>

#include "board_rules.h"
#include "hand_row.h"
#include "layout_scale.h"
#include "round_half_even.h"
#include "table_regions.h"

namespace vortel::table {
namespace {

// Cases away from .5 check that ordinary values still round to the nearest integer.
TEST(RoundHalfEvenTest, HalvesGoToTheEvenNeighbour) {
  const struct {
    double v;
    int r;
  } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2}, {127.5, 128}, {7.733, 8}, {2.49, 2}, {-2.51, -3}};
  for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.v), c.r) << c.v;
}

TEST(LayoutScaleTest, FixedModesHaveTheirSizesAndFactors) {
  const struct {
    int mode, w, h;
    double s;
  } cases[] = {{1, 760, 500, 1.0}, {3, 990, 650, 1.3}, {4, 1290, 850, 1.7}, {5, 1520, 1000, 2.0}};
  for (const auto& c : cases) {
    const LayoutScale l = LayoutScale::ForMode(c.mode, {1920, 1080});
    EXPECT_EQ(l.width, c.w);
    EXPECT_EQ(l.height, c.h);
    EXPECT_DOUBLE_EQ(l.sx, c.s);
    EXPECT_DOUBLE_EQ(l.sy, c.s);
    EXPECT_DOUBLE_EQ(l.s, c.s);
  }
  // Mode 9 is not a known mode; the empty screen size shows that fixed modes do not depend on the
  // screen.
  EXPECT_EQ(LayoutScale::ForMode(9, {}).width, 760) << "an unknown mode is the small window";
}

// On a 1920 by 1080 screen, sx = 1920 / 760, about 2.526, and sy = 1080 / 500 = 2.16. The uniform
// s takes the smaller of the two.
TEST(LayoutScaleTest, FullScreenCentresTheDeckOnTheStretchedAxis) {
  const LayoutScale l = LayoutScale::ForMode(2, {1920, 1080});
  EXPECT_NEAR(l.sx, 2.526, 0.001);
  EXPECT_DOUBLE_EQ(l.sy, 2.16);
  EXPECT_DOUBLE_EQ(l.s, 2.16);
  const TableLayout t = TableLayout::Compute(l, CardMetrics::For(l, true));
  EXPECT_EQ(t.deck.width(), 216);
  // 834 is 330 * sx rounded. 18 is about half of the 36.6 pixels between the deck's width at sx
  // (252.6) and at s (216).
  EXPECT_EQ(t.deck.left(), 18 + 834);
  EXPECT_EQ(t.cards.sizeClass, CardSizeClass::kLarge);
}

TEST(LayoutScaleTest, CardMetricsFollowTheScaleAndTheDesignWidth) {
  const struct {
    int mode;
    bool wide;
    int W, H;
    CardSizeClass cls;
    int narrowOffset;
  } cases[] = {
      {1, true, 71, 96, CardSizeClass::kNative, 0},   {1, false, 71, 96, CardSizeClass::kNative, 0},
      {3, true, 92, 125, CardSizeClass::kScaled, 0},  {3, false, 79, 125, CardSizeClass::kScaled, 5},
      {4, true, 121, 163, CardSizeClass::kScaled, 0}, {5, true, 146, 198, CardSizeClass::kLarge, 0},
      {5, false, 126, 198, CardSizeClass::kLarge, 5},
  };
  for (const auto& c : cases) {
    const CardMetrics m = CardMetrics::For(LayoutScale::ForMode(c.mode, {}), c.wide);
    EXPECT_EQ(m.W, c.W) << c.mode << c.wide;
    EXPECT_EQ(m.H, c.H) << c.mode << c.wide;
    EXPECT_EQ(m.sizeClass, c.cls) << c.mode << c.wide;
    EXPECT_EQ(m.narrowOffset, c.narrowOffset) << c.mode << c.wide;
  }
}

TEST(TableLayoutTest, SmallWindowAreasAreTheDesignRectangles) {
  const LayoutScale l = LayoutScale::ForMode(1, {});
  const TableLayout t = TableLayout::Compute(l, CardMetrics::For(l, true));
  EXPECT_EQ(t.hand[3], QRect(150, 395, 460, 96));
  EXPECT_EQ(t.hand[1], QRect(20, 10, 290, 96));
  EXPECT_EQ(t.board[2], QRect(513, 140, 155, 95));
  EXPECT_EQ(t.plate[3], QRect(300, 370, 160, 20));
  EXPECT_EQ(t.deck, QRect(330, 3, 100, 170));
  EXPECT_EQ(t.table, QRect(269, 170, 222, 200));
  EXPECT_EQ(t.button7, QRect(511, 300, 160, 30));
  EXPECT_EQ(t.button8, QRect(511, 330, 160, 30));
  // The chat input sits under the display, centred against the send button.
  EXPECT_EQ(t.chat, QRect(620, 373, 130, 90));
  EXPECT_EQ(t.chatEdit, QRect(620, 472, 94, 20));
  EXPECT_EQ(t.chatSend, QRect(715, 464, 35, 35));
  // TableSlotInWindow adds the table area's top-left corner to the seat's slot inside it.
  EXPECT_EQ(t.TableSlotInWindow(3), QPoint(269 + 74, 170 + 100));
}

TEST(TableLayoutTest, HandAreasAreAsHighAsTheCards) {
  const LayoutScale l = LayoutScale::ForMode(3, {});
  const TableLayout t = TableLayout::Compute(l, CardMetrics::For(l, true));
  EXPECT_EQ(t.hand[3].height(), 125);
  EXPECT_EQ(t.hand[3].width(), l.Scale(460));
  EXPECT_EQ(t.board[3].height(), l.Scale(95));
}

TEST(TableLayoutTest, NarrowCardsSitInTheMiddleOfTheirPlaces) {
  const LayoutScale l = LayoutScale::ForMode(3, {});
  const TableLayout t = TableLayout::Compute(l, CardMetrics::For(l, false));
  EXPECT_EQ(t.TableSlot(2), QPoint(l.Scale(148 + 5), 0));
  // Narrow cards add 5 to each slot's design x before scaling: seat 2's 148 becomes 153, and seat
  // 3's 74 (see the small window test) becomes 79.
  EXPECT_EQ(t.TableSlot(3), QPoint(l.Scale(79), l.Scale(100)));
}

TEST(TableLayoutTest, TableClicksFindTheSeatOfTheCardPlace) {
  const LayoutScale l = LayoutScale::ForMode(1, {});
  const TableLayout t = TableLayout::Compute(l, CardMetrics::For(l, true));
  EXPECT_EQ(t.TableSeatAt({5, 5}), 1);
  EXPECT_EQ(t.TableSeatAt({150, 90}), 2);
  EXPECT_EQ(t.TableSeatAt({80, 150}), 3);
  // 110,40 lies between card places, so no seat is hit and the result is 0.
  EXPECT_EQ(t.TableSeatAt({110, 40}), 0);
}

TEST(HandRowTest, OverlapsWhenTheCardsDoNotFit) {
  // Ten cards in seat 1's 290-pixel area: h = 74 > 29, step Trunc(29 - 45/9) = 24.
  const auto row = HandRow(10, 290, 71);
  ASSERT_EQ(row.size(), 10u);
  // The last card starts at 216 and ends at 287, inside the 290-pixel area.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(row[i], 24 * i);
}

TEST(HandRowTest, CentresARowThatFits) {
  // Six cards at 74 pixels each take 444, so (460 - 444) / 2 = 8 is left on the left. One card
  // gives (460 - 74) / 2 = 193. No cards give an empty row.
  const auto six = HandRow(6, 460, 71);
  ASSERT_EQ(six.size(), 6u);
  EXPECT_EQ(six[0], 8);
  EXPECT_EQ(six[5], 8 + 5 * 74);
  EXPECT_EQ(HandRow(1, 460, 71), std::vector<int>{193});
  EXPECT_TRUE(HandRow(0, 460, 71).empty());
}

// Returns a 1-based card index, or 0 for a miss. Each card owns the pixels from its x up to the
// next card's x, and the last card owns its full 71.
TEST(HandRowTest, HitTestUsesTheVisibleStripOfEachCard) {
  const auto row = HandRow(10, 290, 71);  // 0, 24, 48, ...
  EXPECT_EQ(HitTestHand(row, 71, 0), 1);
  EXPECT_EQ(HitTestHand(row, 71, 23), 1);
  EXPECT_EQ(HitTestHand(row, 71, 24), 2) << "x of the next card belongs to the next card";
  EXPECT_EQ(HitTestHand(row, 71, 216 + 70), 10);
  EXPECT_EQ(HitTestHand(row, 71, 216 + 71), 0) << "right of the last card hits nothing";
  EXPECT_EQ(HitTestHand(row, 71, -1), 0);

  const auto six = HandRow(6, 460, 71);  // 8, 82, ...: 3-pixel gaps belong to the left card
  EXPECT_EQ(HitTestHand(six, 71, 7), 0);
  // 80 lies in the gap after the first card, which ends at 78, and the gap counts for that card.
  EXPECT_EQ(HitTestHand(six, 71, 80), 1);
  EXPECT_EQ(HitTestHand(six, 71, 82), 2);
  EXPECT_EQ(HitTestHand({}, 71, 10), 0);
}

// 26 is the smallest count listed with 6 backs; a single card or an empty stock shows no backs.
TEST(StockTest, BacksOverTheTrumpCardByCardsLeft) {
  const struct {
    int c, backs;
  } cases[] = {{30, 6}, {26, 6}, {25, 5}, {18, 4}, {16, 4}, {15, 3}, {11, 3}, {10, 2}, {6, 2}, {5, 1}, {2, 1}, {1, 0}, {0, 0}};
  for (const auto& c : cases) EXPECT_EQ(StockBacks(c.c), c.backs) << c.c;
}

// Game counters map into 1 to 20, so 21 starts the cycle again at 1.
TEST(StockTest, GameCounterCycleOfTwenty) {
  EXPECT_EQ(CyclePlace(1), 1);
  EXPECT_EQ(CyclePlace(20), 20);
  EXPECT_EQ(CyclePlace(21), 1);
  EXPECT_EQ(CyclePlace(40), 20);
}

}  // namespace
}  // namespace vortel::table
