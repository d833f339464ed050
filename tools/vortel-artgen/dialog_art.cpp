// Pictures of the auxiliary windows: the built-in caps (look 2) and ribbons
// (look 3), and the graphics pack with the purple design, the window headers
// of looks 1 and 3, the click effect and the animated icons.
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

#include "asset_names.h"
#include "backgrounds.h"
#include "dialog_pictures.h"
#include "interface_pictures.h"
#include "paint_kit.h"
#include "picture_words.h"
#include "shapes.h"

namespace artgen {

namespace {

using K = PictureKind;
using vortel::assets::DialogPictureTable;
using vortel::assets::DialogPictures;
using vortel::assets::kImageCodes;

// The gold shared by the caps, ribbons and look 1 headers.
const QColor kGoldLine(0xE3, 0xB2, 0x3C);

// ---- Titles ---------------------------------------------------------------------

// Header pictures are named after their window; the words they show.
QString Title(const std::string& name, std::string_view code) {
  // Names in coded give a word looked up per image code through PictureWord. Names in fixed always
  // give the same text.
  static const std::map<std::string, Word> coded = {
      {"Options", Word::Options},     {"Speed", Word::Speed},         {"Passport", Word::Passport},
      {"EndGame", Word::EndOfGame},   {"History", Word::History},     {"MyAccount", Word::MyAccount},
      {"MyAccountR", Word::MyResults}, {"KovGamesChat", Word::Chat},  {"GFormOpt", Word::Options},
      {"GFormSpeed", Word::Speed},    {"GFormPass", Word::Passport},  {"GFormEndG", Word::EndOfGame},
      {"GFormHistory", Word::History}, {"GFormAcc1", Word::MyAccount}};
  static const std::map<std::string, const char*> fixed = {
      {"CountInfo", "Information"},  {"WorldTopTen1", "World Top Ten"},
      {"WorldTopTen2", "World Top Ten"}, {"WorldStats", "World Statistics"},
      {"WorldOnlineTournament", "Online Tournament"}, {"OnlineTopTen", "Online Top Ten"},
      {"Radio", "Kov Radio"},        {"Pw", "Password"},
      {"GFormCountL", "Information"}, {"GFormServerWL", "World Top Ten"},
      {"GFormChatL", "Kov Games Chat"}, {"GFormStatL", "Statistics"},
      {"GFormTourL", "Tournament"},  {"GFormTopTenL", "Top Ten"},
      {"GFormRadioL", "Radio"},      {"GFormPwL", "Password"}};
  // coded is checked first. A name in neither map throws, so every header in the dialog table
  // needs an entry here.
  if (auto it = coded.find(name); it != coded.end()) return PictureWord(it->second, code);
  if (auto it = fixed.find(name); it != fixed.end()) return it->second;
  throw std::runtime_error("no title for " + name);
}

void GoldTitle(QPainter& p, const QString& text, const QRectF& box, std::string_view code) {
  const QPainterPath path = TextPath(text, Font(FamilyFor(code), 100, true), box);
  // A vertical gradient over the text's own bounds, light at the top and dark at the bottom.
  QLinearGradient g(path.boundingRect().topLeft(), path.boundingRect().bottomLeft());
  g.setColorAt(0, QColor(0xFF, 0xF4, 0xC0));
  g.setColorAt(0.5, QColor(0xF2, 0xC2, 0x40));
  g.setColorAt(1, QColor(0xB8, 0x80, 0x18));
  // For a 28-pixel box, the last two arguments are 0.7 and 1.12; the first never goes below 0.6.
  OutlinedText(p, path, g, QColor(0x30, 0x10, 0x08), std::max(0.6, box.height() / 40), box.height() / 25);
}

// ---- Built-in caps and ribbons ----------------------------------------------------

QImage Cap(int width) {
  // Always 64 pixels tall and opaque (RGB32, no alpha), so it is saved as plain PNG.
  QImage img(width, 64, QImage::Format_RGB32);
  QPainter p(&img);
  Smooth(p);
  QLinearGradient g(QPointF(0, 0), QPointF(0, 64));
  g.setColorAt(0, QColor(0x5A, 0x5E, 0x66));
  g.setColorAt(0.55, QColor(0x34, 0x37, 0x3E));
  g.setColorAt(1, QColor(0x1E, 0x20, 0x24));
  p.fillRect(img.rect(), g);
  p.setPen(QPen(kGoldLine, 2));
  p.drawLine(QPointF(0, 58), QPointF(width, 58));
  p.setPen(QPen(QColor(0xE3, 0xB2, 0x3C, 120), 1));
  p.drawLine(QPointF(0, 62), QPointF(width, 62));
  p.drawLine(QPointF(0, 3), QPointF(width, 3));
  // Small suit ornaments at both ends.
  for (int side : {0, 1}) {
    // The ornaments sit 18 pixels in from each end, a heart on the left and a spade on the right,
    // each in a 14-pixel box from y 23 to 37.
    const double x = side ? width - 18 : 18;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE3, 0xB2, 0x3C, 170));
    p.drawPath(SuitPathIn(side ? Suit::Spades : Suit::Hearts, QRectF(x - 7, 23, 14, 14)));
  }
  return img;
}

QImage Ribbon(int width, int height) {
  QImage img = NewImage(width, height);
  QPainter p(&img);
  Smooth(p);
  // For GLenta200x100, the band runs from y 12 and is 62 tall, and each tail is 18 wide.
  const double band_top = height * 0.12, band_h = height * 0.62, tail = width * 0.09;
  // Tails behind, with a notch, a little lower than the band.
  for (int side : {-1, 1}) {
    QPainterPath t;
    const double x0 = side < 0 ? 0 : width;
    const double x1 = side < 0 ? tail * 1.8 : width - tail * 1.8;
    const double top = band_top + height * 0.22, bottom = top + band_h;
    t.moveTo(x0, top);
    t.lineTo(x1, top);
    t.lineTo(x1, bottom);
    t.lineTo(x0, bottom);
    // The notch point lies 0.6 tail inward from the outer edge, halfway down. For 200x100 the
    // tails run from y 34 to 96 and the left notch is at (10.8, 65).
    t.lineTo(x0 - side * tail * 0.6, (top + bottom) / 2);  // the notch
    t.closeSubpath();
    FillStroke(p, t, QColor(0x86, 0x10, 0x18), QColor(0x40, 0x04, 0x08), 1);
  }
  QPainterPath band;
  band.addRect(QRectF(tail, band_top, width - 2 * tail, band_h));
  QLinearGradient g(QPointF(0, band_top), QPointF(0, band_top + band_h));
  g.setColorAt(0, QColor(0xE0, 0x3A, 0x3A));
  g.setColorAt(0.5, QColor(0xB8, 0x14, 0x1E));
  g.setColorAt(1, QColor(0x80, 0x08, 0x10));
  FillStroke(p, band, g, QColor(0x40, 0x04, 0x08), 1);
  p.setPen(QPen(kGoldLine, 1.5));
  p.drawLine(QPointF(tail + 2, band_top + 4), QPointF(width - tail - 2, band_top + 4));
  p.drawLine(QPointF(tail + 2, band_top + band_h - 4), QPointF(width - tail - 2, band_top + band_h - 4));
  return img;
}

// ---- The graphics pack ------------------------------------------------------------

QImage Look1Header(int width, const QString& title, std::string_view code) {
  QImage img = NewImage(width, 48);
  QPainter p(&img);
  Smooth(p);
  QLinearGradient g(QPointF(0, 0), QPointF(width, 0));
  g.setColorAt(0, QColor(0x5A, 0x0A, 0x2A));
  g.setColorAt(0.5, QColor(0x7A, 0x14, 0x5A));
  g.setColorAt(1, QColor(0x3A, 0x08, 0x5A));
  p.fillRect(QRectF(0, 0, width, 48), g);
  p.setPen(QPen(kGoldLine, 1.5));
  p.drawLine(QPointF(0, 45), QPointF(width, 45));
  p.setPen(QPen(QColor(0xE3, 0xB2, 0x3C, 110), 1));
  p.drawLine(QPointF(0, 2.5), QPointF(width, 2.5));
  // The title box leaves 12% of the width on each side and runs from y 9 to 37.
  GoldTitle(p, title, QRectF(width * 0.12, 9, width * 0.76, 28), code);
  return img;
}

QImage Look3Header(int width, int height, const QString& title, std::string_view code) {
  // Only the title is drawn, on a transparent image the same size as the ribbon, so the two can be
  // stacked.
  QImage img = NewImage(width, height);
  QPainter p(&img);
  Smooth(p);
  // Over the ribbon's band, which lies 5 pixels lower.
  const double band_top = height * 0.12 + 5, band_h = height * 0.62;
  // The title takes the middle 60% of the band's height and 68% of its width.
  GoldTitle(p, title, QRectF(width * 0.16, band_top + band_h * 0.2, width * 0.68, band_h * 0.6), code);
  return img;
}

QImage PurpleWindow(int width, int height) {
  QImage img = PaintPurpleBackground(width, height);
  QPainter p(&img);
  Smooth(p);
  p.setPen(QPen(QColor(0xE3, 0xB2, 0x3C, 160), 2));
  p.setBrush(Qt::NoBrush);
  // Two gold frames, 4 and 9 pixels in, the inner one fainter.
  p.drawRoundedRect(QRectF(4, 4, width - 8, height - 8), 8, 8);
  p.setPen(QPen(QColor(0xE3, 0xB2, 0x3C, 70), 1));
  p.drawRoundedRect(QRectF(9, 9, width - 18, height - 18), 5, 5);
  return img;
}

// A spray of golden stars spreading from the click point and fading.
QImage TouchStrip() {
  const int frames = vortel::assets::kTouchFrames;
  // The frames sit side by side, 100 pixels each.
  QImage img = NewImage(100 * frames, 100);
  QPainter p(&img);
  Smooth(p);
  for (int f = 0; f < frames; ++f) {
    // t runs from 0 to 1 inclusive, so the first and last frames are the start and end of the
    // burst; this needs kTouchFrames of at least 2.
    const double t = double(f) / (frames - 1);
    const QPointF c(f * 100 + 50, 50);
    const double fade = 1 - t;
    if (t < 0.35) {
      QRadialGradient flash(c, 30 * (0.4 + t));
      // The flash only shows while t < 0.35, its alpha falling from 200 to 0 at t = 0.35.
      flash.setColorAt(0, QColor(255, 250, 220, static_cast<int>(200 * (1 - t / 0.35))));
      flash.setColorAt(1, QColor(255, 220, 120, 0));
      p.setPen(Qt::NoPen);
      p.setBrush(flash);
      p.drawEllipse(c, 40, 40);
    }
    for (int i = 0; i < 12; ++i) {
      // 12 stars, 30 degrees apart, with the ring turning 0.8 radians over the animation.
      const double a = i * M_PI / 6 + t * 0.8;
      // The square root makes the stars spread fast at first: the radius is 6 at t = 0, 26 at t =
      // 0.25 and 46 at t = 1.
      const double r = 6 + 40 * std::sqrt(t);
      const QPointF at = c + QPointF(std::cos(a), std::sin(a)) * r;
      // Stars alternate between sizes 10 and 7, shrinking to half by the end, and every third one
      // is white.
      const double size = (i % 2 ? 7 : 10) * (1 - 0.5 * t);
      p.setPen(Qt::NoPen);
      p.setBrush(i % 3 == 0 ? QColor(255, 255, 255, static_cast<int>(230 * fade))
                            : QColor(0xF2, 0xC2, 0x40, static_cast<int>(240 * fade)));
      p.drawPath(FitUnit(StarPath(4, 0.3), QRectF(at.x() - size / 2, at.y() - size / 2, size, size)));
    }
  }
  return img;
}

// ---- Animated icons -------------------------------------------------------------

using IconFrame = std::function<void(QPainter&, double)>;  // t in 0..1 over the loop

// A gold rim of radius 23 around a purple disc of radius 19.5, lit from the upper left; each icon
// frame starts with it.
void Disc(QPainter& p) {
  p.setPen(QPen(QColor(0x6A, 0x46, 0x0C), 0.8));
  p.setBrush(Gold(QRectF(0, 0, 48, 48)));
  p.drawEllipse(QPointF(24, 24), 23, 23);
  QRadialGradient g(QPointF(19, 15), 30);
  g.setColorAt(0, QColor(0x9A, 0x3A, 0xD8));
  g.setColorAt(1, QColor(0x3A, 0x0A, 0x6A));
  p.setBrush(g);
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(24, 24), 19.5, 19.5);
}

QImage IconStrip(int frames, const IconFrame& draw) {
  // One 48x48 cell per frame.
  QImage img = NewImage(48 * frames, 48);
  QPainter p(&img);
  Smooth(p);
  for (int f = 0; f < frames; ++f) {
    p.save();
    p.translate(48 * f, 0);
    p.setClipRect(QRectF(0, 0, 48, 48));
    Disc(p);
    // t = f / frames never reaches 1, so the last frame stops one step short of the first and the
    // loop repeats without a doubled frame.
    draw(p, double(f) / frames);
    // restore undoes the translation and the clip before the next cell.
    p.restore();
  }
  return img;
}

void Gear(QPainter& p, double t) {
  p.save();
  p.translate(24, 24);
  // The gear turns 45 degrees over the loop, one tooth's spacing, so the last frame leads straight
  // back into the first.
  p.rotate(t * 45);  // eight teeth: a turn of 45 degrees looks the same
  QPainterPath gear;
  for (int i = 0; i < 8; ++i) {
    QPainterPath tooth;
    tooth.addRect(QRectF(-3, -15, 6, 6));
    gear.addPath(QTransform().rotate(i * 45).map(tooth));
  }
  gear.addEllipse(QPointF(0, 0), 11, 11);
  // simplified() merges the teeth with the body, then a hole of radius 4.5 is cut out of the
  // middle.
  gear = gear.simplified().subtracted([] { QPainterPath h; h.addEllipse(QPointF(0, 0), 4.5, 4.5); return h; }());
  FillStroke(p, gear, Gold(QRectF(-15, -15, 30, 30)), QColor(0x5A, 0x3A, 0x08), 0.8);
  p.restore();
}

void SpinningCard(QPainter& p, double t) {
  // sx = cos(2πt) gives the card's apparent width: the front shows while sx > 0 and the red back
  // otherwise, edge-on at t = 0.25 and 0.75.
  const double sx = std::cos(2 * M_PI * t);
  p.save();
  p.translate(24, 24);
  // The width never goes below 5%, so the edge-on frames still show a sliver.
  p.scale(std::max(0.05, std::abs(sx)), 1);
  QPainterPath card;
  card.addRoundedRect(QRectF(-9, -13, 18, 26), 2.5, 2.5);
  FillStroke(p, card, sx > 0 ? QColor(0xFF, 0xFC, 0xF2) : QColor(0xB8, 0x20, 0x2C), QColor(0x20, 0x10, 0x08), 0.8);
  if (sx > 0) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xC8, 0x10, 0x2E));
    p.drawPath(SuitPathIn(Suit::Hearts, QRectF(-6, -6, 12, 12)));
  }
  p.restore();
}

void Passport(QPainter& p, double t) {
  QPainterPath card;
  card.addRoundedRect(QRectF(10, 14, 28, 20), 2.5, 2.5);
  FillStroke(p, card, QColor(0xF8, 0xF0, 0xDC), QColor(0x30, 0x20, 0x10), 0.8);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x6A, 0x4A, 0x8A));
  p.drawEllipse(QPointF(17, 22), 3, 3);
  p.drawRoundedRect(QRectF(12.5, 25, 9, 6), 3, 3);
  p.setBrush(QColor(0x80, 0x70, 0x60));
  for (int i = 0; i < 3; ++i) p.drawRect(QRectF(24, 19 + i * 4, 11, 1.6));
  // The scan line moves from y 15 at t = 0 to 33 at t = 0.5 and back.
  const double y = 15 + 18 * (0.5 - 0.5 * std::cos(2 * M_PI * t));
  p.setBrush(QColor(0x40, 0xE0, 0x60, 150));
  p.drawRect(QRectF(9, y, 30, 1.6));
}

void ShiningTrophy(QPainter& p, double t) {
  QPainterPath cup;
  cup.moveTo(15, 11);
  cup.lineTo(33, 11);
  cup.cubicTo(33, 23, 29, 28, 24, 29);
  cup.cubicTo(19, 28, 15, 23, 15, 11);
  cup.closeSubpath();
  cup.addRect(QRectF(22.5, 28, 3, 5));
  cup.addRoundedRect(QRectF(17, 33, 14, 4), 1.5, 1.5);
  cup = cup.simplified();
  FillStroke(p, cup, Gold(QRectF(15, 11, 18, 26)), QColor(0x5A, 0x3A, 0x08), 0.8);
  p.save();
  p.setClipPath(cup);
  // A 12-pixel glint slides from x −10 to 60 across the cup, clipped to its shape, so it is hidden
  // at both ends of the loop.
  const double x = -10 + 70 * t;
  QLinearGradient shine(QPointF(x - 6, 0), QPointF(x + 6, 0));
  shine.setColorAt(0, QColor(255, 255, 255, 0));
  shine.setColorAt(0.5, QColor(255, 255, 255, 200));
  shine.setColorAt(1, QColor(255, 255, 255, 0));
  p.fillRect(QRectF(0, 0, 48, 48), shine);
  p.restore();
}

void Hourglass(QPainter& p, double t) {
  QPainterPath glass;
  glass.moveTo(15, 11);
  glass.lineTo(33, 11);
  glass.cubicTo(33, 19, 26, 21, 25, 24);
  glass.cubicTo(26, 27, 33, 29, 33, 37);
  glass.lineTo(15, 37);
  glass.cubicTo(15, 29, 22, 27, 23, 24);
  glass.cubicTo(22, 21, 15, 19, 15, 11);
  glass.closeSubpath();
  FillStroke(p, glass, QColor(0xE8, 0xF0, 0xF8, 160), QColor(0x30, 0x30, 0x40), 0.8);
  p.save();
  p.setClipPath(glass);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xF2, 0xC2, 0x40));
  // The upper sand is 11 pixels tall at t = 0 and shrinks toward 1; the lower sand grows upward
  // from 1 pixel at the bottom, and a thin stream joins them.
  p.drawRect(QRectF(10, 13 + 10 * t, 28, 11 - 10 * t));
  p.drawRect(QRectF(10, 36 - 11 * t, 28, 11 * t + 1));
  p.drawRect(QRectF(23.3, 24, 1.4, 12));
  p.restore();
  p.setPen(Qt::NoPen);
  p.setBrush(Gold(QRectF(12, 8, 24, 4)));
  p.drawRoundedRect(QRectF(12, 8, 24, 3.5), 1.5, 1.5);
  p.drawRoundedRect(QRectF(12, 36.5, 24, 3.5), 1.5, 1.5);
}

void Clock(QPainter& p, double t) {
  p.setPen(QPen(QColor(0x30, 0x20, 0x10), 1));
  p.setBrush(QColor(0xFB, 0xF6, 0xEA));
  p.drawEllipse(QPointF(24, 24), 14, 14);
  p.setPen(QPen(QColor(0x30, 0x20, 0x10), 1.2));
  for (int i = 0; i < 12; ++i) {
    const double a = i * M_PI / 6;
    p.drawLine(QPointF(24 + std::cos(a) * 11, 24 + std::sin(a) * 11), QPointF(24 + std::cos(a) * 13, 24 + std::sin(a) * 13));
  }
  // The red hand starts at twelve o'clock (−π/2, with y downward) and sweeps once per loop; the
  // dark hand stays pointing up.
  const double a = -M_PI / 2 + 2 * M_PI * t;
  p.setPen(QPen(QColor(0xB8, 0x20, 0x2C), 1.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(24, 24), QPointF(24 + std::cos(a) * 11, 24 + std::sin(a) * 11));
  p.setPen(QPen(QColor(0x30, 0x20, 0x10), 2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(24, 24), QPointF(24, 17));
}

void Person(QPainter& p, double t) {
  // A ring that grows from radius 8 to 18 and fades from alpha 200 toward 0.
  p.setPen(QPen(QColor(0xF2, 0xC2, 0x40, static_cast<int>(200 * (1 - t))), 2));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(24, 24), 8 + 10 * t, 8 + 10 * t);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xF6, 0xEE, 0xDC));
  p.drawEllipse(QPointF(24, 18), 5.5, 5.5);
  QPainterPath body;
  body.moveTo(14, 35);
  body.cubicTo(14, 27, 19, 25, 24, 25);
  body.cubicTo(29, 25, 34, 27, 34, 35);
  body.closeSubpath();
  p.drawPath(body);
}

void Bubble(QPainter& p, double t) {
  QPainterPath b;
  b.addRoundedRect(QRectF(10, 12, 28, 19), 7, 7);
  // The tail is added as a separate triangle and merged by simplified() below.
  b.moveTo(16, 30);
  b.lineTo(14, 37);
  b.lineTo(22, 30);
  FillStroke(p, b.simplified(), QColor(0xFB, 0xF6, 0xEA), QColor(0x30, 0x20, 0x10), 0.8);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x6A, 0x2A, 0x8A));
  for (int i = 0; i < 3; ++i) {
    // Each dot lags 0.15 of a loop behind the one before it; max(0, sin) keeps it resting for half
    // the loop, and it jumps at most 3 pixels.
    const double jump = std::max(0.0, std::sin(2 * M_PI * (t - i * 0.15))) * 3;
    p.drawEllipse(QPointF(17 + i * 7, 22 - jump), 2.2, 2.2);
  }
}

void GrowingBars(QPainter& p, double t) {
  const double final_h[4] = {8, 14, 11, 19};
  const QColor c[4] = {QColor(0xE8, 0x4A, 0x3A), QColor(0xF2, 0xC2, 0x30), QColor(0x3C, 0xB0, 0x58), QColor(0x3A, 0x8A, 0xE0)};
  for (int i = 0; i < 4; ++i) {
    // The bars grow one after another: at t = 0.5, bar 0 is at 0.8 and bar 3 at 0.35; none is ever
    // below 10%.
    const double grow = std::clamp(t * 1.6 - i * 0.15, 0.1, 1.0);
    const double h = final_h[i] * grow;
    QPainterPath bar;
    bar.addRect(QRectF(13 + i * 6, 34 - h, 4.6, h));
    FillStroke(p, bar, c[i], QColor(0x20, 0x20, 0x20), 0.5);
  }
  p.setPen(QPen(QColor(0xF8, 0xF0, 0xE0), 1));
  p.drawLine(QPointF(11, 34.5), QPointF(37, 34.5));
}

void SpinningStar(QPainter& p, double t) {
  p.save();
  p.translate(24, 24);
  // Like the spinning card, but the width never goes below 8%, and the star looks the same on both
  // sides.
  p.scale(std::max(0.08, std::abs(std::cos(2 * M_PI * t))), 1);
  const QPainterPath star = FitUnit(StarPath(), QRectF(-14, -14, 28, 28));
  FillStroke(p, star, Gold(QRectF(-14, -14, 28, 28)), QColor(0x5A, 0x3A, 0x08), 0.8);
  p.restore();
}

const std::map<std::string, IconFrame>& Icons() {
  // The keys must match the icon names in the dialog table, since AddGraphicsPack looks them up
  // with at(), which throws on a missing name.
  static const std::map<std::string, IconFrame> icons = {
      {"GIcon48Opt", Gear},        {"GIcon48Speed", SpinningCard}, {"GIcon48Pass", Passport},
      {"GIcon48WT", ShiningTrophy}, {"GIcon48History", Hourglass}, {"GIcon48COunt", Clock},
      {"GIcon48Acc", Person},      {"GIcon48Chat", Bubble},        {"GIcon48Stat", GrowingBars},
      {"GIcon48Tour", SpinningStar}};
  return icons;
}

std::pair<int, int> RibbonSize(std::string_view ribbon) {
  // Drops the first 6 characters and reads WIDTHxHEIGHT; "GLenta280x090" gives 280 and 90.
  const std::string dims(ribbon.substr(6));
  const size_t x = dims.find('x');
  return {std::stoi(dims.substr(0, x)), std::stoi(dims.substr(x + 1))};
}

}  // namespace

void AddDialogFrames(PictureSet& set) {
  // Caps are opaque, so they go out as plain PNG; ribbons need alpha for their notches.
  for (int width : {150, 280, 300, 430, 550, 610}) set.Add("GCap" + std::to_string(width), Cap(width), K::Png);
  for (const char* name : {"GLenta200x100", "GLenta280x090", "GLenta360x100", "GLenta380x120", "GLenta590x116"}) {
    const auto [w, h] = RibbonSize(name);
    set.Add(name, Ribbon(w, h), K::PngAlpha);
  }
}

void AddGraphicsPack(PictureSet& set) {
  set.Add("BGLilu", PaintPurpleBackground(760, 500), K::Jpeg);
  set.Add("BGLiluB", PaintPurpleBackground(1920, 922), K::Jpeg);
  set.Add("GTouch", TouchStrip(), K::PngAlpha);
  std::map<std::string, bool> done;
  // Names are compared by NameKey, so two spellings with the same key are only added once; emplace
  // returns false for a repeat.
  auto once = [&](const std::string& name) { return done.emplace(vortel::assets::NameKey(name), true).second; };
  for (const DialogPictures& d : DialogPictureTable()) {
    if (!d.header.empty()) {
      const std::string name(d.header);
      // TFormRadio's header is 30 pixels narrower than its window.
      const int width = d.window == "TFormRadio" ? d.width - 30 : d.width;
      if (d.header_coded) {
        // Coded headers get one picture per image code, named with the code appended.
        for (std::string_view code : kImageCodes)
          if (once(name + std::string(code)))
            set.Add(name + std::string(code), Look1Header(width, Title(name, code), code), K::PngAlpha);
      } else if (once(name)) {
        // Uncoded headers get their title in "Eng".
        set.Add(name, Look1Header(width, Title(name, "Eng"), "Eng"), K::PngAlpha);
      }
    }
    if (!d.ribbon_header.empty()) {
      const std::string name(d.ribbon_header);
      // The ribbon header is sized from the ribbon named in the same row, so that it lies over
      // that ribbon.
      const auto [w, h] = RibbonSize(d.ribbon);
      if (d.ribbon_header_coded) {
        for (std::string_view code : kImageCodes)
          if (once(name + std::string(code)))
            set.Add(name + std::string(code), Look3Header(w, h, Title(name, code), code), K::PngAlpha);
      } else if (once(name)) {
        set.Add(name, Look3Header(w, h, Title(name, "Eng"), "Eng"), K::PngAlpha);
      }
    }
    // A window background at the window's own size, saved as JPEG.
    if (!d.background.empty() && once(std::string(d.background)))
      set.Add(std::string(d.background), PurpleWindow(d.width, d.height), K::Jpeg);
    // The number of icon frames comes from the table row, and the drawing comes from Icons().
    if (!d.icon.empty() && once(std::string(d.icon)))
      set.Add(std::string(d.icon), IconStrip(d.icon_frames, Icons().at(std::string(d.icon))), K::PngAlpha);
  }
}

}  // namespace artgen
