/*
 * Reads request bodies into ordered name/value pairs and turns field text into numbers. Parse
 * splits the body on "&" and then at the first "=", percent-decoding both halves. Find, Value and
 * Get search the pairs in order, so a repeated name yields its first value. ParseInt and ParseReal
 * accept only a whole string that is a number and fail otherwise.
 */
#include "form_body.h"

#include <charconv>
#include <cmath>

#include "keyed_hex.h"

namespace vortel::club {

std::string PercentDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // Two characters must follow the "%", and both must be hex digits. So "a%41b" becomes "aAb",
    // while "%zz" and a "%4" at the end are copied as they are.
    if (text[i] == '%' && i + 2 < text.size() && HexDigitValue(text[i + 1]) >= 0 && HexDigitValue(text[i + 2]) >= 0) {
      out += static_cast<char>(HexDigitValue(text[i + 1]) * 16 + HexDigitValue(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

FormFields FormFields::Parse(std::string_view body) {
  FormFields form;
  size_t start = 0;
  // Using <= lets a body that ends in "&", or an empty body, be handled without a special case.
  // Empty pieces are skipped, so "a=1&&b" gives two fields.
  while (start <= body.size()) {
    const size_t end = std::min(body.find('&', start), body.size());
    const std::string_view pair = body.substr(start, end - start);
    if (!pair.empty()) {
      // Only the first "=" splits: "x=a=b" gives the value "a=b", and a piece with no "=" gives an
      // empty value.
      const size_t eq = pair.find('=');
      std::string name = PercentDecode(pair.substr(0, eq));
      std::string value = eq == std::string_view::npos ? std::string() : PercentDecode(pair.substr(eq + 1));
      form.fields_.emplace_back(std::move(name), std::move(value));
    }
    // After the last piece, end equals the size, so start passes it and the loop stops.
    start = end + 1;
  }
  return form;
}

const std::string* FormFields::Find(std::string_view name) const {
  for (const auto& [n, v] : fields_)
    if (n == name) return &v;
  return nullptr;
}

std::string FormFields::Value(std::string_view name) const {
  const std::string* v = Find(name);
  return v ? *v : std::string();
}

std::optional<std::string> FormFields::Get(std::string_view name) const {
  const std::string* v = Find(name);
  if (!v) return std::nullopt;
  return *v;
}

std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  const char* begin = text.data();
  const char* end = begin + text.size();
  const auto [ptr, error] = std::from_chars(begin, end, value);
  // ptr != end rejects trailing text such as "12 ". from_chars itself rejects leading spaces and a
  // "+".
  if (text.empty() || error != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::optional<double> ParseReal(std::string_view text) {
  double value = 0;
  const char* begin = text.data();
  const char* end = begin + text.size();
  // Fixed notation only: no "inf", "nan" or exponents.
  const auto [ptr, error] = std::from_chars(begin, end, value, std::chars_format::fixed);
  if (text.empty() || error != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace vortel::club
