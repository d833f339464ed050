#include "form_recording.h"

#include <QLabel>
#include <QPixmap>

#include "recording_grab.h"
#include "table_pictures.h"
#include "table_surface.h"

namespace vortel::app {

FormRecording::FormRecording(QWidget& window, table::TableSurface& surface) : window_(window), surface_(surface) {}

QImage FormRecording::GrabClientArea() { return table::GrabClientArea(window_); }

QImage FormRecording::GrabWindowArea() { return table::GrabWindowArea(window_); }

QSize FormRecording::ClientSize() const { return window_.size(); }

QImage FormRecording::BackgroundImage() const { return surface_.Background(); }

void FormRecording::SetBackgroundImage(const QImage& image) { surface_.SetBackground(image); }

void FormRecording::RestoreDesignBackground() {
  // The pictures fall back to the built-in background when the design's
  // pack has gone.
  surface_.SetBackground(surface_.Pictures().Background(surface_.size()));
}

void FormRecording::ShowNotice(const QImage& notice, QPoint topLeft) {
  if (!notice_) {
    notice_ = new QLabel(&surface_);
    notice_->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  notice_->setPixmap(QPixmap::fromImage(notice));
  notice_->setGeometry(QRect(topLeft, notice.size()));
  notice_->show();
  notice_->raise();
  // The file is written while the player may already go on: the notice
  // must show now, not at the next paint.
  if (surface_.isVisible()) notice_->repaint();
}

void FormRecording::RemoveNotice() {
  if (notice_) notice_->hide();
}

void FormRecording::RepaintTable() { surface_.update(); }

QImage FormRecording::NoticeBar() const {
  const QImage bar = surface_.Pictures().Named(QStringLiteral("AdvBar3"));
  return bar.isNull() ? table::DefaultNoticeBar() : bar;
}

}  // namespace vortel::app
