/*
 * Paints one upright half of a double-ended court card. PaintCourtHalf builds a Canvas that fits a
 * 100 x 85 unit box into the given rectangle. It then picks the suit's palette and hands off, by
 * style.kind, to one of four figure painters. Each painter draws back to front, so later shapes
 * cover earlier ones. Most shapes go through Canvas::Shape together with the Cloth and Gilt
 * brushes, and Hatch adds an engraved look. Headgear_ chooses the head-dress by style.headgear for
 * the robed and parrot figures, and for the geometric figure when its style is not European. All
 * drawing shares one QPainter, and raw pen and brush settings carry over into whatever is drawn
 * next.
 */
#include "court_figures.h"

#include <QPainterPath>
#include <cmath>

#include "paint_kit.h"

namespace artgen {

namespace {

// The figure is drawn in units of a 100 x 85 box whose bottom edge is the
// middle of the card; the box is fitted into the half with one scale so that
// faces stay round in wide and narrow cards alike.
class Canvas {
 public:
  // The single scale k_ is the smaller of the two fits. For a 200 x 100 half, 200/100 = 2 and
  // 100/85 ≈ 1.176, so k_ ≈ 1.176. The box is then about 117.6 wide, centred across the half.
  Canvas(QPainter& p, const QRectF& half, const FigureStyle& style) : p_(p), style_(style) {
    k_ = std::min(half.width() / 100.0, half.height() / 85.0);
    // The save here is paired with the restore in the destructor, so the clip and transform last
    // exactly as long as this Canvas.
    p_.save();
    p_.setClipRect(half);
    // Box x = 0 lands 50 units left of the half's centre, and box y = 85 lands on the half's
    // bottom edge.
    p_.translate(half.center().x() - 50 * k_, half.bottom() - 85 * k_);
    p_.scale(k_, k_);
    // Anything wider than the box (robes) may reach the half's edges.
    left_ = (half.left() - (half.center().x() - 50 * k_)) / k_;
    right_ = 100 + ((half.right() - (half.center().x() + 50 * k_)) / k_);
  }
  ~Canvas() { p_.restore(); }

  QPainter& p() { return p_; }
  double left() const { return left_; }
  double right() const { return right_; }
  double pen() const { return style_.line_width; }

  // Every filled and outlined shape uses the style's line colour. Its width is style_.line_width
  // times width_factor, in box units, so 0.6 gives a finer outline for small details.
  void Shape(const QPainterPath& path, const QBrush& fill, double width_factor = 1.0) {
    FillStroke(p_, path, fill, style_.line, style_.line_width * width_factor);
  }
  // `r` should be the shape's own bounding rectangle, so that the diagonal runs from a lighter
  // top-left (×1.18) to a darker bottom-right (×0.82) across that shape. With gradients off, the
  // plain colour is returned.
  QBrush Cloth(QColor c, const QRectF& r) const {
    if (!style_.gradients) return c;
    QLinearGradient g(r.topLeft(), QPointF(r.right(), r.bottom()));
    g.setColorAt(0, Shade(c, 1.18));
    g.setColorAt(1, Shade(c, 0.82));
    return g;
  }
  // Vertical metal sheen over `r`: lighter (×1.45) at the top, the plain metal colour midway,
  // darker (×0.75) at the bottom. Gives the flat metal colour when gradients are off.
  QBrush Gilt(const QRectF& r) const {
    if (!style_.gradients) return style_.metal;
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, Shade(style_.metal, 1.45));
    g.setColorAt(0.5, style_.metal);
    g.setColorAt(1, Shade(style_.metal, 0.75));
    return g;
  }
  // Parallel diagonal lines over a shape: the engraved look.
  void Hatch(const QPainterPath& shape, double spacing, QColor colour) {
    // Does nothing unless the style asks for hatching, so callers can invoke it unconditionally.
    if (!style_.hatching) return;
    p_.save();
    // IntersectClip keeps the half's clip from the constructor while also confining the lines to
    // the shape.
    p_.setClipPath(shape, Qt::IntersectClip);
    p_.setPen(QPen(colour, 0.45));
    const QRectF b = shape.boundingRect();
    // Each line rises 45° from the box bottom to its top. Starting one box-height left of the box
    // lets the first lines still cross the lower-left corner. Lines starting at or past the right
    // edge would never enter the box, so the loop stops there.
    for (double x = b.left() - b.height(); x < b.right(); x += spacing)
      p_.drawLine(QPointF(x, b.bottom()), QPointF(x + b.height(), b.top()));
    p_.restore();
  }

 private:
  // References only: the painter and style must outlive the Canvas.
  QPainter& p_;
  const FigureStyle& style_;
  double k_ = 1, left_ = 0, right_ = 100;
};

QPainterPath Ellipse(double cx, double cy, double rx, double ry) {
  QPainterPath p;
  p.addEllipse(QPointF(cx, cy), rx, ry);
  return p;
}

// The first point starts the path and the rest are joined by straight edges. The path is closed
// back to the first point.
QPainterPath Poly(std::initializer_list<QPointF> pts) {
  QPainterPath p;
  bool first = true;
  for (const QPointF& pt : pts) {
    if (first) p.moveTo(pt); else p.lineTo(pt);
    first = false;
  }
  p.closeSubpath();
  return p;
}

// ---- Headgear ---------------------------------------------------------------

void Jewel(Canvas& c, double x, double y, double r, QColor colour) {
  // Thinner outline (0.6), then a translucent white highlight offset up-left by 0.35 r.
  c.Shape(Ellipse(x, y, r, r), colour, 0.6);
  // Leaves the painter with no pen and a white brush, which later raw draws must reset.
  c.p().setPen(Qt::NoPen);
  c.p().setBrush(QColor(255, 255, 255, 170));
  c.p().drawEllipse(QPointF(x - r * 0.35, y - r * 0.35), r * 0.35, r * 0.35);
}

// Separate designs for king and queen; any other court (the jack) gets the beret.
void EuropeanHeadgear(Canvas& c, Court court, const FigurePalette& pal, const FigureStyle& st, double cx,
                      double top) {
  // `top` is the top of the head; headgear sits on it.
  if (court == Court::King) {
    // Drawn first so the crown polygon covers its lower edge.
    QPainterPath cap;  // velvet under the crown
    cap.moveTo(cx - 10, top + 6);
    cap.cubicTo(cx - 10, top - 6, cx + 10, top - 6, cx + 10, top + 6);
    cap.closeSubpath();
    c.Shape(cap, c.Cloth(pal.second, cap.boundingRect()));
    QPainterPath crown = Poly({{cx - 12, top + 7}, {cx - 14, top - 6}, {cx - 7, top + 1}, {cx, top - 10},
                               {cx + 7, top + 1}, {cx + 14, top - 6}, {cx + 12, top + 7}});
    c.Shape(crown, c.Gilt(crown.boundingRect()));
    QPainterPath band;
    band.addRect(QRectF(cx - 12.5, top + 4, 25, 5));
    c.Shape(band, c.Gilt(band.boundingRect()));
    Jewel(c, cx, top + 6.5, 1.7, pal.robe);
    Jewel(c, cx - 7, top + 6.5, 1.3, pal.second);
    Jewel(c, cx + 7, top + 6.5, 1.3, pal.second);
    // These three jewels sit on the crown's peak vertices: the centre peak at top − 10 and the
    // side peaks at top − 6.
    for (double x : {cx - 14, cx, cx + 14}) Jewel(c, x, x == cx ? top - 10 : top - 6, 1.4, QColor(250, 250, 245));
  } else if (court == Court::Queen) {
    QPainterPath crown = Poly({{cx - 9, top + 6}, {cx - 10, top - 2}, {cx - 5, top + 2}, {cx, top - 5},
                               {cx + 5, top + 2}, {cx + 10, top - 2}, {cx + 9, top + 6}});
    c.Shape(crown, c.Gilt(crown.boundingRect()));
    // Placed just above the queen's peaks (top − 5 and top − 2).
    for (double x : {cx - 10, cx, cx + 10}) Jewel(c, x, x == cx ? top - 5.5 : top - 2.5, 1.3, QColor(250, 250, 245));
    Jewel(c, cx, top + 3.5, 1.4, pal.robe);
  } else {
    // A beret with a feather.
    QPainterPath feather;
    feather.moveTo(cx + 6, top + 1);
    // The feather is drawn before the beret so the beret hides its root.
    feather.cubicTo(cx + 14, top - 8, cx + 24, top - 10, cx + 30, top - 14);
    feather.cubicTo(cx + 24, top - 5, cx + 16, top - 1, cx + 8, top + 4);
    feather.closeSubpath();
    c.Shape(feather, c.Cloth(pal.trim, feather.boundingRect()), 0.8);
    QPainterPath beret;
    beret.moveTo(cx - 15, top + 6);
    beret.cubicTo(cx - 16, top - 5, cx + 14, top - 7, cx + 16, top + 4);
    beret.cubicTo(cx + 8, top + 7, cx - 8, top + 8, cx - 15, top + 6);
    beret.closeSubpath();
    c.Shape(beret, c.Cloth(pal.second, beret.boundingRect()));
    QPainterPath band;
    band.addRoundedRect(QRectF(cx - 13, top + 3.5, 27, 4), 2, 2);
    c.Shape(band, c.Gilt(band.boundingRect()), 0.8);
    (void)st;
  }
}

void FeatherHeadgear(Canvas& c, Court court, const FigurePalette& pal, double cx, double top) {
  auto feather = [&](double angle_deg, double length, QColor tip) {
    // The angle is measured from vertical; positive values lean right.
    const double a = angle_deg * M_PI / 180;
    // Bases lie on a small ellipse around the head top. At 0° the base is (cx, top + 2); at 76°,
    // sin ≈ 0.97 and cos ≈ 0.24, which gives about (cx + 8.7, top + 5).
    const QPointF base(cx + std::sin(a) * 9, top + 6 - std::cos(a) * 4);
    const QPointF end(base.x() + std::sin(a) * length, base.y() - std::cos(a) * length);
    // Perpendicular to the feather's direction (sin a, −cos a). Pushing the two control points 2.6
    // units either way makes a lens-shaped vane.
    const QPointF side(std::cos(a) * 2.6, std::sin(a) * 2.6);
    QPainterPath f;
    f.moveTo(base);
    f.quadTo((base + end) / 2 + side, end);
    f.quadTo((base + end) / 2 - side, base);
    c.Shape(f, QColor(0xFA, 0xF6, 0xEC), 0.6);
    QPainterPath t;
    // The tip colour covers the last 28% of the feather, from 72% of the way along.
    const QPointF mid = base + (end - base) * 0.72;
    t.moveTo(mid + side * 0.8);
    t.quadTo(end + side * 0.3, end);
    t.quadTo(end - side * 0.3, mid - side * 0.8);
    t.closeSubpath();
    c.Shape(t, tip, 0.4);
  };
  if (court == Court::King) {
    // Nine feathers from −76° to 76° in 19° steps. Length drops by 0.8 per step outward: 17 at the
    // centre, 13.8 at the ends.
    for (int i = -4; i <= 4; ++i) feather(i * 19.0, 17 - std::abs(i) * 0.8, pal.trim);
  } else if (court == Court::Queen) {
    feather(20, 15, pal.robe);
  } else {
    feather(-15, 14, pal.trim);
    feather(15, 12, pal.robe);
  }
  // The band is drawn after the feathers so it covers their bases.
  QPainterPath band;
  band.addRoundedRect(QRectF(cx - 12, top + 3, 24, 4.5), 1.5, 1.5);
  c.Shape(band, pal.robe, 0.8);
  // Five 2.2-unit squares 4.2 apart, alternating white and trim, from cx − 10 to cx + 9.
  for (int i = 0; i < 5; ++i) {
    c.p().setPen(Qt::NoPen);
    c.p().setBrush(i % 2 ? pal.trim : QColor(0xFA, 0xF6, 0xEC));
    c.p().drawRect(QRectF(cx - 10 + i * 4.2, top + 4.2, 2.2, 2.2));
  }
}

void ChineseHeadgear(Canvas& c, Court court, const FigurePalette& pal, double cx, double top) {
  if (court == Court::King) {
    QPainterPath body;
    body.addRoundedRect(QRectF(cx - 8, top - 3, 16, 10), 2, 2);
    c.Shape(body, c.Gilt(body.boundingRect()));
    QPainterPath board;
    board.addRect(QRectF(cx - 17, top - 6, 34, 3));
    c.Shape(board, QColor(0x22, 0x1A, 0x16));
    // The limit cx + 15.1 keeps the last column at cx + 15 despite floating-point steps. That
    // gives 7 columns of 3 jewels each.
    for (double x = cx - 15; x <= cx + 15.1; x += 5) {
      for (int k = 0; k < 3; ++k) Jewel(c, x, top - 1 + k * 3.2, 0.9, k % 2 ? pal.trim : QColor(240, 240, 230));
    }
  } else if (court == Court::Queen) {
    QPainterPath dome;
    dome.moveTo(cx - 12, top + 6);
    dome.cubicTo(cx - 12, top - 8, cx + 12, top - 8, cx + 12, top + 6);
    dome.closeSubpath();
    c.Shape(dome, c.Gilt(dome.boundingRect()));
    Jewel(c, cx, top - 3, 2, pal.robe);
    // s = −1 draws the left dangle and jewel; s = 1 mirrors them to the right.
    for (double s : {-1.0, 1.0}) {
      QPainterPath dangle;
      dangle.moveTo(cx + s * 11, top + 3);
      dangle.lineTo(cx + s * 15, top + 12);
      c.p().setPen(QPen(c.Gilt(QRectF(0, 0, 1, 1)), 0.8));
      c.p().drawPath(dangle);
      Jewel(c, cx + s * 15, top + 13, 1.3, pal.trim);
      Jewel(c, cx + s * 8, top - 1, 1.1, pal.trim);
    }
  } else {
    QPainterPath hat;
    hat.moveTo(cx - 10, top + 6);
    hat.cubicTo(cx - 11, top - 7, cx + 11, top - 7, cx + 10, top + 6);
    hat.closeSubpath();
    c.Shape(hat, QColor(0x1E, 0x1A, 0x18));
    for (double s : {-1.0, 1.0}) {
      QPainterPath wing;
      // The two wings are mirrored 15-unit bars spanning cx − 24..cx − 9 and cx + 9..cx + 24.
      wing.addRoundedRect(QRectF(s < 0 ? cx - 24 : cx + 9, top + 0.5, 15, 2.4), 1.2, 1.2);
      c.Shape(wing, QColor(0x1E, 0x1A, 0x18), 0.6);
    }
  }
  (void)pal;
}

void MayaHeadgear(Canvas& c, Court court, const FigurePalette& pal, double cx, double top) {
  // Plume count by rank: 7 for king, 5 for queen, 3 otherwise.
  const int plumes = court == Court::King ? 7 : court == Court::Queen ? 5 : 3;
  for (int i = 0; i < plumes; ++i) {
    // Spreads the plumes 17° apart, centred on vertical. With 7 plumes, i − 3 runs from −3 to 3,
    // giving −51° to 51°.
    const double a = (i - (plumes - 1) / 2.0) * 17 * M_PI / 180;
    QPainterPath f;
    const QPointF base(cx, top + 2);
    // The horizontal reach (24) exceeds the vertical (22), so the fan is a little wider than tall.
    const QPointF end(cx + std::sin(a) * 24, top + 2 - std::cos(a) * 22);
    f.moveTo(base);
    f.quadTo(base + (end - base) * 0.5 + QPointF(std::cos(a) * 4, std::sin(a) * 4), end);
    f.quadTo(base + (end - base) * 0.5 - QPointF(std::cos(a) * 4, std::sin(a) * 4), base);
    // Plumes alternate second and trim colours.
    c.Shape(f, c.Cloth(i % 2 ? pal.trim : pal.second, f.boundingRect()), 0.6);
  }
  // Stepped stone band with a jade disc.
  QPainterPath band = Poly({{cx - 13, top + 7}, {cx - 13, top + 2}, {cx - 8, top + 2}, {cx - 8, top - 2},
                            {cx + 8, top - 2}, {cx + 8, top + 2}, {cx + 13, top + 2}, {cx + 13, top + 7}});
  c.Shape(band, c.Gilt(band.boundingRect()));
  Jewel(c, cx, top + 2.5, 2.6, QColor(0x2E, 0x9E, 0x86));
}

void SovietHeadgear(Canvas& c, Court court, const FigurePalette& pal, double cx, double top) {
  // The queen gets only the scarf and returns early; no cap or star is drawn for her.
  if (court == Court::Queen) {
    // A headscarf.
    QPainterPath scarf;
    scarf.moveTo(cx - 14, top + 16);
    scarf.cubicTo(cx - 16, top - 6, cx + 16, top - 6, cx + 14, top + 16);
    scarf.lineTo(cx + 11, top + 16);
    scarf.cubicTo(cx + 11, top + 2, cx - 11, top + 2, cx - 11, top + 16);
    scarf.closeSubpath();
    c.Shape(scarf, pal.robe);
    return;
  }
  // A peaked cap (king) or a worker's cap (jack), with a star.
  QPainterPath crown;
  crown.moveTo(cx - 12, top + 6);
  // The king's crown is taller and wider at its top (±14, top − 4) than the jack's (±12, top − 1).
  crown.lineTo(cx - (court == Court::King ? 14 : 12), top - (court == Court::King ? 4 : 1));
  crown.lineTo(cx + (court == Court::King ? 14 : 12), top - (court == Court::King ? 4 : 1));
  crown.lineTo(cx + 12, top + 6);
  crown.closeSubpath();
  c.Shape(crown, court == Court::King ? pal.second : QColor(0x3A, 0x3A, 0x3A));
  QPainterPath peak = Poly({{cx - 12, top + 6}, {cx + 12, top + 6}, {cx + 16, top + 9}, {cx - 9, top + 9}});
  c.Shape(peak, QColor(0x1A, 0x1A, 0x1A), 0.8);
  // The star is placed in a 7 x 7 rectangle centred on cx, just above the peak.
  QPainterPath star = FitUnit(StarPath(), QRectF(cx - 3.5, top - 1, 7, 7));
  c.Shape(star, pal.robe, 0.4);
}

// Every head-dress is drawn relative to `top`, the top of the head, with smaller y lying above it.
void Headgear_(Canvas& c, Court court, const FigurePalette& pal, const FigureStyle& st, double cx, double top) {
  switch (st.headgear) {
    case Headgear::European: EuropeanHeadgear(c, court, pal, st, cx, top); break;
    case Headgear::Feathers: FeatherHeadgear(c, court, pal, cx, top); break;
    case Headgear::Chinese: ChineseHeadgear(c, court, pal, cx, top); break;
    case Headgear::Maya: MayaHeadgear(c, court, pal, cx, top); break;
    case Headgear::Soviet: SovietHeadgear(c, court, pal, cx, top); break;
  }
}

// ---- Attributes held by the figures -----------------------------------------

void Sword(Canvas& c, double x, double y_tip, double y_guard) {
  // The point is at y_tip and the blade reaches full 4-unit width 4 units lower. The guard starts
  // at y_guard and the 9-unit grip hangs below it.
  QPainterPath blade = Poly({{x, y_tip}, {x + 2, y_tip + 4}, {x + 2, y_guard}, {x - 2, y_guard}, {x - 2, y_tip + 4}});
  // Both ends share y = 0, so the steel shades only across the blade's width. This gradient is
  // used whatever style.gradients says.
  QLinearGradient steel(QPointF(x - 2, 0), QPointF(x + 2, 0));
  steel.setColorAt(0, QColor(0xF4, 0xF6, 0xF8));
  steel.setColorAt(0.5, QColor(0xB8, 0xC0, 0xC8));
  steel.setColorAt(1, QColor(0x80, 0x88, 0x90));
  c.Shape(blade, steel, 0.8);
  QPainterPath guard;
  guard.addRoundedRect(QRectF(x - 7, y_guard, 14, 2.6), 1.2, 1.2);
  c.Shape(guard, c.Gilt(guard.boundingRect()), 0.8);
  QPainterPath grip;
  grip.addRect(QRectF(x - 1.3, y_guard + 2.6, 2.6, 9));
  c.Shape(grip, QColor(0x6B, 0x3E, 0x1E), 0.7);
}

void Sceptre(Canvas& c, double x, double y_top, double y_end, QColor gem) {
  QPainterPath rod;
  // The rod starts 4 units below y_top, where the orb centred at y_top + 1.5 covers its end.
  rod.addRoundedRect(QRectF(x - 1.3, y_top + 4, 2.6, y_end - y_top - 4), 1.2, 1.2);
  c.Shape(rod, c.Gilt(rod.boundingRect()), 0.8);
  c.Shape(Ellipse(x, y_top + 1.5, 4, 4), c.Gilt(QRectF(x - 4, y_top - 2.5, 8, 8)), 0.8);
  QPainterPath cross;
  cross.addRect(QRectF(x - 0.8, y_top - 7, 1.6, 6));
  cross.addRect(QRectF(x - 2.6, y_top - 5.2, 5.2, 1.6));
  // simplified() merges the two overlapping bars into one outline, so the stroke does not cross
  // the middle of the cross.
  c.Shape(cross.simplified(), c.Gilt(cross.boundingRect()), 0.6);
  Jewel(c, x, y_top + 1.5, 1.6, gem);
}

void Halberd(Canvas& c, double x, double y_top, double y_end) {
  QPainterPath staff;
  // The staff starts at y_top + 2 and is y_end − y_top tall, so it runs 2 units past y_end. At
  // y_end = 85 that excess falls outside the half's clip.
  staff.addRect(QRectF(x - 1.1, y_top + 2, 2.2, y_end - y_top));
  c.Shape(staff, QColor(0x8A, 0x5A, 0x2E), 0.7);
  QPainterPath head;
  // Spike at y_top − 6; the curved blade bulges right out to x + 10, and a short hook points left
  // to x − 4.5.
  head.moveTo(x, y_top - 6);
  head.lineTo(x + 1.8, y_top + 2);
  head.lineTo(x + 1.8, y_top + 4);
  head.cubicTo(x + 7, y_top + 1, x + 10, y_top + 4, x + 10, y_top + 9);
  head.cubicTo(x + 10, y_top + 14, x + 7, y_top + 16, x + 1.8, y_top + 14);
  head.lineTo(x - 1.8, y_top + 14);
  head.lineTo(x - 4.5, y_top + 10);
  head.lineTo(x - 1.8, y_top + 8);
  head.lineTo(x - 1.8, y_top + 2);
  head.closeSubpath();
  QLinearGradient steel(QPointF(x - 4, 0), QPointF(x + 10, 0));
  steel.setColorAt(0, QColor(0xE8, 0xEC, 0xF0));
  steel.setColorAt(1, QColor(0x90, 0x98, 0xA0));
  c.Shape(head, steel, 0.8);
}

void Flower(Canvas& c, double x, double y, QColor petals, QColor centre) {
  QPainterPath stem;
  // The stem hangs 32 units below the flower head. It is drawn first so the petals cover its top.
  stem.moveTo(x + 1, y + 3);
  stem.cubicTo(x + 3, y + 14, x + 1, y + 22, x + 3, y + 32);
  c.p().setPen(QPen(QColor(0x2F, 0x7A, 0x32), 1.4, Qt::SolidLine, Qt::RoundCap));
  // No brush, so the open stem curve is stroked but not filled.
  c.p().setBrush(Qt::NoBrush);
  c.p().drawPath(stem);
  QPainterPath leaf;
  leaf.moveTo(x + 2, y + 16);
  leaf.cubicTo(x + 8, y + 11, x + 11, y + 14, x + 10, y + 15);
  leaf.cubicTo(x + 8, y + 18, x + 5, y + 18, x + 2, y + 16);
  c.Shape(leaf, QColor(0x3C, 0x96, 0x3C), 0.5);
  for (int i = 0; i < 5; ++i) {
    // Five petals 72° apart, the first straight up (−π/2), each offset 3 units from the centre.
    const double a = i * 2 * M_PI / 5 - M_PI / 2;
    c.Shape(Ellipse(x + std::cos(a) * 3, y + std::sin(a) * 3, 3, 3), petals, 0.5);
  }
  c.Shape(Ellipse(x, y, 2, 2), centre, 0.4);
}

// ---- The robed frontal figure -----------------------------------------------

void Face(Canvas& c, Court court, const FigurePalette& pal, const FigureStyle& st, double cx, double cy) {
  const double rx = 11.5, ry = 13.5;
  // Hair behind the face.
  if (court == Court::Queen) {
    QPainterPath hair;
    hair.moveTo(cx - 11, cy - 9);
    hair.cubicTo(cx - 19, cy + 4, cx - 16, cy + 18, cx - 13, cy + 24);
    hair.lineTo(cx + 13, cy + 24);
    hair.cubicTo(cx + 16, cy + 18, cx + 19, cy + 4, cx + 11, cy - 9);
    hair.cubicTo(cx + 6, cy - 15, cx - 6, cy - 15, cx - 11, cy - 9);
    hair.closeSubpath();
    c.Shape(hair, c.Cloth(pal.hair, hair.boundingRect()));
  } else {
    c.Shape(Ellipse(cx, cy - 1, rx + 2, ry + 1), c.Cloth(pal.hair, QRectF(cx - 13, cy - 14, 26, 28)));
  }
  // Neck and face.
  QPainterPath neck;
  // The neck spans cy + 8 to cy + 20 and is drawn before the face so the chin covers its top.
  neck.addRect(QRectF(cx - 4.5, cy + 8, 9, 12));
  c.Shape(neck, Shade(st.skin, 0.93));
  // Highlight up-left of centre; used only when gradients are on.
  QRadialGradient skin(QPointF(cx - 3, cy - 4), ry * 1.4);
  skin.setColorAt(0, Shade(st.skin, 1.08));
  skin.setColorAt(1, Shade(st.skin, 0.9));
  c.Shape(Ellipse(cx, cy, rx, ry), st.gradients ? QBrush(skin) : QBrush(st.skin));
  // Fringe.
  QPainterPath fringe;
  // The fringe rises from the sides at cy − 2 over the head top (cy − ry − 3). It returns along a
  // shallower inner curve at cy − 8.
  fringe.moveTo(cx - rx, cy - 2);
  fringe.cubicTo(cx - rx, cy - ry - 3, cx + rx, cy - ry - 3, cx + rx, cy - 2);
  fringe.cubicTo(cx + 5, cy - 8, cx - 5, cy - 8, cx - rx, cy - 2);
  fringe.closeSubpath();
  c.Shape(fringe, c.Cloth(pal.hair, fringe.boundingRect()), 0.7);

  QPainter& p = c.p();
  // Cheeks.
  p.setPen(Qt::NoPen);
  // Alpha 70 keeps the cheeks a faint blush over the skin.
  p.setBrush(QColor(0xE8, 0x80, 0x78, 70));
  p.drawEllipse(QPointF(cx - 5.5, cy + 3.5), 2.6, 1.8);
  p.drawEllipse(QPointF(cx + 5.5, cy + 3.5), 2.6, 1.8);
  // Eyes and brows.
  for (double s : {-1.0, 1.0}) {
    p.setBrush(QColor(255, 255, 255));
    p.setPen(QPen(st.line, 0.5));
    p.drawEllipse(QPointF(cx + s * 4.2, cy - 1.2), 2.1, 1.3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2A, 0x3A, 0x5A));
    // Pupils sit 0.2 units nearer the middle than the eye whites.
    p.drawEllipse(QPointF(cx + s * 4.0, cy - 1.1), 1.0, 1.1);
    p.setPen(QPen(Shade(pal.hair, 0.7), 0.9, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath brow;
    brow.moveTo(cx + s * 2, cy - 4);
    brow.quadTo(cx + s * 4.5, cy - 5.6, cx + s * 6.8, cy - 3.8);
    p.drawPath(brow);
  }
  // Nose.
  p.setPen(QPen(Shade(st.skin, 0.62), 0.7, Qt::SolidLine, Qt::RoundCap));
  QPainterPath nose;
  nose.moveTo(cx - 0.3, cy - 1);
  nose.quadTo(cx - 1.6, cy + 3.6, cx - 1.4, cy + 4.2);
  nose.quadTo(cx, cy + 5, cx + 1.6, cy + 4.2);
  p.drawPath(nose);
  // Beard and moustache of the king.
  if (court == Court::King) {
    QPainterPath beard;
    beard.moveTo(cx - rx + 0.5, cy + 1);
    beard.cubicTo(cx - rx + 1, cy + 12, cx - 4, cy + 18, cx, cy + 19);
    beard.cubicTo(cx + 4, cy + 18, cx + rx - 1, cy + 12, cx + rx - 0.5, cy + 1);
    beard.cubicTo(cx + 6, cy + 8, cx + 3, cy + 9, cx, cy + 9);
    beard.cubicTo(cx - 3, cy + 9, cx - 6, cy + 8, cx - rx + 0.5, cy + 1);
    beard.closeSubpath();
    c.Shape(beard, c.Cloth(pal.hair, beard.boundingRect()), 0.8);
    QPainterPath moustache;
    moustache.moveTo(cx, cy + 6);
    moustache.cubicTo(cx - 3, cy + 5, cx - 6, cy + 6.5, cx - 7, cy + 8.5);
    moustache.cubicTo(cx - 4, cy + 7.5, cx - 2, cy + 7.6, cx, cy + 7.4);
    moustache.cubicTo(cx + 2, cy + 7.6, cx + 4, cy + 7.5, cx + 7, cy + 8.5);
    moustache.cubicTo(cx + 6, cy + 6.5, cx + 3, cy + 5, cx, cy + 6);
    c.Shape(moustache, Shade(pal.hair, 0.85), 0.5);
  } else {
    p.setPen(Qt::NoPen);
    // The queen's mouth is a deeper red than the jack's.
    p.setBrush(court == Court::Queen ? QColor(0xC8, 0x30, 0x3C) : QColor(0xB0, 0x50, 0x48));
    QPainterPath mouth;
    mouth.moveTo(cx - 2.8, cy + 7);
    mouth.quadTo(cx, cy + 6.2, cx + 2.8, cy + 7);
    mouth.quadTo(cx, cy + 9.2, cx - 2.8, cy + 7);
    p.drawPath(mouth);
  }
}

void Robe(Canvas& c, Court court, const FigurePalette& pal, const FigureStyle& st) {
  // A torso down to the middle of the card with the arms hanging at its sides.
  QPainterPath robe;
  // The torso runs from the box bottom (the card's middle) up to the shoulders at y = 48.5.
  robe.moveTo(25, 85);
  robe.lineTo(23.5, 63);
  robe.cubicTo(23.5, 55, 30, 50.5, 40, 48.5);
  robe.lineTo(60, 48.5);
  robe.cubicTo(70, 50.5, 76.5, 55, 76.5, 63);
  robe.lineTo(75, 85);
  robe.closeSubpath();
  c.Shape(robe, c.Cloth(pal.robe, robe.boundingRect()));
  // The hatching is applied after the fill so its lines lie over the cloth.
  c.Hatch(robe, 2.2, Shade(pal.robe, 0.55));

  // s = −1 builds the left sleeve; s = 1 mirrors it about x = 50.
  for (double s : {-1.0, 1.0}) {
    QPainterPath sleeve;
    sleeve.moveTo(50 + s * 12, 49.2);
    sleeve.cubicTo(50 + s * 25, 48.5, 50 + s * 32, 52.5, 50 + s * 33, 60);
    sleeve.lineTo(50 + s * 34, 85);
    sleeve.lineTo(50 + s * 23.5, 85);
    sleeve.lineTo(50 + s * 23, 62);
    sleeve.cubicTo(50 + s * 22.5, 57, 50 + s * 18, 54.5, 50 + s * 12, 54.5);
    sleeve.closeSubpath();
    c.Shape(sleeve, c.Cloth(pal.second, sleeve.boundingRect()), 0.8);
    c.Hatch(sleeve, 1.6, Shade(pal.second, 0.5));
    // A cuff of the trim colour.
    QPainterPath cuff;
    // Cuffs cover x 16.5..27 on the left and 73..83.5 on the right, at y 76..79.
    cuff.addRect(QRectF(s < 0 ? 16.5 : 73, 76, 10.5, 3));
    c.Shape(cuff, c.Cloth(pal.trim, cuff.boundingRect()), 0.6);
  }

  // Front band with a row of ornaments.
  QPainterPath band;
  band.addRect(QRectF(45, 55, 10, 30));
  c.Shape(band, c.Cloth(pal.trim, band.boundingRect()), 0.8);
  c.p().setPen(Qt::NoPen);
  // Diamonds are drawn at y = 60, 67, 74 and 81 down the front band.
  for (double y = 60; y < 85; y += 7) {
    c.p().setBrush(Shade(pal.robe, 0.9));
    QPainterPath d = Poly({{50, y - 2.6}, {52.4, y}, {50, y + 2.6}, {47.6, y}});
    c.p().drawPath(d);
  }

  // Collar: ermine for the king, lace for the queen, pleats for the jack.
  QPainterPath collar;
  // A crescent from the shoulders (30 and 70, y = 51) down to a lower edge near y = 64.
  collar.moveTo(30, 51);
  collar.cubicTo(38, 58, 62, 58, 70, 51);
  collar.lineTo(74, 57);
  collar.cubicTo(62, 66, 38, 66, 26, 57);
  collar.closeSubpath();
  if (court == Court::King) {
    c.Shape(collar, QColor(0xFB, 0xF8, 0xF0));
    c.p().setPen(Qt::NoPen);
    c.p().setBrush(QColor(0x20, 0x20, 0x20));
    // Seven ermine spots from x = 31 to 68.8. Their y follows a cosine, about 59.7 at the middle
    // and 58.9 at x = 31.
    for (double x = 31; x <= 69; x += 6.3) {
      const double y = 57.5 + 2.2 * std::cos((x - 50) / 22);
      c.p().drawPath(Poly({{x, y - 1.6}, {x + 0.9, y + 1.2}, {x - 0.9, y + 1.2}}));
    }
  } else if (court == Court::Queen) {
    QPainterPath lace;
    // Nine circles 5 apart from x = 30 to 70, dipping by sin to y = 59.5 at the centre. They are
    // merged into one scalloped outline.
    for (int i = 0; i < 9; ++i) {
      const double x = 30 + i * 5;
      const double y = 57 + 2.5 * std::sin(i * M_PI / 8);
      lace.addEllipse(QPointF(x, y), 3.4, 3.4);
    }
    c.Shape(lace.simplified(), QColor(0xFB, 0xF8, 0xF0), 0.7);
    Jewel(c, 50, 60, 2, pal.trim);
  } else {
    c.Shape(collar, c.Cloth(pal.trim, collar.boundingRect()));
    c.p().setPen(QPen(Shade(pal.trim, 0.6), 0.6));
    // Eleven pleat lines from x = 30 to 70. Their tops rise slightly toward the edges: 55 at the
    // middle, 54 at x = 30 and 70.
    for (double x = 30; x <= 70; x += 4) c.p().drawLine(QPointF(x, 55 + std::abs(x - 50) * -0.05), QPointF(x, 62));
  }
  (void)st;
}

void Hand(Canvas& c, const FigureStyle& st, double x, double y) {
  c.Shape(Ellipse(x, y, 3.2, 2.6), st.skin, 0.7);
}

void RobedFigure(Canvas& c, Court court, Suit suit, const FigurePalette& pal, const FigureStyle& st) {
  // The face centre; the box is 100 wide.
  const double cx = 50, cy = 30;
  // What the figure holds goes behind the arms.
  const bool sword = suit == Suit::Hearts || suit == Suit::Spades;
  // The attribute is drawn before the robe so the sleeve covers its lower part.
  if (court == Court::King) {
    // Tip at 6 and guard at 61, so the grip runs to 72.6 under the hand drawn at (79, 69).
    if (sword) Sword(c, 79, 6, 61);
    else Sceptre(c, 79, 10, 85, pal.trim);
  } else if (court == Court::Jack) {
    Halberd(c, 80, 6, 85);
  }
  Robe(c, court, pal, st);
  Face(c, court, pal, st, cx, cy);
  // The top of the head is taken as cy − 14, just above the face's 13.5 half-height.
  Headgear_(c, court, pal, st, cx, cy - 14);
  if (court == Court::Queen) {
    // The flower head is at (20, 36). Its stem runs down to y = 68, beside the hand at (22, 69).
    // Petals are red for red suits and near-white otherwise.
    Flower(c, 20, 36, IsRed(suit) ? QColor(0xE0, 0x3A, 0x4A) : QColor(0xF0, 0xF0, 0xFF), pal.trim);
    Hand(c, st, 22, 69);
  } else {
    Hand(c, st, 79, 69);
  }
}

// ---- The cameo ---------------------------------------------------------------

QPainterPath Profile() {
  // A head and bust facing left.
  QPainterPath p;
  // The bust spans x 26..72 at the box bottom and faces left. The nose tip is near (30.5, 37.5).
  p.moveTo(72, 85);
  p.cubicTo(70, 74, 64, 66, 62, 58);
  p.cubicTo(68, 52, 70, 40, 68, 32);
  p.cubicTo(66, 20, 58, 14, 49, 14);
  p.cubicTo(41, 14, 36, 20, 36, 26);
  p.cubicTo(36, 29, 35, 31, 34.5, 32);
  p.cubicTo(33, 34.5, 31, 36.5, 30.5, 37.5);
  p.cubicTo(30.5, 38.8, 33, 39, 34, 39.3);
  p.cubicTo(34, 40.5, 33.5, 41.5, 33.8, 42);
  p.cubicTo(33.2, 42.6, 33.5, 43.6, 34.5, 44);
  p.cubicTo(34, 45.5, 34.6, 47.5, 36.5, 48.5);
  p.cubicTo(39, 50, 42, 50, 44, 49.5);
  p.cubicTo(44.5, 53, 44, 56, 42, 59);
  p.cubicTo(34, 62, 28, 70, 26, 85);
  p.closeSubpath();
  return p;
}

void CameoFigure(Canvas& c, Court court, Suit suit, const FigurePalette& pal, const FigureStyle& st) {
  // The medallion oval spans x 23..77 and y 3..83 in box units.
  const QRectF oval(23, 3, 54, 80);
  QPainterPath medallion;
  medallion.addEllipse(oval);
  // Medallion ground and rim.
  QRadialGradient ground(oval.center() - QPointF(6, 10), oval.height() * 0.7);
  ground.setColorAt(0, Shade(st.cameo_ground, 1.06));
  ground.setColorAt(1, Shade(st.cameo_ground, 0.9));
  c.Shape(medallion, st.gradients ? QBrush(ground) : QBrush(st.cameo_ground), 0.8);
  c.p().save();
  // Intersecting keeps the half's clip as well as the oval's.
  c.p().setClipPath(medallion, Qt::IntersectClip);
  // The bust is drawn smaller than the box so that the headgear stays
  // inside the medallion.
  c.p().translate(50, 77);
  c.p().scale(0.8, 0.8);
  c.p().translate(-50, -85);
  // The bust is drawn in one ink, the suit's robe colour, with shaded variants.
  const QColor ink = pal.robe;
  c.p().setPen(Qt::NoPen);
  // Headgear behind and on the head.
  if (court == Court::Queen) {
    c.p().setBrush(Shade(ink, 0.8));
    c.p().drawEllipse(QPointF(66, 27), 7, 7);  // hair knot
  }
  if (court == Court::King) {
    QPainterPath beard;
    beard.moveTo(36, 41);
    beard.cubicTo(33, 50, 38, 58, 46, 58);
    beard.cubicTo(52, 57, 56, 50, 58, 42);
    beard.lineTo(44, 44);
    beard.closeSubpath();
    c.p().setBrush(Shade(ink, 0.85));
    c.p().drawPath(beard);
  }
  c.p().setBrush(ink);
  c.p().drawPath(Profile());
  // A light eye and collar line keep the silhouette readable.
  c.p().setBrush(Shade(st.cameo_ground, 1.0));
  c.p().drawEllipse(QPointF(39.5, 28.5), 1.3, 0.8);
  QPainterPath collar;
  collar.moveTo(40, 66);
  collar.cubicTo(48, 71, 60, 71, 68, 66);
  c.p().setPen(QPen(Shade(st.cameo_ground, 1.0), 1.4));
  c.p().setBrush(Qt::NoBrush);
  c.p().drawPath(collar);
  c.p().setPen(Qt::NoPen);
  // Headgear.
  c.p().setBrush(c.Gilt(QRectF(38, 2, 28, 14)));
  if (court == Court::King) {
    c.p().drawPath(Poly({{40, 17}, {38, 5}, {45, 11}, {51, 2}, {57, 11}, {64, 5}, {62, 17}}));
  } else if (court == Court::Queen) {
    c.p().drawPath(Poly({{42, 15}, {44, 8}, {48, 12}, {52, 6}, {56, 12}, {60, 8}, {61, 16}}));
    // The queen also gets a gilt disc low on the bust.
    c.p().drawEllipse(QPointF(52, 76), 3, 3);
  } else {
    QPainterPath cap;
    cap.moveTo(36, 20);
    cap.cubicTo(38, 8, 62, 6, 70, 18);
    cap.lineTo(36, 22);
    cap.closeSubpath();
    c.p().setBrush(Shade(ink, 0.7));
    c.p().drawPath(cap);
    QPainterPath feather;
    feather.moveTo(60, 12);
    feather.cubicTo(66, 2, 74, 0, 82, 2);
    feather.cubicTo(74, 4, 68, 8, 63, 15);
    feather.closeSubpath();
    c.p().setBrush(c.Gilt(feather.boundingRect()));
    c.p().drawPath(feather);
  }
  // Restoring before the rim removes the medallion clip and the 0.8 scale, so the rim is drawn in
  // plain box units.
  c.p().restore();
  // Double rim.
  c.p().setBrush(Qt::NoBrush);
  // A 2.6-wide gilt band, edged by thin outline-coloured ovals 1.5 units outside and inside it.
  c.p().setPen(QPen(c.Gilt(oval), 2.6));
  c.p().drawEllipse(oval);
  c.p().setPen(QPen(st.line, 0.5));
  c.p().drawEllipse(oval.adjusted(-1.5, -1.5, 1.5, 1.5));
  c.p().drawEllipse(oval.adjusted(1.5, 1.5, -1.5, -1.5));
  (void)suit;
}

// ---- The parrot ----------------------------------------------------------------

void ParrotFigure(Canvas& c, Court court, Suit suit, const FigurePalette& pal, const FigureStyle& st) {
  // Perch.
  QPainterPath perch;
  // The perch spans the whole half, from c.left() to c.right(), not just the box.
  perch.addRoundedRect(QRectF(c.left(), 72, c.right() - c.left(), 4), 2, 2);
  c.Shape(perch, QColor(0x8A, 0x5A, 0x2E), 0.7);
  // Tail down to the middle of the card.
  QPainterPath tail = Poly({{54, 62}, {66, 62}, {70, 85}, {58, 85}});
  c.Shape(tail, c.Cloth(pal.second, tail.boundingRect()));
  // Body.
  QPainterPath body;
  body.moveTo(44, 30);
  body.cubicTo(30, 40, 34, 66, 52, 72);
  body.cubicTo(64, 74, 68, 60, 64, 44);
  body.cubicTo(62, 34, 56, 28, 44, 30);
  body.closeSubpath();
  c.Shape(body, c.Cloth(pal.robe, body.boundingRect()));
  // Breast in the trim colour.
  QPainterPath breast;
  breast.moveTo(42, 42);
  breast.cubicTo(36, 52, 40, 64, 50, 68);
  breast.cubicTo(46, 58, 46, 48, 50, 40);
  breast.closeSubpath();
  c.Shape(breast, c.Cloth(pal.trim, breast.boundingRect()), 0.6);
  // Wing.
  QPainterPath wing;
  wing.moveTo(54, 38);
  wing.cubicTo(64, 42, 68, 56, 64, 68);
  wing.cubicTo(58, 62, 52, 52, 54, 38);
  wing.closeSubpath();
  c.Shape(wing, c.Cloth(pal.second, wing.boundingRect()), 0.8);
  c.p().setPen(QPen(Shade(pal.second, 0.6), 0.6));
  // Three short lines mark the wing feathers.
  for (int i = 1; i < 4; ++i) c.p().drawLine(QPointF(56 + i * 2, 44 + i * 5), QPointF(63, 46 + i * 6));
  // Claws on the perch.
  for (double x : {46.0, 53.0}) c.Shape(Ellipse(x, 72, 2.4, 1.6), QColor(0x50, 0x50, 0x50), 0.5);
  // Head, face patch, eye, beak.
  c.Shape(Ellipse(47, 27, 11.5, 11), c.Cloth(pal.robe, QRectF(35, 16, 23, 22)));
  c.Shape(Ellipse(44, 27, 5.5, 5), QColor(0xFA, 0xF8, 0xF2), 0.5);
  c.p().setPen(Qt::NoPen);
  c.p().setBrush(QColor(0x10, 0x10, 0x10));
  c.p().drawEllipse(QPointF(44.5, 26.5), 1.7, 1.7);
  c.p().setBrush(Qt::white);
  c.p().drawEllipse(QPointF(44.0, 26.0), 0.6, 0.6);
  QPainterPath beak;
  beak.moveTo(38, 24);
  beak.cubicTo(31, 23, 27, 28, 29, 35);
  beak.cubicTo(31, 32, 34, 31, 37, 32);
  beak.cubicTo(36, 33, 36, 35, 38, 35);
  beak.cubicTo(40, 34, 41, 31, 40, 29);
  beak.closeSubpath();
  c.Shape(beak, QColor(0x3A, 0x36, 0x34), 0.6);
  c.p().setPen(Qt::NoPen);
  // A pale patch at the beak's base, drawn over the beak.
  c.p().setBrush(QColor(0xF0, 0xEA, 0xD8));
  c.p().drawEllipse(QPointF(34, 26.5), 2, 1.2);
  // The head-dress sits on the head top at y = 16 (head centre 27, radius 11).
  Headgear_(c, court, pal, st, 48, 16);
  (void)suit;
}

// ---- The geometric figure --------------------------------------------------------

void GeometricFigure(Canvas& c, Court court, Suit suit, const FigurePalette& pal, const FigureStyle& st) {
  // Body split in two colours along a diagonal.
  QPainterPath body = Poly({{24, 85}, {27, 58}, {34, 52}, {66, 52}, {73, 58}, {76, 85}});
  // The whole body is filled in the robe colour first, then the right half is painted over it in
  // the second colour.
  c.Shape(body, pal.robe);
  QPainterPath half = Poly({{50, 52}, {66, 52}, {73, 58}, {76, 85}, {50, 85}});
  c.Shape(half, pal.second);
  QPainterPath vee = Poly({{38, 52}, {62, 52}, {50, 70}});
  c.Shape(vee, pal.trim);
  // Buttons.
  c.p().setPen(Qt::NoPen);
  c.p().setBrush(pal.trim);
  // Buttons are drawn at y = 73, 78 and 83.
  for (double y = 73; y < 85; y += 5) c.p().drawEllipse(QPointF(50, y), 1.3, 1.3);
  // Attribute.
  if (court == Court::King) {
    QPainterPath rod;
    rod.addRect(QRectF(78, 14, 3, 71));
    c.Shape(rod, st.metal, 0.7);
    c.Shape(FitUnit(SuitPath(suit), QRectF(73.5, 4, 12, 12)), st.metal, 0.7);
  } else if (court == Court::Jack) {
    QPainterPath spear = Poly({{79.5, 2}, {83, 12}, {81, 12}, {81, 85}, {78, 85}, {78, 12}, {76, 12}});
    c.Shape(spear, pal.trim, 0.7);
  } else {
    c.Shape(FitUnit(SuitPath(suit), QRectF(16, 40, 12, 12)), pal.trim, 0.7);
    QPainterPath stem;
    stem.addRect(QRectF(21, 52, 2, 20));
    c.Shape(stem, pal.trim, 0.5);
  }
  // Neck and head.
  QPainterPath neck;
  neck.addRect(QRectF(45.5, 40, 9, 13));
  c.Shape(neck, Shade(st.skin, 0.92));
  // The queen's block of hair is drawn before the head so it shows only at the sides and below.
  if (court == Court::Queen) {
    QPainterPath hair = Poly({{36, 24}, {64, 24}, {66, 50}, {34, 50}});
    c.Shape(hair, pal.hair);
  }
  c.Shape(Ellipse(50, 31, 11, 12), st.skin);
  QPainterPath cap = Poly({{39, 26}, {40, 21}, {60, 21}, {61, 26}});
  c.Shape(cap, pal.hair, 0.6);
  c.p().setPen(Qt::NoPen);
  c.p().setBrush(st.line);
  c.p().drawEllipse(QPointF(46, 31), 1.2, 1.2);
  c.p().drawEllipse(QPointF(54, 31), 1.2, 1.2);
  c.p().setPen(QPen(st.line, 0.8));
  // The mouth is drawn as a plain line.
  c.p().drawLine(QPointF(47.5, 37), QPointF(52.5, 37));
  if (court == Court::King) {
    QPainterPath beard = Poly({{40, 34}, {60, 34}, {57, 44}, {50, 47}, {43, 44}});
    c.Shape(beard, pal.hair, 0.6);
    // The king's beard covers the mouth line drawn above, so a skin-coloured line is drawn on the
    // beard instead.
    c.p().setPen(QPen(st.skin, 0.8));
    c.p().drawLine(QPointF(47.5, 37.5), QPointF(52.5, 37.5));
  }
  // Headgear, as plain shapes when the style is European.
  if (st.headgear == Headgear::European) {
    if (court == Court::King) {
      c.Shape(Poly({{38, 20}, {38, 8}, {44, 14}, {50, 5}, {56, 14}, {62, 8}, {62, 20}}), st.metal, 0.7);
    } else if (court == Court::Queen) {
      QPainterPath tiara;
      tiara.moveTo(40, 21);
      // Starting at 180° and sweeping −180° traces the upper half of the 20-unit circle from (40,
      // 21) over (50, 11) to (60, 21). Closing the path gives a half-disc.
      tiara.arcTo(QRectF(40, 11, 20, 20), 180, -180);
      tiara.closeSubpath();
      c.Shape(tiara, st.metal, 0.7);
      c.Shape(Ellipse(50, 13, 2, 2), pal.trim, 0.5);
    } else {
      c.Shape(Poly({{38, 21}, {42, 11}, {58, 11}, {62, 21}}), pal.second, 0.7);
      c.Shape(Poly({{56, 12}, {70, 3}, {60, 14}}), pal.trim, 0.5);
    }
  } else {
    Headgear_(c, court, pal, st, 50, 19);
  }
}

}  // namespace

void PaintCourtHalf(QPainter& p, const QRectF& half, Court court, Suit suit, const FigureStyle& style) {
  // The Canvas restores the painter when this function returns.
  Canvas c(p, half, style);
  // Palettes are indexed by the Suit value's position, so the four palettes must follow the order
  // of the Suit enum.
  const FigurePalette& pal = style.palettes[static_cast<size_t>(suit)];
  switch (style.kind) {
    case FigureKind::Robed: RobedFigure(c, court, suit, pal, style); break;
    case FigureKind::Cameo: CameoFigure(c, court, suit, pal, style); break;
    case FigureKind::Parrot: ParrotFigure(c, court, suit, pal, style); break;
    case FigureKind::Geometric: GeometricFigure(c, court, suit, pal, style); break;
  }
}

}  // namespace artgen
