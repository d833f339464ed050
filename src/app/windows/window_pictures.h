#pragma once
// Where the player windows get their pictures: the program's picture set
// first, our own drawings for whatever it lacks. Animations are ours.

#include <QImage>
#include <QObject>
#include <QString>
#include <QTimer>
#include <vector>

class QWidget;

namespace vortel::table {
class TablePictures;
}

namespace vortel::windows {

QImage WindowPicture(table::TablePictures* pictures, const QString& name);

// A small animation inside a window: its frames, played once or looping,
// or one still frame when animations are off. Repaints `owner` per frame.
class FrameAnimation : public QObject {
 public:
  FrameAnimation(const QString& name, bool looping, bool animated, int stillFrame, int intervalMs, QWidget* owner);

  QImage Current() const;
  int Frame() const { return frame_; }
  int Frames() const { return static_cast<int>(frames_.size()); }
  bool Running() const { return timer_.isActive(); }
  // The next frame, as the timer would show it.
  void Tick();

 private:
  std::vector<QImage> frames_;
  bool looping_;
  int frame_ = 0;
  QTimer timer_;
  QWidget* owner_;
};

}  // namespace vortel::windows
