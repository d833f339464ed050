// The animated pictures of the main menu (a fan of cards, a turning card),
// their still frames, the news and chat sirens and the runners of the
// opening picture.
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <cmath>

#include "card_backs.h"
#include "deck_sources.h"
#include "gif_writer.h"
#include "interface_pictures.h"
#include "paint_kit.h"

namespace artgen {

namespace {

using K = PictureKind;

// Copies a face into an image of the same size, clipped to a rounded rectangle, then draws a
// one-pixel dark outline along that rectangle. The rectangle is inset by half a pixel so the line
// falls on pixel centres, and clipping is switched off first so the outline is not cut in half.
QImage Rounded(const QImage& card, double radius) {
  QImage out = NewImage(card.width(), card.height());
  QPainter p(&out);
  Smooth(p);
  QPainterPath clip;
  clip.addRoundedRect(QRectF(0.5, 0.5, card.width() - 1, card.height() - 1), radius, radius);
  p.setClipPath(clip);
  p.drawImage(0, 0, card);
  p.setClipping(false);
  p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1));
  p.setBrush(Qt::NoBrush);
  p.drawPath(clip);
  return out;
}

// Five cards opening into a fan and closing again.
std::vector<QImage> FanFrames(int count) {
  DeckRenderer deck(0);
  const int cards[5][2] = {{3, 4}, {0, 5}, {1, 6}, {2, 7}, {3, 8}};  // suit, rank
  std::vector<QImage> faces;
  // Each face is drawn once at 56 x 78 and reused in every frame.
  for (const auto& c : cards) faces.push_back(Rounded(deck.Face(Suit(c[0]), c[1], 56, 78), 5));
  std::vector<QImage> frames;
  for (int f = 0; f < count; ++f) {
    // f = 0 gives t = 1, the fully open fan used as the still; with 32 frames, f = 16 gives t = 0,
    // all cards stacked.
    const double t = 0.5 + 0.5 * std::cos(2 * M_PI * f / count);  // 1 open (the still) .. 0 closed
    QImage img = NewImage(160, 200);
    QPainter p(&img);
    Smooth(p);
    for (int i = 0; i < 5; ++i) {
      // The fan turns about a point under the cards and stays in the frame.
      const double angle = (i - 2) * 13 * t;
      p.save();
      // The pivot is at (80, 182). Shifting back by half the card width and by 118 centres the
      // card over the pivot, with its bottom edge 40 pixels above it.
      p.translate(80, 182);
      p.rotate(angle);
      p.translate(-28, -118);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0, 0, 0, 60));
      // A translucent shadow two pixels right and down goes under each card; later cards cover
      // earlier ones.
      p.drawRoundedRect(QRectF(2, 2, 56, 78), 5, 5);
      p.drawImage(0, 0, faces[static_cast<size_t>(i)]);
      p.restore();
    }
    frames.push_back(img);
  }
  return frames;
}

// A card turning about its upright axis, back and face in turn.
std::vector<QImage> TurnFrames(int count) {
  DeckRenderer deck(0);
  const QImage face = Rounded(deck.Face(Suit::Hearts, 8, 110, 150), 8);
  const QImage back = Rounded(PaintBack(0, 1, 110, 150), 8);
  std::vector<QImage> frames;
  for (int f = 0; f < count; ++f) {
    const double a = 2 * M_PI * f / count;
    // cos gives the apparent width: 1 at f = 0 shows the face, and negative values show the back.
    // The scale is held at 0.02 or more, since at cos = 0 it would collapse to nothing.
    const double sx = std::cos(a);
    QImage img = NewImage(160, 200);
    QPainter p(&img);
    Smooth(p);
    // Shadow on the table.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 50));
    // The shadow's width follows the card's width but never drops below a quarter.
    p.drawEllipse(QPointF(80, 184), 55 * std::max(0.25, std::abs(sx)), 8);
    // Bobs 6 pixels up and down twice per turn.
    p.translate(80, 95 + 6 * std::sin(a * 2));
    p.scale(std::max(0.02, std::abs(sx)), 1);
    // -55, -75 centres the 110 x 150 card on the translated origin.
    p.drawImage(-55, -75, sx >= 0 ? face : back);
    frames.push_back(img);
  }
  return frames;
}

std::vector<GifFrame> AsGif(const std::vector<QImage>& images, int delay) {
  std::vector<GifFrame> out;
  for (const QImage& img : images) out.push_back({img, delay});
  return out;
}

std::vector<GifFrame> Siren(QColor light) {
  std::vector<GifFrame> frames;
  for (int f = 0; f < 8; ++f) {
    QImage img = NewImage(30, 33);
    QPainter p(&img);
    Smooth(p);
    // beam runs 1, 0.85, 0.5, 0.15, 0 and back over the eight frames: brightest at f = 0, darkest
    // at f = 4.
    const double beam = 0.5 + 0.5 * std::cos(2 * M_PI * f / 8);
    // Base.
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 1));
    p.setBrush(Metal(QRectF(4, 25, 22, 7), QColor(0x70, 0x70, 0x78)));
    p.drawRoundedRect(QRectF(4, 25, 22, 7), 2, 2);
    // Dome.
    QPainterPath dome;
    dome.moveTo(7, 26);
    dome.lineTo(7, 14);
    dome.cubicTo(7, 4, 23, 4, 23, 14);
    dome.lineTo(23, 26);
    dome.closeSubpath();
    QLinearGradient g(QPointF(7, 0), QPointF(23, 0));
    // shift swings the bright gradient stop between 0.1 and 0.9 and the white glint between x = 6
    // and 18, so the light seems to revolve; at f = 2 both sit at the right.
    const double shift = std::sin(2 * M_PI * f / 8);
    g.setColorAt(0, Shade(light, 0.6));
    g.setColorAt(std::clamp(0.5 + 0.4 * shift, 0.05, 0.95), Shade(light, 1.0 + 0.6 * beam));
    g.setColorAt(1, Shade(light, 0.6));
    FillStroke(p, dome, g, Shade(light, 0.35), 1);
    p.setPen(Qt::NoPen);
    // Glint alpha runs from 60 at f = 4 to 180 at f = 0.
    p.setBrush(QColor(255, 255, 255, static_cast<int>(60 + 120 * beam)));
    p.drawEllipse(QPointF(12 + 6 * shift, 12), 2.2, 4);
    frames.push_back({img, 100});
  }
  return frames;
}

// A 40 x 55 face of rank 8 in the given suit, tilted 8 degrees about (30, 32) above a pair of
// stick legs.
QImage Runner(int suit) {
  DeckRenderer deck(0);
  const QImage face = Rounded(deck.Face(Suit(suit), 8, 40, 55), 4);
  QImage img = NewImage(60, 70);
  QPainter p(&img);
  Smooth(p);
  // Legs in a running stride, then the card as the body.
  p.setPen(QPen(QColor(0x20, 0x20, 0x20), 2.4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(25, 58), QPointF(18, 68));
  p.drawLine(QPointF(35, 58), QPointF(43, 66));
  p.drawLine(QPointF(43, 66), QPointF(47, 64));
  p.drawLine(QPointF(18, 68), QPointF(22, 68));
  p.save();
  p.translate(30, 32);
  p.rotate(8);
  p.drawImage(-20, -28, face);
  p.restore();
  return img;
}

}  // namespace

void AddMenuAnimations(PictureSet& set) {
  // 32 frames at 70 ms make a 2.24 s cycle; frame 0, the open fan, is the still.
  const std::vector<QImage> fan = FanFrames(32);
  set.AddGif("GifMenu1", AsGif(fan, 70));
  set.Add("PngMenu1", fan.front(), K::PngAlpha);
  // 36 frames at 60 ms make 2.16 s per turn; frame 0 shows the face square on.
  const std::vector<QImage> turn = TurnFrames(36);
  set.AddGif("GifMenu2", AsGif(turn, 60));
  set.Add("PngMenu2", turn.front(), K::PngAlpha);
  set.AddGif("GSirenaB", Siren(QColor(0x30, 0x70, 0xF0)));
  set.AddGif("GSirenaR", Siren(QColor(0xE8, 0x20, 0x20)));
  // GRunner1 to GRunner4 take suits 0 to 3.
  for (int r = 1; r <= 4; ++r) set.Add("GRunner" + std::to_string(r), Runner(r - 1), K::PngAlpha);
}

}  // namespace artgen
