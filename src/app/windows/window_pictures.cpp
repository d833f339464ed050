/*
 * Supplies window pictures and frame animations. WindowPicture asks the program's picture set
 * first and otherwise returns a drawing kept in a per-name cache, while FrameAnimation copies its
 * frames from a second cache and steps through them on a QTimer, repainting its owner widget on
 * each tick. Both caches are keyed on the lower-cased name, so names that differ only in case
 * share one entry.
 */
#include "window_pictures.h"

#include <QHash>
#include <QWidget>

#include "table_pictures.h"
#include "window_art.h"

namespace vortel::windows {

namespace {

// Drawn once per name for the life of the program.
QHash<QString, QImage>& OwnPictures() {
  static QHash<QString, QImage> cache;
  return cache;
}

const std::vector<QImage>& OwnAnimation(const QString& name) {
  static QHash<QString, std::vector<QImage>> cache;
  const QString key = name.toLower();
  auto it = cache.find(key);
  if (it == cache.end()) it = cache.insert(key, PaintAnimation(name));
  return it.value();
}

}  // namespace

QImage WindowPicture(table::TablePictures* pictures, const QString& name) {
  if (pictures) {
    const QImage img = pictures->Named(name);
    if (!img.isNull()) return img;
  }
  const QString key = name.toLower();
  auto it = OwnPictures().find(key);
  if (it == OwnPictures().end()) it = OwnPictures().insert(key, PaintWindowPicture(name));
  return it.value();
}

FrameAnimation::FrameAnimation(const QString& name, bool looping, bool animated, int stillFrame, int intervalMs,
                               QWidget* owner)
    : QObject(owner), frames_(OwnAnimation(name)), looping_(looping), owner_(owner) {
  // With no frames the timer never starts, so Running stays false and Current returns a null
  // image.
  if (frames_.empty()) return;
  if (!animated) {
    // Example: stillFrame 7 on a 5-frame animation shows frame 4, and a negative stillFrame shows
    // frame 0.
    frame_ = std::clamp(stillFrame, 0, Frames() - 1);
    return;
  }
  timer_.setInterval(intervalMs);
  connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
  timer_.start();
}

QImage FrameAnimation::Current() const { return frames_.empty() ? QImage() : frames_[static_cast<size_t>(frame_)]; }

void FrameAnimation::Tick() {
  if (frames_.empty()) return;
  if (frame_ + 1 < Frames()) {
    ++frame_;
  } else if (looping_) {
    frame_ = 0;
  } else {
    timer_.stop();  // played once: the last frame stays
  }
  if (owner_) owner_->update();
}

}  // namespace vortel::windows
