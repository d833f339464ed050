#pragma once
// A child widget that shows part of an off-screen picture above everything
// else of the window: the moving cards of a flight, the click effect.

#include <QImage>
#include <QWidget>

namespace vortel::table {

class ImageLayer : public QWidget {
 public:
  explicit ImageLayer(QWidget* parent);

  // The picture is shown at the layer's own origin; the layer does not copy it.
  void SetSource(const QImage* image) { source_ = image; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  const QImage* source_ = nullptr;
};

}  // namespace vortel::table
