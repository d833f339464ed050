/*
 * Builds and reads the fixed-width byte fields of the record files: padding, cutting, number
 * formatting, cleaning of typed names and strict integer parsing. Widths count bytes, so text is
 * converted to code page 1251 before it is padded or cut.
 */
#include "fixed_text.h"

#include <cmath>
#include <cstdlib>

#include "codepage.h"

namespace vortel::records {

std::string PadLeft(std::string_view text, size_t width, char fill) {
  if (text.size() >= width) return std::string(text);
  return std::string(width - text.size(), fill) + std::string(text);
}

std::string PadRight(std::string_view text, size_t width, char fill) {
  std::string out(text);
  if (out.size() < width) out.append(width - out.size(), fill);
  return out;
}

std::string FitLeft(std::string_view text, size_t width) {
  const std::string padded = PadLeft(text, width);
  // An over-long text is not padded and keeps its first `width` bytes: "12345" in width 3 gives
  // "123", while "7" gives "  7".
  return padded.substr(0, width);
}

std::string FitRight(std::string_view text, size_t width) { return PadRight(text.substr(0, width), width); }

std::string RightAligned(long long value, size_t width) { return PadLeft(std::to_string(value), width); }

std::string ZeroPadded(long long value, size_t width) { return PadLeft(std::to_string(value), width, '0'); }

long long RoundHalfEven(double x) {
  // NaN or infinity gives 0 instead of an undefined conversion to an integer.
  if (!std::isfinite(x)) return 0;
  // nearbyint follows the current rounding mode; the default one rounds
  // halves to even, and nobody in this program changes it.
  return static_cast<long long>(std::nearbyint(x));
}

std::string TwoDecimals(double x) {
  // Rounds in hundredths, then splits the absolute value so the sign is written once: -1.254 gives
  // -125, shown as "-1,25"; -0.004 gives 0 and so "0,00" with no minus.
  const long long n = RoundHalfEven(x * 100.0);
  const long long a = std::llabs(n);
  std::string out = n < 0 ? "-" : "";
  out += std::to_string(a / 100) + "," + ZeroPadded(a % 100, 2);
  return out;
}

std::string NameBytes(std::string_view utf8) {
  // Converts first so that widths count 1251 bytes; then bytes below 0x20 and DEL become spaces.
  std::string bytes = Utf8ToCp1251(utf8);
  for (char& c : bytes)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
  return bytes;
}

std::string TrimRight(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return std::string(text);
}

std::string Trim(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  return TrimRight(text);
}

std::optional<long long> ParseInteger(std::string_view text) {
  const std::string t = Trim(text);
  if (t.empty()) return std::nullopt;
  // One leading sign is allowed; a lone sign is rejected, and at most 18 digits may follow, so
  // value * 10 never overflows a long long.
  size_t i = t[0] == '-' || t[0] == '+' ? 1 : 0;
  if (i == t.size() || t.size() - i > 18) return std::nullopt;
  long long value = 0;
  for (; i < t.size(); ++i) {
    // Any other byte fails the parse, including a space inside the number as in "1 2".
    if (t[i] < '0' || t[i] > '9') return std::nullopt;
    value = value * 10 + (t[i] - '0');
  }
  return t[0] == '-' ? -value : value;
}

}  // namespace vortel::records
