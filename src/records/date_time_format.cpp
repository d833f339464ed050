/*
 * Formats times and dates with the user's LC_TIME conventions through a locale object built once
 * and never installed process-wide. The default DateTimeFormat methods read the clock and format a
 * short time and a short date with it.
 */
#include "date_time_format.h"

#include <langinfo.h>
#include <locale.h>

namespace vortel::records {

namespace {

// The user's time conventions without touching the process-wide locale.
class UserTimeLocale {
 public:
  // An empty locale name takes the environment's settings; if that fails, "C" is tried. If both
  // fail, locale_ stays null and Format falls back to strftime under the global locale.
  UserTimeLocale() : locale_(newlocale(LC_TIME_MASK, "", static_cast<locale_t>(0))) {
    if (!locale_) locale_ = newlocale(LC_TIME_MASK, "C", static_cast<locale_t>(0));
  }
  ~UserTimeLocale() {
    if (locale_) freelocale(locale_);
  }
  UserTimeLocale(const UserTimeLocale&) = delete;
  UserTimeLocale& operator=(const UserTimeLocale&) = delete;

  std::string Format(const char* pattern, std::time_t t) const {
    std::tm tm {};
    localtime_r(&t, &tm);
    char buffer[128];
    const size_t n = locale_ ? strftime_l(buffer, sizeof buffer, pattern, &tm, locale_)
                             : strftime(buffer, sizeof buffer, pattern, &tm);
    // strftime returns 0 when the result does not fit in 128 bytes, which gives an empty string.
    return std::string(buffer, n);
  }

  // The character between hours and minutes in the locale's time format.
  char TimeSeparator() const {
    // For example, "%H:%M:%S" gives ':' and "%H.%M" gives '.'; an hour followed directly by
    // another conversion gives ':'.
    const std::string format = locale_ ? nl_langinfo_l(T_FMT, locale_) : "%H:%M:%S";
    for (size_t i = 0; i + 2 < format.size(); ++i) {
      if (format[i] != '%') continue;
      const char c = format[i + 1];
      if (c == 'H' || c == 'I' || c == 'k' || c == 'l') {
        const char sep = format[i + 2];
        return sep != '%' ? sep : ':';
      }
    }
    return ':';
  }

 private:
  locale_t locale_;
};

const UserTimeLocale& TimeLocale() {
  // A function-local static is built on first use, and its initialisation is thread-safe.
  static const UserTimeLocale locale;
  return locale;
}

}  // namespace

std::time_t DateTimeFormat::Now() const { return std::time(nullptr); }

std::string DateTimeFormat::ShortTime(std::time_t t) const {
  const char sep = TimeLocale().TimeSeparator();
  const std::string pattern = std::string("%H") + (sep == '%' ? std::string("%%") : std::string(1, sep)) + "%M";
  return TimeLocale().Format(pattern.c_str(), t);
}

std::string DateTimeFormat::ShortDate(std::time_t t) const { return TimeLocale().Format("%x", t); }

}  // namespace vortel::records
