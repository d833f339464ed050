/*
 * Shows the history records. The constructor lists the valid history files, builds a seven-column
 * grid, connects the list to the grid and selects a file. SelectFile stores the file number and
 * moves the list without re-triggering its signal; FillGrid then reads that file's rows from the
 * History object, colours each row by its kind letter and widens columns to fit. Hover highlights
 * the row under the cursor: cellEntered drives it while the cursor moves, and the viewport's Leave
 * event, caught in eventFilter, clears it.
 */
#include "history_window.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "kov_cards_button.h"
#include "window_kit.h"

namespace vortel::windows {

namespace {

constexpr int kColumns = 7;
constexpr int kNameColumn = 2;
// Starting column widths in pixels; each column may still widen to fit its title or its contents.
constexpr int kColumnWidths[kColumns] = {45, 65, 210, 45, 55, 55, 80};
// The wider list leaves room for a vertical scroll bar, used once there are more than 16 files.
constexpr int kListWidth = 180, kListWidthScrolled = 193;
constexpr int kListRowsWithoutScroll = 16;
constexpr int kVisibleRows = 16;

const QColor kHover(0xFF, 0xF3, 0xB0);

// Where a column title comes from: a word list and a row in it.
struct Head {
  WordList list;
  int row;
};
// Time, Date, Player, Games, Result, Rating, Type.
constexpr Head kHeads[kColumns] = {{W1, 402}, {W1, 403}, {W1, 216}, {W2, 0}, {W2, 1}, {W2, 2}, {W2, 3}};

// Pads with zeros to at least four digits: 7 gives 0007, while 12345 keeps all five digits.
QString FourDigits(int n) { return QString("%1").arg(n, 4, 10, QChar('0')); }

}  // namespace

QColor HistoryRowColour(char kind, QColor normal) {
  switch (kind) {
    case 'N': return QColor(0x00, 0x80, 0x00);
    case 'A': return QColor(0xFF, 0x00, 0x00);
    case 'T': return QColor(0x00, 0x00, 0xFF);
    // Any other letter keeps the caller's colour.
    default: return normal;
  }
}

TFHistory::TFHistory(const WindowEnv& env, const records::History& history, int selected)
    : PlayerDialog(env, Word(env, W1, 5), Word(env, W1, 5)), history_(history) {
  auto* row = new QHBoxLayout;
  row->setSpacing(10);
  Body().addLayout(row);

  files_ = new QListWidget(this);
  // A file that fails its check is skipped, not the end of the list: new
  // games go on into the files after it, and they must stay in sight.
  for (const records::HistoryFileInfo& f : history.ListFiles()) {
    if (!f.valid) continue;
    numbers_.push_back(f.number);
    // Entry i of the list pairs with numbers_[i], which the selection handler relies on.
    files_->addItem("File " + FourDigits(f.number) + " " + Utf8(f.date));
  }
  if (numbers_.empty()) {
    // The placeholder has no matching number, so choosing it selects nothing.
    files_->addItem("No History Files");
    files_->setEnabled(false);
  }
  QStringList entries;
  for (int i = 0; i < files_->count(); ++i) entries << files_->item(i)->text();
  // The font is chosen for the texts actually shown.
  files_->setFont(TextFont(env, table::FontKind::kSerif, 16, false, entries));
  int listWidth = numbers_.size() > kListRowsWithoutScroll ? kListWidthScrolled : kListWidth;
  // The list is as wide as its widest entry plus 24 pixels, but never narrower than the base
  // width.
  for (int i = 0; i < files_->count(); ++i)
    listWidth = std::max(listWidth, QFontMetrics(files_->font()).horizontalAdvance(files_->item(i)->text()) + 24);
  files_->setFixedWidth(listWidth);
  row->addWidget(files_);

  grid_ = new QTableWidget(0, kColumns, this);
  // Names mix Latin and Cyrillic: one face that has both.
  grid_->setFont(TextFont(env, table::FontKind::kSerif, 16, false, {"Aa Яя 0123456789"}));
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionMode(QAbstractItemView::NoSelection);
  grid_->setFocusPolicy(Qt::NoFocus);
  grid_->verticalHeader()->hide();
  // Each row is the font height plus four pixels.
  grid_->verticalHeader()->setDefaultSectionSize(QFontMetrics(grid_->font()).height() + 4);
  grid_->setWordWrap(false);
  grid_->setMouseTracking(true);
  // The filter sees the viewport's Leave event, which cellEntered never reports.
  grid_->viewport()->installEventFilter(this);
  QHeaderView* header = grid_->horizontalHeader();
  QStringList heads;
  for (const Head& h : kHeads) heads << Word(env, h.list, h.row);
  header->setFont(TextFont(env, table::FontKind::kSerif, 16, true, heads));
  header->setHighlightSections(false);
  header->setSectionsClickable(false);
  // The header row in its own colours.
  header->setStyleSheet("QHeaderView::section { background: #34477A; color: white; padding: 2px 4px;"
                        " border: none; border-right: 1px solid #5A6C9C; }");
  for (int c = 0; c < kColumns; ++c) {
    const QString title = Word(env, kHeads[c].list, kHeads[c].row);
    grid_->setHorizontalHeaderItem(c, new QTableWidgetItem(title));
    // A title wider than its base column widens the column to the title's width plus 14 pixels.
    grid_->setColumnWidth(c, std::max(kColumnWidths[c], QFontMetrics(header->font()).horizontalAdvance(title) + 14));
  }
  header->setStretchLastSection(false);
  connect(grid_, &QTableWidget::cellEntered, this, [this](int r, int) { Hover(r); });
  row->addWidget(grid_, 1);

  connect(files_, &QListWidget::currentRowChanged, this, [this](int i) {
    // The guard skips the -1 of an empty selection and the placeholder entry, which has no file
    // number.
    if (i >= 0 && i < static_cast<int>(numbers_.size())) SelectFile(numbers_[static_cast<size_t>(i)]);
  });

  if (!numbers_.empty()) {
    // The remembered file, or the last valid one when there is none or it is gone.
    const bool known = std::find(numbers_.begin(), numbers_.end(), selected) != numbers_.end();
    SelectFile(known ? selected : numbers_.back());
  }
  AddOkButton()->setFocus();
  WearLook(table::DialogId::History);
}

void TFHistory::SelectFile(int number) {
  const auto it = std::find(numbers_.begin(), numbers_.end(), number);
  // An unknown number changes nothing; the grid keeps its rows.
  if (it == numbers_.end()) return;
  selected_ = number;
  {
    // Blocked so that moving the list's current row does not emit currentRowChanged and call
    // SelectFile again.
    const QSignalBlocker quiet(files_);
    files_->setCurrentRow(static_cast<int>(it - numbers_.begin()));
  }
  FillGrid();
}

void TFHistory::FillGrid() {
  const std::vector<records::HistoryRow> rows = history_.ReadRecords(selected_);
  // Every item is replaced, so no row stays highlighted.
  hovered_ = -1;
  grid_->setRowCount(static_cast<int>(rows.size()));
  const QColor normal = palette().color(QPalette::Text);
  QFontMetrics m(grid_->font());
  std::array<int, kColumns> widths{};
  // Widths start from the current columns, so a file with short entries cannot narrow them.
  for (int c = 0; c < kColumns; ++c) widths[static_cast<size_t>(c)] = grid_->columnWidth(c);
  for (size_t r = 0; r < rows.size(); ++r) {
    const records::HistoryRow& h = rows[r];
    const std::string cells[kColumns] = {h.time, h.date, h.player, h.games, h.result, h.rating, h.type};
    for (int c = 0; c < kColumns; ++c) {
      auto* item = new QTableWidgetItem(Utf8(cells[c]));
      item->setForeground(HistoryRowColour(h.kind, normal));
      item->setTextAlignment((c == kNameColumn ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter);
      grid_->setItem(static_cast<int>(r), c, item);
      auto& w = widths[static_cast<size_t>(c)];
      w = std::max(w, m.horizontalAdvance(item->text()) + 12);
    }
  }
  // A column only ever widens, so nothing in it is cut.
  for (int c = 0; c < kColumns; ++c) grid_->setColumnWidth(c, widths[static_cast<size_t>(c)]);
  // The minimum width covers every column, both frame edges and a vertical scroll bar, so no
  // column is cut horizontally.
  int total = 2 * grid_->frameWidth() + grid_->verticalScrollBar()->sizeHint().width();
  for (int c = 0; c < kColumns; ++c) total += grid_->columnWidth(c);
  grid_->setMinimumWidth(total);
  // Tall enough for the header and 16 rows.
  grid_->setMinimumHeight(grid_->horizontalHeader()->sizeHint().height() + 2 * grid_->frameWidth() +
                          kVisibleRows * grid_->verticalHeader()->defaultSectionSize());
  // The view opens at the last rows.
  if (!rows.empty()) grid_->scrollToBottom();
}

bool TFHistory::eventFilter(QObject* watched, QEvent* event) {
  // Leaving the grid clears the highlight; the event still passes on to the normal handling.
  if (watched == grid_->viewport() && event->type() == QEvent::Leave) Hover(-1);
  return PlayerDialog::eventFilter(watched, event);
}

void TFHistory::Hover(int row) {
  // The row under the cursor lights up when there is more than one.
  if (grid_->rowCount() < 2) row = -1;
  // Nothing is repainted when the row is unchanged.
  if (row == hovered_) return;
  // Clears the old row and lights the new one: going from 3 to 5, row 3 loses its background and
  // row 5 gets the hover colour; a -1 on either side is skipped.
  for (int r : {hovered_, row}) {
    if (r < 0 || r >= grid_->rowCount()) continue;
    for (int c = 0; c < kColumns; ++c)
      if (auto* item = grid_->item(r, c)) item->setBackground(r == row ? QBrush(kHover) : QBrush());
  }
  hovered_ = row;
}

}  // namespace vortel::windows
