#pragma once
// The still picture of the main menu: the background with the title plaque
// and the three best players on it, the caption and the club sign. The
// buttons and the member list lie on it.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <array>

#include "menu_layout.h"

namespace vortel::app {

struct MenuPictureParts {
  QImage title;     // resampled to its place
  QImage caption;   // already in the chosen colour
  QImage clubSign;  // already in the chosen colour
  std::array<QString, kBestRows> best;
  std::array<QImage, kBestRows> medals;  // null: no medal
  QFont bestFont;
  QColor bestColour;
};

QImage PaintMenuPicture(const QImage& background, const MenuLayout& layout, const MenuPictureParts& parts);

}  // namespace vortel::app
