#pragma once
// The opening picture: two framed panels on black, the title whose letters
// change colour every tenth tick, the release date, the credit, the version
// and four runners chasing each other round the outer panel. Positions are
// pixels of the 760 x 500 client area; nothing is scaled.

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <array>
#include <vector>

#include "table_pictures.h"

namespace vortel::app {

inline constexpr int kTitleLetters = 10;
inline constexpr int kRunners = 4;

// The x of each title letter (at most ten): base 381 - 13 n, 26 pixels
// apart, with the corrections of the wide and narrow letters.
std::vector<int> TitleLetterX(const QString& title);

// Runners travel clockwise round the rectangle their top-left corners
// start at; `distance` is pixels along that path from the top-left corner.
QPoint RunnerPathPoint(int distance);
inline constexpr int kRunnerPathLength = 2 * ((550 - 155) + (362 - 68));

// The raised panel with a sunken edge five pixels inside (the look of
// several windows of the program). `r` right and bottom exclusive.
void PaintFramedPanel(QImage& img, const QRect& r);

class OpeningPicture {
 public:
  struct Words {
    QString title;  // the product name; shown in capitals
    QString releaseDate;
    QString credit;
  };

  explicit OpeningPicture(table::TablePictures& pictures) : pictures_(pictures) {}

  // Composes the still part and resets colours, runners and ticks.
  void Start(const Words& words);
  // One step: the title, then the runners.
  void Tick();

  const QImage& Image() const { return image_; }
  int Ticks() const { return ticks_; }
  // Letter k (1..10) now.
  QColor LetterColour(int k) const { return colours_[static_cast<size_t>(k - 1)]; }
  // Top-left corner of runner 1..4 now.
  QPoint RunnerAt(int runner) const;
  const QString& Title() const { return title_; }

 private:
  void Draw();

  table::TablePictures& pictures_;
  QImage still_, image_;
  std::array<QImage, 8> runnerPictures_;  // [runner * 2 + stride]
  QString title_;
  std::vector<int> letterX_;
  std::array<QColor, kTitleLetters> colours_;
  int ticks_ = 0;
};

}  // namespace vortel::app
