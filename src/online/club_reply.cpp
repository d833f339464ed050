/*
 * Splits the service's plain-text replies into records and fields, and reads fields as text or
 * numbers. A caller's fallback is used where a field is missing or malformed. ReplyRecords cuts at
 * "$" (and "*" in list mode), RecordFields cuts at a separator, and the Field readers pick element
 * k - 1. ReplyNumber chains ReplyRecords in list mode with LeadingNumber.
 */
#include "club_reply.h"

#include <charconv>
#include <climits>

#include "rating_text.h"

namespace vortel::online {

bool HasMarker(std::string_view reply, std::string_view marker) { return reply.find(marker) != std::string_view::npos; }

std::vector<std::string> ReplyRecords(std::string_view reply, bool list) {
  std::vector<std::string> out;
  size_t at = reply.find('$');
  while (at != std::string_view::npos) {
    const size_t start = at + 1;
    const size_t end = reply.find_first_of(list ? "$*" : "$", start);
    out.emplace_back(reply.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    // A "$" closing one record opens the next; a "*" only closes.
    at = end == std::string_view::npos ? end : reply.find('$', end);
    // For example, "x$a b$c$" gives records "a b" and "c", and the final "$" adds no empty record.
    if (at != std::string_view::npos && at == reply.size() - 1) break;  // a closing "$" at the very end
  }
  return out;
}

std::vector<std::string> RecordFields(std::string_view record, char separator) {
  std::vector<std::string> out;
  size_t start = 0;
  while (true) {
    const size_t end = record.find(separator, start);
    // Every separator splits, so "a  b" gives "a", "" and "b", and an empty record gives one empty
    // field.
    out.emplace_back(record.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return out;
}

std::string Field(const std::vector<std::string>& fields, size_t k, std::string_view fallback) {
  return k >= 1 && k <= fields.size() ? fields[k - 1] : std::string(fallback);
}

long long FieldLong(const std::vector<std::string>& fields, size_t k, long long fallback) {
  const std::string text = Field(fields, k);
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole field must be a number, so "12x" and an empty field give the fallback; from_chars
  // also accepts a leading "-".
  return error == std::errc() && end == text.data() + text.size() && !text.empty() ? value : fallback;
}

int FieldInt(const std::vector<std::string>& fields, size_t k, int fallback) {
  const long long value = FieldLong(fields, k, fallback);
  // A value beyond int gives the fallback rather than a truncated int.
  return value >= INT_MIN && value <= INT_MAX ? static_cast<int>(value) : fallback;
}

double FieldReal(const std::vector<std::string>& fields, size_t k, double fallback) {
  return records::ParseNumber(Field(fields, k)).value_or(fallback);
}

std::optional<long long> LeadingNumber(std::string_view text) {
  size_t n = 0;
  while (n < text.size() && n < 18 && text[n] >= '0' && text[n] <= '9') ++n;
  if (n == 0) return std::nullopt;
  // At most 18 digits are taken, which always fits a long long, so stoll cannot overflow;
  // "0123abc" reads as 123.
  return std::stoll(std::string(text.substr(0, n)));
}

std::optional<long long> ReplyNumber(std::string_view reply) {
  const std::vector<std::string> records = ReplyRecords(reply, true);
  if (records.empty()) return std::nullopt;
  return LeadingNumber(records.front());
}

}  // namespace vortel::online
