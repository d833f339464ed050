#pragma once
// Animated GIF encoding through giflib: each frame gets its own palette,
// pixels with little alpha become the transparent colour.

#include <QByteArray>
#include <QImage>
#include <vector>

namespace artgen {

struct GifFrame {
  QImage image;
  int delay_ms = 100;
};

// All frames must have the same size. Loops forever.
QByteArray EncodeGif(const std::vector<GifFrame>& frames);

}  // namespace artgen
