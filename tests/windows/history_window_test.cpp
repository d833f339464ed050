// The history window over real history files written by the records: the
// file list, the grid and its colours by kind, the remembered file.

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QListWidget>
#include <QTableWidget>

#include "atomic_file.h"
#include "fixed_text.h"
#include "history.h"
#include "history_window.h"
#include "player_windows.h"
#include "windows_fixture.h"

using namespace vortel;
using namespace vortel::windows;
using namespace windows_test;

namespace {

records::HisStr Record(const char* nameUtf8, long long result, double rating, records::GameKind kind) {
  records::HisStr r;
  r.HName = records::FitRight(records::NameBytes(nameUtf8), records::kHistoryNameLength);
  r.HRes = result;
  r.HRei = rating;
  r.Ac = kind;
  return r;
}

struct HistoryFolder {
  explicit HistoryFolder(const std::string& name) : dir(ScratchDir(name)), history(dir, ui, clock) {}
  fs::path dir;
  RecordingUi ui;
  FixedClock clock;
  records::History history;
};

std::vector<QString> ListTexts(QListWidget& list) {
  std::vector<QString> out;
  for (int i = 0; i < list.count(); ++i) out.push_back(list.item(i)->text());
  return out;
}

}  // namespace

TEST(HistoryWindow, GridFromARealFileColouredByKind) {
  HistoryFolder h("grid");
  const records::HisStr games[] = {
      Record("Анна", 50, 0.5, records::GameKind::kLocal),
      Record("Анна/Al/Bob", -30, 0.1, records::GameKind::kNetwork),
      Record("Anna", 120, 1.25, records::GameKind::kAccount),
      Record("Anna/Kim/Lee", -7, -0.07, records::GameKind::kOnlineTable),
  };
  ASSERT_TRUE(h.history.AppendHistory(games));

  TestEnv t(kRussian);
  TFHistory w(t.Env(), h.history, 0);
  EXPECT_EQ(w.windowTitle(), "История");
  EXPECT_EQ(ListTexts(w.FileList()), std::vector<QString>{"File 0001 31.01.2024"});
  EXPECT_EQ(w.SelectedFile(), 1);
  EXPECT_EQ(w.FileList().width(), 180);

  QTableWidget& grid = w.Grid();
  ASSERT_EQ(grid.columnCount(), 7);
  const std::vector<QString> heads = {"Время", "Дата", "Игрок", "Игры", "Результат", "Рейтинг", "Тип"};
  for (int c = 0; c < 7; ++c) EXPECT_EQ(grid.horizontalHeaderItem(c)->text(), heads[c]);
  const int specWidths[7] = {45, 65, 210, 45, 55, 55, 80};
  for (int c = 0; c < 7; ++c) {
    EXPECT_GE(grid.columnWidth(c), specWidths[c]);
    // Nothing is cut: every header and cell fits its column.
    const QFontMetrics head(grid.horizontalHeader()->font());
    EXPECT_LE(head.horizontalAdvance(heads[c]), grid.columnWidth(c)) << c;
  }

  ASSERT_EQ(grid.rowCount(), 4);
  const QColor normal = w.palette().color(QPalette::Text);
  struct Row {
    std::vector<QString> cells;
    QColor colour;
  };
  const Row rows[] = {
      {{"09:05", "31.01.2024", "Анна", "1", "50", "0,50", "Local"}, normal},
      {{"09:05", "31.01.2024", "Анна/Al/Bob", "1", "-30", "0,10", "Net"}, QColor(0x00, 0x80, 0x00)},
      {{"09:05", "31.01.2024", "Anna", "1", "120", "1,25", "Account"}, QColor(0xFF, 0x00, 0x00)},
      {{"09:05", "31.01.2024", "Anna/Kim/Lee", "1", "-7", "-0,07", "Tourney"}, QColor(0x00, 0x00, 0xFF)},
  };
  for (int r = 0; r < 4; ++r) {
    SCOPED_TRACE(r);
    for (int c = 0; c < 7; ++c) {
      const QTableWidgetItem* item = grid.item(r, c);
      EXPECT_EQ(item->text(), rows[r].cells[static_cast<size_t>(c)]);
      EXPECT_EQ(item->foreground().color(), rows[r].colour);
      EXPECT_EQ(item->textAlignment() & Qt::AlignHorizontal_Mask, c == 2 ? Qt::AlignLeft : Qt::AlignHCenter);
      EXPECT_LE(QFontMetrics(grid.font()).horizontalAdvance(item->text()), grid.columnWidth(c));
    }
  }

  // The row under the cursor lights up, and goes dark when it leaves.
  emit grid.cellEntered(2, 3);
  EXPECT_EQ(w.HoveredRow(), 2);
  EXPECT_NE(grid.item(2, 0)->background(), QBrush());
  emit grid.cellEntered(1, 0);
  EXPECT_EQ(grid.item(2, 0)->background(), QBrush());
  EXPECT_NE(grid.item(1, 6)->background(), QBrush());
}

TEST(HistoryWindow, FileListSkipsAFileThatFailsItsCheck) {
  HistoryFolder h("list");
  const records::HisStr one[] = {Record("Ann", 10, 0.1, records::GameKind::kLocal)};
  ASSERT_TRUE(h.history.AppendHistory(one));
  // Further files would need 840 records each: copies of the first are as
  // valid, with a single record.
  const std::string bytes = ReadWholeFile(h.history.FilePath(1)).value_or("");
  ASSERT_FALSE(bytes.empty());
  ASSERT_TRUE(WriteFileAtomic(h.history.FilePath(2), bytes));
  ASSERT_TRUE(WriteFileAtomic(h.history.FilePath(4), bytes));
  std::string spoilt = bytes;
  spoilt[20] = 'X';  // one character of the name
  ASSERT_TRUE(WriteFileAtomic(h.history.FilePath(3), spoilt));

  TestEnv t;
  // Files 1, 2 and 4 are good; new games went on past the spoilt file 3,
  // so the list keeps going too. A remembered file that is gone: the last.
  TFHistory w(t.Env(), h.history, 7);
  EXPECT_EQ(ListTexts(w.FileList()),
            (std::vector<QString>{"File 0001 31.01.2024", "File 0002 31.01.2024", "File 0004 31.01.2024"}));
  EXPECT_EQ(w.SelectedFile(), 4);
  EXPECT_EQ(w.FileList().currentRow(), 2);
  EXPECT_EQ(w.Grid().rowCount(), 1);

  // The entry function remembers the file chosen last.
  int remembered = 0;
  {
    ModalWatcher choose([](QWidget& win) -> std::optional<bool> {
      dynamic_cast<TFHistory&>(win).FileList().setCurrentRow(0);
      return true;
    });
    ShowHistory(t.Env(), h.history, remembered);
  }
  EXPECT_EQ(remembered, 1);
  {
    int shown = 0;
    ModalWatcher look([&](QWidget& win) -> std::optional<bool> {
      shown = dynamic_cast<TFHistory&>(win).SelectedFile();
      return false;  // Esc
    });
    ShowHistory(t.Env(), h.history, remembered);
    EXPECT_EQ(shown, 1);
  }
}

TEST(HistoryWindow, NoFilesAndAHiddenRowHighlight) {
  HistoryFolder h("none");
  TestEnv t;
  TFHistory w(t.Env(), h.history, 0);
  EXPECT_EQ(ListTexts(w.FileList()), std::vector<QString>{"No History Files"});
  EXPECT_FALSE(w.FileList().isEnabled());
  EXPECT_EQ(w.SelectedFile(), 0);
  EXPECT_EQ(w.Grid().rowCount(), 0);

  const records::HisStr one[] = {Record("Ann", 10, 0.1, records::GameKind::kLocal)};
  ASSERT_TRUE(h.history.AppendHistory(one));
  TFHistory single(t.Env(), h.history, 0);
  emit single.Grid().cellEntered(0, 0);  // a single row does not light up
  EXPECT_EQ(single.HoveredRow(), -1);
}

