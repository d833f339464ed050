/*
 * Animates cards flying over a snapshot of the table window. A flight copies the clean snapshot
 * into a working image that the surface's flight layer shows. At each step it restores the clean
 * pixels under the card, draws the card at its new place and repaints only that area of the layer.
 * The pacer then sets the sleep. Begin comes before the steps and End after them. End drops both
 * images and the collect flag, so each FlyCards needs a fresh snapshot, which it makes itself if
 * needed.
 */
#include "card_flights.h"

#include <QPainter>
#include <chrono>
#include <thread>

#include "table_surface.h"

namespace vortel::table {

TSprite::TSprite(int left, int top, int right, int bottom, const QImage& card)
    : FWidth(right - left), FHeight(bottom - top), FLeft(left), FTop(top), ImBMP2(card) {}

// The default sleeper blocks the calling thread for the pacer's delay.
CardFlights::CardFlights(TableSurface& surface, std::function<int()> speed)
    : surface_(surface), speed_(std::move(speed)), pacer_(&SharedPacer()) {
  sleep_ = [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };
}

void CardFlights::Begin() {
  inFlight_ = true;
  copies_.clear();
  ImageLayer& layer = surface_.FlightLayer();
  layer.setGeometry(surface_.rect());
  // The layer reads work_ through this pointer, so End detaches it before clearing the image.
  layer.SetSource(&work_);
  layer.raise();
  layer.show();
}

void CardFlights::End() {
  // Hiding the layer lets the areas show again; they already hold what the
  // layer showed last, so the screen does not change.
  surface_.FlightLayer().hide();
  surface_.FlightLayer().SetSource(nullptr);
  clean_ = QImage();
  work_ = QImage();
  snapshotReady_ = false;
  inFlight_ = false;
}

void CardFlights::CopyToWindow(const QRect& r) {
  if (recordCopies_) copies_.push_back(r);
  surface_.FlightLayer().repaint(r);
}

void CardFlights::Pause() {
  const int ms = pacer_->SleepAfterStep(speed_());
  if (ms > 0) sleep_(ms);
}

void CardFlights::Step(TSprite& sprite, QPoint to) {
  const QRect old(sprite.FLeft, sprite.FTop, sprite.FWidth, sprite.FHeight);
  sprite.FLeft = to.x();
  sprite.FTop = to.y();
  QPainter p(&work_);
  // Source mode copies the clean pixels exactly, replacing the old card. SourceOver then lets the
  // card's transparent corners show the table.
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(old.topLeft(), clean_, old);
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  p.drawImage(to, sprite.ImBMP2);
  p.end();
  // A step moves at most one pixel per axis: the old place grown by two
  // pixels covers the new one too.
  CopyToWindow(old.adjusted(-2, -2, 2, 2));
}

void CardFlights::FlyCard(int x0, int y0, int x1, int y1, CardCode code, bool erase) {
  const QPoint start(x0, y0), target(x1, y1);
  lastSteps_ = 0;
  // Nothing is snapshotted and Begin is not called, so the layer stays hidden.
  if (start == target) return;  // no path to fly
  clean_ = surface_.Snapshot();
  work_ = clean_.copy();
  const CardMetrics& m = surface_.Cards();
  const QImage& card = surface_.CardPictures().Card(code);
  TSprite sprite(x0, y0, x0 + m.W, y0 + m.H, card);
  Begin();
  // The first Step draws the card at its start place before any movement.
  Step(sprite, start);

  const int speed = speed_();
  QPoint at = start;
  for (int i = 1; at != target; ++i) {
    at = FlightStep(start, target, at);
    ++lastSteps_;
    // The fastest speed leaves out the first frame of every flight.
    if (speed == 6 && i == 1 && at != target) continue;
    Step(sprite, at);
    Pause();
  }

  if (erase) {
    const QRect last(sprite.FLeft, sprite.FTop, sprite.FWidth, sprite.FHeight);
    QPainter p(&work_);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(last.topLeft(), clean_, last);
    p.end();
    CopyToWindow(QRect(last.left() - 2, last.top() - 2, last.width() + 2, last.height() + 2));
  }
  End();
}

// Cards lying in the three table places vanish from the clean image. The flag lets FlyCards reuse
// this snapshot.
void CardFlights::SnapshotForCollect() {
  clean_ = surface_.Snapshot();
  QPainter p(&clean_);
  const TableLayout& l = surface_.Layout();
  for (int seat = 1; seat <= 3; ++seat) {
    const QRect slot(l.TableSlotInWindow(seat), QSize(l.cards.W, l.cards.H));
    surface_.PaintBackgroundPiece(p, slot, slot.topLeft());
  }
  snapshotReady_ = true;
}

void CardFlights::FlyCards(std::vector<GroupCard> cards) {
  // Cards past the twelfth are dropped.
  if (cards.size() > 12) cards.resize(12);
  if (!snapshotReady_) SnapshotForCollect();
  lastSteps_ = 0;
  for (GroupCard& c : cards)
    if (c.start == c.target) c.code = kEmptyCard;  // nothing to fly
  work_ = clean_.copy();
  const CardMetrics& m = surface_.Cards();
  const int W = m.W, H = m.H;
  CardImages& images = surface_.CardPictures();

  auto box = [&] {
    int minX = INT32_MAX, minY = INT32_MAX, maxX = INT32_MIN, maxY = INT32_MIN;
    for (const GroupCard& c : cards) {
      minX = std::min(minX, c.at.x());
      minY = std::min(minY, c.at.y());
      maxX = std::max(maxX, c.at.x());
      maxY = std::max(maxY, c.at.y());
    }
    // Bounds all card positions plus one card size, with 10 pixels of margin. For cards at
    // (100,50) and (130,60) with W = 71 and H = 96, this gives (90,40) with size 121 x 126.
    return QRect(minX - 10, minY - 10, maxX + W - minX + 20, maxY + H - minY + 20);
  };
  auto moving = [&] {
    for (const GroupCard& c : cards)
      if (!IsEmpty(c.code)) return true;
    return false;
  };

  Begin();
  const int speed = speed_();
  while (moving()) {
    const QRect before = box();
    QPainter p(&work_);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(before.topLeft(), clean_, before);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    for (GroupCard& c : cards) {
      if (IsEmpty(c.code)) continue;
      c.at = FlightStep(c.start, c.target, c.at);
      // Speed 6 moves a card two steps per frame, unless the first step already arrives.
      if (speed == 6 && c.at != c.target) c.at = FlightStep(c.start, c.target, c.at);
      if (c.at == c.target) {
        c.code = kEmptyCard;  // arrived: no longer drawn
        continue;
      }
      p.drawImage(c.at, images.Card(c.code));
    }
    p.end();
    ++lastSteps_;
    // The repaint covers where the cards were and where they are now.
    CopyToWindow(before.united(box()));
    Pause();
  }
  End();
}

void CardFlights::ClickEffect(QPoint centre) {
  const QImage strip = surface_.Pictures().Named("GTouch");
  if (strip.isNull() || strip.height() < 100) return;
  const QRect square(centre - QPoint(50, 50), QSize(100, 100));
  const QImage shot = surface_.Snapshot();
  QImage saved(100, 100, QImage::Format_RGB32);
  // Parts of the square outside the snapshot stay black.
  saved.fill(Qt::black);
  {
    QPainter p(&saved);
    p.drawImage(QPoint(0, 0), shot, square);
  }
  QImage frame = saved;
  ImageLayer& layer = surface_.EffectLayer();
  layer.setGeometry(square);
  layer.SetSource(&frame);
  layer.raise();
  layer.show();
  // Each frame is a 100-pixel-wide slice of the strip. A 2500-wide strip gives 25 frames, and 30
  // is the most.
  const int frames = std::min(30, strip.width() / 100);
  for (int i = 1; i <= frames; ++i) {
    QPainter p(&frame);
    // Each frame restores the saved background before the next slice is drawn, so slices do not
    // pile up.
    p.drawImage(QPoint(0, 0), saved);
    p.drawImage(QPoint(0, 0), strip, QRect((i - 1) * 100, 0, 100, 100));
    p.end();
    layer.repaint();
    sleep_(12);
  }
  layer.hide();
  layer.SetSource(nullptr);
}

}  // namespace vortel::table
