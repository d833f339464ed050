#pragma once
// The desk calendar of the main menu: which pages a day has, their texts in
// the current language, and the pages themselves drawn on the sheets of the
// calendar pack. The left page shows the date; the right one cycles through
// the others (holidays, zodiac sign, Chinese year).

#include <QDate>
#include <QImage>
#include <QString>
#include <vector>

#include "calendar_holidays.h"
#include "picture_lookup.h"

namespace vortel {
class WordTable;
}

namespace vortel::table {

inline constexpr int kMaxCalendarPages = 8;

enum class CalendarPageKind { kDate, kHoliday, kZodiac, kChineseYear };

struct CalendarPage {
  CalendarPageKind kind = CalendarPageKind::kDate;
  QDate day;
  int sign = 0;              // zodiac sign or Chinese year, 1..12
  int holidayName = -1;      // row of HolidayNames()
  std::vector<int> kinds;    // the holiday kinds that keep the holiday
  int anniversary = 0;       // years since the remembered event; 0 none
  bool operator==(const CalendarPage&) const = default;
};

// The pages of a day: the date, one page per holiday (a holiday kept by
// several countries or churches is one page), the zodiac sign and the
// Chinese year. Never more than kMaxCalendarPages: the last holidays give
// way when a day has too many.
std::vector<CalendarPage> PlanCalendarPages(QDate day, const std::vector<Holiday>& table = HolidayTable());

// Whether the date page shows the day in red: Sundays and holidays.
bool RedLetterDay(const std::vector<CalendarPage>& pages);

struct CalendarPageText {
  QString header;  // in the coloured band
  QString main;    // the big line: day number, or the page's name
  QString second;  // month, or the anniversary
  QString third;   // weekday
  QString hint;    // the balloon of the page
};

CalendarPageText CalendarTexts(const CalendarPage& page, const WordTable& words);

// Pictures come from the calendar pack.
using CalendarPictureSource = PictureLookup;

// The page drawn on its sheet; null when a picture it needs is missing.
QImage DrawCalendarPage(const CalendarPage& page, const CalendarPageText& text, bool redLetter,
                        const CalendarPictureSource& pictures, const QString& face);

// The calendar as the menu shows it: the day's pages drawn, the right page
// moving on every ten seconds.
class DeskCalendar {
 public:
  // Draws the pages of `day`; false when no page could be made (the pack
  // is missing), and the calendar is then hidden.
  bool Rebuild(QDate day, const WordTable& words, const CalendarPictureSource& pictures, const QString& face);

  bool Shown() const { return !images_.empty(); }
  int PageCount() const { return static_cast<int>(images_.size()); }
  QDate Day() const { return day_; }
  // Page 1 on the left; the right shows page 2..n in turn (none when n = 1).
  QImage LeftPage() const;
  QImage RightPage() const;
  QString LeftHint() const;
  QString RightHint() const;
  int RightIndex() const { return right_; }  // 1-based page number, 0 none
  // The next page on the right: after the last comes page 2 again.
  void NextRightPage();

 private:
  QDate day_;
  std::vector<QImage> images_;
  std::vector<QString> hints_;
  int right_ = 0;
};

}  // namespace vortel::table
