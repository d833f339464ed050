#pragma once
// Where each face design comes from: one of our own styles, or an SVG deck
// of Debian's kdegames-card-data-kf5 or gnome-cards-data packages.

#include <QImage>
#include <QString>
#include <memory>

#include "face_painter.h"

class QSvgRenderer;

namespace artgen {

struct SvgDeck {
  const char* file;       // under /usr/share
  const char* package;    // the Debian package that installs it
  const char* licence;
  bool rank_first;        // element ids "king_heart" rather than "heart_king"
};

// The SVG deck of a design, or nullptr for our own designs.
const SvgDeck* SvgDeckOf(int design);
QString SvgDeckPath(const SvgDeck& deck);

// Draws the faces and suit symbols of one design; keeps the SVG document
// open while it is used.
class DeckRenderer {
 public:
  explicit DeckRenderer(int design);
  ~DeckRenderer();
  QImage Face(Suit suit, int rank, int width, int height);
  QImage SuitSymbol(Suit suit, int side);

 private:
  int design_;
  const DeckStyle* style_ = nullptr;
  const SvgDeck* svg_ = nullptr;
  std::unique_ptr<QSvgRenderer> renderer_;
};

}  // namespace artgen
