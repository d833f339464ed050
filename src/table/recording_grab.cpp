/*
 * Grabs a QWidget for a recording: the client area as rendered, or the screen region under the
 * window frame. When no screen is known or the screen shot comes back null, the client area is
 * used instead.
 */
#include "recording_grab.h"

#include <QPixmap>
#include <QScreen>
#include <QWidget>

namespace vortel::table {

QImage GrabClientArea(QWidget& window) { return window.grab().toImage(); }

QImage GrabWindowArea(QWidget& window) {
  if (QScreen* screen = window.screen()) {
    const QRect frame = window.frameGeometry();
    const QImage shot = screen->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height()).toImage();
    if (!shot.isNull()) return shot;
  }
  return GrabClientArea(window);
}

}  // namespace vortel::table
