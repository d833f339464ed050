/*
 * Turns the design-unit constants of the table regions into pixel rectangles for one LayoutScale.
 * Compute fills a whole TableLayout at once. TableSlot, BoardField and TableSeatAt then derive
 * positions from the stored scale and card metrics.
 */
#include "table_regions.h"

#include "round_half_even.h"

namespace vortel::table {

namespace {

// Converts the exclusive right and bottom edges into a width and height. Seat 1's hand {20, 10,
// 310, 106} becomes a 290 x 96 design box.
QRect PlaceRect(const LayoutScale& s, const DesignRect& r) {
  return {s.PlaceX(r.l, r.r - r.l), s.PlaceY(r.t, r.b - r.t), s.Scale(r.r - r.l), s.Scale(r.b - r.t)};
}

QRect PlaceBox(const LayoutScale& s, const DesignBox& b) {
  return {s.PlaceX(b.x, b.w), s.PlaceY(b.y, b.h), s.Scale(b.w), s.Scale(b.h)};
}

}  // namespace

TableLayout TableLayout::Compute(const LayoutScale& s, const CardMetrics& cards) {
  TableLayout l;
  l.scale = s;
  l.cards = cards;
  for (int seat = 1; seat <= 3; ++seat) {
    QRect h = PlaceRect(s, kHandRegions[seat]);
    // A hand's height is replaced by the card height.
    h.setHeight(cards.H);  // a hand is as high as its cards
    l.hand[seat] = h;
    l.board[seat] = PlaceRect(s, kBoardRegions[seat]);
    l.plate[seat] = PlaceRect(s, kPlateRegions[seat]);
  }
  l.deck = PlaceBox(s, kDeckRegion);
  l.table = PlaceBox(s, kTableRegion);
  l.dealInfo = PlaceBox(s, kDealInfoRegion);
  l.chat = PlaceBox(s, kChatRegion);

  const int bottom = l.chat.top() + l.chat.height();
  // The edit box is centred in the Scale(35) band below the chat, which the send button fills.
  // With scaled sizes 35 and 20, the offset is RoundHalfEven(7.5) = 8. The width leaves Scale(36)
  // free for the button.
  l.chatEdit = QRect(l.chat.left(), bottom + s.Scale(1) + RoundHalfEven((s.Scale(35) - s.Scale(20)) / 2.0),
                     l.chat.width() - s.Scale(36), s.Scale(20));
  l.chatSend = QRect(l.chat.left() + l.chat.width() - s.Scale(35), bottom + s.Scale(1), s.Scale(35), s.Scale(35));

  const int buttonWidth = s.StretchX(160), buttonHeight = s.Scale(30);
  l.button7 = QRect(s.StretchX(511), s.StretchY(300), buttonWidth, buttonHeight);
  // The product sy * 300 + sy * 30 is rounded as one value; with sy = 1.5 the top is 495.
  l.button8 = QRect(s.StretchX(511), RoundHalfEven(s.sy * 300 + s.sy * 30), buttonWidth, buttonHeight);
  return l;
}

QPoint TableLayout::TableSlot(int seat) const {
  const QPoint p = kTableSlots[seat];
  // The narrow design's offset is added in design units before scaling.
  return {scale.Scale(p.x() + cards.narrowOffset), scale.Scale(p.y())};
}

QRect TableLayout::BoardField(vortel::table::BoardField f) const {
  const DesignBox b = kBoardFields[static_cast<int>(f)];
  return {scale.Scale(b.x), scale.Scale(b.y), scale.Scale(b.w), scale.Scale(b.h)};
}

int TableLayout::TableSeatAt(QPoint p) const {
  // Seat 3's card lies lowest and is drawn last: test it first.
  for (int seat : {3, 2, 1})
    if (QRect(TableSlot(seat), QSize(cards.W, cards.H)).contains(p)) return seat;
  return 0;
}

}  // namespace vortel::table
