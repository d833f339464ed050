#include "club_request.h"

#include <charconv>
#include <cmath>

namespace vortel::online {

namespace {

// Letters, digits and "-._~" stay; everything else, bytes of code page 1251
// above 127 included, becomes %XX.
void PercentEncode(std::string_view bytes, std::string& out) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (const char ch : bytes) {
    const auto c = static_cast<unsigned char>(ch);
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                       c == '.' || c == '_' || c == '~';
    if (plain) {
      out += ch;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
}

}  // namespace

std::string ClubRequest::Body() const {
  std::string out;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) out += '&';
    out += fields[i].first;
    out += '=';
    if (style == BodyStyle::kFieldList)
      PercentEncode(fields[i].second, out);
    else
      out += fields[i].second;
  }
  return out;
}

std::string FormatReal(double value) {
  if (!std::isfinite(value) || std::fabs(value) < 0.00001) return "0";
  char buffer[352];  // room for any fixed-point double
  // The shortest text that reads back as the same number, with a dot in
  // every locale.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  return std::string(buffer, result.ptr);
}

}  // namespace vortel::online
