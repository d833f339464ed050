#pragma once
// The frames of one recorded deal. A sample that equals the last kept frame
// pixel for pixel is dropped; of every other sample only the rectangle that
// changed is kept, so a full deal of 250 frames stays a few megabytes
// instead of 250 whole copies of the table.

#include <QImage>
#include <QRect>
#include <QSize>

#include <vector>

namespace vortel::table {

inline constexpr int kMaxRecordedFrames = 250;
inline constexpr int kLastFrameDelayMs = 5000;

struct RecordedFrame {
  QRect area;     // where `pixels` go on the canvas; the whole canvas for the first frame
  QImage pixels;  // Format_RGB32, area.size()
  int delayMs = 0;
};

class FrameRecording {
 public:
  // Keeps the sample as a new frame unless it equals the last kept frame
  // or 250 frames are kept already; true when kept. The first sample fixes
  // the canvas size; later samples of another size are cut or padded to it.
  bool Add(const QImage& sample, int delayMs);

  void Clear();
  int FrameCount() const { return static_cast<int>(frames_.size()); }
  bool Full() const { return FrameCount() >= kMaxRecordedFrames; }
  QSize CanvasSize() const { return canvas_; }
  const std::vector<RecordedFrame>& Frames() const { return frames_; }
  const QImage& LastFrame() const { return last_; }
  void SetLastDelay(int delayMs);

  // Hands the frames over (to the encoder) and leaves the recording empty.
  std::vector<RecordedFrame> TakeFrames();

 private:
  QSize canvas_;
  QImage last_;
  std::vector<RecordedFrame> frames_;
};

// The smallest rectangle outside which `a` and `b` (same size and format)
// are equal; empty when the images are identical.
QRect ChangedArea(const QImage& a, const QImage& b);

}  // namespace vortel::table
