#pragma once
// The general-score window: where the game stands in the player's record,
// during the game and after its summing up. It only shows numbers.

#include <QFont>
#include <QString>
#include <vector>

#include "dialog_frame.h"
#include "general_score.h"
#include "history_line.h"

namespace vortel::windows {

class FrameAnimation;

// The lamp on the account icon: not logged in, logged in, a game under the account.
enum class AccountLamp { kRed, kYellow, kGreen };

class CountPicture : public QWidget {
 public:
  CountPicture(const WindowEnv& env, const records::TCount& count, records::GameKind kind, AccountLamp lamp,
               QWidget* parent);

  struct Line {
    QString label, value;
  };
  const std::vector<Line>& Lines() const { return lines_; }
  QString Heading() const { return heading_; }
  // The club signs shown for the mode.
  const std::vector<QString>& ModePictures() const { return modePictures_; }
  QString LampPicture() const { return lampPicture_; }
  // The label column's font: long labels shrink it rather than overlap the values.
  const QFont& LabelFont() const { return labelFont_; }
  int LabelWidth() const { return labelWidth_; }
  FrameAnimation& Animation() { return *animation_; }
  QSize sizeHint() const override { return size(); }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  const WindowEnv& env_;
  QString heading_;
  std::vector<Line> lines_;
  std::vector<QString> modePictures_;
  QString lampPicture_;
  QFont headingFont_, labelFont_, valueFont_;
  int labelWidth_ = 0;
  int valueWidth_ = 0;
  FrameAnimation* animation_;
};

class TFormCount : public PlayerDialog {
 public:
  // `playerName`: the player's name as stored (20 characters), UTF-8.
  TFormCount(const WindowEnv& env, const records::TCount& count, const QString& playerName, records::GameKind kind,
             AccountLamp lamp);
  CountPicture& Picture() { return *picture_; }

 private:
  CountPicture* picture_;
};

}  // namespace vortel::windows
