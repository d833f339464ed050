#pragma once
// Table backgrounds: ten sets of texture, seven colours each.

#include <QImage>
#include <vector>

namespace artgen {

// set 1..10 (sun, felt, gradient, cloth, carpet, wood, casino, pattern,
// silk, ornament), colour 0..6.
QImage PaintBackground(int set, int colour, int width, int height);
// All seven colours of a set at once (the texture is made once).
std::vector<QImage> PaintBackgrounds(int set, int width, int height);

// The purple design's background (also the ground of its dialog pictures).
QImage PaintPurpleBackground(int width, int height);

}  // namespace artgen
