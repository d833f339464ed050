#pragma once
// The club service addresses are kept in Vortel.ini in a scrambled form of
// our own, so that the file does not invite casual editing of them. It is
// not a secret: anyone with this source can read it back.

#include <optional>
#include <string>
#include <string_view>

namespace vortel {

// Until the club server's own address is configured, the services are
// looked for on this machine.
inline constexpr std::string_view kDefaultServiceAddress = "http://127.0.0.1:8634/";

// "~" followed by two hex digits per byte; never empty, ASCII only, so it
// survives code page 1251 and the reader's "at least one character" rule.
std::string EncodeServiceAddress(std::string_view address);
// nullopt for anything EncodeServiceAddress did not produce.
std::optional<std::string> DecodeServiceAddress(std::string_view stored);

}  // namespace vortel
