#pragma once
// The pictures of a recording: the plain striped table background that
// keeps the frames small, and the "Creating a GIF..." notice.

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

namespace vortel::table {

inline constexpr QSize kNoticeSize{175, 40};

// "GIFBackGr": 760 x 500, bands three rows high, #006400 first, then
// #009600; the last band is two rows high.
QImage RecordingBackground();

// Our own "AdvBar3" (350 x 80, with alpha): a gold plaque with a dark rim,
// used when the window has no picture of that name.
QImage DefaultNoticeBar();

// Where the notice goes: centred in the client area.
QPoint NoticePosition(QSize client);

// The 175 x 40 notice: the background under it, the bar resampled
// smoothly, and `text` in red centred across it with its top at y = 10.
QImage SavingNotice(const QImage& backgroundUnder, const QImage& bar, const QString& text, const QFont& font);

// Round(size * percent / 100) with halves to even, as font sizes are computed.
int ScaledFontSize(int size, int percent);

}  // namespace vortel::table
