/*
 * Declares the Top Ten dialog and its fixed-size painted picture, which prepares the rows once
 * from club content and exposes them through Rows() and Heading().
 */
#pragma once
// The Top Ten window: the ten best cycle results of the club of the mode.

#include <QColor>
#include <QString>
#include <vector>

#include "club_content.h"
#include "dialog_frame.h"

namespace vortel::windows {

class TopTenPicture : public QWidget {
 public:
  TopTenPicture(const WindowEnv& env, const records::ClubContent& club, bool networkGame, QWidget* parent);

  struct Row {
    QString place, name, score;
    QColor colour;
  };
  const std::vector<Row>& Rows() const { return rows_; }
  QString Heading() const { return heading_; }
  // The picture's size is fixed in its constructor, so the layout is asked for exactly that size.
  QSize sizeHint() const override { return size(); }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  // This is a reference, so the env passed in must outlive the picture.
  const WindowEnv& env_;
  QString heading_;
  QString headTopTen_, headScore_;
  std::vector<Row> rows_;
  QFont rowFont_;
};

class TFormTopTen : public PlayerDialog {
 public:
  TFormTopTen(const WindowEnv& env, const records::ClubContent& club, bool networkGame);
  TopTenPicture& Picture() { return *picture_; }

 private:
  TopTenPicture* picture_;
};

}  // namespace vortel::windows
