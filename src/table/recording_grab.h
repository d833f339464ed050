#pragma once
// Samples of a widget for a recording, for windows that implement
// RecordingWindow on a QWidget.

#include <QImage>

class QWidget;

namespace vortel::table {

// The client area as it is shown, child widgets included.
QImage GrabClientArea(QWidget& window);

// The screen rectangle under the whole window, frame and title bar
// included. Where the platform cannot read the screen (Wayland, offscreen)
// the client area is taken instead.
QImage GrabWindowArea(QWidget& window);

}  // namespace vortel::table
