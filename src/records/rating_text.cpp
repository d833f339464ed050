/*
 * Keeps ratings inside ±99.99 and converts reals to and from the decimal-comma text of the record
 * files, working in whole millionths so the text never depends on the locale.
 */
#include "rating_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "fixed_text.h"

namespace vortel::records {

double LimitRating(double rating) {
  // NaN and infinities become 0, not a limit.
  if (!std::isfinite(rating)) return 0.0;
  if (rating > kRatingLimit) return kRatingLimit;
  if (rating < -kRatingLimit) return -kRatingLimit;
  return rating;
}

long long RatingMicros(double rating) { return RoundHalfEven(rating * 1e6); }

std::string FormatRating(double rating) {
  const long long n = RatingMicros(LimitRating(rating));
  // Seven digits leave at least one digit before the comma: 1.5 gives 1500000, and -0.25 gives
  // 0250000 and then the text -0,250000.
  const std::string digits = ZeroPadded(std::llabs(n), 7);
  std::string text;
  if (n < 0) text.push_back('-');
  text.append(digits, 0, digits.size() - 6);
  text.push_back(',');
  text.append(digits, digits.size() - 6, 6);
  return PadLeft(text, 10);
}

std::optional<double> ParseNumber(std::string_view text) {
  std::string t = Trim(text);
  for (char& c : t) {
    if (c != ' ' && c != '-' && (c < '0' || c > '9')) {
      c = '.';  // the first other character is the decimal separator
      break;
    }
  }
  if (t.empty()) return std::nullopt;
  double value = 0;
  const char* end = t.data() + t.size();
  const auto [ptr, ec] = std::from_chars(t.data(), end, value, std::chars_format::fixed);
  // The whole text must be consumed, so a second separator or any other stray character gives
  // nullopt, as with a free member's hash marks.
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace vortel::records
