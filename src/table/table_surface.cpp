/*
 * Composes the client area from the background or the menu picture plus one buffer per table area.
 * The drawing methods paint into an area's buffer and then call Show, which repaints that area at
 * once; paintEvent lays the visible buffers over the ground. ApplyLayout must come before any
 * drawing, because LayoutTable sizes and clears every buffer. Mouse releases and moves are mapped
 * to the seat 3 hand, the trick or the stock and emitted as signals.
 */
#include "table_surface.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

#include "hand_row.h"

namespace vortel::table {

TableSurface::TableSurface(TablePictures& pictures, const TableOptions& options, QWidget* parent)
    : QWidget(parent), pictures_(pictures), options_(options), cardImages_(pictures) {
  // paintEvent fills every exposed rectangle, so Qt need not erase first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Mouse tracking delivers move events without a pressed button, for the hover signals.
  setMouseTracking(true);
  flightLayer_ = new ImageLayer(this);
  effectLayer_ = new ImageLayer(this);
  // Starts in mode 1 so that every area and buffer exists before the first show.
  ApplyLayout(LayoutScale::ForMode(1, {}));
}

void TableSurface::ApplyLayout(const LayoutScale& scale) {
  // Metrics come first, because Compute and the card images both depend on them. LayoutTable runs
  // last, since it clears buffers against the new background.
  const CardMetrics cards = CardMetrics::For(scale, pictures_.WideDesign());
  layout_ = TableLayout::Compute(scale, cards);
  cardImages_.SetMetrics(cards, scale);
  resize(scale.width, scale.height);
  background_ = pictures_.Background(QSize(scale.width, scale.height)).convertToFormat(QImage::Format_RGB32);
  flightLayer_->setGeometry(rect());
  LayoutTable();
  update();
}

void TableSurface::SetBackground(const QImage& background) {
  // Already-filled areas keep their old background piece until the next Clear.
  background_ = background.convertToFormat(QImage::Format_RGB32);
  update();
}

void TableSurface::SetMenuPicture(const QImage& picture) {
  menuPicture_ = picture;
  // The menu picture is painted only while the table is hidden.
  if (!tableShown_) update();
}

void TableSurface::ShowTable(bool on) {
  tableShown_ = on;
  for (int i = 0; i < static_cast<int>(Area::kCount); ++i) {
    const Area a = static_cast<Area>(i);
    // The deal-info area only carries its hint; the chat belongs to network games.
    areas_[i].visible = on && a != Area::kDealInfo && (a != Area::kChat || chatShown_);
  }
  update();
}

void TableSurface::ShowChat(bool on) {
  chatShown_ = on;
  // The chat shows only when both the chat and the table are on, which matches ShowTable.
  A(Area::kChat).visible = on && tableShown_;
  if (on) DrawChat();
  update(A(Area::kChat).rect);
}

void TableSurface::LayoutTable() {
  const TableLayout& l = layout_;
  for (int seat = 1; seat <= 3; ++seat) {
    A(HandArea(seat)).rect = l.hand[seat];
    A(BoardArea(seat)).rect = l.board[seat];
    A(PlateArea(seat)).rect = l.plate[seat];
    rows_[seat].clear();
    // Dropping the clean boards makes the next DrawScoreBoard repaint the full board.
    boardClean_[seat] = QImage();
  }
  A(Area::kDeck).rect = l.deck;
  A(Area::kTable).rect = l.table;
  A(Area::kDealInfo).rect = l.dealInfo;
  A(Area::kChat).rect = l.chat;
  for (AreaBuffer& a : areas_) Clear(a);
  if (chatShown_) DrawChat();
}

void TableSurface::Clear(AreaBuffer& a) {
  // A buffer is reallocated only when its size changes. An empty rectangle gives a null image,
  // which is left unpainted.
  if (a.buffer.size() != a.rect.size()) a.buffer = QImage(a.rect.size(), QImage::Format_RGB32);
  if (a.buffer.isNull()) return;
  QPainter p(&a.buffer);
  PaintBackgroundPiece(p, a.rect, {0, 0});
}

void TableSurface::PaintBackgroundPiece(QPainter& p, const QRect& windowRect, QPoint at) {
  // The background is drawn at the negated position of the piece, so the
  // areas join seamlessly with the window behind them.
  p.drawImage(at, background_, windowRect);
}

void TableSurface::Show(const AreaBuffer& a) {
  // repaint paints synchronously, so the area appears before the caller continues.
  if (a.visible && isVisible()) repaint(a.rect);
}

QImage TableSurface::Snapshot() {
  QImage shot(size(), QImage::Format_RGB32);
  // Both layers are hidden while rendering so the shot holds the table and child buttons only;
  // their previous visibility is then restored.
  const bool flying = flightLayer_->isVisible(), effect = effectLayer_->isVisible();
  flightLayer_->setVisible(false);
  effectLayer_->setVisible(false);
  render(&shot);
  flightLayer_->setVisible(flying);
  effectLayer_->setVisible(effect);
  return shot;
}

void TableSurface::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  // The background is used when the table is shown or no menu picture is set.
  const QImage& ground = tableShown_ || menuPicture_.isNull() ? background_ : menuPicture_;
  for (const QRect& r : e->region()) p.drawImage(r.topLeft(), ground, r);
  if (!tableShown_) return;
  for (const AreaBuffer& a : areas_)
    if (a.visible && e->region().intersects(a.rect)) p.drawImage(a.rect.topLeft(), a.buffer);
}

Area TableSurface::AreaAt(QPoint pos) const {
  // Only these three areas respond to the mouse. They are tested in this order and must be
  // visible.
  for (Area a : {Area::kHand3, Area::kTable, Area::kDeck})
    if (areas_[static_cast<int>(a)].visible && areas_[static_cast<int>(a)].rect.contains(pos)) return a;
  return Area::kCount;
}

void TableSurface::mouseMoveEvent(QMouseEvent* e) {
  if (!tableShown_) return;
  const QPoint pos = e->position().toPoint();
  const Area a = AreaAt(pos);
  if (a == Area::kHand3)
    emit HandMouseMove(HitTestHand(3, pos.x() - A(Area::kHand3).rect.left()));
  else
    emit FormMouseMove(a != Area::kCount);
}

void TableSurface::mouseReleaseEvent(QMouseEvent* e) {
  const Qt::MouseButton b = e->button();
  // Only left and right releases are handled; when the table is hidden, a right click does
  // nothing.
  if (b != Qt::LeftButton && b != Qt::RightButton) return;
  const QPoint pos = e->position().toPoint();
  if (!tableShown_) {
    if (b == Qt::LeftButton) emit SurfaceClicked();
    return;
  }
  switch (AreaAt(pos)) {
    case Area::kHand3: emit HandMouseUp(HitTestHand(3, pos.x() - A(Area::kHand3).rect.left()), b); return;
    // The trick's hit test takes coordinates relative to the table area.
    case Area::kTable: emit TableMouseUp(layout_.TableSeatAt(pos - layout_.table.topLeft()), b); return;
    case Area::kDeck: emit DeckMouseUp(b); return;
    default: break;
  }
  if (b == Qt::RightButton)
    emit PopupRequested(e->globalPosition().toPoint());
  else
    emit SurfaceClicked();
}

bool TableSurface::event(QEvent* e) {
  if (e->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(e);
    if (tableShown_ && !dealInfoHint_.isEmpty() && layout_.dealInfo.contains(help->pos()))
      QToolTip::showText(help->globalPos(), dealInfoHint_, this, layout_.dealInfo);
    else
      QToolTip::hideText();
    // The tooltip event is always consumed, whether the hint shows or hides.
    return true;
  }
  return QWidget::event(e);
}

int TableSurface::HitTestHand(int seat, int x) const { return vortel::table::HitTestHand(rows_[seat], layout_.cards.W, x); }

int TableSurface::HandCardX(int seat, int slot, int count) const {
  // The row is recomputed for the given count rather than read from rows_, so it works for a row
  // not yet drawn. A slot outside 1..count gives 0.
  const auto row = HandRow(count, layout_.hand[seat].width(), layout_.cards.W);
  return slot >= 1 && slot <= static_cast<int>(row.size()) ? row[slot - 1] : 0;
}

}  // namespace vortel::table
