/*
 * Repaints only the exposed region from an image it neither owns nor copies, and lets mouse events
 * pass through to the widgets below.
 */
#include "image_layer.h"

#include <QPaintEvent>
#include <QPainter>

namespace vortel::table {

ImageLayer::ImageLayer(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  hide();
}

void ImageLayer::paintEvent(QPaintEvent* e) {
  if (!source_) return;
  QPainter p(this);
  // Source mode copies the pixels, alpha included, instead of blending them over what was there
  // before.
  p.setCompositionMode(QPainter::CompositionMode_Source);
  for (const QRect& r : e->region()) p.drawImage(r.topLeft(), *source_, r);
}

}  // namespace vortel::table
