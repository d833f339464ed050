#pragma once
// A request to the club service: an HTTP POST whose body is either a form
// the program encodes (a field list) or a string it joins itself without
// encoding (a prepared string); both go as code page 1251. Every request of
// the club services is built here and sent by one ClubService.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vortel::online {

inline constexpr std::string_view kUserAgent = "DidUdavirIved";
inline constexpr std::string_view kAcceptHeader = "text/html, */*";
inline constexpr std::string_view kFormContentType = "application/x-www-form-urlencoded";
// The game's code in front of the fields of its standing, and its number
// in the statistics.
inline constexpr std::string_view kGameCode = "crdvortel";
inline constexpr int kGameId = 34;

enum class BodyStyle { kFieldList, kPreparedString };

struct ClubRequest {
  BodyStyle style = BodyStyle::kFieldList;
  std::vector<std::pair<std::string, std::string>> fields;  // name and value, code page 1251
  int timeoutMs = 0;                                        // 0: no read time-out of its own

  ClubRequest& Add(std::string name, std::string value) {
    fields.emplace_back(std::move(name), std::move(value));
    return *this;
  }
  // The bytes posted.
  std::string Body() const;

  static ClubRequest FieldList(int timeoutMs = 0) { return {BodyStyle::kFieldList, {}, timeoutMs}; }
  static ClubRequest PreparedString(int timeoutMs = 0) { return {BodyStyle::kPreparedString, {}, timeoutMs}; }
};

// The service's end: the reply's text, or nothing when the connection or
// the HTTP exchange failed.
class ClubService {
 public:
  virtual ~ClubService() = default;
  virtual std::optional<std::string> Post(const ClubRequest& request) = 0;
};

// A real as the service reads it: a dot for the decimal point, and values
// too small to matter written as 0.
std::string FormatReal(double value);

}  // namespace vortel::online
