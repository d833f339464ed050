#pragma once
// The main window as a recording of a deal sees it: samples of the client
// area, the picture under the table, and the saving notice laid over the
// table.

#include <QImage>
#include <QPoint>
#include <QSize>

#include "recording.h"

class QLabel;
class QWidget;

namespace vortel::table {
class TableSurface;
}

namespace vortel::app {

class FormRecording final : public table::RecordingWindow {
 public:
  // `window` is the main window, `surface` its table. The main menu lies
  // over the table with a background of its own, so a restored background
  // needs nothing of the menu.
  FormRecording(QWidget& window, table::TableSurface& surface);

  QImage GrabClientArea() override;
  QImage GrabWindowArea() override;
  QSize ClientSize() const override;

  QImage BackgroundImage() const override;
  void SetBackgroundImage(const QImage& image) override;
  void RestoreDesignBackground() override;

  void ShowNotice(const QImage& notice, QPoint topLeft) override;
  void RemoveNotice() override;
  void RepaintTable() override;
  QImage NoticeBar() const override;

  // The notice as it stands over the table; null until the first one.
  const QLabel* Notice() const { return notice_; }

 private:
  QWidget& window_;
  table::TableSurface& surface_;
  QLabel* notice_ = nullptr;  // a child of the surface, made at the first notice
};

}  // namespace vortel::app
