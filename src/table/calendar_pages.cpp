/*
 * Turns a day into desk calendar pages and draws them. PlanCalendarPages matches the day against
 * the holiday table and lists its pages. RedLetterDay and CalendarTexts then work out the colour
 * and the words in the WordTable's language, and DrawCalendarPage paints texts and pictures onto a
 * sheet image with FitText. DeskCalendar::Rebuild runs these steps in that order for one day and
 * keeps the drawn images and their hints in two parallel vectors, which the page getters and
 * NextRightPage read through the 1-based right_ index.
 */
#include "calendar_pages.h"

#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <algorithm>

#include "calendar_dates.h"
#include "calendar_pack_names.h"
#include "fonts.h"
#include "word_table.h"

namespace vortel::table {

namespace {

// Maps the WordTable language to the QLocale used for day names and dates; any language not
// listed, English included, falls back to British English.
QLocale LocaleOf(int language) {
  switch (language) {
    case kRussian: return QLocale(QLocale::Russian, QLocale::Russia);
    case kGerman: return QLocale(QLocale::German, QLocale::Germany);
    case kFrench: return QLocale(QLocale::French, QLocale::France);
    case kSpanish: return QLocale(QLocale::Spanish, QLocale::Spain);
    case kChinese: return QLocale(QLocale::Chinese, QLocale::China);
    case kItalian: return QLocale(QLocale::Italian, QLocale::Italy);
    case kCzech: return QLocale(QLocale::Czech, QLocale::CzechRepublic);
    case kJapanese: return QLocale(QLocale::Japanese, QLocale::Japan);
    case kKorean: return QLocale(QLocale::Korean, QLocale::SouthKorea);
    default: return QLocale(QLocale::English, QLocale::UnitedKingdom);
  }
}

// Upper-cases only the first character, since some locales give day names in lower case; an empty
// string comes back unchanged.
QString Capitalised(QString s) {
  if (!s.isEmpty()) s[0] = s[0].toUpper();
  return s;
}

// Built from pointer and length, so the view need not end in a null character.
QString Str(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// "22 December", "22. Dezember", "12月22日": a day of the year without the year.
QString DayOfYear(const QLocale& locale, QDate d) {
  // Chinese, Japanese and Korean need their own month and day signs, German and Czech a dot after
  // the day; the other languages use the day then the month name.
  switch (locale.language()) {
    case QLocale::Chinese:
    case QLocale::Japanese: return locale.toString(d, "M月d日");
    case QLocale::Korean: return locale.toString(d, "M월 d일");
    case QLocale::German:
    case QLocale::Czech: return locale.toString(d, "d. MMMM");
    default: return locale.toString(d, "d MMMM");
  }
}

// Zero-padded dd.MM, e.g. 05.11 for 5 November, used in the page headers.
QString DayMonth(QDate d) { return QString("%1.%2").arg(d.day(), 2, 10, QChar('0')).arg(d.month(), 2, 10, QChar('0')); }

// Sheet index per CalendarPageKind, read by casting the kind to int, so it must follow the enum's
// order.
constexpr int kSheetKinds[] = {0, 1, 2, 3};  // date, holiday, zodiac, Chinese year

// Default ink; kRed marks red-letter days and holiday names.
const QColor kInk(0x24, 0x20, 0x1C);
const QColor kRed(0xC0, 0x14, 0x18);

// The largest font from `maxPx` down to `minPx` whose text fits the box:
// on one line if a slightly smaller font allows it (a word of Chinese or
// Japanese is not broken for a pixel), else wrapped at words, and failing
// that anywhere.
void FitText(QPainter& p, const QRect& box, const QString& text, const QString& face, int maxPx, int minPx,
             QColor colour, bool bold = false) {
  // Nothing to draw; the painter's font and pen are left as they were.
  if (text.isEmpty()) return;
  auto fontOf = [&](int px) {
    QFont f = FaceFont(face, px, bold);
    f.setStretch(QFont::SemiCondensed);
    return f;
  };
  // Measures the text laid out in the box with the given flags and accepts the font only if it
  // fits in both width and height.
  auto fits = [&](const QFont& f, int flags) {
    const QRect need = QFontMetrics(f).boundingRect(box, flags, text);
    return need.width() <= box.width() && need.height() <= box.height();
  };
  int flags = Qt::AlignCenter;
  QFont font = fontOf(minPx);
  bool found = false;
  // Words without spaces (most Chinese and Japanese ones) stay on one line.
  const bool oneWord = !text.trimmed().contains(' ');
  // Tries at most four sizes without wrapping, e.g. 11 down to 8 for maxPx 11 and minPx 6, before
  // the text may wrap.
  for (int px = maxPx; oneWord && px >= std::max(minPx, maxPx - 3) && !found; --px)
    if (fits(font = fontOf(px), flags)) found = true;
  flags = Qt::AlignCenter | Qt::TextWordWrap;
  // Otherwise the largest size from maxPx down that fits when wrapped at spaces.
  for (int px = maxPx; px >= minPx && !found; --px)
    if (fits(font = fontOf(px), flags)) found = true;
  // No size fits: the smallest size is used and Qt may break the text between any characters.
  if (!found) {
    flags = Qt::AlignCenter | Qt::TextWrapAnywhere;
    font = fontOf(minPx);
  }
  p.setFont(font);
  p.setPen(colour);
  p.drawText(box, flags, text);
}

}  // namespace

// Holiday pages are gathered apart and appended after the date page, so the date is always first
// and the zodiac and Chinese year last.
std::vector<CalendarPage> PlanCalendarPages(QDate day, const std::vector<Holiday>& table) {
  std::vector<CalendarPage> pages;
  auto page = [&](CalendarPageKind kind, int sign = 0) {
    CalendarPage p;
    p.kind = kind;
    p.day = day;
    p.sign = sign;
    return p;
  };
  pages.push_back(page(CalendarPageKind::kDate));
  std::vector<CalendarPage> holidays;
  for (const Holiday& h : table) {
    // Only rows that resolve to exactly this day; the year of `day` drives every rule.
    if (h.In(day.year()) != day) continue;
    // One page per holiday name: a later row with the same name on this day adds its kind to the
    // existing page.
    auto same = std::find_if(holidays.begin(), holidays.end(), [&](const CalendarPage& p) { return p.holidayName == h.name; });
    if (same == holidays.end()) {
      holidays.push_back(page(CalendarPageKind::kHoliday));
      holidays.back().holidayName = h.name;
      same = holidays.end() - 1;
    }
    // Each kind appears once per page, even if the table lists it twice.
    if (std::find(same->kinds.begin(), same->kinds.end(), h.kind) == same->kinds.end()) same->kinds.push_back(h.kind);
    // Years since the event, only when the day is after that year; e.g. Victory Day with since
    // 1945 gives 80 in 2025. When several matching rows carry a year, the last one sets it.
    if (h.since > 0 && day.year() > h.since) same->anniversary = day.year() - h.since;
  }
  // The zodiac and the Chinese year are always there; holidays beyond the
  // room that leaves give way.
  const size_t room = kMaxCalendarPages - 3;
  if (holidays.size() > room) holidays.resize(room);
  pages.insert(pages.end(), holidays.begin(), holidays.end());
  pages.push_back(page(CalendarPageKind::kZodiac, ZodiacSignOf(day)));
  pages.push_back(page(CalendarPageKind::kChineseYear, ChineseYearOf(day)));
  return pages;
}

// Expects the date page first, as PlanCalendarPages puts it.
bool RedLetterDay(const std::vector<CalendarPage>& pages) {
  if (pages.empty()) return false;
  if (pages.front().day.dayOfWeek() == Qt::Sunday) return true;
  // Any holiday page makes the day red, whichever kind keeps it.
  return std::any_of(pages.begin(), pages.end(), [](const CalendarPage& p) { return p.kind == CalendarPageKind::kHoliday; });
}

// Fills the texts of one page: month, holiday kind, zodiac and Chinese names come from the
// WordTable; weekday and full dates come from the QLocale of its language.
CalendarPageText CalendarTexts(const CalendarPage& page, const WordTable& words) {
  const QLocale locale = LocaleOf(words.Language());
  const QDate d = page.day;
  CalendarPageText t;
  switch (page.kind) {
    case CalendarPageKind::kDate:
      t.header = QString::number(d.year());
      t.main = QString::number(d.day());
      t.second = Str(words.MonthName(d.month()));
      t.third = Capitalised(locale.standaloneDayName(d.dayOfWeek(), QLocale::LongFormat));
      t.hint = Capitalised(locale.toString(d, QLocale::LongFormat));
      break;
    case CalendarPageKind::kHoliday: {
      const HolidayName& name = HolidayNames().at(page.holidayName);
      t.header = DayMonth(d);
      // The language index is clamped to the ten columns of HolidayName.
      t.main = Str(name[std::clamp(words.Language(), 0, 9)]);
      if (page.anniversary > 0) t.second = QString::number(page.anniversary) + Str(words.AnniversarySuffix());
      t.hint = t.main;
      // The hint lists the name, then each kind that keeps it, then the anniversary, one per line.
      for (int kind : page.kinds) t.hint += "\n" + Str(words.HolidayKind(kind));
      if (!t.second.isEmpty()) t.hint += "\n" + t.second;
      break;
    }
    case CalendarPageKind::kZodiac: {
      const QDate start = ZodiacSignStart(page.sign, d.year());
      // The span ends the day before the next sign starts; sign % 12 + 1 takes Pisces (12) on to
      // Aries (1). Both ends use the same year, and only day and month are shown.
      const QDate end = ZodiacSignStart(page.sign % 12 + 1, d.year()).addDays(-1);
      t.header = DayMonth(start) + "-" + DayMonth(end);
      t.main = Str(words.ZodiacSign(page.sign));
      t.hint = t.main + ": " + DayOfYear(locale, start) + " - " + DayOfYear(locale, end);
      break;
    }
    case CalendarPageKind::kChineseYear: {
      // A day before this year's Chinese New Year still belongs to the previous Chinese year, so
      // the header and span use d.year() - 1.
      const int year = d < ChineseNewYear(d.year()) ? d.year() - 1 : d.year();
      const QDate from = ChineseNewYear(year), to = ChineseNewYear(year + 1).addDays(-1);
      t.header = QString::number(year);
      t.main = Str(words.ChineseYear(page.sign));
      t.hint = t.main + ": " + locale.toString(from, QLocale::ShortFormat) + " - " + locale.toString(to, QLocale::ShortFormat);
      break;
    }
  }
  return t;
}

QImage DrawCalendarPage(const CalendarPage& page, const CalendarPageText& text, bool redLetter,
                        const CalendarPictureSource& pictures, const QString& face) {
  using namespace vortel::assets;
  // Each page kind has its own sheet picture; without it the page is not drawn at all.
  const int kind = kSheetKinds[static_cast<int>(page.kind)];
  QImage sheet = pictures(kCalendarSheets[kind]);
  if (sheet.isNull()) return {};
  QImage img = sheet.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  // The drawing coordinates below assume this fixed sheet size, so sheets of any other size are
  // stretched to it.
  if (img.size() != QSize(kCalendarSheetWidth, kCalendarSheetHeight))
    img = img.scaled(kCalendarSheetWidth, kCalendarSheetHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.setRenderHint(QPainter::TextAntialiasing);
  // The page itself is 56 pixels wide; the sheets behind it take the rest.
  const QRect band(2, 12, 53, 12);
  const auto row = [](int top, int height) { return QRect(2, top, 53, height); };
  FitText(p, band, text.header, face, 11, 7, Qt::white, true);

  switch (page.kind) {
    case CalendarPageKind::kDate: {
      // Only the day number and the weekday turn red; the month stays in ink.
      const QColor ink = redLetter ? kRed : kInk;
      FitText(p, row(25, 34), text.main, face, 34, 16, ink, true);
      FitText(p, row(59, 15), text.second, face, 12, 7, kInk);
      FitText(p, row(75, 17), text.third, face, 11, 7, ink, true);
      break;
    }
    case CalendarPageKind::kHoliday: {
      // Emblems of the countries and churches: one row of big ones, or up
      // to two rows of three smaller ones.
      const int n = std::min<int>(6, static_cast<int>(page.kinds.size()));
      const QSize size = n <= 2 ? QSize(kCalendarEmblemWidth, kCalendarEmblemHeight) : QSize(15, 10);
      const int perRow = n <= 2 ? n : 3;
      const int rows = (n + perRow - 1) / std::max(1, perRow);
      for (int i = 0; i < n; ++i) {
        const QImage emblem = pictures(CalendarEmblemName(page.kinds[i]));
        if (emblem.isNull()) return {};
        const int inRow = std::min(perRow, n - (i / perRow) * perRow);
        // Centres each row on x = 28 with 3-pixel gaps. Example with four kinds: the first row of
        // three 15-wide emblems starts at 28 - (45 + 6) / 2 = 3; the second holds one and starts
        // at 28 - 15 / 2 = 21, 12 pixels lower.
        const int x0 = 28 - (inRow * size.width() + (inRow - 1) * 3) / 2;
        const int x = x0 + (i % perRow) * (size.width() + 3);
        const int y = 27 + (i / perRow) * (size.height() + 2);
        p.drawImage(QRect(QPoint(x, y), size), emblem);
      }
      // The name starts one pixel below the emblem rows and reaches down to 94, or to 77 when an
      // anniversary line follows.
      const int top = 27 + rows * (size.height() + 2) + 1;
      const int bottom = text.second.isEmpty() ? 94 : 77;
      FitText(p, row(top, bottom - top), text.main, face, 11, 6, kRed, true);
      FitText(p, row(77, 18), text.second, face, 9, 6, kInk);
      break;
    }
    case CalendarPageKind::kZodiac:
    case CalendarPageKind::kChineseYear: {
      // Both kinds show the picture of their sign, 1..12, above the name.
      const std::string name = page.kind == CalendarPageKind::kZodiac ? CalendarZodiacName(page.sign) : CalendarChinaName(page.sign);
      const QImage sign = pictures(name);
      if (sign.isNull()) return {};
      p.drawImage(QRect(8, 26, kCalendarSign, kCalendarSign), sign);
      FitText(p, row(67, 27), text.main, face, 11, 6, kInk, true);
      break;
    }
  }
  return img;
}

// Earlier pages and hints are discarded before the new day is planned and drawn.
bool DeskCalendar::Rebuild(QDate day, const WordTable& words, const CalendarPictureSource& pictures, const QString& face) {
  day_ = day;
  images_.clear();
  hints_.clear();
  const std::vector<CalendarPage> pages = PlanCalendarPages(day);
  const bool red = RedLetterDay(pages);
  for (const CalendarPage& page : pages) {
    const CalendarPageText text = CalendarTexts(page, words);
    QImage img = DrawCalendarPage(page, text, red, pictures, face);
    if (img.isNull()) continue;  // a page whose pictures are missing is left out
    images_.push_back(std::move(img));
    // Hints are pushed together with their images, so both vectors keep the same index.
    hints_.push_back(text.hint);
  }
  // The right side starts on page 2; with a single page it stays empty.
  right_ = images_.size() >= 2 ? 2 : 0;
  return Shown();
}

QImage DeskCalendar::LeftPage() const { return images_.empty() ? QImage() : images_.front(); }
// right_ is 1-based, hence the - 1.
QImage DeskCalendar::RightPage() const { return right_ > 0 ? images_[right_ - 1] : QImage(); }
QString DeskCalendar::LeftHint() const { return hints_.empty() ? QString() : hints_.front(); }
QString DeskCalendar::RightHint() const { return right_ > 0 ? hints_[right_ - 1] : QString(); }

void DeskCalendar::NextRightPage() {
  if (right_ == 0) return;
  // Cycles through 2..PageCount: with four pages, 2, 3, 4, then 2 again.
  right_ = right_ >= PageCount() ? 2 : right_ + 1;
}

}  // namespace vortel::table
