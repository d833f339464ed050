/*
 * Paints button skin pieces from a five-character name: a look letter R or Q, a row count of 29,
 * 44 or 59, an underscore and a part letter. ParseSkin maps the row count to a cap width and a
 * gradient reference. WholeFace paints a full rounded face, and PaintButtonSkin cuts a left cap, a
 * right cap, a two-pixel band or a one-pixel centre column from it. A name that does not parse
 * gives a null image.
 */
#include "skin_art.h"

#include <QPainter>
#include <QPainterPath>

#include "button_gradients.h"

namespace vortel::table {

namespace {

struct SkinSet {
  int rows, cap, reference;
};

bool ParseSkin(const QString& name, bool& newLook, SkinSet& set, QChar& part) {
  // Look and part letters are matched case-insensitively. For example, "q44_l" means the new look,
  // 44 rows, cap 13, reference 45 and part L.
  if (name.size() != 5 || name[3] != '_') return false;
  const QChar look = name[0].toUpper();
  if (look != 'R' && look != 'Q') return false;
  newLook = look == 'Q';
  const QString rows = name.mid(1, 2);
  if (rows == "29") set = {29, 8, 30};
  else if (rows == "44") set = {44, 13, 45};
  else if (rows == "59") set = {59, 17, 60};
  else return false;
  part = name[4].toUpper();
  return part == 'L' || part == 'R' || part == '2' || part == 'T';
}

// Colour of a face row in the new look: a bright glossy top half over a
// deeper lower half.
QRgb GlossRow(int k, int rows) {
  // The first and last rows take the rim colour.
  if (k == 0 || k == rows - 1) return 0x700000;
  const double t = double(k) / (rows - 1);
  if (t < 0.5) {
    // In the upper half, red falls from 0xF2 and green and blue fall from 0x60 towards 0x10. For
    // example, 29 rows at k = 7 give t 0.25 and colour (218, 56, 56).
    const int v = static_cast<int>(0xF2 - 0x30 * t * 2);
    return qRgb(v, static_cast<int>(0x50 * (1 - t * 2) + 0x10), static_cast<int>(0x50 * (1 - t * 2) + 0x10));
  }
  // In the lower half, red rises from 0xA8 at t = 0.5 towards 0xE8, with no green or blue.
  const int v = static_cast<int>(0xA8 + 0x40 * (t - 0.5) * 2);
  return qRgb(v, 0, 0);
}

// The face of a whole button `width` wide, from which caps and band are cut.
QImage WholeFace(const SkinSet& set, bool newLook, int width) {
  QImage img(width, set.rows, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  const auto gradient = GradientRows(set.reference);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // The old look rounds its corners at 0.8 of the cap, and the new look at the full cap.
  const double radius = newLook ? set.cap : set.cap * 0.8;
  QPainterPath outline;
  outline.addRoundedRect(QRectF(0, 0, width, set.rows), radius, radius);
  // Clipping to the outline makes the row fills follow the rounded corners.
  p.setClipPath(outline);
  for (int k = 0; k < set.rows; ++k) {
    const QRgb c = newLook ? GlossRow(k, set.rows) : gradient[k];
    p.fillRect(QRect(0, k, width, 1), QColor::fromRgb(c));
  }
  p.setClipping(false);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0x70, 0x00, 0x00), 1));
  // The half-pixel offset puts the 1-pixel rim on pixel centres.
  p.drawRoundedRect(QRectF(0.5, 0.5, width - 1, set.rows - 1), radius - 0.5, radius - 0.5);
  if (newLook) {
    p.setPen(QPen(QColor(255, 255, 255, 110), 1));
    p.drawLine(QPointF(radius, 1.5), QPointF(width - radius, 1.5));
  }
  return img;
}

}  // namespace

QImage PaintButtonSkin(const QString& name) {
  bool newLook = false;
  SkinSet set{};
  QChar part;
  if (!ParseSkin(name, newLook, set, part)) return {};
  // For example, cap 13 gives a face 56 wide, wide enough for two caps with a plain middle between
  // them.
  const int width = 4 * set.cap + 4;
  const QImage face = WholeFace(set, newLook, width);
  if (part == 'L') return face.copy(0, 0, set.cap, set.rows);
  if (part == 'R') return face.copy(width - set.cap, 0, set.cap, set.rows);
  if (part == '2') {
    // The band is the plain middle, exactly the rows of the gradient.
    QImage band(2, set.rows, QImage::Format_ARGB32);
    const auto gradient = GradientRows(set.reference);
    for (int k = 0; k < set.rows; ++k) {
      const QRgb c = newLook ? GlossRow(k, set.rows) : gradient[k];
      band.setPixel(0, k, 0xFF000000 | c);
      band.setPixel(1, k, 0xFF000000 | c);
    }
    return band;
  }
  // Any other accepted part, that is 'T', gets one column from the middle of the face, rim rows
  // included.
  return face.copy(width / 2, 0, 1, set.rows);
}

}  // namespace vortel::table
