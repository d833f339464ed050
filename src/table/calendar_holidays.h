#pragma once
// The holidays the desk calendar knows: when each falls, which holiday kind
// (country or church) keeps it, since when, and its name in every language.

#include <QDate>
#include <array>
#include <string_view>
#include <vector>

namespace vortel::table {

// How a holiday finds its day in a year.
enum class HolidayRule {
  kFixed,           // month, day
  kWesternEaster,   // Easter Sunday + offset days
  kOrthodoxEaster,  // Orthodox Easter Sunday + offset days
  kNthWeekday,      // the n-th weekday (1 Monday .. 7 Sunday) of the month
  kLastWeekday,     // the last such weekday of the month
};

struct Holiday {
  int kind;  // HolidayKinds of the word tables: 1 UK .. 8 Catholic
  int name;  // row of HolidayNames()
  HolidayRule rule;
  int month = 0;
  int day = 0;  // kFixed: day of month; Easter rules: offset; weekday rules: weekday
  int nth = 0;  // kNthWeekday only
  int since = 0;  // year of the event the holiday remembers; 0 none

  QDate In(int year) const;
};

// One name in the ten languages, in the order of the language list.
using HolidayName = std::array<std::string_view, 10>;

const std::vector<HolidayName>& HolidayNames();
const std::vector<Holiday>& HolidayTable();

}  // namespace vortel::table
