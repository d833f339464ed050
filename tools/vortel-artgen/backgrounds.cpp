/*
 * Renders table backgrounds in two stages. MakeField fills a Field with one brightness value per
 * pixel for a texture set. Colourize then maps those values onto one of seven colours and paints
 * the set's overlay on top. PaintBackgrounds builds the field once and colourizes it seven times,
 * so the texture work is not repeated. PaintPurpleBackground stands apart: it computes its folded
 * purple texture and gold sparkles directly into the image, without a Field.
 */
#include "backgrounds.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "paint_kit.h"
#include "shapes.h"

namespace artgen {

namespace {

// Green, red, orange, yellow, light blue, dark blue, violet: deeper and
// softer than the window's plain colours so that cards stand out.
constexpr std::array<unsigned, 7> kColours = {0x1E6B35, 0x7A1A22, 0x8A4A16, 0x7E6E1A, 0x1A6A74, 0x1C2C6C, 0x5A1E6C};

// A brightness field 0..1 per pixel; each set has its own.
class Field {
 public:
  // Every value starts at 0.5, the level that Colourize turns into the unmodified base colour. The
  // width is widened to size_t before the multiplication.
  Field(int w, int h) : w_(w), h_(h), v_(static_cast<size_t>(w) * h, 0.5f) {}
  // Row-major index y * w + x with no bounds check, so callers must keep 0 <= x < w and 0 <= y <
  // h.
  float& at(int x, int y) { return v_[static_cast<size_t>(y) * w_ + x]; }
  int w() const { return w_; }
  int h() const { return h_; }

 private:
  int w_, h_;
  std::vector<float> v_;
};

// dx and dy are the offsets from the centre, scaled to -1..1, and their mean square is capped at
// 1. The centre gives 1.0, the middle of a side gives 1 - 0.35 * 0.5^1.2, about 0.85, and each
// corner gives 0.65.
double Vignette(double x, double y, int w, int h) {
  const double dx = (x - w / 2.0) / (w / 2.0), dy = (y - h / 2.0) / (h / 2.0);
  return 1.0 - 0.35 * std::pow(std::min(1.0, (dx * dx + dy * dy) / 2), 1.2);
}

// A set outside 1..10 matches no case and leaves a flat 0.5, dimmed only by the vignette.
void MakeField(Field& f, int set) {
  const int w = f.w(), h = f.h();
  // Pattern sizes are measured in this unit, so textures keep their proportions as the height
  // changes: at a height of 1000, u is 2 and a 60-unit tile is 120 pixels.
  const double u = h / 500.0;  // one unit of the small window's height
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const double grain = Noise(x, y, 3) - 0.5;
      double v = 0.5;
      switch (set) {
        case 1: {  // sun: rays from the middle
          const double a = std::atan2(y - h * 0.5, x - w * 0.5);
          const double r = std::hypot(x - w * 0.5, y - h * 0.5) / (h * 0.5);
          const double ray = 0.5 + 0.5 * std::cos(a * 24);
          // cos(a * 24) gives 24 bright rays around the centre. The exponential adds a glow that
          // fades with r, the distance in half-heights.
          v = 0.42 + 0.12 * ray + 0.32 * std::exp(-r * r * 1.4);
          break;
        }
        case 2: {  // felt: fine fibres
          v = 0.5 + 0.1 * (ValueNoise(x, y, 3 * u, 21, 2) - 0.5) + 0.08 * grain;
          break;
        }
        case 3: {  // gradient: light from the top left
          // The top-left corner gets 0.78 and the bottom-right 0.78 - 0.45 = 0.33; y carries 60
          // percent of the fall.
          v = 0.78 - 0.45 * (double(x) / w * 0.4 + double(y) / h * 0.6);
          break;
        }
        case 4: {  // cloth: woven threads
          const double t = 4 * u;
          // Cells of side t alternate like a checkerboard. In warp cells the sine runs across y,
          // in the others across x, so each cell shows a thread that is bright in its middle.
          const bool warp = (int(x / t) + int(y / t)) % 2 == 0;
          const double thread = warp ? std::sin(std::fmod(y, t) / t * M_PI) : std::sin(std::fmod(x, t) / t * M_PI);
          v = 0.4 + 0.16 * thread + 0.06 * grain + 0.06 * (ValueNoise(x, y, 60 * u, 4, 2) - 0.5);
          break;
        }
        case 5: {  // carpet: medallions and borders
          // cx and cy give the position inside a 90-unit tile, centred on zero. d is their sum of
          // absolute values, so cos(d * 6 * pi) draws concentric diamond rings.
          const double cx = std::fmod(x, 90 * u) / (90 * u) - 0.5, cy = std::fmod(y, 90 * u) / (90 * u) - 0.5;
          const double d = std::abs(cx) + std::abs(cy);
          const double ring = std::cos(d * 6 * M_PI);
          v = 0.44 + 0.1 * ring + 0.08 * (ValueNoise(x, y, 2 * u, 8, 1) - 0.5);
          // The innermost diamond of each tile is lifted to form the medallion.
          if (d < 0.12) v += 0.12;
          break;
        }
        case 6: {  // wood: planks with grain
          const double plank = 110 * u;
          const int index = int(y / plank);
          // Each plank shifts its grain sideways by its own Noise value, so neighbouring planks do
          // not line up.
          const double along = x + Noise(index, 0, 9) * 400 * u;
          const double wave = ValueNoise(along * 0.15, y, 30 * u, 10 + index, 2);
          const double rings = 0.5 + 0.5 * std::sin((y + wave * 60 * u) / (3.5 * u));
          v = 0.4 + 0.12 * rings + 0.08 * (Noise(index, 1, 9) - 0.5);
          // Overwrites the first 1.5 units of each plank with 0.2 after all other shading, drawing
          // the seam.
          if (std::fmod(y, plank) < 1.5 * u) v = 0.2;  // the gap between planks
          break;
        }
        case 7: {  // casino: felt
          v = 0.5 + 0.08 * (ValueNoise(x, y, 2.5 * u, 31, 2) - 0.5) + 0.06 * grain;
          break;
        }
        case 8: {  // pattern: tone-on-tone quatrefoils
          const double s = 60 * u;
          // Odd tile rows shift by half a tile; px and py are centred on zero within the tile.
          const double px = std::fmod(x + (int(y / s) % 2) * s / 2, s) / s - 0.5, py = std::fmod(y, s) / s - 0.5;
          const double r = std::hypot(px, py), a = std::atan2(py, px);
          // The four-lobed petal boundary swings between 0.18 and 0.38. Inside it the value is
          // 0.56, outside 0.44.
          const double petal = 0.28 + 0.1 * std::cos(4 * a);
          v = r < petal ? 0.56 : 0.44;
          if (std::abs(r - petal) < 0.02) v = 0.62;
          v += 0.04 * grain;
          break;
        }
        case 9: {  // silk: soft folds with a sheen
          const double fold = std::sin((x * 0.8 + y * 0.6) / (70 * u) + 2 * ValueNoise(x, y, 180 * u, 12, 2));
          // The crests, where fold is positive, get the full 0.2; the troughs get only 40 percent
          // of it.
          v = 0.46 + 0.2 * fold * fold * (fold > 0 ? 1 : 0.4) + 0.02 * grain;
          break;
        }
        case 10: {  // ornament: a fine all-over lattice
          const double s = 24 * u;
          // a and b fall to zero on diagonals every s along x + y and x - y. Where either is below
          // 0.08, the value rises, tracing a diamond lattice.
          const double a = std::abs(std::sin(M_PI * (x + y) / s)), b = std::abs(std::sin(M_PI * (x - y) / s));
          v = 0.45 + 0.06 * (std::min(a, b) < 0.08 ? 1 : 0) + 0.05 * grain;
          break;
        }
      }
      // Applied last in every set, so even the wood seams darken toward the edges.
      f.at(x, y) = static_cast<float>(v * Vignette(x, y, w, h));
    }
  }
}

// What is painted over the coloured field: table markings, ornaments.
void Overlay(QPainter& p, int set, int w, int h, QColor base) {
  const double u = h / 500.0;
  const QColor gold(0xE3, 0xB2, 0x3C, 150);
  if (set == 7) {
    // The printed lines of a casino table.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(gold, 2.5 * u));
    // The corner radius of 170 units is half the 340-unit height, so both ends of the oval are
    // semicircles.
    const QRectF oval(w * 0.5 - 330 * u, h * 0.5 - 170 * u, 660 * u, 340 * u);
    p.drawRoundedRect(oval, 170 * u, 170 * u);
    p.setPen(QPen(gold, 1 * u));
    p.drawRoundedRect(oval.adjusted(8 * u, 8 * u, -8 * u, -8 * u), 162 * u, 162 * u);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE3, 0xB2, 0x3C, 60));
    for (int s = 0; s < 4; ++s) {
      // s - 1.5 spaces the four suits at -90, -30, 30 and 90 units from the centre.
      const QPointF c(w * 0.5 + (s - 1.5) * 60 * u, h * 0.5);
      p.drawPath(SuitPathIn(Suit(s), QRectF(c.x() - 18 * u, c.y() - 18 * u, 36 * u, 36 * u)));
    }
  } else if (set == 10) {
    // A gilt frame with corner rosettes, tone on tone.
    const QColor line = Shade(base, 1.45);
    p.setBrush(Qt::NoBrush);
    for (int k = 0; k < 3; ++k) {
      p.setPen(QPen(k == 1 ? QColor(0xE3, 0xB2, 0x3C, 110) : line, (k == 1 ? 3 : 1.2) * u));
      const double in = (18 + k * 8) * u;
      p.drawRect(QRectF(in, in, w - 2 * in, h - 2 * in));
    }
    p.setPen(Qt::NoPen);
    for (QPointF c : {QPointF(26 * u, 26 * u), QPointF(w - 26 * u, 26 * u), QPointF(26 * u, h - 26 * u),
                      QPointF(w - 26 * u, h - 26 * u), QPointF(w / 2.0, h / 2.0)}) {
      // The centre rosette has a radius of 70 units; the four corner ones have 16.
      const double r = (c == QPointF(w / 2.0, h / 2.0) ? 70 : 16) * u;
      p.setBrush(QColor(line.red(), line.green(), line.blue(), 60));
      p.drawPath(FitUnit(StarPath(12, 0.55), QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r)));
      p.setBrush(QColor(0xE3, 0xB2, 0x3C, 70));
      p.drawEllipse(c, r * 0.3, r * 0.3);
    }
  } else if (set == 2) {
    // The default felt: a faint embossed border.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 40), 3 * u));
    p.drawRoundedRect(QRectF(12 * u, 12 * u, w - 24 * u, h - 24 * u), 20 * u, 20 * u);
    p.setPen(QPen(QColor(255, 255, 255, 22), 1.5 * u));
    p.drawRoundedRect(QRectF(14 * u, 14 * u, w - 28 * u, h - 28 * u), 18 * u, 18 * u);
  }
}

}  // namespace

namespace {

QImage Colourize(Field& f, int set, int colour) {
  const int width = f.w(), height = f.h();
  // colour must lie in 0..6, the indices of kColours.
  const QColor base = QColor::fromRgb(kColours[static_cast<size_t>(colour)]);
  // Wood keeps some of its brown whatever the colour.
  const QColor tint = set == 6 ? Mix(base, QColor(0x7A, 0x4A, 0x22), 0.45) : base;
  QImage img(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < width; ++x) {
      const double v = f.at(x, y) * 2.0;  // 1.0 is the base colour
      auto ch = [&](int c) {
        // Below 1 the channel scales down linearly; above 1 it moves toward white, but only 60
        // percent of the way at v = 2. For a channel of 30 and a field of 0.75: v is 1.5, giving
        // 30 + 225 * 0.5 * 0.6 = 97.5, which rounds to 98.
        const double out = v <= 1 ? c * v : c + (255 - c) * (v - 1) * 0.6;
        return std::clamp(static_cast<int>(out + 0.5), 0, 255);
      };
      line[x] = qRgb(ch(tint.red()), ch(tint.green()), ch(tint.blue()));
    }
  }
  QPainter p(&img);
  Smooth(p);
  // Painted after the pixels so its lines sit on top. It receives the tint, which differs from the
  // base colour only for wood.
  Overlay(p, set, width, height, tint);
  p.end();
  return img;
}

}  // namespace

QImage PaintBackground(int set, int colour, int width, int height) {
  Field f(width, height);
  MakeField(f, set);
  return Colourize(f, set, colour);
}

std::vector<QImage> PaintBackgrounds(int set, int width, int height) {
  Field f(width, height);
  MakeField(f, set);
  std::vector<QImage> out;
  // Colourize only reads the field, so one field yields all seven images, in kColours order.
  for (int colour = 0; colour < static_cast<int>(kColours.size()); ++colour) out.push_back(Colourize(f, set, colour));
  return out;
}

QImage PaintPurpleBackground(int width, int height) {
  QImage img(width, height, QImage::Format_RGB32);
  // Unlike the table sets, the unit here follows the shorter side.
  const double u = std::min(width, height) / 500.0;
  for (int y = 0; y < height; ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < width; ++x) {
      const double fold = std::sin((x * 0.7 - y * 0.5) / (60 * u) + 2.5 * ValueNoise(x, y, 160 * u, 41, 2));
      // fold * |fold| is a signed square, so crests and troughs stay apart. The value swings 0.22
      // around 0.62 before the vignette is applied.
      const double v = (0.62 + 0.22 * fold * std::abs(fold)) * Vignette(x, y, width, height);
      // Green stays 0. The 1.1 lift can exceed 255, which the clamp absorbs.
      line[x] = qRgb(std::clamp(int(0x78 * v * 1.1), 0, 255), 0, std::clamp(int(0xC8 * v * 1.1), 0, 255));
    }
  }
  QPainter p(&img);
  Smooth(p);
  p.setPen(Qt::NoPen);
  // Faint gold sparkles.
  for (int i = 0; i < width * height / 4000; ++i) {
    // The loop makes one sparkle per 4000 pixels, for example 120 for 800 by 600. Position,
    // opacity and size each come from Noise keyed on i, with a different second argument for each.
    const double x = Noise(i, 7, 5) * width, y = Noise(i, 8, 5) * height;
    p.setBrush(QColor(0xF0, 0xD0, 0x70, 40 + int(Noise(i, 9, 5) * 80)));
    const double r = (0.6 + Noise(i, 10, 5) * 1.4) * u;
    p.drawPath(FitUnit(StarPath(4, 0.25), QRectF(x - r * 2, y - r * 2, r * 4, r * 4)));
  }
  p.end();
  return img;
}

}  // namespace artgen
