// Pictures of the main menu and the opening picture: the logo, the title
// plaque, the caption and club sign in every language, flags, medals,
// candles and their flames.
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "interface_pictures.h"
#include "paint_kit.h"
#include "picture_words.h"
#include "shapes.h"

namespace artgen {

namespace {

using K = PictureKind;
using vortel::assets::kFlagCodes;
using vortel::assets::kImageCodes;

const QColor kGoldDark(0x6A, 0x46, 0x0C);

// Draws a 64×64 gold disc of radius 31 with a 1 px dark rim, then a green felt disc of radius 26.
// The felt's radial gradient is centred up and left at (26, 24), so its light side is the upper
// left. The letter and the four suit signs are drawn over the felt in that order.
QImage Logo() {
  QImage img = NewImage(64, 64);
  QPainter p(&img);
  Smooth(p);
  p.setPen(QPen(kGoldDark, 1));
  p.setBrush(Gold(QRectF(0, 0, 64, 64)));
  p.drawEllipse(QPointF(32, 32), 31, 31);
  QRadialGradient felt(QPointF(26, 24), 34);
  felt.setColorAt(0, QColor(0x2E, 0x8A, 0x48));
  felt.setColorAt(1, QColor(0x12, 0x4A, 0x24));
  p.setBrush(felt);
  p.drawEllipse(QPointF(32, 32), 26, 26);
  // TextPath refits the glyph outline to the 28×30 box, so the 40 px size here only picks the face
  // and weight, not the drawn size.
  const QPainterPath v = TextPath("V", Font("DejaVu Serif", 40, true), QRectF(18, 14, 28, 30));
  // An outline width of 0.7 becomes a 1.4 px dark stroke under the gold fill, with the shadow
  // offset 1 px.
  OutlinedText(p, v, Gold(v.boundingRect()), kGoldDark, 0.7, 1);
  for (int s = 0; s < 4; ++s) {
    // The angles are spread 0.42 rad apart around π/2, which is straight below the centre because
    // y points down. s = 0 gives π/2 − 0.63 and s = 3 gives π/2 + 0.63, so the four signs form a
    // small arc under the letter on radius 17, shifted 1 px lower.
    const double a = M_PI / 2 + (s - 1.5) * 0.42;
    const QPointF c(32 + std::cos(a) * 17, 32 + std::sin(a) * 17 + 1);
    p.setPen(Qt::NoPen);
    // Suits for which IsRed holds are filled red and the others cream. Each sign is fitted into a
    // 7×7 box centred on its arc point.
    p.setBrush(IsRed(Suit(s)) ? QColor(0xE0, 0x30, 0x30) : QColor(0xF6, 0xF0, 0xE0));
    p.drawPath(SuitPathIn(Suit(s), QRectF(c.x() - 3.5, c.y() - 3.5, 7, 7)));
  }
  return img;
}

// A burgundy plaque in a gilt frame: the club's three best players are
// written over it in light letters.
QImage TitlePlaque() {
  QImage img = NewImage(600, 160);
  QPainter p(&img);
  Smooth(p);
  // The 3 px margin keeps the 2 px frame pen, which straddles the edge, inside the image.
  const QRectF r(3, 3, 594, 154);
  p.setPen(QPen(kGoldDark, 2));
  p.setBrush(Gold(r));
  p.drawRoundedRect(r, 22, 22);
  // The gold brush has already filled all of r. The burgundy ground is inset 9 px, leaving a 9 px
  // gold band, and its alpha of 235 lets a trace of that gold show through.
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, QColor(0x7A, 0x12, 0x22, 235));
  g.setColorAt(1, QColor(0x3E, 0x06, 0x10, 235));
  p.setBrush(g);
  p.setPen(QPen(QColor(0x3A, 0x22, 0x04), 1.5));
  p.drawRoundedRect(r.adjusted(9, 9, -9, -9), 15, 15);
  p.setPen(QPen(QColor(0xE3, 0xB2, 0x3C, 160), 1.2));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(r.adjusted(15, 15, -15, -15), 10, 10);
  // Laurel sprigs at both ends: a curved stem with leaves on both sides.
  for (int side : {-1, 1}) {
    // The left sprig sits at x = 36 and the right one at x = 564, each 36 px in from its end.
    // Multiplying the offsets by side mirrors one shape. The left stem runs from (32, 132) up to
    // (30, 26) with its control point at (46, 80), so it bows toward the middle of the plaque.
    const double cx = side < 0 ? 36 : 564;
    QPainterPath stem;
    stem.moveTo(cx + side * 4, 132);
    stem.quadTo(cx - side * 10, 80, cx + side * 6, 26);
    p.setPen(QPen(Gold(QRectF(cx - 12, 26, 24, 106)), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(stem);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 8; ++i) {
      // Eight leaf pairs are placed at t = 0.08, 0.20 … 0.92 along the stem, keeping clear of both
      // ends.
      const double t = 0.08 + i * 0.12;
      const QPointF at = stem.pointAtPercent(t);
      // angleAtPercent counts degrees anticlockwise, while QPainter::rotate turns clockwise on a
      // y-down screen. The sign is flipped so the leaf lies along the stem, and each leaf of a
      // pair is then turned 40° to its own side.
      const double angle = -stem.angleAtPercent(t);
      for (int leafSide : {-1, 1}) {
        // save and restore around each leaf stop the translate and rotate from piling up from one
        // leaf to the next.
        p.save();
        p.translate(at);
        p.rotate(angle + leafSide * 40);
        QPainterPath leaf;
        // The leaf is two quadratic curves from the origin to (12, 0) with control points 3.5 px
        // either side, so it grows outward from the stem point.
        leaf.moveTo(0, 0);
        leaf.quadTo(6, -3.5, 12, 0);
        leaf.quadTo(6, 3.5, 0, 0);
        p.setBrush(Gold(QRectF(0, -4, 12, 8)));
        p.drawPath(leaf);
        p.restore();
      }
    }
  }
  return img;
}

// Red lettering on a clear ground; the menu recolours it by swapping
// channels, so every part of it is a shade of red.
QImage RedLettering(int w, int h, const QString& main, const QString& sub, const QString& family,
                    const QString& sub_family = QString()) {
  QImage img = NewImage(w, h);
  QPainter p(&img);
  Smooth(p);
  // With a subtitle, the main line gets 55 % of the height starting 3 % down; without one it gets
  // 78 % starting 8 % down. For the 800×140 caption that is a box 736 wide and 77 high, starting
  // at y = 4.2.
  const double main_h = sub.isEmpty() ? h * 0.78 : h * 0.55;
  QPainterPath text = TextPath(main, Font(family, 100, true), QRectF(w * 0.04, sub.isEmpty() ? h * 0.08 : h * 0.03, w * 0.92, main_h));
  QLinearGradient fill(text.boundingRect().topLeft(), text.boundingRect().bottomLeft());
  fill.setColorAt(0, QColor(0xFF, 0x8A, 0x8A));
  fill.setColorAt(0.45, QColor(0xF0, 0x20, 0x20));
  fill.setColorAt(1, QColor(0x9A, 0x00, 0x00));
  // Outline and shadow scale with height. For h = 140 the dark outline is drawn 2 × 2.52 px wide
  // and the shadow sits 3.5 px down and to the right.
  OutlinedText(p, text, fill, QColor(0x40, 0x00, 0x00), h * 0.018, h * 0.025);
  if (!sub.isEmpty()) {
    // The subtitle uses sub_family when one is given, otherwise the main family, in bold italic.
    // It is fitted to the middle 60 % of the width, between 69 % and 94 % of the height.
    QPainterPath small = TextPath(sub, Font(sub_family.isEmpty() ? family : sub_family, 100, true, true), QRectF(w * 0.2, h * 0.69, w * 0.6, h * 0.25));
    OutlinedText(p, small, QColor(0xD0, 0x18, 0x18), QColor(0x40, 0x00, 0x00), h * 0.01, 0);
    p.setPen(QPen(QColor(0xB0, 0x10, 0x10), h * 0.012));
    const QRectF sb = small.boundingRect();
    // Two rules run at the subtitle's vertical centre. One goes from 8 % of the width to 3 % short
    // of the subtitle's left ink edge, the other from 3 % past its right edge to 92 %, so their
    // length follows the subtitle's measured width.
    p.drawLine(QPointF(w * 0.08, sb.center().y()), QPointF(sb.left() - w * 0.03, sb.center().y()));
    p.drawLine(QPointF(sb.right() + w * 0.03, sb.center().y()), QPointF(w * 0.92, sb.center().y()));
  }
  return img;
}

QImage Flag(std::string_view code) {
  // The 14×12 opaque image is created without a fill, so every branch below paints the whole area
  // before the shared border goes on.
  QImage img(14, 12, QImage::Format_RGB32);
  QPainter p(&img);
  const QColor white(255, 255, 255), red(0xD5, 0x1E, 0x2A), blue(0x1A, 0x3C, 0x9A);
  // bands splits the flag into equal stripes with integer edges i·14/n or i·12/n, so the stripe
  // widths always add up to the full size. Three vertical stripes get edges 0, 4, 9, 14 (widths 4,
  // 5, 5); three horizontal ones get 0, 4, 8, 12.
  auto bands = [&](std::initializer_list<QColor> colours, bool vertical) {
    const int n = static_cast<int>(colours.size());
    int i = 0;
    for (const QColor& c : colours) {
      if (vertical) p.fillRect(QRect(i * 14 / n, 0, (i + 1) * 14 / n - i * 14 / n, 12), c);
      else p.fillRect(QRect(0, i * 12 / n, 14, (i + 1) * 12 / n - i * 12 / n), c);
      ++i;
    }
  };
  if (code == "Eng") {
    p.fillRect(img.rect(), blue);
    // The diagonals are drawn antialiased: a 2.6 px white pen, then a 1 px red pen on top.
    // Antialiasing is then turned off so the upright cross lands on whole pixels: white bands at x
    // 5–8 and y 4–7, and red at x 6–7 and y 5–6.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(white, 2.6));
    p.drawLine(0, 0, 14, 12);
    p.drawLine(14, 0, 0, 12);
    p.setPen(QPen(red, 1));
    p.drawLine(0, 0, 14, 12);
    p.drawLine(14, 0, 0, 12);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(5, 0, 4, 12), white);
    p.fillRect(QRect(0, 4, 14, 4), white);
    p.fillRect(QRect(6, 0, 2, 12), red);
    p.fillRect(QRect(0, 5, 14, 2), red);
  } else if (code == "Rus") {
    bands({white, blue, red}, false);
  } else if (code == "Deu") {
    bands({QColor(0, 0, 0), QColor(0xDD, 0, 0), QColor(0xFF, 0xCE, 0)}, false);
  } else if (code == "Fra") {
    bands({QColor(0x00, 0x23, 0x95), white, QColor(0xED, 0x29, 0x39)}, true);
  } else if (code == "Spa") {
    p.fillRect(img.rect(), QColor(0xAA, 0x15, 0x1B));
    p.fillRect(QRect(0, 3, 14, 6), QColor(0xF1, 0xBF, 0x00));
  } else if (code == "Chi") {
    p.fillRect(img.rect(), QColor(0xDE, 0x29, 0x10));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xDE, 0x00));
    // StarPath is fitted into the 5×5 square at (1, 1) near the upper-left corner.
    p.drawPath(FitUnit(StarPath(), QRectF(1, 1, 5, 5)));
  } else if (code == "Ita") {
    bands({QColor(0x00, 0x92, 0x46), white, QColor(0xCE, 0x2B, 0x37)}, true);
  } else if (code == "Cze") {
    // Two horizontal halves of 6 px each, then a triangle from the left edge whose tip reaches the
    // centre point (7, 6).
    bands({white, QColor(0xD7, 0x14, 0x1A)}, false);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x11, 0x45, 0x7E));
    QPainterPath t;
    t.moveTo(0, 0);
    t.lineTo(7, 6);
    t.lineTo(0, 12);
    t.closeSubpath();
    p.drawPath(t);
  } else if (code == "Jap") {
    p.fillRect(img.rect(), white);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xBC, 0x00, 0x2D));
    p.drawEllipse(QPointF(7, 6), 3.4, 3.4);
  } else {  // Kor
    // Every code that matches none of the names above ends up in this branch.
    p.fillRect(img.rect(), white);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xCD, 0x2E, 0x3A));
    // drawPie angles are in sixteenths of a degree, so 180 * 16 is a half turn. The upper half of
    // the 6×6 disc centred at (7, 6) gets the first colour and the lower half the second.
    p.drawPie(QRectF(4, 3, 6, 6), 0, 180 * 16);
    p.setBrush(QColor(0x00, 0x47, 0xA0));
    p.drawPie(QRectF(4, 3, 6, 6), 180 * 16, 180 * 16);
    p.setPen(QPen(QColor(0, 0, 0), 0.8));
    // Each corner mark is a short diagonal from c + (−1, 1) to c + (1, −1), rising to the right,
    // placed 2 px in from each edge.
    for (QPointF c : {QPointF(2, 2), QPointF(12, 2), QPointF(2, 10), QPointF(12, 10)})
      p.drawLine(c - QPointF(1, -1), c + QPointF(1, -1));
  }
  // The border is drawn aliased, so the 1 px translucent black pen covers the outer ring of
  // pixels. drawRect(0, 0, 13, 11) spans columns 0–13 and rows 0–11.
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QColor(0, 0, 0, 90));
  p.setBrush(Qt::NoBrush);
  p.drawRect(0, 0, 13, 11);
  return img;
}

QImage Medal(int place) {
  // Places 1 and 2 each get their own metal colour; any other value falls to the third.
  const QColor metal = place == 1 ? QColor(0xF0, 0xC0, 0x40) : place == 2 ? QColor(0xC8, 0xCC, 0xD4) : QColor(0xC8, 0x7A, 0x3A);
  QImage img = NewImage(28, 28);
  QPainter p(&img);
  Smooth(p);
  // Ribbon.
  for (int side : {-1, 1}) {
    QPainterPath ribbon;
    ribbon.moveTo(14 + side * 2, 14);
    ribbon.lineTo(14 + side * 9, 0);
    ribbon.lineTo(14 + side * 4, 0);
    ribbon.lineTo(14 - side * 1, 10);
    ribbon.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(side < 0 ? QColor(0xC8, 0x20, 0x2C) : QColor(0x27, 0x47, 0x9A));
    p.drawPath(ribbon);
  }
  // The gradient centre (12, 15) lies up and left of the disc centre (14, 18). The lightest point
  // is therefore off-centre, with the metal lightened 40 % there and darkened 30 % at radius 11.
  QRadialGradient g(QPointF(12, 15), 11);
  g.setColorAt(0, Shade(metal, 1.4));
  g.setColorAt(1, Shade(metal, 0.7));
  p.setPen(QPen(Shade(metal, 0.45), 1));
  p.setBrush(g);
  p.drawEllipse(QPointF(14, 18), 9, 9);
  p.setPen(Qt::NoPen);
  p.setBrush(Shade(metal, 0.45));
  // The place number is fitted into an 8×10 box on the disc and filled with the same 0.45 shade as
  // the rim.
  p.drawPath(TextPath(QString::number(place), Font("DejaVu Serif", 20, true), QRectF(10, 13, 8, 10)));
  return img;
}

// Three candles in a candelabrum; the flames are drawn over the wicks at
// (26, 45), (51, 31) and (76, 45).
QImage Candles() {
  QImage img = NewImage(100, 200);
  QPainter p(&img);
  Smooth(p);
  // Arms and stem of the candelabrum.
  QPainterPath arms;
  // The arms are one cubic curve from (26, 118) to (76, 118), dipping to y 142 at its middle. The
  // outer candles' cups sit at those ends. The middle candle ends at 104, just below the stem top
  // at 100.
  arms.moveTo(26, 118);
  arms.cubicTo(26, 150, 76, 150, 76, 118);
  QPen arm(Gold(QRectF(20, 110, 60, 50)), 5, Qt::SolidLine, Qt::RoundCap);
  p.setPen(arm);
  p.setBrush(Qt::NoBrush);
  p.drawPath(arms);
  p.setPen(Qt::NoPen);
  p.setBrush(Gold(QRectF(44, 100, 14, 90), true));
  p.drawRoundedRect(QRectF(47, 100, 8, 80), 3, 3);
  QPainterPath base;
  base.moveTo(30, 198);
  base.cubicTo(32, 184, 44, 180, 51, 178);
  base.cubicTo(58, 180, 70, 184, 72, 198);
  base.closeSubpath();
  FillStroke(p, base, Gold(QRectF(30, 178, 42, 20)), QColor(0x6A, 0x46, 0x0C), 1);
  // Two flat gold knobs sit on the stem at y 150 and 165. The pen is still NoPen because
  // FillStroke restores the painter.
  for (double y : {150.0, 165.0}) {
    p.setBrush(Gold(QRectF(42, y - 4, 18, 8)));
    p.drawEllipse(QPointF(51, y), 7, 3.5);
  }
  // Candles with cups.
  const struct { double x, top, bottom; } candles[] = {{26, 45, 118}, {51, 31, 104}, {76, 45, 118}};
  for (const auto& c : candles) {
    QLinearGradient wax(QPointF(c.x - 6, 0), QPointF(c.x + 6, 0));
    wax.setColorAt(0, QColor(0xE8, 0xDE, 0xC8));
    wax.setColorAt(0.4, QColor(0xFF, 0xFC, 0xF2));
    wax.setColorAt(1, QColor(0xD8, 0xCC, 0xB0));
    QPainterPath body;
    // The wax starts 2 px below top, so half of the wick line drawn from top − 2 to top + 2 shows
    // above it.
    body.addRoundedRect(QRectF(c.x - 6, c.top + 2, 12, c.bottom - c.top - 2), 2, 2);
    FillStroke(p, body, wax, QColor(0xB8, 0xA8, 0x88), 0.6);
    // A drip of wax.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xFC, 0xF2));
    p.drawRoundedRect(QRectF(c.x + 2, c.top + 2, 3, 12), 1.5, 1.5);
    p.setPen(QPen(QColor(0x30, 0x20, 0x18), 1.2));
    p.drawLine(QPointF(c.x, c.top - 2), QPointF(c.x, c.top + 2));
    QPainterPath cup;
    // The cup is a bowl under each candle: a cubic curve whose control points lie 8 px below the
    // bottom, closed back along the bottom line.
    cup.moveTo(c.x - 11, c.bottom);
    cup.cubicTo(c.x - 9, c.bottom + 8, c.x + 9, c.bottom + 8, c.x + 11, c.bottom);
    cup.closeSubpath();
    FillStroke(p, cup, Gold(cup.boundingRect()), QColor(0x6A, 0x46, 0x0C), 0.8);
  }
  return img;
}

QImage Flame(int frame) {
  // Six shapes of one flickering flame, base at the bottom middle.
  const double sway[6] = {0, 1.2, 2.0, 0.8, -1.0, -1.8};
  const double height[6] = {24, 26, 22, 27, 25, 23};
  // frame indexes the six-entry tables, so only 0–5 are valid. The base is fixed at y 29, so frame
  // 3, 27 px tall, reaches y 2, while frame 2 reaches y 7.
  QImage img = NewImage(20, 30);
  QPainter p(&img);
  Smooth(p);
  const double top = 29 - height[frame], sx = sway[frame];
  QRadialGradient glow(QPointF(10, 22), 12);
  glow.setColorAt(0, QColor(0xFF, 0xD0, 0x60, 90));
  glow.setColorAt(1, QColor(0xFF, 0xB0, 0x30, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  // A soft glow around the lower flame fades from translucent yellow to fully transparent at
  // radius 12.
  p.drawEllipse(QPointF(10, 21), 10, 9);
  // tongue draws one teardrop. Its tip is at (10 + sway·scale, 29 − height·scale), and two
  // mirrored cubic curves run down to the base point (10, 29). The gradient runs from outer at the
  // tip to inner at the base.
  auto tongue = [&](double scale, QColor inner, QColor outer) {
    QPainterPath f;
    const double h = height[frame] * scale, base = 29;
    f.moveTo(10 + sx * scale, base - h);
    f.cubicTo(10 + sx + 4.5 * scale, base - h * 0.55, 10 + 5.5 * scale, base - h * 0.15, 10, base);
    f.cubicTo(10 - 5.5 * scale, base - h * 0.15, 10 + sx - 4.5 * scale, base - h * 0.55, 10 + sx * scale, base - h);
    QLinearGradient g(QPointF(10, base - h), QPointF(10, base));
    g.setColorAt(0, outer);
    g.setColorAt(1, inner);
    p.setBrush(g);
    p.drawPath(f);
  };
  // The full-size tongue goes first and the 0.62-scale core second, so the paler core lies over
  // its lower part. For frame 3 the core is about 16.7 px tall.
  tongue(1.0, QColor(0xFF, 0xC0, 0x30), QColor(0xE8, 0x50, 0x10, 220));
  tongue(0.62, QColor(0xFF, 0xFF, 0xE0), QColor(0xFF, 0xE0, 0x60));
  // A translucent bluish dot at (10, 27) sits at the base of both tongues.
  p.setBrush(QColor(0x60, 0x70, 0xD0, 150));
  p.drawEllipse(QPointF(10, 27), 2, 2.5);
  (void)top;
  return img;
}

}  // namespace

// Adds each menu picture to set under its asset name. Flags, whose images have no alpha channel,
// are stored as Png; all the others are stored as PngAlpha.
void AddMenuPictures(PictureSet& set) {
  set.Add("Logo", Logo(), K::PngAlpha);
  set.Add("GTitle", TitlePlaque(), K::PngAlpha);
  // For each image code, three lettering pictures are made in that code's font family. The 800×140
  // caption has the fixed main word with the translated card-game word below it. The two 700×80
  // club signs pass an empty sub, so they take the single-line layout.
  for (std::string_view code : kImageCodes) {
    const QString family = FamilyFor(code);
    const std::string c(code);
    set.Add("Cap" + c, RedLettering(800, 140, "Vortel", PictureWord(Word::CardGame, code), "DejaVu Serif", family),
            K::PngAlpha);
    set.Add("Elite" + c, RedLettering(700, 80, PictureWord(Word::EliteClub, code), "", family), K::PngAlpha);
    set.Add("Net__" + c, RedLettering(700, 80, PictureWord(Word::NetworkClub, code), "", family), K::PngAlpha);
  }
  for (std::string_view code : kFlagCodes) set.Add("FlagO" + std::string(code), Flag(code), K::Png);
  // Medal names carry a leading zero: GMEDAL01 to GMEDAL03.
  for (int place = 1; place <= 3; ++place) set.Add("GMEDAL0" + std::to_string(place), Medal(place), K::PngAlpha);
  set.Add("GCandle", Candles(), K::PngAlpha);
  // Flame holds six shapes, so kFlameFrames cannot exceed six.
  for (int frame = 0; frame < vortel::assets::kFlameFrames; ++frame)
    set.Add("GFlame" + std::to_string(frame), Flame(frame), K::PngAlpha);
}

}  // namespace artgen
