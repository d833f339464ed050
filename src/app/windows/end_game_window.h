#pragma once
// The end-of-game window after a closed cycle: congratulations or regrets,
// the cycle result, the rank line, the medal with the place, the mode's
// club sign and a small animation.

#include <QFont>
#include <QRect>
#include <QString>
#include <vector>

#include "dialog_frame.h"
#include "end_game_content.h"

namespace vortel::windows {

class FrameAnimation;

class EndGamePicture : public QWidget {
 public:
  EndGamePicture(const WindowEnv& env, const records::EndGameContent& content, QWidget* parent);

  struct Line {
    QString text;
    QFont font;
    QRect rect;
    QColor colour;
  };
  const std::vector<Line>& Lines() const { return lines_; }
  FrameAnimation& Animation() { return *animation_; }
  QSize sizeHint() const override { return size(); }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  void Place(QPainter& p, const QString& name, QRectF box);

  const WindowEnv& env_;
  const records::EndGameContent content_;
  std::vector<Line> lines_;
  FrameAnimation* animation_;
  double bandScale_ = 1;
  QRect reward_;
};

class TFormEndGame : public PlayerDialog {
 public:
  TFormEndGame(const WindowEnv& env, const records::EndGameContent& content);
  EndGamePicture& Picture() { return *picture_; }

 private:
  EndGamePicture* picture_;
};

}  // namespace vortel::windows
