/*
 * Draws the clock and counter pictures: both start from the same face and stamp named digit
 * pictures at fixed positions, skipping any name the lookup does not return.
 */
#include "menu_clock.h"

#include <QPainter>
#include <string>

#include "picture_catalog.h"

namespace vortel::table {

namespace {

constexpr int kDigitTop = 15;

QImage Face(const PictureLookup& pictures) {
  QImage face = pictures("GClockBG");
  if (face.isNull()) {
    face = QImage(kClockWidth, kClockHeight, QImage::Format_ARGB32_Premultiplied);
    face.fill(Qt::black);
  }
  // Whatever format the lookup returns is converted to one QPainter can draw on.
  return face.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void Digit(QPainter& p, const PictureLookup& pictures, const std::string& name, int x) {
  const QImage digit = pictures(name);
  if (!digit.isNull()) p.drawImage(x, kDigitTop, digit);
}

}  // namespace

bool ClockColonShown(QTime time) { return time.msec() > 500; }

QImage DrawMenuClock(QTime time, const PictureLookup& pictures) {
  QImage img = Face(pictures);
  QPainter p(&img);
  const int h = time.hour(), m = time.minute();
  // 9:05 draws "GBClock9" at 34, "GBClock0" at 61 and "GBClock5" at 81; the hour's tens place
  // stays blank.
  if (h / 10 != 0) Digit(p, pictures, "GBClock" + std::to_string(h / 10), 14);
  Digit(p, pictures, "GBClock" + std::to_string(h % 10), 34);
  Digit(p, pictures, "GBClock" + std::to_string(m / 10), 61);
  Digit(p, pictures, "GBClock" + std::to_string(m % 10), 81);
  if (ClockColonShown(time)) {
    const QImage colon = pictures("GBClockP");
    if (!colon.isNull()) p.drawImage(55, 24, colon);
  }
  return img;
}

// Adding 7 before the second modulo keeps the result in 0..6 even for a negative minute.
int CounterDigitSet(int minute) { return ((minute % 7) + 7) % 7; }

QImage DrawMenuCounter(const QString& value, int minute, const PictureLookup& pictures) {
  QImage img = Face(pictures);
  QPainter p(&img);
  const std::string set(vortel::assets::kCounterDigitSets[CounterDigitSet(minute)]);
  // Two digits in the middle of the face, as far apart as the clock's.
  const int xs[] = {38, 59};
  for (int i = 0; i < 2 && i < value.size(); ++i) {
    const QChar c = value[i];
    // Only '-' and digits have pictures: "4-" names the set followed by "4" and then "M", and any
    // other character leaves its place empty.
    const std::string suffix = c == '-' ? "M" : c.isDigit() ? std::string(1, char(c.unicode())) : "";
    if (!suffix.empty()) Digit(p, pictures, set + suffix, xs[i]);
  }
  return img;
}

}  // namespace vortel::table
