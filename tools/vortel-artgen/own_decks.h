#pragma once
// The card designs we draw ourselves, by design number.

#include "face_painter.h"

namespace artgen {

// The style of an own design, or nullptr when the design is rendered from
// an SVG deck.
const DeckStyle* OwnDeckStyle(int design);

}  // namespace artgen
