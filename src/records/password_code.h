#pragma once
// The stored form of a password: up to five 1251 characters, padded with
// spaces to five, each written as its byte value + 234 in three digits.

#include <optional>
#include <string>
#include <string_view>

namespace vortel::records {

inline constexpr size_t kPasswordLength = 5;
inline constexpr size_t kPasswordCodeLength = 15;

// `password` in 1251 bytes; longer input is cut to five characters.
std::string EncodePassword(std::string_view password);
// The five characters, trailing spaces included; nullopt for a code that
// no password can give.
std::optional<std::string> DecodePassword(std::string_view code);
// Compares an entry with a stored code on the padded five-character form,
// so an empty password matches an empty entry.
bool PasswordMatches(std::string_view entered, std::string_view code);

}  // namespace vortel::records
