#pragma once
// The texts the club's services answer with, as the game reads them:
// markers anywhere, numbers and records after a "$", fields by position
// separated by single spaces (or "~" in a profile), and lists whose
// records end with "*". Nothing may go into a record that would end a
// field or a record early.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace vortel::club {

inline constexpr std::string_view kDone = "ok";
inline constexpr std::string_view kRefused = "no";
inline constexpr std::string_view kExists = "is";
// The statistics service says it after a "$", ending with "#".
inline constexpr std::string_view kStatDone = "$ok#";
inline constexpr std::string_view kStatRefused = "$no#";

// A text that can stand as one field of a space-separated record: at most
// `maxBytes` bytes, no control characters and none of " ", "$", "*", "~".
bool FitsRecord(std::string_view text, size_t maxBytes);
// A profile text made fit: "~" and "$" become "-", NUL bytes go.
std::string MakeProfileText(std::string_view text);

// "#" stands for a text that is not known.
std::string Shown(std::string_view text);

// "$" and the fields joined by `separator`.
std::string Record(std::initializer_list<std::string_view> fields, char separator = ' ');
std::string Record(const std::vector<std::string>& fields, char separator = ' ');
std::string NumberReply(int64_t n);
// Each record followed by "*"; `empty` (a record of unknowns) stands in
// for an empty list, since the game takes a reply without a record for no
// answer at all.
std::string ListReply(const std::vector<std::string>& records, std::string_view empty);

}  // namespace vortel::club
