/*
 * Paints card faces and backs with QPainter at any requested size. PaintFace checks that rank and
 * suit are valid, then picks one of three designs: a ringed large pip for the ace, a court figure,
 * or a pip layout for the number cards. It then adds the corner indices. The court figure and the
 * corner index are each drawn once and then drawn again through a painter turned 180 degrees, so
 * both halves match. Faces under 100 pixels wide count as small: they use other proportions and
 * get no outline here. PaintBack draws a gradient field with a clipped lattice and a medallion
 * holding the four suit pips.
 */
#include "card_art.h"

#include <QPainter>
#include <QPainterPath>
#include <QLinearGradient>
#include <array>

#include "fonts.h"
#include "suit_shapes.h"

namespace vortel::table {

namespace {

const QColor kGold(0xC9, 0xA2, 0x27);
const QColor kSkin(0xF4, 0xD7, 0xB6);
const QColor kInk(0x2A, 0x1E, 0x14);

// Only the ten needs two characters. Any other rank character that is not a court card or ace is
// shown as the character itself.
QString RankLabel(char r) {
  switch (r) {
    case rank::kTen: return "10";
    case rank::kJack: return "J";
    case rank::kQueen: return "Q";
    case rank::kKing: return "K";
    case rank::kAce: return "A";
    default: return QString(QChar(r));
  }
}

// A width of zero or less draws no outline. Pips rely on this when they pass a transparent line
// and width 0.
void FillPath(QPainter& p, const QPainterPath& path, const QColor& fill, const QColor& line, double width) {
  p.setPen(width > 0 ? QPen(line, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin) : Qt::NoPen);
  p.setBrush(fill);
  p.drawPath(path);
}

// Rank over suit in the top-left corner; the painter turns it for the other corner.
void PaintIndex(QPainter& p, const QString& label, int suitIndex, double w, double h, bool small) {
  // Small cards give the index a larger share of the height. For example, h = 96 on a small card
  // gives rankH 15.84, and the font size is truncated to 15.
  const double rankH = small ? h * 0.165 : h * 0.13;
  const double x = small ? w * 0.03 : w * 0.04;
  const double y = small ? h * 0.025 : h * 0.03;
  QFont f = FaceFont("DejaVu Serif", static_cast<int>(rankH), true);
  // Narrows the two digits of "10" so they fit the same column width as one letter.
  if (label == "10") f.setStretch(small ? 72 : 80);
  p.setFont(f);
  p.setPen(SuitColour(suitIndex));
  const double colW = small ? w * 0.2 : w * 0.17;
  // The text box is 1.1 rank heights tall, and the suit pip sits just below it at 1.12 rank
  // heights, centred in the same column.
  p.drawText(QRectF(x, y, colW, rankH * 1.1), Qt::AlignHCenter | Qt::AlignTop, label);
  const double pip = small ? w * 0.14 : w * 0.11;
  const QRectF box(x + (colW - pip) / 2, y + rankH * 1.12, pip, pip);
  FillPath(p, SuitPath(suitIndex, box), SuitColour(suitIndex), Qt::transparent, 0);
}

// The second call draws in the same top-left coordinates. The painter has been moved to (w, h) and
// turned, so the index lands upside down in the bottom-right corner. save/restore hands the
// painter back untransformed.
void PaintCornerIndices(QPainter& p, const QString& label, int suitIndex, double w, double h, bool small) {
  PaintIndex(p, label, suitIndex, w, h, small);
  p.save();
  p.translate(w, h);
  p.rotate(180);
  PaintIndex(p, label, suitIndex, w, h, small);
  p.restore();
}

// The pip is a square of side size centred on centre. Turning about the centre keeps an
// upside-down pip in the same place.
void Pip(QPainter& p, int suitIndex, QPointF centre, double size, bool upsideDown) {
  p.save();
  p.translate(centre);
  if (upsideDown) p.rotate(180);
  FillPath(p, SuitPath(suitIndex, QRectF(-size / 2, -size / 2, size, size)), SuitColour(suitIndex), Qt::transparent, 0);
  p.restore();
}

// Pip rows as fractions of the pip field: column (0 left, 1 middle, 2 right), row 0..1.
struct PipSpot {
  int column;
  double row;
};
// Spots for 6 to 10 pips; any other count gives an empty layout. For example, 8 gives six side
// pips at rows 0, 0.5 and 1, plus middle pips at 0.25 and 0.75.
std::vector<PipSpot> PipLayout(int count) {
  std::vector<PipSpot> s;
  auto sides = [&](std::initializer_list<double> rows) {
    for (double r : rows) {
      s.push_back({0, r});
      s.push_back({2, r});
    }
  };
  switch (count) {
    case 6: sides({0, 0.5, 1}); break;
    case 7: sides({0, 0.5, 1}); s.push_back({1, 0.25}); break;
    case 8: sides({0, 0.5, 1}); s.push_back({1, 0.25}); s.push_back({1, 0.75}); break;
    case 9: sides({0, 1 / 3.0, 2 / 3.0, 1}); s.push_back({1, 0.5}); break;
    case 10: sides({0, 1 / 3.0, 2 / 3.0, 1}); s.push_back({1, 1 / 6.0}); s.push_back({1, 5 / 6.0}); break;
  }
  return s;
}

void PaintPips(QPainter& p, int count, int suitIndex, double w, double h, bool small) {
  // Columns and rows keep clear of the corner indices.
  const double pip = (small ? w * 0.19 : w * 0.17) * (count >= 9 ? 0.9 : 1.0);
  // The two outer columns sit symmetrically. On a small card 71 wide, left is 24.85 and right is
  // 46.15.
  const double left = small ? w * 0.35 : w * 0.33, right = w - left;
  const double top = h * 0.21, bottom = h * 0.79;
  for (const PipSpot& s : PipLayout(count)) {
    const double x = s.column == 0 ? left : s.column == 2 ? right : w / 2;
    // Rows map into the band from 21% to 79% of the height. With h = 96, row 0.5 lands at y = 48.
    const double y = top + (bottom - top) * s.row;
    // Pips below the middle are turned. The 0.51 threshold keeps the middle row (0.5) upright.
    Pip(p, suitIndex, {x, y}, pip, s.row > 0.51);
  }
}

// The pip is half the card width. The ring radius is 0.78 of that, so the ring spans 0.78 of the
// width.
void PaintAce(QPainter& p, int suitIndex, double w, double h) {
  const double size = w * 0.5;
  const QPointF c(w / 2, h / 2);
  // A thin ring frames the single pip.
  p.setPen(QPen(kGold, w * 0.012));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, size * 0.78, size * 0.78);
  Pip(p, suitIndex, c, size, false);
}

struct CourtColours {
  QColor robe, trim, hair;
};

// The robe colour depends on whether the suit is red. Any rank other than king or queen gets the
// third set. The trim is gold in every case.
CourtColours ColoursOf(char r, bool red) {
  switch (r) {
    case rank::kKing: return {red ? QColor(0x9E, 0x1B, 0x22) : QColor(0x23, 0x3D, 0x73), kGold, QColor(0xD9, 0xD9, 0xD9)};
    case rank::kQueen: return {red ? QColor(0x2B, 0x4E, 0x8C) : QColor(0x7A, 0x1F, 0x5C), kGold, QColor(0xC8, 0x8B, 0x2C)};
    default: return {red ? QColor(0x2F, 0x6E, 0x3E) : QColor(0x8A, 0x2A, 0x1C), kGold, QColor(0x6B, 0x43, 0x22)};
  }
}

// One half of the figure in a box of w x hh; the other half is the same turned.
void PaintCourtHalf(QPainter& p, char r, int suitIndex, double w, double hh) {
  // Coordinates are in a box w wide and hh high, where hh is half the frame. The robe reaches down
  // to hh, the frame's middle, where the turned half meets it.
  const CourtColours c = ColoursOf(r, RedSuit(suitIndex));
  const double line = w * 0.012;

  // Robe with a gold collar and a front band.
  QPainterPath robe;
  robe.moveTo(w * 0.06, hh);
  robe.lineTo(w * 0.10, hh * 0.74);
  robe.cubicTo(w * 0.14, hh * 0.62, w * 0.30, hh * 0.60, w * 0.40, hh * 0.58);
  robe.lineTo(w * 0.60, hh * 0.58);
  robe.cubicTo(w * 0.70, hh * 0.60, w * 0.86, hh * 0.62, w * 0.90, hh * 0.74);
  robe.lineTo(w * 0.94, hh);
  robe.closeSubpath();
  FillPath(p, robe, c.robe, kInk, line);

  QPainterPath band;
  band.moveTo(w * 0.44, hh * 0.62);
  band.lineTo(w * 0.56, hh * 0.62);
  band.lineTo(w * 0.58, hh);
  band.lineTo(w * 0.42, hh);
  band.closeSubpath();
  FillPath(p, band, c.trim, kInk, line);
  // Two small suit pips sit on the front band at 72% and 86% of the half height.
  for (double y : {0.72, 0.86}) Pip(p, suitIndex, {w * 0.5, hh * y}, w * 0.07, false);

  QPainterPath collar;
  collar.moveTo(w * 0.30, hh * 0.60);
  collar.quadTo(w * 0.50, hh * 0.78, w * 0.70, hh * 0.60);
  collar.quadTo(w * 0.50, hh * 0.68, w * 0.30, hh * 0.60);
  FillPath(p, collar, c.trim.lighter(115), kInk, line);

  // Hair behind the face.
  const QPointF head(w * 0.5, hh * 0.38);
  const double hw = w * 0.13, hh2 = hh * 0.17;
  // The queen's hair is drawn before the face so the face covers its middle.
  if (r == rank::kQueen) {
    QPainterPath hair;
    hair.addRoundedRect(QRectF(head.x() - hw * 1.35, head.y() - hh2 * 0.9, hw * 2.7, hh2 * 2.3), hw * 0.9, hw * 0.9);
    FillPath(p, hair, c.hair, kInk, line);
  }
  // Face.
  p.setPen(QPen(kInk, line));
  p.setBrush(kSkin);
  p.drawEllipse(head, hw, hh2);
  // The beard is drawn after the face so it covers the lower face. Only the king has one.
  if (r == rank::kKing) {
    QPainterPath beard;
    beard.moveTo(head.x() - hw * 0.95, head.y() + hh2 * 0.1);
    beard.quadTo(head.x(), head.y() + hh2 * 2.1, head.x() + hw * 0.95, head.y() + hh2 * 0.1);
    beard.quadTo(head.x(), head.y() + hh2 * 0.9, head.x() - hw * 0.95, head.y() + hh2 * 0.1);
    FillPath(p, beard, c.hair, kInk, line);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  const double eye = w * 0.014;
  p.drawEllipse(QPointF(head.x() - hw * 0.38, head.y() - hh2 * 0.1), eye, eye);
  p.drawEllipse(QPointF(head.x() + hw * 0.38, head.y() - hh2 * 0.1), eye, eye);
  // Queen and jack get a mouth. drawArc takes sixteenths of a degree: it starts at 200 degrees and
  // spans 140.
  if (r != rank::kKing) {
    p.setPen(QPen(QColor(0xB0, 0x30, 0x30), line));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(head.x() - hw * 0.3, head.y() + hh2 * 0.15, hw * 0.6, hh2 * 0.45), 200 * 16, 140 * 16);
  }

  // Headgear.
  const double top = head.y() - hh2;
  if (r == rank::kKing) {
    QPainterPath crown;
    crown.moveTo(head.x() - hw * 1.05, top + hh2 * 0.15);
    crown.lineTo(head.x() - hw * 1.15, top - hh2 * 0.95);
    crown.lineTo(head.x() - hw * 0.55, top - hh2 * 0.45);
    crown.lineTo(head.x(), top - hh2 * 1.15);
    crown.lineTo(head.x() + hw * 0.55, top - hh2 * 0.45);
    crown.lineTo(head.x() + hw * 1.15, top - hh2 * 0.95);
    crown.lineTo(head.x() + hw * 1.05, top + hh2 * 0.15);
    crown.closeSubpath();
    FillPath(p, crown, c.trim, kInk, line);
    p.setPen(QPen(kInk, line * 0.7));
    // The jewel's fill depends on whether SuitColour returns exactly the colour compared here.
    // Every other suit colour gets the second fill.
    p.setBrush(SuitColour(suitIndex) == QColor(0x15, 0x15, 0x1C) ? QColor(0x23, 0x6A, 0xB9) : QColor(0xC8, 0x10, 0x2E));
    p.drawEllipse(QPointF(head.x(), top - hh2 * 0.3), hw * 0.16, hw * 0.16);
  } else if (r == rank::kQueen) {
    QPainterPath tiara;
    tiara.moveTo(head.x() - hw * 1.0, top + hh2 * 0.25);
    tiara.quadTo(head.x(), top - hh2 * 0.95, head.x() + hw * 1.0, top + hh2 * 0.25);
    tiara.quadTo(head.x(), top - hh2 * 0.35, head.x() - hw * 1.0, top + hh2 * 0.25);
    FillPath(p, tiara, c.trim, kInk, line);
    p.setPen(QPen(kInk, line * 0.6));
    p.setBrush(Qt::white);
    // Five pearls follow a parabola. The middle one sits 0.35 face heights above the top, and the
    // outer ones at t = ±0.6 sit 0.26 above.
    for (double t : {-0.6, -0.3, 0.0, 0.3, 0.6})
      p.drawEllipse(QPointF(head.x() + hw * t, top - hh2 * (0.35 - 0.25 * t * t)), hw * 0.09, hw * 0.09);
  } else {
    // Any rank that is neither king nor queen gets the cap and feather.
    QPainterPath cap;
    cap.moveTo(head.x() - hw * 1.1, top + hh2 * 0.35);
    cap.cubicTo(head.x() - hw * 1.2, top - hh2 * 0.7, head.x() + hw * 1.3, top - hh2 * 0.8, head.x() + hw * 1.15, top + hh2 * 0.35);
    cap.closeSubpath();
    FillPath(p, cap, c.robe.darker(120), kInk, line);
    QPainterPath feather;
    feather.moveTo(head.x() + hw * 0.6, top - hh2 * 0.2);
    feather.cubicTo(head.x() + hw * 1.6, top - hh2 * 1.2, head.x() + hw * 2.4, top - hh2 * 0.6, head.x() + hw * 2.5, top - hh2 * 1.3);
    feather.cubicTo(head.x() + hw * 2.0, top - hh2 * 0.2, head.x() + hw * 1.4, top + hh2 * 0.1, head.x() + hw * 0.6, top - hh2 * 0.2);
    FillPath(p, feather, c.trim, kInk, line * 0.8);
  }

  // The suit held high beside the figure.
  Pip(p, suitIndex, {w * 0.16, hh * 0.2}, w * 0.16, false);
}

// The frame is inset so the corner indices stay clear. The clip keeps the parts of the figure that
// stick out, such as the feather, inside the frame.
void PaintCourt(QPainter& p, char r, int suitIndex, double w, double h, bool small) {
  // The frame leaves the corner indices free.
  const QRectF frame(w * (small ? 0.245 : 0.215), h * 0.085, w * (small ? 0.51 : 0.57), h * 0.83);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xFB, 0xF4, 0xE2));
  p.drawRect(frame);

  p.save();
  p.setClipRect(frame);
  p.translate(frame.topLeft());
  const double hw = frame.width(), hh = frame.height() / 2;
  PaintCourtHalf(p, r, suitIndex, hw, hh);
  // In frame coordinates this moves to the bottom-right corner. Turning 180 degrees there maps the
  // second half onto the lower half of the frame.
  p.translate(hw, frame.height());
  p.rotate(180);
  PaintCourtHalf(p, r, suitIndex, hw, hh);
  p.restore();

  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kGold, w * 0.012));
  // A gold line covers the seam where the two halves meet.
  p.drawLine(QPointF(frame.left(), frame.center().y()), QPointF(frame.right(), frame.center().y()));
  p.setPen(QPen(SuitColour(suitIndex), w * 0.014));
  p.drawRect(frame);
}

}  // namespace

// Returns a null image for an unknown rank or suit or an empty size.
QImage PaintFace(CardCode card, QSize size) {
  const int ri = RankIndex(card.rank), si = SuitIndex(card.suit);
  if (ri < 0 || si < 0 || size.isEmpty()) return {};
  QImage img(size, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const double w = size.width(), h = size.height();
  // The same 100-pixel threshold also decides in PaintBack whether the outline is drawn.
  const bool small = w < 100;
  if (!small) {
    // The outline of the large faces; the small ones get theirs when drawn.
    p.setPen(QPen(QColor(0x70, 0x70, 0x70), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(0.75, 0.75, w - 1.5, h - 1.5), w * 0.055, w * 0.055);
  }
  // Computed for every rank but used only when neither ace nor court card applies.
  const int pips = ri + 6;  // six .. ten
  if (card.rank == rank::kAce)
    PaintAce(p, si, w, h);
  else if (card.rank == rank::kJack || card.rank == rank::kQueen || card.rank == rank::kKing)
    PaintCourt(p, card.rank, si, w, h, small);
  else
    PaintPips(p, pips, si, w, h, small);
  PaintCornerIndices(p, RankLabel(card.rank), si, w, h, small);
  return img;
}

// The margin m is 7% of the shorter side. For a 71 x 96 card that gives m = 4.97.
QImage PaintBack(QSize size) {
  if (size.isEmpty()) return {};
  QImage img(size, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const double w = size.width(), h = size.height();
  const double m = std::min(w, h) * 0.07;
  const QRectF field(m, m, w - 2 * m, h - 2 * m);

  QLinearGradient g(field.topLeft(), field.bottomRight());
  g.setColorAt(0, QColor(0x9A, 0x1B, 0x2B));
  g.setColorAt(1, QColor(0x6E, 0x10, 0x1D));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRoundedRect(field, m * 0.6, m * 0.6);

  p.save();
  p.setClipRect(field.adjusted(m * 0.3, m * 0.3, -m * 0.3, -m * 0.3));
  p.setPen(QPen(QColor(0xD9, 0xB5, 0x4A, 170), std::max(1.0, w * 0.008)));
  const double step = std::min(w, h) * 0.12;
  // Each pass draws one rising and one falling 45-degree line, spaced step apart. Starting at -h
  // and running past w + h makes the lattice cover the whole clipped field.
  for (double d = -h; d < w + h; d += step) {
    p.drawLine(QPointF(d, 0), QPointF(d + h, h));
    p.drawLine(QPointF(d, h), QPointF(d + h, 0));
  }
  p.restore();

  // A medallion with the four suits in the middle.
  const QPointF c(w / 2, h / 2);
  const double r = std::min(w, h) * 0.24;
  p.setPen(QPen(kGold, std::max(1.0, w * 0.014)));
  p.setBrush(QColor(0xFB, 0xF4, 0xE2));
  p.drawEllipse(c, r, r);
  const double pip = r * 0.62;
  const QPointF spots[4] = {{c.x() - r * 0.42, c.y() - r * 0.42}, {c.x() + r * 0.42, c.y() - r * 0.42},
                            {c.x() - r * 0.42, c.y() + r * 0.42}, {c.x() + r * 0.42, c.y() + r * 0.42}};
  // Matches a suit index to each corner spot in turn: top-left, top-right, bottom-left,
  // bottom-right.
  const int order[4] = {3, 0, 1, 2};
  for (int i = 0; i < 4; ++i) Pip(p, order[i], spots[i], pip, false);

  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kGold, std::max(1.0, w * 0.01)));
  p.drawRoundedRect(field.adjusted(m * 0.3, m * 0.3, -m * 0.3, -m * 0.3), m * 0.4, m * 0.4);
  if (w >= 100) {
    p.setPen(QPen(QColor(0x70, 0x70, 0x70), 1.5));
    p.drawRoundedRect(QRectF(0.75, 0.75, w - 1.5, h - 1.5), std::min(w, h) * 0.055, std::min(w, h) * 0.055);
  }
  return img;
}

}  // namespace vortel::table
