#pragma once
// The colour rules of the owner-drawn button: recolouring its red skins into
// the eight face colours, lightening toward white, and the bilinear stretch
// of caps at free heights.

#include <QColor>
#include <QImage>
#include <QString>
#include <stdexcept>

namespace vortel::table {

enum class TColorSB { DRed = 0, DGreen, DBlue, DNavy, DYellow, DViolet, DOrang, DCards };

// One pixel of a red skin in the chosen colour, lightened by `light` percent.
QRgb RecolourPixel(QRgb pixel, TColorSB colour, int light, bool newLook);
// A single gradient colour: the same channel rules, always lightened.
QRgb RecolourGradient(QRgb colour, TColorSB colour_, int light);
// The whole image, alpha untouched; unchanged for DRed without lightening.
QImage Recolour(const QImage& skin, TColorSB colour, int light, bool newLook);

// The focus marker's colour in each look.
QColor OutlineColour(TColorSB c);
QColor DotColour(TColorSB c);

class ResampleError : public std::runtime_error {
 public:
  ResampleError() : std::runtime_error("Only COLOR_RGBALPHA and COLOR_RGB formats are supported") {}
};

// Bilinear stretch to w x h. Images or targets narrower or lower than 2
// pixels come back unchanged; an image that is neither RGB nor RGBA throws.
QImage Resample(const QImage& image, int w, int h);

}  // namespace vortel::table
