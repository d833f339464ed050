// The desk calendar: the dates it reckons with and the pages a day gets.
#include <gtest/gtest.h>

#include <set>

#include "calendar_dates.h"
#include "calendar_holidays.h"
#include "calendar_pages.h"
#include "word_table.h"

namespace vortel::table {
namespace {

// Shorthand for building dates in the tables below.
QDate D(int y, int m, int d) { return QDate(y, m, d); }

// In 2025 and 2038 both churches' Easters fall on the same day; in the other years they differ by
// one to five weeks.
TEST(CalendarDatesTest, EasterOfBothChurches) {
  const struct {
    int year;
    QDate western, orthodox;
  } cases[] = {{2000, D(2000, 4, 23), D(2000, 4, 30)}, {2023, D(2023, 4, 9), D(2023, 4, 16)},
               {2024, D(2024, 3, 31), D(2024, 5, 5)},  {2025, D(2025, 4, 20), D(2025, 4, 20)},
               {2026, D(2026, 4, 5), D(2026, 4, 12)},  {2038, D(2038, 4, 25), D(2038, 4, 25)}};
  for (const auto& c : cases) {
    EXPECT_EQ(WesternEaster(c.year), c.western) << c.year;
    EXPECT_EQ(OrthodoxEaster(c.year), c.orthodox) << c.year;
  }
}

// Each ChineseNewYear is checked against a known date. ChineseYearOf switches on that day: 28
// January 2025 is still 5 and the 29th is 6. Every case fits (year − 2020) mod 12 + 1 once the new
// year has passed, so 2027 gives 8 and 2031 gives 12.
TEST(CalendarDatesTest, ChineseNewYearFromTheNewMoons) {
  const QDate known[] = {D(2000, 2, 5),  D(2004, 1, 22), D(2007, 2, 18), D(2012, 1, 23), D(2014, 1, 31),
                         D(2015, 2, 19), D(2017, 1, 28), D(2020, 1, 25), D(2021, 2, 12), D(2023, 1, 22),
                         D(2024, 2, 10), D(2025, 1, 29), D(2026, 2, 17), D(2028, 1, 26), D(2030, 2, 3),
                         D(2033, 1, 31),
                         // A leap eleventh month: three new moons after the solstice.
                         D(2034, 2, 19)};
  for (const QDate& d : known) EXPECT_EQ(ChineseNewYear(d.year()), d) << d.year();
  EXPECT_EQ(ChineseYearOf(D(2025, 1, 28)), 5) << "still the Dragon";
  EXPECT_EQ(ChineseYearOf(D(2025, 1, 29)), 6) << "the Snake";
  EXPECT_EQ(ChineseYearOf(D(2020, 6, 1)), 1) << "the Rat";
  EXPECT_EQ(ChineseYearOf(D(2027, 12, 31)), 8) << "the Goat";
  EXPECT_EQ(ChineseYearOf(D(2031, 12, 31)), 12) << "the Pig";
}

// Sign numbers change on each first day: 21 March starts 1, 20 March is still 12, 20 January
// starts 11 and 22 December starts 10. 1 January stays 10 across the year change.
TEST(CalendarDatesTest, ZodiacSignsChangeOnTheirFirstDays) {
  const struct {
    QDate day;
    int sign;
  } cases[] = {{D(2025, 1, 19), 10}, {D(2025, 1, 20), 11}, {D(2025, 3, 20), 12}, {D(2025, 3, 21), 1},
               {D(2025, 6, 21), 4},  {D(2025, 12, 21), 9}, {D(2025, 12, 22), 10}, {D(2025, 1, 1), 10}};
  for (const auto& c : cases) EXPECT_EQ(ZodiacSignOf(c.day), c.sign) << c.day.toString(Qt::ISODate).toStdString();
}

// dayOf finds the first table entry with the given kind, month and rule and asks it for the date
// in the given year. It returns a null date when no entry matches. Every entry's kind must lie in
// 1 to 8, and its name index must point into HolidayNames with no empty string in any language.
TEST(CalendarHolidayTest, WeekdayRulesFindTheirDays) {
  auto dayOf = [](int kind, int month, HolidayRule rule, int year) {
    for (const Holiday& h : HolidayTable())
      if (h.kind == kind && h.month == month && h.rule == rule) return h.In(year);
    return QDate();
  };
  EXPECT_EQ(dayOf(6, 11, HolidayRule::kNthWeekday, 2025), D(2025, 11, 27)) << "Thanksgiving";
  EXPECT_EQ(dayOf(6, 1, HolidayRule::kNthWeekday, 2025), D(2025, 1, 20)) << "Martin Luther King Day";
  EXPECT_EQ(dayOf(6, 5, HolidayRule::kLastWeekday, 2025), D(2025, 5, 26)) << "Memorial Day";
  EXPECT_EQ(dayOf(1, 8, HolidayRule::kLastWeekday, 2025), D(2025, 8, 25)) << "Summer Bank Holiday";
  EXPECT_EQ(dayOf(1, 5, HolidayRule::kNthWeekday, 2026), D(2026, 5, 4)) << "Early May Bank Holiday";
  for (const Holiday& h : HolidayTable()) {
    EXPECT_GE(h.kind, 1);
    EXPECT_LE(h.kind, 8);
    ASSERT_LT(h.name, static_cast<int>(HolidayNames().size()));
    for (std::string_view n : HolidayNames()[h.name]) EXPECT_FALSE(n.empty()) << HolidayNames()[h.name][0];
  }
}

// Reduces pages to their kinds so a whole plan can be compared in order.
std::vector<CalendarPageKind> Kinds(const std::vector<CalendarPage>& pages) {
  std::vector<CalendarPageKind> out;
  for (const CalendarPage& p : pages) out.push_back(p.kind);
  return out;
}

using K = CalendarPageKind;

// For Christmas 2025, kinds lists every kind keeping the holiday on one page, and the last two
// pages carry sign 10 and Chinese year 6. On 9 May 2025 the holiday page has anniversary 80; 1
// January has 0.
TEST(CalendarPagesTest, ADayHasDateHolidaysZodiacAndChineseYear) {
  // An ordinary Tuesday.
  EXPECT_EQ(Kinds(PlanCalendarPages(D(2025, 3, 4))), (std::vector<K>{K::kDate, K::kZodiac, K::kChineseYear}));
  // Christmas is one page, kept by five countries and the Catholic church.
  const auto christmas = PlanCalendarPages(D(2025, 12, 25));
  ASSERT_EQ(Kinds(christmas), (std::vector<K>{K::kDate, K::kHoliday, K::kZodiac, K::kChineseYear}));
  EXPECT_EQ(christmas[1].kinds, (std::vector<int>{1, 3, 4, 5, 6, 8}));
  EXPECT_EQ(christmas[2].sign, 10);
  EXPECT_EQ(christmas[3].sign, 6);
  // Orthodox Easter and Cosmonautics Day fall together in 2026.
  EXPECT_EQ(PlanCalendarPages(D(2026, 4, 12)).size(), 5u);
  // A remembered event gives the anniversary.
  const auto victory = PlanCalendarPages(D(2025, 5, 9));
  ASSERT_EQ(victory.size(), 4u);
  EXPECT_EQ(victory[1].anniversary, 80);
  EXPECT_EQ(PlanCalendarPages(D(2025, 1, 1))[1].anniversary, 0);
}

// Nine fixed holidays fall on 1 June, with kinds cycling 1 to 8. The plan is capped at eight
// pages: the date, five holidays, the zodiac and the Chinese year. Holiday name 4 at index 5 is
// the fifth, so names 5 to 8 are dropped.
TEST(CalendarPagesTest, NeverMoreThanEightPages) {
  std::vector<Holiday> crowded;
  for (int name = 0; name < 9; ++name) crowded.push_back({1 + name % 8, name, HolidayRule::kFixed, 6, 1, 0, 0});
  const auto pages = PlanCalendarPages(D(2025, 6, 1), crowded);
  ASSERT_EQ(pages.size(), static_cast<size_t>(kMaxCalendarPages));
  EXPECT_EQ(pages.front().kind, K::kDate);
  EXPECT_EQ(pages[5].holidayName, 4) << "the first holidays are kept";
  EXPECT_EQ(pages[6].kind, K::kZodiac);
  EXPECT_EQ(pages[7].kind, K::kChineseYear);
}

// Red-letter days come from the planned pages: a Sunday or a day with a holiday page qualifies, an
// ordinary Tuesday does not.
TEST(CalendarPagesTest, RedLetterDaysAreSundaysAndHolidays) {
  EXPECT_TRUE(RedLetterDay(PlanCalendarPages(D(2025, 3, 2))));   // Sunday
  EXPECT_FALSE(RedLetterDay(PlanCalendarPages(D(2025, 3, 4))));  // Tuesday
  EXPECT_TRUE(RedLetterDay(PlanCalendarPages(D(2025, 7, 14))));  // Bastille Day, a Monday
}

// The date page splits into the day number, the month and the weekday, with the month in its
// Russian genitive form. The holiday page gives the name, the anniversary and a hint naming the
// kind. The zodiac and Chinese-year pages follow the chosen word table.
TEST(CalendarPagesTest, TextsComeInTheCurrentLanguage) {
  const auto pages = PlanCalendarPages(D(2025, 5, 9));
  const CalendarPageText en = CalendarTexts(pages[0], WordTable(kEnglish));
  EXPECT_EQ(en.main, "9");
  EXPECT_EQ(en.second, "May");
  EXPECT_EQ(en.third, "Friday");
  const CalendarPageText ru = CalendarTexts(pages[0], WordTable(kRussian));
  EXPECT_EQ(ru.second, QString::fromUtf8("мая"));
  EXPECT_EQ(ru.third, QString::fromUtf8("Пятница"));
  const CalendarPageText holiday = CalendarTexts(pages[1], WordTable(kRussian));
  EXPECT_EQ(holiday.main, QString::fromUtf8("День Победы"));
  EXPECT_EQ(holiday.second, QString::fromUtf8("80-летие"));
  EXPECT_TRUE(holiday.hint.contains(QString::fromUtf8("Российский праздник")));
  EXPECT_EQ(CalendarTexts(pages[2], WordTable(kEnglish)).main, "Taurus");
  EXPECT_EQ(CalendarTexts(pages[3], WordTable(kEnglish)).main, "Year Of The Snake");
  EXPECT_EQ(CalendarTexts(pages[3], WordTable(kChinese)).main, QString::fromUtf8("蛇年"));
}

// Flat sheets and signs of the right sizes.
QImage FlatPicture(std::string_view name) {
  // Picks the size by name prefix: "CalSheet" is 60×100, "CalKind" is 24×16, and anything else is
  // 40×40, all filled white.
  const QSize size = name.substr(0, 8) == "CalSheet" ? QSize(60, 100)
                     : name.substr(0, 7) == "CalKind" ? QSize(24, 16)
                                                      : QSize(40, 40);
  QImage img(size, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::white);
  return img;
}

// 12 April 2026 yields five pages, and the left side shows the date page. The right side starts at
// index 2, steps once per NextRightPage and wraps from 5 back to 2, so six ticks give 2, 3, 4, 5,
// 2, 3 and four distinct hints.
TEST(DeskCalendarTest, RightPageCyclesThroughTheRestEveryTick) {
  DeskCalendar calendar;
  ASSERT_TRUE(calendar.Rebuild(D(2026, 4, 12), WordTable(kEnglish), FlatPicture, "Arial"));
  ASSERT_EQ(calendar.PageCount(), 5);
  EXPECT_EQ(calendar.LeftPage().size(), QSize(60, 100));
  EXPECT_TRUE(calendar.LeftHint().contains("12 April 2026"));
  std::vector<int> shown;
  std::set<QString> hints;
  for (int tick = 0; tick < 6; ++tick) {
    shown.push_back(calendar.RightIndex());
    hints.insert(calendar.RightHint());
    calendar.NextRightPage();
  }
  EXPECT_EQ(shown, (std::vector<int>{2, 3, 4, 5, 2, 3}));
  EXPECT_EQ(hints.size(), 4u) << "each page has its own hint";
}

// A loader that returns only null images makes Rebuild fail: the calendar is hidden, RightIndex is
// 0, the right page is null and advancing does nothing. When only the "CalKind" emblems are
// missing, Christmas 2025 keeps three pages.
TEST(DeskCalendarTest, HiddenWhenNoPageCanBeMade) {
  DeskCalendar calendar;
  EXPECT_FALSE(calendar.Rebuild(D(2025, 12, 25), WordTable(kEnglish), [](std::string_view) { return QImage(); }, "Arial"));
  EXPECT_FALSE(calendar.Shown());
  EXPECT_EQ(calendar.RightIndex(), 0);
  EXPECT_TRUE(calendar.RightPage().isNull());
  calendar.NextRightPage();  // harmless
  // Without the emblems the holiday page is left out; the rest remain.
  auto noEmblems = [](std::string_view name) { return name.substr(0, 7) == "CalKind" ? QImage() : FlatPicture(name); };
  ASSERT_TRUE(calendar.Rebuild(D(2025, 12, 25), WordTable(kEnglish), noEmblems, "Arial"));
  EXPECT_EQ(calendar.PageCount(), 3);
}

}  // namespace
}  // namespace vortel::table
