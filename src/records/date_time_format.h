#pragma once
// The clock and the user's time and date formats, as the history stores
// them. The default follows the user's locale (LC_TIME); the window may
// give its toolkit's formats instead, tests a fixed clock.

#include <ctime>
#include <string>

namespace vortel::records {

class DateTimeFormat {
 public:
  virtual ~DateTimeFormat() = default;
  virtual std::time_t Now() const;
  // Hours and minutes, two digits each, with the locale's time separator.
  virtual std::string ShortTime(std::time_t t) const;
  // The locale's short date.
  virtual std::string ShortDate(std::time_t t) const;
};

}  // namespace vortel::records
