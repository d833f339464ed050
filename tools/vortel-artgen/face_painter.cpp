/*
 * Paints whole card faces and suit symbols from a DeckStyle. PaintFace lays the paper first, then
 * picks the centre by rank: pips for six to ten, an ornament under one large pip for the ace, or a
 * framed two-half figure for jack, queen and king. Last come the index in the top-left corner and
 * the same index turned 180 degrees for the opposite corner. Ranks run 0..8, six through ace.
 * Faces under 120 pixels tall take "small" variants with fixed pixel widths, and most other
 * measures scale with unit = width / 100.
 */
#include "face_painter.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <functional>
#include <vector>

#include "paint_kit.h"

namespace artgen {

namespace {

// Rank indices: 0..4 are six to ten, so these four are the only court and ace values.
constexpr int kJack = 5, kQueen = 6, kKing = 7, kAce = 8;

QString RankText(const DeckStyle& st, int rank) {
  // Ranks 0..4 print as the numbers 6..10.
  if (rank <= 4) return QString::number(rank + 6);
  // rank_letters is indexed from the jack: 0 jack, 1 queen, 2 king, 3 ace; at() throws if the
  // string is shorter.
  return QString(st.rank_letters.at(rank - kJack));
}

QBrush PipBrush(const DeckStyle& st, Suit suit, const QRectF& r) {
  const QColor c = st.suit_colours[static_cast<size_t>(suit)];
  // A flat suit colour unless the style asks for a diagonal gradient, lighter at top-left and
  // darker at bottom-right.
  if (!st.pip_gradient) return c;
  QLinearGradient g(r.topLeft(), r.bottomRight());
  g.setColorAt(0, Shade(c, 1.35));
  g.setColorAt(0.55, c);
  g.setColorAt(1, Shade(c, 0.78));
  return g;
}

void Pip(QPainter& p, const DeckStyle& st, Suit suit, QPointF centre, double size, bool upside_down) {
  const QRectF box(centre.x() - size / 2, centre.y() - size / 2, size, size);
  QPainterPath path = SuitPathIn(suit, box);
  // Pips in the lower half are turned 180 degrees about their own centre, as on printed cards.
  if (upside_down) {
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.rotate(180);
    t.translate(-centre.x(), -centre.y());
    path = t.map(path);
  }
  const QColor c = st.suit_colours[static_cast<size_t>(suit)];
  // The outline is a darker shade of the suit colour, size/28 wide, or width 0 when pip_outline is
  // off.
  FillStroke(p, path, PipBrush(st, suit, box), Shade(c, 0.55), st.pip_outline ? size / 28 : 0);
}

void Paper(QPainter& p, const DeckStyle& st, const QRectF& r, bool small) {
  // The radius is 0.62 of the diagonal, so the corners sit at about 0.81 of it. That lies between
  // the 0.75 stop and the edge, and only the corners darken toward paper_shade.
  QRadialGradient g(r.center(), std::hypot(r.width(), r.height()) * 0.62);
  g.setColorAt(0, st.paper);
  g.setColorAt(0.75, st.paper);
  g.setColorAt(1, st.paper_shade);
  p.fillRect(r, g);
  const double unit = r.width() / 100;
  if (st.pattern == PaperPattern::Linen) {
    p.setPen(QPen(QColor(0, 0, 0, 10), unit * 0.4));
    for (double y = 0; y < r.height(); y += unit * 1.6) p.drawLine(QPointF(0, y), QPointF(r.width(), y));
    for (double x = 0; x < r.width(); x += unit * 1.6) p.drawLine(QPointF(x, 0), QPointF(x, r.height()));
  } else if (st.pattern == PaperPattern::Dots) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 12));
    // Dots on a 5-unit grid, every other row shifted by 2.5 units to stagger them.
    for (double y = unit * 3; y < r.height(); y += unit * 5)
      for (double x = unit * 3 + (int(y / (unit * 5)) % 2) * unit * 2.5; x < r.width(); x += unit * 5)
        p.drawEllipse(QPointF(x, y), unit * 0.6, unit * 0.6);
  }
  // The inset is fixed at 1.5 pixels on small cards and 3 units otherwise; the Border pattern
  // draws a second, finer frame about twice as far in.
  const double in = small ? 1.5 : unit * 3;
  p.setBrush(Qt::NoBrush);
  if (st.pattern == PaperPattern::Border) {
    p.setPen(QPen(st.accent, small ? 1.2 : unit * 1.6));
    p.drawRoundedRect(r.adjusted(in, in, -in, -in), unit * 4, unit * 4);
    p.setPen(QPen(st.border, small ? 0.5 : unit * 0.5));
    p.drawRoundedRect(r.adjusted(in * 1.9, in * 1.9, -in * 1.9, -in * 1.9), unit * 3, unit * 3);
  } else {
    p.setPen(QPen(st.border, small ? 0.6 : unit * 0.7));
    p.drawRoundedRect(r.adjusted(in, in, -in, -in), unit * 4, unit * 4);
  }
}

// The rank and a small suit sign in the top-left corner; the caller turns
// the painter for the opposite corner.
void Index(QPainter& p, const DeckStyle& st, Suit suit, int rank, const QRectF& card, bool small) {
  const double w = card.width(), h = card.height();
  const double scale = st.index_scale;
  // The width scale is capped at 1.3, so a large index_scale makes the rank taller without
  // widening its column as much.
  const double col_w = (small ? 0.19 : 0.145) * w * std::min(scale, 1.3);
  const double x0 = (small ? 0.035 : 0.045) * w;
  const double rank_h = (small ? 0.135 : 0.1) * h * scale;
  const double y0 = (small ? 0.035 : 0.045) * h;
  const QString text = RankText(st, rank);
  QFont font = Font(st.index_family, 100, st.index_bold);
  QPainterPath path = TextPath(text, font, QRectF(x0, y0, col_w, rank_h), Qt::AlignHCenter | Qt::AlignTop);
  // A path fitted to the box that comes out under 90% of its height is held back by width, so the
  // text is fitted again in a box 16% wider.
  if (path.boundingRect().height() < rank_h * 0.9) {
    // Wide ranks ("10") are condensed rather than made smaller.
    path = TextPath(text, font, QRectF(x0 - col_w * 0.08, y0, col_w * 1.16, rank_h), Qt::AlignHCenter | Qt::AlignTop,
                    true);
  }
  const QColor c = st.suit_colours[static_cast<size_t>(suit)];
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  p.drawPath(path);
  const double pip = (small ? 0.095 : 0.075) * h * std::min(scale, 1.25);
  // The small pip is centred under the rank column, a little below the rank's box.
  const QPointF centre(x0 + col_w / 2, y0 + rank_h + pip * 0.62 + (small ? 0.5 : 0.01 * h));
  Pip(p, st, suit, centre, pip, false);
}

void Rotated(QPainter& p, const QRectF& card, const std::function<void()>& draw) {
  p.save();
  p.translate(card.center());
  p.rotate(180);
  p.translate(-card.center());
  draw();
  p.restore();
}

void NumberPips(QPainter& p, const DeckStyle& st, Suit suit, int rank, const QRectF& card, bool small) {
  const double w = card.width(), h = card.height();
  const double size = (small ? 0.158 : 0.16) * std::min(w, h * 0.737) * (w < h * 0.7 ? 1.0 : 1.0);
  const double xl = (small ? 0.335 : 0.3) * w, xr = w - xl, xm = w / 2;
  const double top = (small ? 0.175 : 0.165) * h, bottom = h - top;
  auto y = [&](double f) { return top + (bottom - top) * f; };
  struct P { double x, f; };
  std::vector<P> pips;
  const int n = rank + 6;
  // n is the number shown. Six to eight use two columns of three; seven adds a middle pip at a
  // quarter, and eight adds another at three quarters. Nine and ten use columns of four; nine adds
  // the centre pip, and ten adds pips at 1/6 and 5/6.
  if (n <= 8) {
    for (double f : {0.0, 0.5, 1.0}) pips.push_back({xl, f}), pips.push_back({xr, f});
    if (n >= 7) pips.push_back({xm, 0.25});
    if (n == 8) pips.push_back({xm, 0.75});
  } else {
    for (double f : {0.0, 1 / 3.0, 2 / 3.0, 1.0}) pips.push_back({xl, f}), pips.push_back({xr, f});
    if (n == 9) pips.push_back({xm, 0.5});
    if (n == 10) pips.push_back({xm, 1 / 6.0}), pips.push_back({xm, 5 / 6.0});
  }
  // Pips below the middle (f > 0.5) are drawn upside down.
  for (const P& pp : pips) Pip(p, st, suit, QPointF(pp.x, y(pp.f)), size, pp.f > 0.5);
}

void Ace(QPainter& p, const DeckStyle& st, Suit suit, const QRectF& card, bool small) {
  const double w = card.width(), h = card.height();
  const QPointF c(w / 2, h / 2);
  // The ace pip is half the width or 37% of the height, whichever is smaller; each ornament is
  // sized from it.
  const double size = std::min(w * 0.5, h * 0.37);
  const double unit = w / 100;
  // save and restore keep the ornament's pen and brush from reaching the final pip.
  p.save();
  switch (st.ace) {
    case AceOrnament::Plain:
      break;
    case AceOrnament::Ring: {
      p.setPen(QPen(st.accent, small ? 0.8 : unit * 0.9));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(c, size * 0.82, size * 0.82);
      p.setPen(Qt::NoPen);
      p.setBrush(st.accent);
      // 24 dots, 15 degrees apart, just outside the ring.
      for (int i = 0; i < 24; ++i) {
        const double a = i * M_PI / 12;
        p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * size * 0.9, unit * 0.9, unit * 0.9);
      }
      break;
    }
    case AceOrnament::Wreath: {
      // Two sprays of 9 leaves, starting near the bottom (angle pi/2 with y downward) and climbing
      // 0.27 radians per leaf on each side.
      for (int side : {-1, 1}) {
        for (int i = 0; i < 9; ++i) {
          const double a = M_PI / 2 + side * (0.35 + i * 0.27);
          const QPointF at = c + QPointF(std::cos(a), std::sin(a)) * size * 0.78;
          p.save();
          p.translate(at);
          p.rotate(a * 180 / M_PI + 90 * side);
          QPainterPath leaf;
          leaf.moveTo(0, -unit * 3.2);
          leaf.quadTo(unit * 1.8, 0, 0, unit * 3.2);
          leaf.quadTo(-unit * 1.8, 0, 0, -unit * 3.2);
          p.setPen(Qt::NoPen);
          p.setBrush(Mix(st.accent, QColor(0x3C, 0x8C, 0x3C), 0.6));
          p.drawPath(leaf);
          p.restore();
        }
      }
      break;
    }
    case AceOrnament::Sunburst: {
      p.setPen(QPen(Mix(st.accent, st.paper, 0.35), unit * 0.7));
      // 36 rays, 10 degrees apart, alternately reaching 0.85 and 1.0 of the size.
      for (int i = 0; i < 36; ++i) {
        const double a = i * M_PI / 18;
        const QPointF d(std::cos(a), std::sin(a));
        p.drawLine(c + d * size * 0.62, c + d * size * (i % 2 ? 0.85 : 1.0));
      }
      break;
    }
    case AceOrnament::Frame: {
      // A square 1.7 times the pip size, with a thinner inner square 2 units inside and a small
      // four-point star on each outer corner.
      const QRectF f(c.x() - size * 0.85, c.y() - size * 0.85, size * 1.7, size * 1.7);
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(st.accent, unit * 1.2));
      p.drawRect(f);
      p.setPen(QPen(st.accent, unit * 0.5));
      p.drawRect(f.adjusted(unit * 2, unit * 2, -unit * 2, -unit * 2));
      p.setPen(Qt::NoPen);
      p.setBrush(st.accent);
      for (QPointF corner : {f.topLeft(), f.topRight(), f.bottomLeft(), f.bottomRight()})
        p.drawPath(FitUnit(StarPath(4, 0.35), QRectF(corner - QPointF(unit * 3, unit * 3), QSizeF(unit * 6, unit * 6))));
      break;
    }
  }
  p.restore();
  Pip(p, st, suit, c, size, false);
}

void CourtCard(QPainter& p, const DeckStyle& st, Suit suit, int rank, const QRectF& card, bool small) {
  const double w = card.width(), h = card.height();
  // The court frame is inset 17.5% of the width on each side (22.5% when small) and 5% of the
  // height at top and bottom.
  const double fx = (small ? 0.225 : 0.175) * w, fy = 0.05 * h;
  const QRectF frame(fx, fy, w - 2 * fx, h - 2 * fy);
  QPainterPath shape;
  const double unit = w / 100;
  if (st.frame == CourtFrame::Rounded) shape.addRoundedRect(frame, unit * 6, unit * 6);
  else if (st.frame == CourtFrame::Arch) {
    // The arch rounds each end over a depth of 0.3 of the frame width.
    shape.moveTo(frame.left(), frame.top() + frame.width() * 0.3);
    shape.quadTo(frame.left(), frame.top(), frame.center().x(), frame.top());
    shape.quadTo(frame.right(), frame.top(), frame.right(), frame.top() + frame.width() * 0.3);
    shape.lineTo(frame.right(), frame.bottom() - frame.width() * 0.3);
    shape.quadTo(frame.right(), frame.bottom(), frame.center().x(), frame.bottom());
    shape.quadTo(frame.left(), frame.bottom(), frame.left(), frame.bottom() - frame.width() * 0.3);
    shape.closeSubpath();
  } else shape.addRect(frame);
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(st.frame_ground);
  p.drawPath(shape);
  // The clip keeps the glass or lattice and the figures inside the frame shape.
  p.setClipPath(shape);
  if (st.glass_ground) {
    // Panes of pale coloured glass between lead lines, the same on every card.
    const QColor panes[5] = {QColor(0xF2, 0xD2, 0x7A), QColor(0xA8, 0xC8, 0xE8), QColor(0xB8, 0xD8, 0xA8),
                             QColor(0xE8, 0xB0, 0xB0), QColor(0xD8, 0xC8, 0xF0)};
    const double cell = unit * 11;
    // Cells of 11 units. For example, a 65-unit-wide frame gives nx = 6 columns.
    const int nx = static_cast<int>(std::ceil(frame.width() / cell)), ny = static_cast<int>(std::ceil(frame.height() / cell));
    auto corner = [&](int ix, int iy) {
      // Only inner vertices are jittered, by up to 30% of a cell, so the outer panes still meet
      // the frame's edges; neighbouring panes ask for the same (ix, iy) and so share their
      // corners.
      const double jx = (ix > 0 && ix < nx) ? (Noise(ix, iy, 17) - 0.5) * cell * 0.6 : 0;
      const double jy = (iy > 0 && iy < ny) ? (Noise(ix, iy, 29) - 0.5) * cell * 0.6 : 0;
      return QPointF(frame.left() + ix * frame.width() / nx + jx, frame.top() + iy * frame.height() / ny + jy);
    };
    p.setPen(QPen(st.frame_line, small ? 0.5 : unit * 0.7));
    for (int iy = 0; iy < ny; ++iy) {
      for (int ix = 0; ix < nx; ++ix) {
        QPainterPath pane;
        pane.moveTo(corner(ix, iy));
        pane.lineTo(corner(ix + 1, iy));
        pane.lineTo(corner(ix + 1, iy + 1));
        pane.lineTo(corner(ix, iy + 1));
        pane.closeSubpath();
        // Colours repeat through (3·ix + 2·iy) mod 5, blended 35% toward the frame ground.
        p.setBrush(Mix(panes[(ix * 3 + iy * 2) % 5], st.frame_ground, 0.35));
        p.drawPath(pane);
      }
    }
  } else {
    // A faint lattice behind the figures.
    p.setPen(QPen(Mix(st.frame_ground, st.accent, 0.22), small ? 0.4 : unit * 0.35));
    // Diagonals in both directions every 5 units, starting a full frame height to the left so that
    // the slanted lines cover the whole frame before clipping.
    for (double d = -frame.height(); d < frame.width() + frame.height(); d += unit * 5) {
      p.drawLine(QPointF(frame.left() + d, frame.top()), QPointF(frame.left() + d - frame.height(), frame.bottom()));
      p.drawLine(QPointF(frame.left() + d, frame.top()), QPointF(frame.left() + d + frame.height(), frame.bottom()));
    }
  }
  // Only ranks 5..7 reach here, so anything that is not a jack or a queen is drawn as a king.
  const Court court = rank == kJack ? Court::Jack : rank == kQueen ? Court::Queen : Court::King;
  const QRectF half(frame.left(), frame.top(), frame.width(), frame.height() / 2);
  // The same top half is painted twice, the second time turned 180 degrees about the card centre,
  // which fills the lower half.
  for (int turn = 0; turn < 2; ++turn) {
    p.save();
    if (turn) {
      p.translate(card.center());
      p.rotate(180);
      p.translate(-card.center());
    }
    PaintCourtHalf(p, half, court, suit, st.figure);
    // A suit sign by the figure's head.
    Pip(p, st, suit, QPointF(frame.left() + frame.width() * 0.14, frame.top() + frame.width() * 0.15),
        frame.width() * 0.16, false);
    p.restore();
  }
  // Restoring drops the clip before the dividing line and the outline are drawn, so the outline's
  // full width shows.
  p.restore();
  // The line between the halves and the frame.
  p.setPen(QPen(st.frame_line, small ? 0.7 : unit * 0.8));
  p.drawLine(QPointF(frame.left(), h / 2), QPointF(frame.right(), h / 2));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(st.frame_line, small ? 0.9 : unit * 1.0));
  p.drawPath(shape);
}

}  // namespace

QImage PaintFace(const DeckStyle& st, Suit suit, int rank, int width, int height) {
  QImage img = NewImage(width, height, st.paper);
  QPainter p(&img);
  Smooth(p);
  const QRectF card(0, 0, width, height);
  // A face under 120 pixels tall counts as small.
  const bool small = height < 120;
  Paper(p, st, card, small);
  if (rank < kJack) NumberPips(p, st, suit, rank, card, small);
  else if (rank == kAce) Ace(p, st, suit, card, small);
  else CourtCard(p, st, suit, rank, card, small);
  Index(p, st, suit, rank, card, small);
  // The second index is the first one turned 180 degrees about the card centre, which lands it in
  // the bottom-right corner.
  Rotated(p, card, [&] { Index(p, st, suit, rank, card, small); });
  p.end();
  return img;
}

QImage PaintSuitSymbol(const DeckStyle& st, Suit suit, int side) {
  QImage img = NewImage(side, side);
  QPainter p(&img);
  Smooth(p);
  const double m = side * 0.06;
  // The pip fills the square less a 6% margin on each side; side 50 gives a pip 44 pixels across.
  Pip(p, st, suit, QPointF(side / 2.0, side / 2.0), side - 2 * m, false);
  p.end();
  return img;
}

}  // namespace artgen
