#pragma once
// Court figures of our own decks: one half of a double-ended court card,
// drawn upright in the top half of the court frame; the face painter turns
// it for the lower half.

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <array>

#include "shapes.h"

namespace artgen {

enum class Court { Jack, Queen, King };

// A frontal figure in robes; a profile silhouette in a medallion; a parrot;
// a figure built of plain geometric shapes.
enum class FigureKind { Robed, Cameo, Parrot, Geometric };

// What the figures wear on their heads.
enum class Headgear { European, Feathers, Chinese, Maya, Soviet };

struct FigurePalette {
  QColor robe;    // main garment
  QColor trim;    // bands, borders, collar details
  QColor second;  // sleeves, lining
  QColor hair;
};

struct FigureStyle {
  FigureKind kind = FigureKind::Robed;
  Headgear headgear = Headgear::European;
  std::array<FigurePalette, 4> palettes;  // by suit
  QColor skin{0xF6, 0xD5, 0xB1};
  QColor line{0x2A, 0x1C, 0x14};  // outlines
  QColor metal{0xE2, 0xB0, 0x3A};  // crowns, sceptres
  double line_width = 1.0;         // in figure units (the figure is 100 wide)
  bool gradients = true;
  bool hatching = false;           // engraved look: hatched garments
  QColor cameo_ground{0xF7, 0xEC, 0xD2};  // medallion of the cameo figures
};

// Draws the upper half of a court figure into `half`.
void PaintCourtHalf(QPainter& p, const QRectF& half, Court court, Suit suit, const FigureStyle& style);

}  // namespace artgen
