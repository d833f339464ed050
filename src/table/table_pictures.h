#pragma once
// Where the table gets its pictures: card faces and backs of the chosen
// designs, the table background and the named interface pictures
// ("TabloSm", "SPYellow", "GKolodaSmall", "R29_L", "GTouch", ...). The
// picture library plugs in here; PaintedPictures draws a complete set.

#include <QImage>
#include <QSize>
#include <QString>

#include "card.h"

namespace vortel::table {

class TablePictures {
 public:
  virtual ~TablePictures() = default;

  // Wide designs have 71-unit cards, narrow ones 61.
  virtual bool WideDesign() const = 0;
  // A face at its design size: 69 x 94 when `large` is false, else the large
  // face (146 x 198 wide, 126 x 198 narrow). Null for a code that is no card.
  virtual QImage Face(CardCode card, bool large) = 0;
  // The back of the current deal at its design size; `landscape` turns it
  // by 90 degrees (94 x 69 small, 198 x 146 large).
  virtual QImage Back(bool large, bool landscape) = 0;
  // The table background for a client area of this size, already stretched.
  virtual QImage Background(QSize client) = 0;
  // An interface picture by its name, matched without regard to case; null
  // when there is no such picture.
  virtual QImage Named(const QString& name) = 0;
  // A new deal may take another back (weekday backs).
  virtual void ChooseBack() {}
};

}  // namespace vortel::table
