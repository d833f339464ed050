/*
 * Builds dialog header images on a ground colour in several styles. These are a cap widened by
 * stretching its plain middle band, a centred header whose edge columns are stretched to the
 * sides, a ribbon with a header over it, and a place for a purple title clear of the frame and
 * icons. Titles get a shadow one pixel down and right at half brightness, and a long title has its
 * pixel size lowered until it fits.
 */
#include "dialog_headers.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "round_half_even.h"

namespace vortel::table {

namespace {

// The ends of a cap carry its ornaments; the band between is plain.
constexpr int kCapEnd = 40;
// A purple title keeps clear of the window's golden frame and of the icons.
constexpr int kFrameMargin = 20;
constexpr int kIconMargin = 12;

QImage Ground(int width, int height, QColor ground) {
  QImage img(std::max(width, 1), std::max(height, 1), QImage::Format_ARGB32_Premultiplied);
  img.fill(ground);
  return img;
}

}  // namespace

QImage WidenCap(const QImage& cap, int width) {
  // Returns the cap unchanged when it is null, already wide enough, or narrower than two ends plus
  // one column. For example, a 200-wide cap widened to 300 keeps both 40-pixel ends and stretches
  // the middle from 120 to 220.
  if (cap.isNull() || cap.width() >= width || cap.width() < 2 * kCapEnd + 1) return cap;
  QImage out(width, cap.height(), QImage::Format_ARGB32_Premultiplied);
  out.fill(Qt::transparent);
  QPainter p(&out);
  p.drawImage(QPoint(0, 0), cap, QRect(0, 0, kCapEnd, cap.height()));
  p.drawImage(QRect(kCapEnd, 0, width - 2 * kCapEnd, cap.height()), cap,
              QRect(kCapEnd, 0, cap.width() - 2 * kCapEnd, cap.height()));
  p.drawImage(QPoint(width - kCapEnd, 0), cap, QRect(cap.width() - kCapEnd, 0, kCapEnd, cap.height()));
  return out;
}

QColor ShadowColour(QColor text) {
  // Each channel is halved with half-to-even rounding: 255 gives 127.5, which rounds to 128.
  return QColor(RoundHalfEven(text.red() / 2.0), RoundHalfEven(text.green() / 2.0), RoundHalfEven(text.blue() / 2.0));
}

QFont FittingFont(const QFont& font, const QString& text, int room) {
  QFont f = font;
  // When the font is sized in points, the search starts from its metric height.
  const int start = f.pixelSize() > 0 ? f.pixelSize() : QFontMetrics(f).height();
  // The loop stops at 7 pixels. If the text still does not fit, the font comes back at size 7.
  for (int size = start; size > 6; --size) {
    f.setPixelSize(size);
    if (QFontMetrics(f).horizontalAdvance(text) <= room) return f;
  }
  return f;
}

void DrawShadowedTitle(QPainter& p, int width, int top, const QString& title, const QFont& font, QColor colour) {
  p.setFont(font);
  const int h = QFontMetrics(font).height();
  const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine;
  p.setPen(ShadowColour(colour));
  p.drawText(QRect(1, top + 1, width, h), flags, title);
  p.setPen(colour);
  p.drawText(QRect(0, top, width, h), flags, title);
}

QImage ConciseHeader(const QImage& header, bool spans, int width, QColor ground) {
  QImage out = Ground(width, 48, ground);
  if (header.isNull()) return out;
  QPainter p(&out);
  const int left = (width - header.width()) / 2;
  if (spans && left > 0) {
    // The strips left and right of a narrower header are filled by stretching its first and last
    // pixel column.
    p.drawImage(QRect(0, 0, left, header.height()), header, QRect(0, 0, 1, header.height()));
    p.drawImage(QRect(left + header.width(), 0, width - left - header.width(), header.height()), header,
                QRect(header.width() - 1, 0, 1, header.height()));
  }
  p.drawImage(QPoint(left, 0), header);
  return out;
}

QImage AristocraticHeader(const QImage& cap, int width, const QString& title, const QFont& font, QColor ground) {
  QImage out = Ground(width, 64, ground);
  QPainter p(&out);
  if (!cap.isNull()) p.drawImage(QPoint(0, 0), WidenCap(cap, width));
  p.setRenderHint(QPainter::TextAntialiasing);
  // A long title shrinks to stay between the cap's ornaments.
  const QString upper = title.toUpper();
  const QFont fitting = FittingFont(font, upper, width - 2 * kCapEnd);
  DrawShadowedTitle(p, width, 10, upper, fitting, QColor(0xFF, 0xFF, 0x00));
  return out;
}

// The ribbon is centred but never starts closer than 10 pixels to the left edge.
int RibbonLeft(int ribbonWidth, int width) { return std::max(10, (width - ribbonWidth) / 2); }

QImage RibbonHeader(const QImage& ribbon, const QImage& header, int width, QColor ground) {
  if (ribbon.isNull()) return Ground(width, 1, ground);
  QImage out = Ground(width, ribbon.height(), ground);
  QPainter p(&out);
  const int left = RibbonLeft(ribbon.width(), width);
  p.drawImage(QPoint(left, 0), ribbon);
  // The header sits 5 pixels above the ribbon's top, so its top 5 rows fall outside the image.
  if (!header.isNull()) p.drawImage(QPoint(left, -5), header);
  return out;
}

QRect PurpleHeaderPlace(QSize header, QRect opaque, int width, std::span<const QRect> icons) {
  if (header.isEmpty()) return {};
  // With no opaque area given, the whole header counts as visible.
  if (opaque.isEmpty()) opaque = QRect(QPoint(0, 0), header);
  // The room for the title: inside the window's frame and clear of the
  // icons that stand beside it.
  int left = kFrameMargin, right = width - kFrameMargin;
  for (const QRect& icon : icons) {
    // Only icons that overlap the title's rows vertically narrow the room. Each one limits the
    // side it stands on.
    if (icon.top() > opaque.bottom() || icon.bottom() < opaque.top()) continue;
    if (icon.center().x() < width / 2) left = std::max(left, icon.right() + 1 + kIconMargin);
    else right = std::min(right, icon.left() - kIconMargin);
  }
  const int room = std::max(right - left, 1);
  // For example, an opaque width of 300 in a room of 200 gives scale 2/3, so the title shows 200
  // wide.
  const double scale = opaque.width() > room ? double(room) / opaque.width() : 1.0;
  const int shown = RoundHalfEven(opaque.width() * scale);
  // Centred in the window when that keeps it in its room, else in the room.
  int x = (width - shown) / 2;
  if (x < left || x + shown > right) x = left + (room - shown) / 2;
  // A smaller title keeps the middle of its height where it was.
  const double middle = opaque.top() + opaque.height() / 2.0;
  // Scaling about the origin would move the middle to middle × scale. This top puts it back, so a
  // middle at 20 with scale 0.5 gives top 10.
  const int top = RoundHalfEven(middle * (1 - scale));
  // Subtracting the scaled opaque left makes the visible part, not the whole image, start at x.
  return QRect(RoundHalfEven(x - opaque.left() * scale), top, RoundHalfEven(header.width() * scale),
               RoundHalfEven(header.height() * scale));
}

}  // namespace vortel::table
