// Pictures of the card table: score boards, turn pointers, name plates,
// move timers, the chat frame, the deck's banner and the recording pictures.
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "interface_pictures.h"
#include "paint_kit.h"

namespace artgen {

namespace {

using K = PictureKind;

const QColor kCream(0xFB, 0xF3, 0xDC);
const QColor kInk(0x4A, 0x2A, 0x10);

// A cream board in a gilt frame; `s` is 1 for the small window, 2 for the
// large pictures.
void GiltBoard(QPainter& p, const QRectF& r, double s, QColor inner = kCream) {
  // The frame is inset half a unit so its stroke is not clipped at the image edge; the cream panel
  // sits 4*s inside the board, leaving the gold band between the two.
  QPainterPath outer;
  outer.addRoundedRect(r.adjusted(0.5 * s, 0.5 * s, -0.5 * s, -0.5 * s), 7 * s, 7 * s);
  p.setPen(QPen(QColor(0x5A, 0x3A, 0x0A), 1 * s));
  p.setBrush(Gold(r));
  p.drawPath(outer);
  QPainterPath in;
  in.addRoundedRect(r.adjusted(4 * s, 4 * s, -4 * s, -4 * s), 4.5 * s, 4.5 * s);
  // The panel's gradient spans the whole board height, going from a little lighter than the inner
  // colour to a little darker.
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, Shade(inner, 1.04));
  g.setColorAt(1, Shade(inner, 0.93));
  p.setPen(QPen(QColor(0x8A, 0x5A, 0x14), 0.8 * s));
  p.setBrush(g);
  p.drawPath(in);
}

void Field(QPainter& p, const QRectF& r, double s) {
  p.setPen(QPen(QColor(0xC8, 0xA8, 0x6A), 0.7 * s));
  p.setBrush(QColor(0xFF, 0xFA, 0xEC));
  p.drawRoundedRect(r, 3 * s, 3 * s);
}

QImage ScoreBoard(double s) {
  // At s=1 the board is 155x95 and at s=2 it is 310x190; static_cast truncates any fractional
  // size.
  QImage img = NewImage(static_cast<int>(155 * s), static_cast<int>(95 * s));
  QPainter p(&img);
  Smooth(p);
  GiltBoard(p, QRectF(0, 0, img.width(), img.height()), s);
  // The four fields the numbers are written into.
  Field(p, QRectF(15 * s, 15 * s, 125 * s, 31 * s), s);
  // The lower row splits the top field's 15..140 span into fields at 15..50, 55..100 and 105..140,
  // with 5-unit gaps.
  Field(p, QRectF(15 * s, 50 * s, 35 * s, 31 * s), s);
  Field(p, QRectF(55 * s, 50 * s, 45 * s, 31 * s), s);
  Field(p, QRectF(105 * s, 50 * s, 35 * s, 31 * s), s);
  return img;
}

// A gloved hand pointing up; turned for the downward pointer.
QImage Pointer(double s, bool up) {
  QImage img = NewImage(static_cast<int>(20 * s), static_cast<int>(30 * s));
  QPainter p(&img);
  Smooth(p);
  // The downward pointer is turned 180 degrees about the image centre by moving to the far corner
  // before rotating, so the drawing stays inside the image.
  if (!up) {
    p.translate(img.width(), img.height());
    p.rotate(180);
  }
  // From here on all coordinates are in the 20x30 design units, whatever s is.
  p.scale(s, s);
  const QColor line(0x3A, 0x22, 0x10);
  QLinearGradient glove(QPointF(0, 0), QPointF(20, 0));
  glove.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
  glove.setColorAt(1, QColor(0xD8, 0xD4, 0xC8));
  QPainterPath finger;
  finger.addRoundedRect(QRectF(7.2, 0.8, 5.6, 15), 2.8, 2.8);
  QPainterPath fist;
  fist.addRoundedRect(QRectF(3.5, 11, 13.5, 11.5), 3.5, 3.5);
  // Finger and fist are united into one path so the edge where they meet gets no outline.
  FillStroke(p, finger.united(fist), glove, line, 0.9);
  p.setPen(QPen(line, 0.6));
  for (double y : {15.2, 18.2}) p.drawLine(QPointF(13, y), QPointF(16.5, y));
  QPainterPath thumb;
  thumb.addRoundedRect(QRectF(2.2, 13.5, 5, 7), 2.4, 2.4);
  FillStroke(p, thumb, glove, line, 0.8);
  QPainterPath cuff;
  cuff.addRoundedRect(QRectF(4, 22.5, 12.5, 6.5), 1.5, 1.5);
  FillStroke(p, cuff, QColor(0xB8, 0x20, 0x2C), line, 0.8);
  p.setPen(QPen(QColor(0xE3, 0xB2, 0x3C), 1.0));
  p.drawLine(QPointF(5, 24.6), QPointF(15.5, 24.6));
  return img;
}

QImage NamePlate(double s, QColor colour) {
  QImage img = NewImage(static_cast<int>(160 * s), static_cast<int>(20 * s));
  QPainter p(&img);
  Smooth(p);
  // The plate is inset 0.5*s on each side, and its corner radius 9.5*s is exactly half the 19*s
  // height, which gives fully round ends.
  const QRectF r(0.5 * s, 0.5 * s, img.width() - s, img.height() - s);
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, Shade(colour, 1.3));
  g.setColorAt(0.5, colour);
  g.setColorAt(1, Shade(colour, 0.7));
  p.setPen(QPen(QColor(0xE3, 0xB2, 0x3C), 1.2 * s));
  p.setBrush(g);
  p.drawRoundedRect(r, 9.5 * s, 9.5 * s);
  // A faint white inner line, alpha 70 of 255, two units inside the border.
  p.setPen(QPen(QColor(255, 255, 255, 70), 0.8 * s));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(r.adjusted(2 * s, 2 * s, -2 * s, -2 * s), 7.5 * s, 7.5 * s);
  return img;
}

// Drawn at one size only, 50x50; the radial gradient's centre sits up and left of the dial centre
// (25,25), so the face is lightest there.
QImage Timer(QColor face, QColor rim) {
  QImage img = NewImage(50, 50);
  QPainter p(&img);
  Smooth(p);
  QRadialGradient g(QPointF(20, 18), 30);
  g.setColorAt(0, Shade(face, 1.3));
  g.setColorAt(1, Shade(face, 0.75));
  p.setPen(QPen(rim, 3));
  p.setBrush(g);
  p.drawEllipse(QPointF(25, 25), 22.5, 22.5);
  p.setPen(QPen(Shade(rim, 0.6), 1));
  // Twelve tick marks, one every pi/6 radians, running from radius 17.5 to 20.5, just inside the
  // 22.5 rim.
  for (int i = 0; i < 12; ++i) {
    const double a = i * M_PI / 6;
    p.drawLine(QPointF(25 + std::cos(a) * 17.5, 25 + std::sin(a) * 17.5),
               QPointF(25 + std::cos(a) * 20.5, 25 + std::sin(a) * 20.5));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 60));
  p.drawEllipse(QPointF(21, 15), 10, 6);
  return img;
}

QImage ChatFrame(double s) {
  QImage img = NewImage(static_cast<int>(130 * s), static_cast<int>(90 * s));
  QPainter p(&img);
  Smooth(p);
  GiltBoard(p, QRectF(0, 0, img.width(), img.height()), s, QColor(0xFD, 0xF8, 0xEA));
  // Ruled lines under the four chat lines.
  p.setPen(QPen(QColor(0xC8, 0xB0, 0x80, 120), 0.6 * s));
  // For j = 1..4 the lines sit at 32, 46, 60 and 74 units, 14 apart from a start of 14+3+15, and
  // all double at s=2.
  for (int j = 1; j <= 4; ++j) {
    const double y = (14 * j + 3 + 15) * s;
    p.drawLine(QPointF(14 * s, y), QPointF(img.width() - 14 * s, y));
  }
  return img;
}

QImage DeckBanner(double s) {
  QImage img = NewImage(static_cast<int>(58 * s), static_cast<int>(25 * s));
  QPainter p(&img);
  Smooth(p);
  // The frame scale is 0.7*s, so the banner's border and gold band are thinner than on other
  // boards at the same s.
  GiltBoard(p, QRectF(0, 0, img.width(), img.height()), s * 0.7);
  return img;
}

QImage EmptyDeck(double s) {
  QImage img = NewImage(static_cast<int>(60 * s), static_cast<int>(60 * s));
  QPainter p(&img);
  Smooth(p);
  GiltBoard(p, QRectF(0, 0, img.width(), img.height()), s);
  p.setPen(QPen(QColor(0xC8, 0x98, 0x2E), 1.2 * s));
  p.setBrush(Qt::NoBrush);
  // The ring is centred at (30,30), the middle of the 60-unit square.
  p.drawEllipse(QPointF(30 * s, 30 * s), 16 * s, 16 * s);
  return img;
}

QImage RecordingBackground() {
  // Bands three rows high, #006400 first, #009600 next; the last band is two
  // rows high because 500 is not a multiple of 3.
  QImage img(760, 500, QImage::Format_RGB32);
  for (int y = 0; y < 500; ++y) {
    const QRgb c = (y / 3) % 2 == 0 ? qRgb(0x00, 0x64, 0x00) : qRgb(0x00, 0x96, 0x00);
    QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < 760; ++x) line[x] = c;
  }
  return img;
}

QImage SavingBar() {
  QImage img = NewImage(350, 80);
  QPainter p(&img);
  Smooth(p);
  // Drawn at one fixed 350x80 size with frame scale 2.
  GiltBoard(p, QRectF(0, 0, 350, 80), 2.0, QColor(0xFF, 0xF8, 0xE4));
  return img;
}

}  // namespace

// Each Add throws if its name's key is already in the set, so every name here must be distinct
// under NameKey; small and large pairs come from the same painter at s=1 and s=2.
void AddTablePictures(PictureSet& set) {
  set.Add("TabloSm", ScoreBoard(1), K::PngAlpha);
  set.Add("TabloBg", ScoreBoard(2), K::PngAlpha);
  set.Add("Hand_UpSm", Pointer(1, true), K::PngAlpha);
  set.Add("Hand_DownSm", Pointer(1, false), K::PngAlpha);
  set.Add("Hand_Up", Pointer(2, true), K::PngAlpha);
  set.Add("Hand_Down", Pointer(2, false), K::PngAlpha);
  const struct {
    const char* name;
    QColor colour;
  } plates[] = {{"SPBlue", QColor(0x1F, 0x4E, 0x9C)},
                {"SPGreen", QColor(0x2E, 0x7D, 0x3F)},
                {"SPRed", QColor(0xA3, 0x1E, 0x2E)},
                // Dark enough for the white names the table writes on it.
                {"SPYellow", QColor(0xB0, 0x7C, 0x14)},
                {"SPFiolet", QColor(0x6A, 0x2A, 0x8A)}};
  // Each colour gives two pictures: the plain name at s=1 and the name plus B at s=2.
  for (const auto& plate : plates) {
    set.Add(plate.name, NamePlate(1, plate.colour), K::PngAlpha);
    set.Add(std::string(plate.name) + "B", NamePlate(2, plate.colour), K::PngAlpha);
  }
  // Red face with yellow digits, yellow face with red digits.
  set.Add("GTimerR", Timer(QColor(0xB8, 0x1E, 0x22), QColor(0xE3, 0xB2, 0x3C)), K::PngAlpha);
  set.Add("GTimerY", Timer(QColor(0xF2, 0xD0, 0x50), QColor(0x8A, 0x5A, 0x14)), K::PngAlpha);
  set.Add("RamkaERSm", ChatFrame(1), K::PngAlpha);
  set.Add("RamkaERBg", ChatFrame(2), K::PngAlpha);
  set.Add("GKolodaSmall", DeckBanner(1), K::PngAlpha);
  set.Add("GKolodaSmallB", DeckBanner(2), K::PngAlpha);
  set.Add("GKolodaLarge", EmptyDeck(1), K::PngAlpha);
  set.Add("GKolodaLargeB", EmptyDeck(2), K::PngAlpha);
  // A fully transparent 10x10 picture.
  set.Add("GFree", NewImage(10, 10), K::PngAlpha);
  // Png, not PngAlpha: the background is opaque and EncodeImage writes it as RGB32.
  set.Add("GIFBackGr", RecordingBackground(), K::Png);
  set.Add("AdvBar3", SavingBar(), K::PngAlpha);
}

}  // namespace artgen
