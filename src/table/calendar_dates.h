#pragma once
// Date arithmetic of the desk calendar: the movable feasts, the zodiac sign
// of a day and the Chinese year it belongs to.

#include <QDate>

namespace vortel::table {

// Easter Sunday of the Western churches (Gregorian computus).
QDate WesternEaster(int year);
// Orthodox Easter Sunday (Julian computus), given as a Gregorian date.
QDate OrthodoxEaster(int year);

// 1 Aries .. 12 Pisces, by the usual tropical boundaries.
int ZodiacSignOf(QDate day);
// The first day of the sign's span (month, day).
QDate ZodiacSignStart(int sign, int year);

// The Chinese New Year's day of the Gregorian year, reckoned from the new
// moons in China's time zone.
QDate ChineseNewYear(int year);
// 1 Rat .. 12 Pig: the animal of the Chinese year the day falls in.
int ChineseYearOf(QDate day);

// Julian Ephemeris Day of the k-th new moon after the one of 6 January 2000.
double NewMoon(int k);

}  // namespace vortel::table
