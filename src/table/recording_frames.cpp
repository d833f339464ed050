/*
 * Keeps the frames of one deal as changed rectangles. Add converts each sample to opaque 32-bit
 * pixels on the canvas fixed by the first sample, and ChangedArea compares it with the last kept
 * image, so only the differing rectangle is stored with its delay. last_ holds the whole latest
 * image, so each comparison is against the full picture and not the stored crop. TakeFrames moves
 * the list out and resets the canvas, so the next deal's first sample fixes a new size.
 */
#include "recording_frames.h"

#include <QPainter>

#include <cstring>

namespace vortel::table {

namespace {

// Every frame is kept as opaque 32-bit pixels so that comparing and
// encoding read one layout.
QImage Normalised(const QImage& sample, const QSize& canvas) {
  // RGB32 samples are used without conversion.
  QImage image = sample.format() == QImage::Format_RGB32 ? sample : sample.convertToFormat(QImage::Format_RGB32);
  // An invalid canvas means no frame is kept yet, so the image passes unchanged and its size
  // becomes the canvas.
  if (!canvas.isValid() || image.size() == canvas) return image;
  // The sample is anchored at the top-left: a larger one is cut at the right and bottom, and a
  // smaller one is padded with black.
  QImage fitted(canvas, QImage::Format_RGB32);
  fitted.fill(Qt::black);
  QPainter p(&fitted);
  p.drawImage(0, 0, image);
  return fitted;
}

bool RowsEqual(const QImage& a, const QImage& b, int y, int left, int right) {
  const auto* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
  const auto* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
  // Compares the columns left to right-1 of row y as raw bytes, which relies on both images being
  // RGB32.
  return std::memcmp(ra + left, rb + left, sizeof(QRgb) * static_cast<size_t>(right - left)) == 0;
}

}  // namespace

QRect ChangedArea(const QImage& a, const QImage& b) {
  const int w = a.width();
  const int h = a.height();
  int top = 0;
  while (top < h && RowsEqual(a, b, top, 0, w)) ++top;
  // Identical images give an empty QRect, which Add takes as a reason to drop the sample.
  if (top == h) return {};
  int bottom = h - 1;
  while (bottom > top && RowsEqual(a, b, bottom, 0, w)) --bottom;

  // left starts at w and right at -1, so the first differing row sets them. Later rows scan only
  // outside the current bounds. For example, rows differing at x 5..9 and x 2..3 give left 2 and
  // right 9.
  int left = w;
  int right = -1;
  for (int y = top; y <= bottom; ++y) {
    const auto* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    int x = 0;
    while (x < left && ra[x] == rb[x]) ++x;
    left = std::min(left, x);
    int r = w - 1;
    while (r > right && ra[r] == rb[r]) --r;
    right = std::max(right, r);
  }
  // The corner form of QRect is inclusive, so the width is right - left + 1.
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

bool FrameRecording::Add(const QImage& sample, int delayMs) {
  if (sample.isNull() || Full()) return false;
  const QImage image = Normalised(sample, canvas_);
  if (frames_.empty()) {
    canvas_ = image.size();
    frames_.push_back({image.rect(), image, delayMs});
    last_ = image;
    return true;
  }
  const QRect area = ChangedArea(last_, image);
  if (area.isEmpty()) return false;
  // Only the changed pixels are stored, while last_ keeps the whole image for the next comparison.
  frames_.push_back({area, image.copy(area), delayMs});
  last_ = image;
  return true;
}

void FrameRecording::Clear() {
  frames_.clear();
  last_ = QImage();
  canvas_ = QSize();
}

void FrameRecording::SetLastDelay(int delayMs) {
  // Does nothing on an empty recording.
  if (!frames_.empty()) frames_.back().delayMs = delayMs;
}

std::vector<RecordedFrame> FrameRecording::TakeFrames() {
  std::vector<RecordedFrame> out = std::move(frames_);
  // Clear runs after the move so the list, last image and canvas are reset whatever state the
  // moved-from vector is in.
  Clear();
  return out;
}

}  // namespace vortel::table
