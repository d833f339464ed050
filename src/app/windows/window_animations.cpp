// The frames of the small animations of the player windows: the cup with
// fireworks of a best result, the star rosette of a good one, the rain
// cloud of a result outside the Top Ten, and the abacus of the general
// score. Each is 96 x 96 and loops or stops by the window's choice.

#include <QLinearGradient>
#include <QPainterPath>
#include <cmath>
#include <tuple>

#include "art_shapes.h"
#include "window_art.h"

namespace vortel::windows {

namespace {

using namespace art;

// The 96 x 96 size shared by all four animations; every painter below draws its frames on an image
// of this size.
constexpr int kSize = 96;

// One firework burst `age` frames old (0..7): streaks flying out, fading.
void Burst(QPainter& p, QPointF centre, int age, QColor colour) {
  // Ages outside 0..7 draw nothing, so a shot is absent before its start frame and after its
  // eighth frame; the last shot starts at 24, so in 30 frames it only reaches age 5.
  if (age < 0 || age > 7) return;
  // The radius grows 3.6 px a frame, from 6 at age 0 to 31.2 at age 7; each streak runs from 55%
  // of the radius out to its full length.
  const double r = 6 + age * 3.6;
  QColor c = colour;
  // Alpha falls from 255 at age 0 to about 56 at age 7 (255 × 2/9), while the pen thins from 2.0
  // to 0.95.
  c.setAlpha(static_cast<int>(255 * (1 - age / 9.0)));
  p.setPen(QPen(c, 2.0 - age * 0.15, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 12; ++i) {
    // Twelve streaks, 30 degrees apart.
    const double a = i * M_PI / 6;
    const QPointF dir(std::cos(a), std::sin(a));
    p.drawLine(centre + dir * (r * 0.55), centre + dir * r);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, c.alpha()));
  // The white core takes the streaks' fading alpha and shrinks from radius 2.5 to 0.75.
  p.drawEllipse(centre, 2.5 - age * 0.25, 2.5 - age * 0.25);
}

QImage EndBest(int f) {
  QImage img = Blank(kSize, kSize);
  QPainter p(&img);
  Smooth(p);
  struct Shot {
    int start;
    QPointF at;
    QColor colour;
  };
  const Shot shots[] = {{6, {22, 22}, QColor(0xE5, 0x39, 0x35)}, {10, {74, 18}, QColor(0xFF, 0xC1, 0x07)},
                        {15, {48, 12}, QColor(0x1E, 0x88, 0xE5)}, {19, {20, 40}, QColor(0x43, 0xA0, 0x47)},
                        {23, {76, 40}, QColor(0xE5, 0x39, 0x35)}, {24, {50, 26}, QColor(0xFF, 0xC1, 0x07)}};
  for (const Shot& s : shots) Burst(p, s.at, f - s.start, s.colour);
  // The cup grows from 35% and is full size from frame 10 on (0.35 + 10 × 0.065 = 1.0); its bottom
  // edge stays at y 92 and it stays centred on x 48.
  const double grow = std::min(1.0, 0.35 + f * 0.065);
  const QSizeF cup(58 * grow, 62 * grow);
  Cup(p, QRectF(48 - cup.width() / 2, 92 - cup.height(), cup.width(), cup.height()));
  if (f >= 10) {
    // Glints on the bowl.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 230));
    const QPointF glints[] = {{38, 42}, {57, 50}, {45, 60}};
    // From frame 10 the glint jumps to the next of the three spots every three frames.
    const QPointF& g = glints[(f / 3) % 3];
    Star(p, g, 5, 1.6, f * 0.3);
  }
  return img;
}

QImage EndGood(int f) {
  QImage img = Blank(kSize, kSize);
  QPainter p(&img);
  Smooth(p);
  // The rosette grows from 20% and is full size from frame 14 (0.2 + 14 × 0.06 = 1.04, clamped to
  // 1), the same frame the sparkle starts.
  const double grow = std::min(1.0, 0.2 + f * 0.06);
  const QPointF c(48, 42);
  // Ribbon tails.
  p.setPen(QPen(QColor(0x0D, 0x2A, 0x6B), 1));
  for (int side : {-1, 1}) {
    QPainterPath tail;
    tail.moveTo(c + QPointF(side * 6, 10));
    tail.lineTo(c + QPointF(side * 22, 10 + 40 * grow));
    tail.lineTo(c + QPointF(side * 13, 4 + 36 * grow));
    tail.lineTo(c + QPointF(side * 4, 10 + 44 * grow));
    tail.closeSubpath();
    p.setBrush(side < 0 ? QColor(0x1E, 0x4F, 0xB8) : QColor(0x2D, 0x63, 0xD4));
    p.drawPath(tail);
  }
  // Rosette ring and the turning star.
  p.setPen(QPen(kGoldDark, 1.2));
  p.setBrush(QColor(0x1E, 0x4F, 0xB8));
  p.drawEllipse(c, 34 * grow, 34 * grow);
  p.setBrush(GoldDisc(c, 30 * grow));
  // The star's turn (1 − grow)·π falls to zero as the rosette reaches full size, so the star turns
  // into place and then stays still.
  Star(p, c, 31 * grow, 13 * grow, (1 - grow) * M_PI);
  if (f >= 14) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 220));
    const double a = f * 0.45;
    // The sparkle circles the centre at radius 24, moving 0.45 rad a frame.
    Star(p, c + QPointF(24 * std::cos(a), 24 * std::sin(a)), 5, 1.5, a);
  }
  return img;
}

QImage EndBads(int f) {
  QImage img = Blank(kSize, kSize);
  QPainter p(&img);
  Smooth(p);
  // Rain first, under the cloud; one drop cycle is 15 frames, so 30 loop.
  p.setPen(QPen(QColor(0x4F, 0x8C, 0xD6), 2.2, Qt::SolidLine, Qt::RoundCap));
  const double xs[] = {24, 34, 44, 54, 64, 74, 29, 59};
  for (int i = 0; i < 8; ++i) {
    // Each drop falls 46 px in 15 frames, from y 40 to 86, and fmod wraps it back to the top. The
    // offset of 4.3 frames per drop spreads the eight drops out. Thirty frames make exactly two
    // cycles, so frame 30 would equal frame 0 and the loop has no jump.
    const double y = 40 + std::fmod((f + i * 4.3) * (46 / 15.0), 46.0);
    p.drawLine(QPointF(xs[i] - 2, y), QPointF(xs[i] - 4, y + 7));
  }
  QLinearGradient g(0, 8, 0, 46);
  g.setColorAt(0, QColor(0xB8, 0xBE, 0xC6));
  g.setColorAt(1, QColor(0x6E, 0x76, 0x80));
  p.setPen(QPen(QColor(0x55, 0x5C, 0x66), 1.2));
  p.setBrush(g);
  // One outline around all the puffs.
  QPainterPath cloud, puff;
  cloud.addRoundedRect(QRectF(16, 30, 66, 17), 8.5, 8.5);
  for (const auto& [at, rx, ry] : {std::tuple{QPointF(33, 32), 18.0, 15.0}, std::tuple{QPointF(52, 23), 21.0, 18.0},
                                   std::tuple{QPointF(69, 33), 15.0, 13.0}}) {
    puff = QPainterPath();
    puff.addEllipse(at, rx, ry);
    // Uniting each ellipse with the bar merges everything into one path, so only the outer outline
    // is stroked and no puff edge crosses another.
    cloud = cloud.united(puff);
  }
  p.drawPath(cloud);
  return img;
}

QImage GenCount(int f) {
  QImage img = Blank(kSize, kSize);
  QPainter p(&img);
  Smooth(p);
  const QRectF frame(6, 14, 84, 68);
  p.setPen(QPen(QColor(0x4A, 0x2A, 0x0E), 2));
  p.setBrush(QColor(0xF6, 0xEB, 0xD0));
  p.drawRoundedRect(frame, 4, 4);
  p.setPen(QPen(QColor(0x7A, 0x4A, 0x1E), 6));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(frame.adjusted(3, 3, -3, -3), 3, 3);
  const QColor beads[3] = {QColor(0xD3, 0x2F, 0x2F), QColor(0x1E, 0x6F, 0xD0), QColor(0x2E, 0x9D, 0x4A)};
  const double left = 16, right = 80, bead = 10;
  for (int rod = 0; rod < 3; ++rod) {
    const double y = 32 + rod * 16;
    p.setPen(QPen(QColor(0x8C, 0x8C, 0x8C), 1.5));
    p.drawLine(QPointF(left - 4, y), QPointF(right + 4, y));
    // Beads go over one by one and come back: a triangle wave per rod.
    const double phase = std::fmod(f / double(kAnimationFrames) + rod / 3.0, 1.0);
    const double over = 4 * (1 - std::fabs(2 * phase - 1));
    for (int b = 0; b < 4; ++b) {
      // Resting places pack the beads from x 16 on the left and up to x 80 on the right, so the
      // beads keep their order.
      const double atLeft = left + b * bead, atRight = right - (4 - b) * bead;
      // Bead b moves while `over` passes 3 − b, so the rightmost bead moves first. With over at 2,
      // beads 3 and 2 sit right and beads 1 and 0 sit left.
      const double t = std::clamp(over - (3 - b), 0.0, 1.0);
      const double x = atLeft + (atRight - atLeft) * t;
      QRadialGradient g(QPointF(x + bead * 0.35, y - 2), bead * 0.7);
      g.setColorAt(0, beads[rod].lighter(160));
      g.setColorAt(1, beads[rod]);
      p.setPen(QPen(beads[rod].darker(160), 0.8));
      p.setBrush(g);
      p.drawEllipse(QRectF(x, y - 5.5, bead, 11));
    }
  }
  return img;
}

}  // namespace

std::vector<QImage> PaintAnimation(const QString& name) {
  // Names match without regard to case.
  const QString n = name.toLower();
  QImage (*frame)(int) = nullptr;
  if (n == "gendbest") frame = EndBest;
  if (n == "gendgood") frame = EndGood;
  if (n == "gendbads") frame = EndBads;
  if (n == "ggencount") frame = GenCount;
  std::vector<QImage> frames;
  // An unknown name gives an empty vector.
  if (!frame) return frames;
  // All kAnimationFrames frames are painted up front.
  for (int i = 0; i < kAnimationFrames; ++i) frames.push_back(frame(i));
  return frames;
}

}  // namespace vortel::windows
