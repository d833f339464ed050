#pragma once
// Reading the club service's plain-text replies. A reply either carries a
// two-letter marker somewhere ("ok", "no", "is"), or records: each starts
// after a "$" and runs to the next "$", to a "*" in list replies, or to the
// end; its fields are read by position.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vortel::online {

inline constexpr std::string_view kMarkerDone = "ok";
inline constexpr std::string_view kMarkerRefused = "no";
inline constexpr std::string_view kMarkerExists = "is";

// Anywhere in the reply, even inside a word: that is how the service's
// answers have always been read.
bool HasMarker(std::string_view reply, std::string_view marker);

// The records of a reply, in order; `list` lets a "*" end a record too.
std::vector<std::string> ReplyRecords(std::string_view reply, bool list = false);

// The fields of a record, split at every single `separator` (a space, or
// "~" for profiles); field k of the service is element k - 1.
std::vector<std::string> RecordFields(std::string_view record, char separator = ' ');

// Field `k` (from 1), or `fallback` where the record is shorter.
std::string Field(const std::vector<std::string>& fields, size_t k, std::string_view fallback = {});
int FieldInt(const std::vector<std::string>& fields, size_t k, int fallback = 0);
long long FieldLong(const std::vector<std::string>& fields, size_t k, long long fallback = 0);
double FieldReal(const std::vector<std::string>& fields, size_t k, double fallback = 0);

// A reply that is one number: the first record's digits up to the first
// other character; nothing without a record or a digit.
std::optional<long long> ReplyNumber(std::string_view reply);
// The digits at the start of `text`, up to its first other character.
std::optional<long long> LeadingNumber(std::string_view text);

}  // namespace vortel::online
