/*
 * Builds and checks the reply texts of the club's services. FitsRecord and MakeProfileText keep
 * field text from holding anything that ends a field or record. Shown fills unknown fields, and
 * Record, NumberReply and ListReply assemble the "$"-led records and "*"-ended lists from those
 * fields.
 */
#include "reply_text.h"

namespace vortel::club {

namespace {

bool IsControl(char c) {
  const auto u = static_cast<unsigned char>(c);
  // Bytes 0..31 and DEL count as control; bytes from 0x80 up pass, so multi-byte UTF-8 text is
  // kept.
  return u < 0x20 || u == 0x7f;
}

}  // namespace

bool FitsRecord(std::string_view text, size_t maxBytes) {
  // The limit is in bytes, not characters.
  if (text.size() > maxBytes) return false;
  for (const char c : text)
    if (IsControl(c) || c == ' ' || c == '$' || c == '*' || c == '~') return false;
  return true;
}

std::string MakeProfileText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    if (c == '\0') continue;
    // Only "~" and "$" are replaced; spaces and "*" stay as they are.
    out += c == '~' || c == '$' ? '-' : c;
  }
  return out;
}

std::string Shown(std::string_view text) { return text.empty() ? std::string("#") : std::string(text); }

std::string Record(std::initializer_list<std::string_view> fields, char separator) {
  std::string out = "$";
  bool first = true;
  for (const std::string_view f : fields) {
    // No separator before the first field: {"a", "b"} gives "$a b", and no fields give just "$".
    if (!first) out += separator;
    out += f;
    first = false;
  }
  return out;
}

std::string Record(const std::vector<std::string>& fields, char separator) {
  std::string out = "$";
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) out += separator;
    out += fields[i];
  }
  return out;
}

std::string NumberReply(int64_t n) {
  std::string out = "$";
  out += std::to_string(n);
  return out;
}

std::string ListReply(const std::vector<std::string>& records, std::string_view empty) {
  // An empty list still yields one record, e.g. empty "# #" gives "# #*".
  if (records.empty()) return std::string(empty) + "*";
  std::string out;
  for (const std::string& r : records) out += r + "*";
  return out;
}

}  // namespace vortel::club
