/*
 * Caches prepared card images by card number, with 0 for the back, plus one landscape back.
 * SetMetrics clears the cache only when the size, size class or scaled corner changes, so repeated
 * calls keep the images. Native metrics outline a fixed 71 x 96 bitmap. Other metrics resample the
 * design onto black and cut it with an antialiased rounded mask.
 */
#include "card_images.h"

#include <QPainter>
#include <QPainterPath>

namespace vortel::table {

void CardImages::SetMetrics(const CardMetrics& metrics, const LayoutScale& scale) {
  const int corner = scale.Scale(8);
  if (metrics.W == metrics_.W && metrics.H == metrics_.H && metrics.sizeClass == metrics_.sizeClass && corner == cornerSize_)
    return;
  metrics_ = metrics;
  cornerSize_ = corner;
  Forget();
}

void CardImages::Forget() {
  cards_.clear();
  landscape_ = QImage();
}

QImage CardImages::Prepare(const QImage& design, QSize size) const {
  QImage out(size, QImage::Format_ARGB32_Premultiplied);
  out.fill(Qt::transparent);
  if (design.isNull()) return out;
  QPainter p(&out);
  if (metrics_.Native()) {
    // A black outline with cut corners round the small bitmap.
    const int w = size.width(), h = size.height();
    p.setPen(Qt::black);
    // Each outline edge stops two pixels short of its ends, so the corners stay transparent. The
    // design goes at (1,1), inside the outline.
    p.drawLine(2, 0, w - 3, 0);
    p.drawLine(2, h - 1, w - 3, h - 1);
    p.drawLine(0, 2, 0, h - 3);
    p.drawLine(w - 1, 2, w - 1, h - 3);
    p.drawImage(QPoint(1, 1), design);
    return out;
  }
  // The large design resampled onto black, its corners rounded off.
  QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
  canvas.fill(Qt::black);
  {
    QPainter c(&canvas);
    c.drawImage(QPoint(0, 0), design.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  }
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath round;
  // The corner radius is half the scaled 8. At scale 1 that is 4 pixels.
  const double r = cornerSize_ / 2.0;
  round.addRoundedRect(QRectF(0, 0, size.width(), size.height()), r, r);
  p.fillPath(round, Qt::black);
  // The black rounded mask is drawn first. SourceIn then keeps the canvas only where the mask
  // covers, so the edges carry the mask's antialiasing.
  p.setCompositionMode(QPainter::CompositionMode_SourceIn);
  p.drawImage(QPoint(0, 0), canvas);
  return out;
}

const QImage& CardImages::Card(CardCode code) {
  // The back is stored under 0. Any other code whose CardNumber is 0 gets the null none_ image and
  // is never cached.
  const int n = code == kBackCard ? 0 : CardNumber(code);
  if (n == 0 && code != kBackCard) return none_;
  auto it = cards_.find(n);
  if (it != cards_.end()) return it.value();
  const bool large = !metrics_.Native();
  const QImage design = n == 0 ? pictures_.Back(large, false) : pictures_.Face(code, large);
  const QSize size = metrics_.Native() ? QSize(71, 96) : QSize(metrics_.W, metrics_.H);
  return cards_.insert(n, Prepare(design, size)).value();
}

const QImage& CardImages::BackLandscape() {
  if (landscape_.isNull()) {
    const bool large = !metrics_.Native();
    const QSize size = metrics_.Native() ? QSize(96, 71) : QSize(metrics_.H, metrics_.W);
    landscape_ = Prepare(pictures_.Back(large, true), size);
  }
  return landscape_;
}

}  // namespace vortel::table
