#include "calendar_dates.h"

#include <array>
#include <cmath>

namespace vortel::table {

namespace {

constexpr double kDegree = 3.14159265358979323846 / 180.0;

double Sin(double degrees) { return std::sin(std::fmod(degrees, 360.0) * kDegree); }

// The calendar date in China (UTC+8) of a Julian Ephemeris Day; the minute
// of difference between ephemeris and universal time does not matter here.
QDate ChinaDate(double jde) { return QDate::fromJulianDay(static_cast<qint64>(std::floor(jde + 0.5 + 8.0 / 24.0))); }

// The December solstice of a year, to within a quarter of an hour.
double DecemberSolstice(int year) {
  const double Y = (year - 2000) / 1000.0;
  const double jde0 = 2451900.05952 + 365242.74049 * Y - 0.06223 * Y * Y - 0.00823 * Y * Y * Y + 0.00032 * Y * Y * Y * Y;
  const double T = (jde0 - 2451545.0) / 36525;
  const double W = 35999.373 * T - 2.47;
  const double dl = 1 + 0.0334 * std::cos(W * kDegree) + 0.0007 * std::cos(2 * W * kDegree);
  // The largest periodic terms; the rest are below a few minutes.
  static constexpr std::array<std::array<double, 3>, 8> terms = {{{485, 324.96, 1934.136},
                                                                 {203, 337.23, 32964.467},
                                                                 {199, 342.08, 20.186},
                                                                 {182, 27.85, 445267.112},
                                                                 {156, 73.14, 45036.886},
                                                                 {136, 171.52, 22518.443},
                                                                 {77, 222.54, 65928.934},
                                                                 {74, 296.72, 3034.906}}};
  double S = 0;
  for (const auto& t : terms) S += t[0] * std::cos((t[1] + t[2] * T) * kDegree);
  return jde0 + 0.00001 * S / dl;
}

}  // namespace

QDate WesternEaster(int year) {
  const int a = year % 19, b = year / 100, c = year % 100, d = b / 4, e = b % 4;
  const int f = (b + 8) / 25, g = (b - f + 1) / 3, h = (19 * a + b - d - g + 15) % 30;
  const int i = c / 4, k = c % 4, l = (32 + 2 * e + 2 * i - h - k) % 7;
  const int m = (a + 11 * h + 22 * l) / 451;
  const int month = (h + l - 7 * m + 114) / 31, day = (h + l - 7 * m + 114) % 31 + 1;
  return QDate(year, month, day);
}

QDate OrthodoxEaster(int year) {
  const int a = year % 4, b = year % 7, c = year % 19;
  const int d = (19 * c + 15) % 30, e = (2 * a + 4 * b - d + 34) % 7;
  const int month = (d + e + 114) / 31, day = (d + e + 114) % 31 + 1;
  // Julian to Gregorian: the gap grows by a day in every century year that
  // is not a multiple of 400 (13 days from 1900 to 2099).
  const int gap = year / 100 - year / 400 - 2;
  return QDate(year, month, day).addDays(gap);
}

namespace {
// First day (month, day) of each sign, Aries first.
constexpr std::array<std::array<int, 2>, 12> kSignStarts = {
    {{3, 21}, {4, 20}, {5, 21}, {6, 21}, {7, 23}, {8, 23}, {9, 23}, {10, 23}, {11, 22}, {12, 22}, {1, 20}, {2, 19}}};
}  // namespace

QDate ZodiacSignStart(int sign, int year) {
  const auto& s = kSignStarts[(sign - 1) % 12];
  return QDate(year, s[0], s[1]);
}

int ZodiacSignOf(QDate day) {
  // The last sign whose start, counted through the year from 1 January, the
  // day has reached; before 20 January it is still Capricorn.
  int sign = 10;
  int best = 0;
  const int md = day.month() * 100 + day.day();
  for (int i = 0; i < 12; ++i) {
    const int start = kSignStarts[i][0] * 100 + kSignStarts[i][1];
    if (start <= md && start > best) {
      best = start;
      sign = i + 1;
    }
  }
  return sign;
}

double NewMoon(int k) {
  // Mean new moon and the main periodic corrections; good to a minute or two.
  const double T = k / 1236.85, T2 = T * T, T3 = T2 * T, T4 = T3 * T;
  const double jde = 2451550.09766 + 29.530588861 * k + 0.00015437 * T2 - 0.000000150 * T3 + 0.00000000073 * T4;
  const double E = 1 - 0.002516 * T - 0.0000074 * T2;
  const double M = 2.5534 + 29.10535670 * k - 0.0000014 * T2 - 0.00000011 * T3;
  const double Mp = 201.5643 + 385.81693528 * k + 0.0107582 * T2 + 0.00001238 * T3 - 0.000000058 * T4;
  const double F = 160.7108 + 390.67050284 * k - 0.0016118 * T2 - 0.00000227 * T3 + 0.000000011 * T4;
  const double O = 124.7746 - 1.56375588 * k + 0.0020672 * T2 + 0.00000215 * T3;
  const double c = -0.40720 * Sin(Mp) + 0.17241 * E * Sin(M) + 0.01608 * Sin(2 * Mp) + 0.01039 * Sin(2 * F) +
                   0.00739 * E * Sin(Mp - M) - 0.00514 * E * Sin(Mp + M) + 0.00208 * E * E * Sin(2 * M) -
                   0.00111 * Sin(Mp - 2 * F) - 0.00057 * Sin(Mp + 2 * F) + 0.00056 * E * Sin(2 * Mp + M) -
                   0.00042 * Sin(3 * Mp) + 0.00042 * E * Sin(M + 2 * F) + 0.00038 * E * Sin(M - 2 * F) -
                   0.00024 * E * Sin(2 * Mp - M) - 0.00017 * Sin(O) - 0.00007 * Sin(Mp + 2 * M) +
                   0.00004 * Sin(2 * Mp - 2 * F) + 0.00004 * Sin(3 * M) + 0.00003 * Sin(Mp + M - 2 * F) +
                   0.00003 * Sin(2 * Mp + 2 * F) - 0.00003 * Sin(Mp + M + 2 * F) + 0.00003 * Sin(Mp - M + 2 * F) -
                   0.00002 * Sin(Mp - M - 2 * F) - 0.00002 * Sin(3 * Mp + M) + 0.00002 * Sin(4 * Mp);
  return jde + c;
}

QDate ChineseNewYear(int year) {
  // The eleventh month holds the December solstice; the new year begins two
  // new moons later, or three when a leap month follows the eleventh. Only
  // the new moon that falls between 21 January and 20 February fits.
  const QDate solstice = ChinaDate(DecemberSolstice(year - 1));
  int k = static_cast<int>(std::floor((year - 1 - 2000 + 11.0 / 12) * 12.3685)) - 2;
  while (ChinaDate(NewMoon(k)) <= solstice) ++k;
  const QDate earliest(year, 1, 21), latest(year, 2, 20);
  for (int n = 1; n <= 2; ++n) {
    const QDate moon = ChinaDate(NewMoon(k + n));
    if (moon >= earliest && moon <= latest) return moon;
  }
  return ChinaDate(NewMoon(k + 1));
}

int ChineseYearOf(QDate day) {
  const int year = day < ChineseNewYear(day.year()) ? day.year() - 1 : day.year();
  // 2020 was a year of the Rat.
  return ((year - 2020) % 12 + 12) % 12 + 1;
}

}  // namespace vortel::table
