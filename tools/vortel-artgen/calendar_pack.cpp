// The calendar pack: blank desk-calendar sheets (the menu writes the day's
// texts onto them), an emblem per holiday kind, the twelve zodiac signs and
// the twelve animals of the Chinese years as seals.
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "calendar_pack_names.h"
#include "interface_pictures.h"
#include "paint_kit.h"
#include "shapes.h"

namespace artgen {

namespace {

using K = PictureKind;
using namespace vortel::assets;

// A sheet: the pages behind it peek out at the right and the bottom, the
// coloured band at the top carries two binding rings.
QImage Sheet(QColor band) {
  const int W = kCalendarSheetWidth, H = kCalendarSheetHeight;
  QImage img = NewImage(W, H);
  QPainter p(&img);
  Smooth(p);
  p.setPen(QPen(QColor(0x80, 0x78, 0x68), 0.8));
  for (int k = 2; k >= 1; --k) {
    p.setBrush(QColor(0xE4, 0xDE, 0xD0).darker(100 + 6 * k));
    p.drawRoundedRect(QRectF(0.5 + k, 5.5 + k, W - 4.0, H - 8.0), 2, 2);
  }
  const QRectF page(0.5, 5.5, W - 4.0, H - 8.0);
  QLinearGradient paper(page.topLeft(), page.bottomRight());
  paper.setColorAt(0, QColor(0xFF, 0xFF, 0xFC));
  paper.setColorAt(1, QColor(0xEE, 0xEA, 0xDE));
  p.setBrush(paper);
  p.drawRoundedRect(page, 2, 2);
  const QRectF header(1, 6, W - 5.0, 18);
  QLinearGradient g(header.topLeft(), header.bottomLeft());
  g.setColorAt(0, band.lighter(125));
  g.setColorAt(1, band.darker(115));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRoundedRect(header, 2, 2);
  p.drawRect(QRectF(header.left(), header.top() + 4, header.width(), header.height() - 4));
  // A thin shadow line under the band.
  p.setBrush(QColor(0, 0, 0, 40));
  p.drawRect(QRectF(header.left(), header.bottom(), header.width(), 1));
  // Rings through the punched holes.
  for (double x : {15.0, 41.0}) {
    p.setBrush(QColor(0x20, 0x18, 0x10));
    p.drawEllipse(QPointF(x, 9.5), 2.2, 2.2);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x70, 0x70, 0x78), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(x - 3, 1, 6, 11), 30 * 16, 300 * 16);
    p.setPen(QPen(QColor(0xE8, 0xE8, 0xF0), 0.8, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(x - 3, 1, 6, 11), 100 * 16, 120 * 16);
    p.setPen(Qt::NoPen);
  }
  return img;
}

QImage Emblem(int kind) {
  const int W = kCalendarEmblemWidth, H = kCalendarEmblemHeight;
  QImage img = NewImage(W, H);
  QPainter p(&img);
  const QColor white(255, 255, 255), red(0xC8, 0x10, 0x2E), blue(0x01, 0x21, 0x69);
  auto bands = [&](std::initializer_list<QColor> colours, bool vertical) {
    const int n = static_cast<int>(colours.size());
    int i = 0;
    for (const QColor& c : colours) {
      if (vertical) p.fillRect(QRect(i * W / n, 0, (i + 1) * W / n - i * W / n, H), c);
      else p.fillRect(QRect(0, i * H / n, W, (i + 1) * H / n - i * H / n), c);
      ++i;
    }
  };
  switch (kind) {
    case 1: {  // United Kingdom
      p.fillRect(img.rect(), blue);
      p.setRenderHint(QPainter::Antialiasing);
      p.setPen(QPen(white, 3.4));
      p.drawLine(0, 0, W, H);
      p.drawLine(W, 0, 0, H);
      p.setPen(QPen(red, 1.2));
      p.drawLine(0, 0, W, H);
      p.drawLine(W, 0, 0, H);
      p.setRenderHint(QPainter::Antialiasing, false);
      p.fillRect(QRect(9, 0, 6, H), white);
      p.fillRect(QRect(0, 5, W, 6), white);
      p.fillRect(QRect(10, 0, 4, H), red);
      p.fillRect(QRect(0, 6, W, 4), red);
      break;
    }
    case 2: bands({white, QColor(0x00, 0x39, 0xA6), QColor(0xD5, 0x2B, 0x1E)}, false); break;
    case 3: bands({QColor(0, 0, 0), QColor(0xDD, 0, 0), QColor(0xFF, 0xCE, 0)}, false); break;
    case 4: bands({QColor(0x00, 0x23, 0x95), white, QColor(0xED, 0x29, 0x39)}, true); break;
    case 5:
      p.fillRect(img.rect(), QColor(0xAA, 0x15, 0x1B));
      p.fillRect(QRect(0, 4, W, 8), QColor(0xF1, 0xBF, 0x00));
      break;
    case 6: {  // USA: thirteen stripes and a starry canton
      for (int i = 0; i < 13; ++i) {
        const int y0 = i * H / 13, y1 = (i + 1) * H / 13;
        p.fillRect(QRect(0, y0, W, std::max(1, y1 - y0)), i % 2 ? white : QColor(0xB2, 0x22, 0x34));
      }
      p.fillRect(QRect(0, 0, 10, 9), QColor(0x3C, 0x3B, 0x6E));
      for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) p.fillRect(QRect(1 + x * 3, 1 + y * 3, 1, 1), white);
      break;
    }
    case 7: {  // Orthodox: the eight-pointed cross in gold on deep blue
      p.fillRect(img.rect(), QColor(0x1C, 0x2A, 0x6A));
      p.setRenderHint(QPainter::Antialiasing);
      p.setPen(QPen(QColor(0xF2, 0xC9, 0x4C), 1.6, Qt::SolidLine, Qt::FlatCap));
      p.drawLine(QPointF(12, 1.5), QPointF(12, 14.5));
      p.drawLine(QPointF(9.5, 3.5), QPointF(14.5, 3.5));
      p.drawLine(QPointF(7.5, 6.5), QPointF(16.5, 6.5));
      p.drawLine(QPointF(9.5, 11.5), QPointF(14.5, 10.0));
      break;
    }
    default: {  // Catholic: a Latin cross in gold on white and purple
      bands({QColor(0xFF, 0xFA, 0xEC), QColor(0x6A, 0x1B, 0x9A)}, true);
      p.setRenderHint(QPainter::Antialiasing);
      p.setPen(QPen(QColor(0xC8, 0x92, 0x1E), 2, Qt::SolidLine, Qt::FlatCap));
      p.drawLine(QPointF(12, 2), QPointF(12, 14));
      p.drawLine(QPointF(8, 6), QPointF(16, 6));
      break;
    }
  }
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QColor(0, 0, 0, 110));
  p.setBrush(Qt::NoBrush);
  p.drawRect(0, 0, W - 1, H - 1);
  return img;
}

// A medallion: a gilt ring round a coloured disc and a sign in the middle.
QImage Medallion(QColor disc, QColor ink, const QString& sign, const QString& family, double size) {
  const int S = kCalendarSign;
  QImage img = NewImage(S, S);
  QPainter p(&img);
  Smooth(p);
  const QPointF c(S / 2.0, S / 2.0);
  p.setPen(QPen(QColor(0x6A, 0x46, 0x0C), 0.8));
  p.setBrush(Gold(QRectF(0, 0, S, S)));
  p.drawEllipse(c, S / 2.0 - 0.6, S / 2.0 - 0.6);
  QRadialGradient g(c - QPointF(4, 5), S * 0.55);
  g.setColorAt(0, disc.lighter(150));
  g.setColorAt(1, disc.darker(130));
  p.setBrush(g);
  p.drawEllipse(c, S / 2.0 - 4, S / 2.0 - 4);
  const QPainterPath glyph = TextPath(sign, Font(family, 200), QRectF(c.x() - size / 2, c.y() - size / 2, size, size));
  OutlinedText(p, glyph, ink, disc.darker(200), 0.8, 0);
  return img;
}

}  // namespace

void AddCalendarPack(PictureSet& set) {
  const QColor bands[] = {QColor(0xB0, 0x18, 0x20), QColor(0xC8, 0x90, 0x18), QColor(0x20, 0x48, 0xA0),
                          QColor(0x18, 0x78, 0x40)};
  for (size_t i = 0; i < kCalendarSheets.size(); ++i) set.Add(std::string(kCalendarSheets[i]), Sheet(bands[i]), K::PngAlpha);
  for (int kind = 1; kind <= 8; ++kind) set.Add(CalendarEmblemName(kind), Emblem(kind), K::PngAlpha);
  // Aries .. Pisces; the signs in the text presentation, so no colour emoji
  // face is asked for.
  for (int sign = 1; sign <= 12; ++sign) {
    const QString glyph = QString(QChar(0x2648 + sign - 1)) + QChar(0xFE0E);
    set.Add(CalendarZodiacName(sign),
            Medallion(QColor(0x28, 0x40, 0x98), QColor(0xFF, 0xE8, 0x90), glyph, "DejaVu Sans", 20), K::PngAlpha);
  }
  // Rat .. Pig, as the seal character of each animal.
  const char16_t animals[] = u"鼠牛虎兔龙蛇马羊猴鸡狗猪";
  for (int year = 1; year <= 12; ++year)
    set.Add(CalendarChinaName(year),
            Medallion(QColor(0xB0, 0x14, 0x18), QColor(0xFF, 0xE0, 0x70), QString(QChar(animals[year - 1])),
                      "Noto Serif CJK SC", 22),
            K::PngAlpha);
}

}  // namespace artgen
