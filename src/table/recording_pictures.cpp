/*
 * Paints the recording's pictures with QPainter: the striped background, the default plaque, and
 * the notice drawn over the piece of background it covers. NoticePosition and ScaledFontSize both
 * round with halves to even through the local RoundHalfEven.
 */
#include "recording_pictures.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace vortel::table {

namespace {

int RoundHalfEven(double v) { return static_cast<int>(std::nearbyint(v)); }  // default FE_TONEAREST: ties to even

}  // namespace

QImage RecordingBackground() {
  QImage image(760, 500, QImage::Format_RGB32);
  const QRgb dark = qRgb(0x00, 0x64, 0x00);
  const QRgb light = qRgb(0x00, 0x96, 0x00);
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    // Band y / 3 alternates dark and light. The 500 rows make 166 full bands; rows 498 and 499
    // form band 166, which is even and so dark.
    std::fill(row, row + image.width(), (y / 3) % 2 == 0 ? dark : light);
  }
  return image;
}

QImage DefaultNoticeBar() {
  QImage image(350, 80, QImage::Format_ARGB32_Premultiplied);
  // A transparent fill keeps the corners outside the rounded plaque clear.
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath plaque;
  plaque.addRoundedRect(QRectF(3, 3, 344, 74), 18, 18);
  QLinearGradient fill(0, 0, 0, 80);
  fill.setColorAt(0.0, QColor(0xFF, 0xF6, 0xD0));
  fill.setColorAt(0.45, QColor(0xF2, 0xD4, 0x7A));
  fill.setColorAt(1.0, QColor(0xC8, 0x9A, 0x32));
  p.fillPath(plaque, fill);
  p.setPen(QPen(QColor(0x6B, 0x3A, 0x0A), 4));
  p.drawPath(plaque);
  p.setPen(QPen(QColor(255, 255, 255, 140), 2));
  p.drawRoundedRect(QRectF(10, 9, 330, 62), 13, 13);
  return image;
}

QPoint NoticePosition(QSize client) {
  // 87.5 and 20 are half of the 175 x 40 notice. For example, a 760 x 500 client gives 292.5,
  // rounded to 292, and 230.
  return {RoundHalfEven(client.width() / 2.0 - 87.5), RoundHalfEven(client.height() / 2.0 - 20.0)};
}

QImage SavingNotice(const QImage& backgroundUnder, const QImage& bar, const QString& text, const QFont& font) {
  QImage notice(kNoticeSize, QImage::Format_RGB32);
  // The black shows only where neither the background piece nor the bar covers the notice.
  notice.fill(Qt::black);
  QPainter p(&notice);
  if (!backgroundUnder.isNull()) p.drawImage(0, 0, backgroundUnder);
  if (!bar.isNull()) {
    p.drawImage(notice.rect(), bar.scaled(kNoticeSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  }
  p.setFont(font);
  p.setPen(QColor(0xFF, 0x00, 0x00));
  const QFontMetrics metrics(font);
  // Centres the text by its advance width; the baseline sits one ascent below y = 10.
  const int x = (kNoticeSize.width() - metrics.horizontalAdvance(text)) / 2;
  p.drawText(x, 10 + metrics.ascent(), text);
  return notice;
}

// For example, 9 at 150% gives 13.5, rounded to 14, and 10 at 125% gives 12.5, rounded to 12.
int ScaledFontSize(int size, int percent) { return RoundHalfEven(size * percent / 100.0); }

}  // namespace vortel::table
