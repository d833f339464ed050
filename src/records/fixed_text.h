#pragma once
// Fixed-width fields of the record files. Every field is a run of bytes of
// code page 1251, so widths are byte counts.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vortel::records {

std::string PadLeft(std::string_view text, size_t width, char fill = ' ');
std::string PadRight(std::string_view text, size_t width, char fill = ' ');
// Right-aligned in `width`, then cut to `width` from the left end.
std::string FitLeft(std::string_view text, size_t width);
// Padded on the right or cut to `width`.
std::string FitRight(std::string_view text, size_t width);
std::string RightAligned(long long value, size_t width);
std::string ZeroPadded(long long value, size_t width);

// Round to the nearest integer with halves to even.
long long RoundHalfEven(double x);

// A value shown with two decimals and a decimal comma: "0,00", "-1,25".
std::string TwoDecimals(double x);

// A typed name as a 1251 field: control bytes (which would break the line
// layout) become spaces.
std::string NameBytes(std::string_view utf8);
std::string TrimRight(std::string_view text);
std::string Trim(std::string_view text);

// A whole number in a field: spaces around it allowed, nothing else.
std::optional<long long> ParseInteger(std::string_view text);

// Splits file bytes into lines ended by LF or CR LF; a last line without an
// end counts, an empty piece after the last end does not.
template <typename Out>
void SplitLines(std::string_view bytes, Out&& add) {
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    const bool last = end == std::string_view::npos;
    if (last) end = bytes.size();
    std::string_view line = bytes.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!add(line)) return;
    if (last) return;
    start = end + 1;
  }
}

}  // namespace vortel::records
