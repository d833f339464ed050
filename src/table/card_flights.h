#pragma once
// Flying cards: a card image moves pixel by pixel over a snapshot of the
// window, and only the few pixels around it are copied to the screen each
// step. A flight blocks its caller until the card has arrived; the window
// answers repaint requests from the snapshot meanwhile.

#include <QImage>
#include <QPoint>
#include <functional>
#include <vector>

#include "card.h"
#include "flight_path.h"

namespace vortel::table {

class TableSurface;

// One moving card image.
class TSprite {
 public:
  TSprite(int left, int top, int right, int bottom, const QImage& card);

  int FWidth, FHeight, FLeft, FTop;
  // The card with transparent corners (the masks and key colour of a
  // palette display are an alpha channel here).
  QImage ImBMP2;
};

struct GroupCard {
  CardCode code = kEmptyCard;  // "##": not moving
  QPoint at, start, target;
};

class CardFlights {
 public:
  using Sleeper = std::function<void(int ms)>;

  CardFlights(TableSurface& surface, std::function<int()> speed);

  // Tests replace the sleep to read the pacing without waiting.
  void SetSleeper(Sleeper s) { sleep_ = std::move(s); }
  void SetPacer(FlightPacer* pacer) { pacer_ = pacer; }

  void FlyCard(int x0, int y0, int x1, int y1, CardCode code, bool erase);
  // The clean snapshot for a collected trick: the window with the three
  // table places painted over by the background.
  void SnapshotForCollect();
  // Up to 12 cards together; uses the snapshot made by SnapshotForCollect.
  void FlyCards(std::vector<GroupCard> cards);

  // A wait that belongs to the animation (the pause after a trick flies).
  void Wait(int ms) { sleep_(ms); }

  bool InFlight() const { return inFlight_; }
  // Step count and the rectangles copied to the screen by the last flight.
  int LastSteps() const { return lastSteps_; }
  const std::vector<QRect>& LastCopies() const { return copies_; }
  void RecordCopies(bool on) { recordCopies_ = on; }

  // The "Salute" effect at a window position: 30 frames of the strip
  // "GTouch" over a 100 x 100 square, 12 ms apart. Nothing without the strip.
  void ClickEffect(QPoint centre);

 private:
  void Begin();
  void End();
  void Step(TSprite& sprite, QPoint to);
  void CopyToWindow(const QRect& r);
  void Pause();

  TableSurface& surface_;
  std::function<int()> speed_;
  Sleeper sleep_;
  FlightPacer* pacer_;
  QImage clean_, work_;
  bool snapshotReady_ = false;
  bool inFlight_ = false;
  int lastSteps_ = 0;
  bool recordCopies_ = false;
  std::vector<QRect> copies_;
};

}  // namespace vortel::table
