/*
 * Draws fallback pictures for the main menu and the opening picture with QPainter, on transparent
 * ARGB images, except the runners, which use an opaque grey ground. Text pictures use CentredText,
 * which turns the text into a path and shrinks the font until it fits. They then use
 * PaintRedLettering, which adds the red fill, the dark rim and the shadow. Each function builds a
 * new image of a fixed size and keeps no state.
 */
#include "menu_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "fonts.h"
#include "suit_shapes.h"

namespace vortel::app {

using table::FaceFont;
using table::SuitColour;
using table::SuitPath;

namespace {

QImage Transparent(QSize size) {
  QImage img(size, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  return img;
}

// Text as a path centred in `box`, scaled down to fit its width.
QPainterPath CentredText(const QString& text, QFont font, const QRectF& box) {
  QPainterPath path;
  path.addText(0, 0, font, text);
  QRectF b = path.boundingRect();
  // The font only shrinks, never grows: its pixel size is scaled by box width over text width,
  // with a floor of 1. For example, 118 px text that measures 1000 wide in a 780 box becomes 92
  // px.
  if (b.width() > box.width()) {
    font.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * box.width() / b.width())));
    path = QPainterPath();
    path.addText(0, 0, font, text);
    b = path.boundingRect();
  }
  // The path's bounding-box centre is moved onto the box centre, so the glyphs' outlines, not the
  // font metrics, set the placement.
  return path.translated(box.center() - b.center());
}

// Red lettering with a dark rim and a soft shadow: the recolouring of the
// caption works on the red picture.
void PaintRedLettering(QPainter& p, const QPainterPath& text, const QRectF& box) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 110));
  // The shadow is the same path moved down and right by 3% and 4% of the box height; it is drawn
  // first so the lettering covers it.
  p.drawPath(text.translated(box.height() * 0.03, box.height() * 0.04));
  QLinearGradient red(0, box.top(), 0, box.bottom());
  red.setColorAt(0, QColor(0xFF, 0x9A, 0x9A));
  red.setColorAt(0.45, QColor(0xF0, 0x10, 0x10));
  red.setColorAt(1, QColor(0x90, 0x00, 0x00));
  // The rim width is 1/40 of the box height, at least 1: the caption's 128-high box gives 3.2.
  p.setPen(QPen(QColor(0x40, 0x00, 0x00), std::max(1.0, box.height() / 40.0)));
  p.setBrush(red);
  p.drawPath(text);
}

}  // namespace

QImage PaintTitlePlaque() {
  const QSize size(600, 160);
  QImage img = Transparent(size);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // The three best rows lie 5 units lower than the plaque: the third one
  // reaches its bottom edge, so the frame stays thin there.
  const QRectF outer(2, 2, size.width() - 4, size.height() - 4);
  QLinearGradient wood(0, 0, 0, size.height());
  wood.setColorAt(0, QColor(0x4A, 0x12, 0x3C));
  wood.setColorAt(0.5, QColor(0x2C, 0x08, 0x26));
  wood.setColorAt(1, QColor(0x1A, 0x04, 0x16));
  p.setPen(QPen(QColor(0xD8, 0xB0, 0x48), 3));
  p.setBrush(wood);
  p.drawRoundedRect(outer, 16, 16);
  // Faint rules between the rows of the best players; the rows' text
  // takes nearly the whole width.
  p.setPen(QPen(QColor(0xD8, 0xB0, 0x48, 60), 1));
  for (int k = 1; k < 3; ++k) {
    // The y positions use a 90-unit height scale: k=1 and 2 give 35 and 65 units, about 62.2 and
    // 115.6 px on the 160-px plaque.
    const double y = (5 + 30 * k) * size.height() / 90.0;
    p.drawLine(QPointF(40, y), QPointF(size.width() - 40, y));
  }
  return img;
}

QImage PaintCaptionPicture(const QString& name) {
  const QSize size(800, 140);
  QImage img = Transparent(size);
  QPainter p(&img);
  QFont f = FaceFont("DejaVu Serif", 118, true);
  f.setItalic(true);
  f.setLetterSpacing(QFont::PercentageSpacing, 106);
  // The 780 x 128 box leaves 10 px at each side, 4 above and 8 below.
  const QRectF box(10, 4, size.width() - 20, size.height() - 12);
  PaintRedLettering(p, CentredText(name, f, box), box);
  return img;
}

QImage PaintClubSign(const QString& text) {
  const QSize size(350, 40);
  QImage img = Transparent(size);
  QPainter p(&img);
  const QRectF box(4, 2, size.width() - 8, size.height() - 6);
  PaintRedLettering(p, CentredText(text, FaceFont("Comic Sans MS", 32, true), box), box);
  return img;
}

QImage PaintMedal(int place) {
  const QColor metal[3] = {QColor(0xF2, 0xC4, 0x2C), QColor(0xC8, 0xCC, 0xD4), QColor(0xC0, 0x78, 0x3A)};
  // A place outside 1..3 takes the nearest colour, so 0 uses the first and 5 the third, but the
  // digit drawn is still the given place.
  const QColor c = metal[std::clamp(place, 1, 3) - 1];
  QImage img = Transparent({28, 28});
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QRadialGradient shine(QPointF(10, 9), 16);
  shine.setColorAt(0, c.lighter(150));
  shine.setColorAt(1, c.darker(130));
  p.setPen(QPen(c.darker(200), 1.5));
  p.setBrush(shine);
  p.drawEllipse(QRectF(2, 2, 24, 24));
  p.setPen(c.darker(260));
  p.setFont(FaceFont("DejaVu Sans", 15, true));
  p.drawText(QRect(2, 2, 24, 24), Qt::AlignCenter, QString::number(place));
  return img;
}

QImage PaintLogo() {
  QImage img = Transparent({64, 64});
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QRadialGradient ground(QPointF(26, 24), 40);
  ground.setColorAt(0, QColor(0x2E, 0x9A, 0x4A));
  ground.setColorAt(1, QColor(0x0B, 0x4A, 0x1E));
  p.setPen(QPen(QColor(0xD8, 0xB0, 0x48), 3));
  p.setBrush(ground);
  p.drawEllipse(QRectF(3, 3, 58, 58));
  for (int suit = 0; suit < 4; ++suit) {
    const QPointF at[4] = {{25, 9}, {39, 25}, {25, 41}, {11, 25}};
    p.setPen(Qt::NoPen);
    // Red suits get a light red fill and the others white, so they stand out on the dark round
    // ground.
    p.setBrush(table::RedSuit(suit) ? QColor(0xFF, 0x50, 0x50) : QColor(Qt::white));
    p.drawPath(SuitPath(suit, QRectF(at[suit], QSizeF(14, 14))));
  }
  return img;
}

QImage PaintRunner(int runner, int stride) {
  // Only the low two bits pick the suit, so runner 5 draws suit 1.
  const int suit = runner & 3;
  QImage img({60, 70}, QImage::Format_RGB32);
  img.fill(QColor(0xC0, 0xC0, 0xC0));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // Legs and arms first, the card body over them; a one-pixel margin of
  // the panel colour wipes the trail as the runner moves on.
  p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap));
  // Any nonzero stride is the second pose. The legs swing 7 px in opposite directions, and the
  // arms move half that, also in opposite directions.
  const double swing = stride ? 7 : -7;
  p.drawLine(QPointF(24, 52), QPointF(24 - swing, 66));
  p.drawLine(QPointF(36, 52), QPointF(36 + swing, 66));
  p.drawLine(QPointF(14, 26), QPointF(5, 34 + swing / 2));
  p.drawLine(QPointF(46, 26), QPointF(55, 34 - swing / 2));
  const QRectF body(13, 4, 34, 50);
  p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1.2));
  p.setBrush(Qt::white);
  p.drawRoundedRect(body, 4, 4);
  p.setPen(Qt::NoPen);
  p.setBrush(SuitColour(suit));
  p.drawPath(SuitPath(suit, QRectF(19, 20, 22, 22)));
  // Eyes.
  p.setBrush(Qt::black);
  p.drawEllipse(QPointF(25, 12), 1.6, 1.6);
  p.drawEllipse(QPointF(35, 12), 1.6, 1.6);
  return img;
}

}  // namespace vortel::app
