#pragma once
// Our own drawings for the opening picture, used whenever the picture set
// has none of that name: the logo ("Logo") and the four runners.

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

QImage PaintLogo();                            // 64 x 64
// Runner 0..3 (one suit each) in one of two strides, 60 x 70 on #C0C0C0.
QImage PaintRunner(int runner, int stride);

}  // namespace vortel::app
