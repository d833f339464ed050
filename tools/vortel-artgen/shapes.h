#pragma once
// The four suit signs as painter paths in a unit box (0..1 both ways), and a
// few other small shapes the pictures share.

#include <QPainterPath>
#include <QRectF>

namespace artgen {

enum class Suit { Hearts = 0, Diamonds = 1, Clubs = 2, Spades = 3 };

QPainterPath SuitPath(Suit suit);
// The suit sign fitted into a rectangle, centred, keeping its proportions.
QPainterPath SuitPathIn(Suit suit, const QRectF& box);
bool IsRed(Suit suit);

// A five-pointed star in a unit box.
QPainterPath StarPath(int points = 5, double inner = 0.42);
// Any path moved and scaled from the unit box into `box`.
QPainterPath FitUnit(const QPainterPath& unit, const QRectF& box);

}  // namespace artgen

namespace artgen {

// The German suits that stand for the French ones in German-suited decks:
// hearts, bells (diamonds), acorns (clubs) and leaves (spades). Paints the
// sign with its own colours into `box`.
void PaintGermanSuit(class QPainter& p, Suit suit, const QRectF& box);

}  // namespace artgen
