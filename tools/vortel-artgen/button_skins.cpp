// Skins of the owner-drawn button: a left cap, a right cap, the middle
// strip and the spare one-pixel strip, in red, for three reference heights.
// The classic skins (R) carry the row colours of the classic gradient, so
// that a skin stretched at a free height matches the gradient the button
// paints at a standard height; the new skins (Q) are a flat glossy red.
#include <QPainter>
#include <QPainterPath>
#include <array>
#include <vector>

#include "interface_pictures.h"
#include "paint_kit.h"

namespace artgen {

namespace {

using K = PictureKind;

const std::vector<unsigned> kRows29 = {
    0x800000, 0x110000, 0x875B5B, 0xE8ADAD, 0xDFA3A3, 0xD79999, 0xCF9191, 0xC88888, 0xC27F7F, 0xBC7575,
    0xB86C6C, 0xB46363, 0xB25959, 0xB05050, 0x982424, 0x880000, 0x900000, 0x990000, 0xA10000, 0xAA0000,
    0xB20000, 0xBB0000, 0xC30000, 0xCC0000, 0xD40000, 0xDD0000, 0xE50000, 0xEE0000, 0x800000};
const std::vector<unsigned> kRows44 = {
    0x800000, 0x0B0000, 0x845D5D, 0xEFB4B4, 0xE9AFAF, 0xE3A9A9, 0xDDA2A2, 0xD79C9C, 0xD29696, 0xCE9090, 0xC98B8B,
    0xC48585, 0xC17F7F, 0xBD7979, 0xBA7373, 0xB76D6D, 0xB56767, 0xB26161, 0xB25B5B, 0xB05555, 0xB04F4F, 0xAF4A4A,
    0x992222, 0x880000, 0x8D0000, 0x930000, 0x990000, 0x9E0000, 0xA40000, 0xAA0000, 0xAF0000, 0xB50000, 0xBB0000,
    0xC00000, 0xC60000, 0xCC0000, 0xD10000, 0xD70000, 0xDD0000, 0xE30000, 0xE80000, 0xEE0000, 0xF40000, 0x800000};
const std::vector<unsigned> kRows59 = {
    0x800000, 0x090000, 0x835E5E, 0xF3B7B7, 0xEDB2B2, 0xE8AEAE, 0xE4A9A9, 0xE0A5A5, 0xDB9F9F, 0xD69C9C,
    0xD29797, 0xCE9393, 0xCA8E8E, 0xC78A8A, 0xC48686, 0xC18181, 0xBE7D7D, 0xBD7878, 0xB97474, 0xB76F6F,
    0xB56B6B, 0xB46666, 0xB16161, 0xB05D5D, 0xAF5959, 0xAE5454, 0xAD5050, 0xAC4B4B, 0xAC4747, 0x962121,
    0x840000, 0x880000, 0x8C0000, 0x900000, 0x940000, 0x990000, 0x9D0000, 0xA10000, 0xA50000, 0xAA0000,
    0xAE0000, 0xB20000, 0xB60000, 0xBB0000, 0xBF0000, 0xC30000, 0xC80000, 0xCC0000, 0xD00000, 0xD40000,
    0xD90000, 0xDD0000, 0xE10000, 0xE50000, 0xEA0000, 0xEE0000, 0xF20000, 0xF60000, 0x800000};

// Row colours of the new look: a dark edge, a light upper half, a deeper
// lower half; every colour stays close to pure red so that it recolours.
std::vector<unsigned> GlossRows(int rows) {
  std::vector<unsigned> out;
  for (int y = 0; y < rows; ++y) {
    QColor c;
    const double t = double(y) / (rows - 1);
    if (y == 0) c = QColor(0x80, 0, 0);
    else if (y == rows - 1) c = QColor(0x70, 0, 0);
    else if (t < 0.48) c = Mix(QColor(0xFF, 0x6A, 0x6A), QColor(0xF0, 0x28, 0x28), t / 0.48);
    else c = Mix(QColor(0xDC, 0x14, 0x14), QColor(0xB0, 0x00, 0x00), (t - 0.48) / 0.52);
    out.push_back(c.rgb() & 0xFFFFFF);
  }
  return out;
}

// A cap C wide: the rounded end of the band, coloured row by row.
QImage Cap(const std::vector<unsigned>& rows, int width, bool left) {
  const int h = static_cast<int>(rows.size());
  QImage mask = NewImage(width, h);
  {
    QPainter p(&mask);
    Smooth(p);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    const double r = std::min<double>(width, h / 2.0);
    p.drawRoundedRect(QRectF(0, 0, width * 3, h), r, r);
  }
  QImage img = NewImage(width, h);
  for (int y = 0; y < h; ++y) {
    const QColor c = QColor::fromRgb(rows[static_cast<size_t>(y)]);
    for (int x = 0; x < width; ++x) {
      const int alpha = qAlpha(mask.pixel(x, y));
      img.setPixelColor(x, y, QColor(c.red(), c.green(), c.blue(), alpha));
    }
  }
  // The curved edge gets the dark red of the top and bottom lines.
  {
    QPainter p(&img);
    Smooth(p);
    p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    p.setPen(QPen(QColor(0x80, 0, 0), 1.0));
    p.setBrush(Qt::NoBrush);
    const double r = std::min<double>(width, h / 2.0);
    p.drawRoundedRect(QRectF(0.5, 0.5, width * 3, h - 1), r, r);
  }
  return left ? img : img.mirrored(true, false);
}

QImage Strip(const std::vector<unsigned>& rows, int width) {
  QImage img = NewImage(width, static_cast<int>(rows.size()));
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < width; ++x) img.setPixel(x, y, 0xFF000000u | rows[static_cast<size_t>(y)]);
  return img;
}

}  // namespace

void AddButtonSkins(PictureSet& set) {
  const struct {
    int height;
    int cap;
    const std::vector<unsigned>* rows;
  } sets[] = {{29, 8, &kRows29}, {44, 13, &kRows44}, {59, 17, &kRows59}};
  for (const auto& s : sets) {
    const std::string h = std::to_string(s.height);
    for (bool classic : {true, false}) {
      const std::vector<unsigned> rows = classic ? *s.rows : GlossRows(s.height);
      const std::string prefix = std::string(classic ? "R" : "Q") + h;
      set.Add(prefix + "_L", Cap(rows, s.cap, true), K::PngAlpha);
      set.Add(prefix + "_R", Cap(rows, s.cap, false), K::PngAlpha);
      set.Add(prefix + "_2", Strip(rows, 2), K::PngAlpha);
      set.Add(prefix + "_T", Strip(rows, 1), K::PngAlpha);
    }
  }
}

}  // namespace artgen
