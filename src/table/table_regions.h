#pragma once
// Where everything of the card table lies: the design-space rectangles of
// the areas and the pixel rectangles they become in the current window.

#include <QPoint>
#include <QRect>
#include <array>

#include "layout_scale.h"

namespace vortel::table {

// Left, top, right, bottom in design units (right and bottom exclusive).
struct DesignRect {
  int l, t, r, b;
};
// Left, top, width, height in design units.
struct DesignBox {
  int x, y, w, h;
};

// Per seat 1..3 (index 0 unused).
inline constexpr std::array<DesignRect, 4> kHandRegions = {{{0, 0, 0, 0}, {20, 10, 310, 106}, {450, 10, 740, 106}, {150, 395, 610, 491}}};
inline constexpr std::array<DesignRect, 4> kBoardRegions = {{{0, 0, 0, 0}, {88, 140, 243, 235}, {513, 140, 668, 235}, {88, 280, 243, 375}}};
inline constexpr std::array<DesignRect, 4> kPlateRegions = {{{0, 0, 0, 0}, {85, 115, 245, 135}, {515, 115, 675, 135}, {300, 370, 460, 390}}};

inline constexpr DesignBox kDeckRegion{330, 3, 100, 170};
inline constexpr DesignBox kTableRegion{269, 170, 222, 200};
inline constexpr DesignBox kDealInfoRegion{320, 5, 120, 150};
inline constexpr DesignBox kChatRegion{620, 373, 130, 90};

// Where a seat's played card lies inside the table area.
inline constexpr std::array<QPoint, 4> kTableSlots = {{{0, 0}, {0, 0}, {148, 0}, {74, 100}}};

// The four fields of a score board, in design units inside the board.
enum class BoardField { kDealLine, kPointer, kTotal, kDealScore };
inline constexpr std::array<DesignBox, 4> kBoardFields = {{{15, 15, 125, 31}, {15, 50, 35, 31}, {55, 50, 45, 31}, {105, 50, 35, 31}}};

// The pixel rectangles of one window size.
struct TableLayout {
  LayoutScale scale;
  CardMetrics cards;
  std::array<QRect, 4> hand, board, plate;  // index = seat
  QRect deck, table, dealInfo, chat, chatEdit, chatSend;
  QRect button7, button8;

  static TableLayout Compute(const LayoutScale& scale, const CardMetrics& cards);

  // Top-left corner of a seat's card inside the table area.
  QPoint TableSlot(int seat) const;
  // The same in window pixels.
  QPoint TableSlotInWindow(int seat) const { return table.topLeft() + TableSlot(seat); }
  // A board field in pixels inside the board.
  QRect BoardField(BoardField f) const;
  // The seat whose table place holds the pixel (inside the table area), or 0.
  int TableSeatAt(QPoint inTable) const;
};

}  // namespace vortel::table
