#pragma once
// The two digital clocks of the big windows: the time with a colon that
// blinks once a second, and the club counter whose digits change colour
// every minute.

#include <QImage>
#include <QString>
#include <QTime>

#include "picture_lookup.h"

namespace vortel::table {

inline constexpr int kClockWidth = 115, kClockHeight = 64;

// "hh nn" on "GClockBG" with the "GBClock" digits; the hour's leading zero
// is left out, the colon shows only in the second half of each second.
QImage DrawMenuClock(QTime time, const PictureLookup& pictures);
bool ClockColonShown(QTime time);

// The counter's digit set for the minute: 0 "GRClock" .. 6 "GNClock".
int CounterDigitSet(int minute);
// Two characters (digits or "-") in the minute's colour set.
QImage DrawMenuCounter(const QString& value, int minute, const PictureLookup& pictures);

}  // namespace vortel::table
