#pragma once
// Our own drawings of the main menu's and the opening picture's pictures,
// used whenever the picture set has none of that name: the title plaque
// ("GTitle"), the caption ("Cap…"), the club sign ("Elite…", "Net__…"), the
// medals ("GMEDAL01".."GMEDAL03"), the logo ("Logo") and the four runners
// of the opening picture.

#include <QImage>
#include <QString>

#include "table_pictures.h"

namespace vortel::app {

// The named picture of the set, or `fallback()` when the set has none.
template <typename Paint>
QImage PictureOr(table::TablePictures& pictures, const QString& name, Paint fallback) {
  QImage img = pictures.Named(name);
  return img.isNull() ? fallback() : img;
}

QImage PaintTitlePlaque();                     // 600 x 160
QImage PaintCaptionPicture(const QString& name);  // 800 x 140, red, for recolouring
QImage PaintClubSign(const QString& text);     // 350 x 40, red, for recolouring
QImage PaintMedal(int place);                  // 28 x 28, places 1..3
QImage PaintLogo();                            // 64 x 64
// Runner 0..3 (one suit each) in one of two strides, 60 x 70 on #C0C0C0.
QImage PaintRunner(int runner, int stride);

}  // namespace vortel::app
