#pragma once
// Faces of our own card designs: paper, corner indices, pips, aces and
// court cards, all from a style record.

#include <QColor>
#include <QImage>
#include <QString>
#include <array>

#include "court_figures.h"
#include "shapes.h"

namespace artgen {

enum class AceOrnament { Plain, Ring, Wreath, Sunburst, Frame };
enum class CourtFrame { Square, Rounded, Arch };
enum class PaperPattern { None, Linen, Dots, Border };

struct DeckStyle {
  QColor paper{0xFF, 0xFE, 0xFA};
  QColor paper_shade{0xF1, 0xEC, 0xE0};  // towards the edges
  QColor border{0x9A, 0x8A, 0x6A};       // inner border line
  PaperPattern pattern = PaperPattern::None;
  std::array<QColor, 4> suit_colours = {QColor(0xC8, 0x10, 0x2E), QColor(0xC8, 0x10, 0x2E),
                                        QColor(0x14, 0x14, 0x18), QColor(0x14, 0x14, 0x18)};
  QString index_family = "DejaVu Serif";
  bool index_bold = true;
  double index_scale = 1.0;  // large print decks use more
  QString rank_letters = "JQKA";
  bool pip_gradient = true;
  bool pip_outline = false;
  AceOrnament ace = AceOrnament::Ring;
  CourtFrame frame = CourtFrame::Square;
  QColor frame_line{0x3A, 0x2E, 0x22};
  QColor frame_ground{0xFF, 0xFD, 0xF6};
  QColor accent{0xC9, 0x98, 0x2E};  // ornaments, ace decoration
  bool glass_ground = false;         // court figures before leaded glass
  FigureStyle figure;
};

// rank: 0..8 for 6, 7, 8, 9, 10, J, Q, K, A.
QImage PaintFace(const DeckStyle& style, Suit suit, int rank, int width, int height);
// A suit symbol in the deck's colours on a transparent square.
QImage PaintSuitSymbol(const DeckStyle& style, Suit suit, int side);

}  // namespace artgen
