#pragma once
// Picture names of the calendar pack: page sheets, the holiday kinds'
// emblems, the zodiac signs and the animals of the Chinese years. The desk
// calendar of the main menu writes the day's texts onto them.

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

namespace vortel::assets {

// The sheet of each kind of page: the date, a holiday, the zodiac sign,
// the Chinese year.
inline constexpr std::array<std::string_view, 4> kCalendarSheets = {"CalSheetDate", "CalSheetFeast", "CalSheetZodiac",
                                                                    "CalSheetChina"};
inline constexpr int kCalendarSheetWidth = 60, kCalendarSheetHeight = 100;
inline constexpr int kCalendarEmblemWidth = 24, kCalendarEmblemHeight = 16;
inline constexpr int kCalendarSign = 40;  // zodiac and Chinese pictures are square

inline std::string CalendarNumbered(std::string_view base, int n) {
  char digits[8];
  std::snprintf(digits, sizeof digits, "%02d", n);
  return std::string(base) + digits;
}
// Holiday kind 1..8 (UK, Russia, Germany, France, Spain, USA, Orthodox, Catholic).
inline std::string CalendarEmblemName(int kind) { return CalendarNumbered("CalKind", kind); }
// Sign 1 Aries .. 12 Pisces.
inline std::string CalendarZodiacName(int sign) { return CalendarNumbered("CalZodiac", sign); }
// Year 1 Rat .. 12 Pig.
inline std::string CalendarChinaName(int year) { return CalendarNumbered("CalChina", year); }

}  // namespace vortel::assets
