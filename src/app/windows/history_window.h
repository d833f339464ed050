#pragma once
// The history window: the valid history files on the left, the records of
// the chosen file in a grid, each row coloured by the kind of game.

#include <QColor>

#include "dialog_frame.h"
#include "history.h"

class QListWidget;
class QTableWidget;

namespace vortel::windows {

// The text colour of a row by its kind letter: Local in the window's text
// colour, Net green, Account red, Tourney blue.
QColor HistoryRowColour(char kind, QColor normal);

class TFHistory : public PlayerDialog {
 public:
  // `selected`: the file chosen the last time the window was open, 0 the
  // first time (the last valid file is chosen then).
  TFHistory(const WindowEnv& env, const records::History& history, int selected);

  // The file whose records the grid shows; 0 when there is none.
  int SelectedFile() const { return selected_; }
  void SelectFile(int number);

  QListWidget& FileList() { return *files_; }
  QTableWidget& Grid() { return *grid_; }
  int HoveredRow() const { return hovered_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FillGrid();
  void Hover(int row);

  const records::History& history_;
  std::vector<int> numbers_;  // the file of each list entry
  int selected_ = 0;
  int hovered_ = -1;
  QListWidget* files_;
  QTableWidget* grid_;
};

}  // namespace vortel::windows
