#include "menu_picture.h"

#include <QPainter>

namespace vortel::app {

// Paints the still menu picture onto a copy of the background. The plaque, caption and club sign
// are scaled into their layout rectangles, then each best-player line is drawn with its medal, if
// any, at the row's left. The background argument is left as it is.
QImage PaintMenuPicture(const QImage& background, const MenuLayout& m, const MenuPictureParts& parts) {
  QImage img = background.convertToFormat(QImage::Format_RGB32);
  QPainter p(&img);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.setRenderHint(QPainter::Antialiasing);
  p.drawImage(m.title, parts.title);
  p.drawImage(m.caption, parts.caption);
  p.drawImage(m.clubSign, parts.clubSign);
  p.setFont(parts.bestFont);
  p.setPen(parts.bestColour);
  for (int k = 0; k < kBestRows; ++k) {
    const QRect& r = m.best[static_cast<size_t>(k)];
    const QImage& medal = parts.medals[static_cast<size_t>(k)];
    QRect text = r;
    if (!medal.isNull()) {
      // The medal is a square no taller than the row and centred in it. The text is centred in
      // what is left: for a row 30 high and a medal 40 high, side is 30, margin is 6, and the text
      // starts 36 pixels in.
      const int side = std::min(medal.height(), r.height());
      const int margin = r.height() / 5;
      p.drawImage(QRect(r.left() + margin, r.top() + (r.height() - side) / 2, side, side), medal);
      text.setLeft(r.left() + margin + side);
    }
    p.drawText(text, Qt::AlignCenter, parts.best[static_cast<size_t>(k)]);
  }
  return img;
}

}  // namespace vortel::app
