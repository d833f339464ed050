/*
 * Converts a password to its stored digit code and back: each of the five padded bytes becomes
 * three decimal digits, and DecodePassword rejects any code that EncodePassword could not have
 * produced.
 */
#include "password_code.h"

#include "fixed_text.h"

namespace vortel::records {

namespace {
constexpr int kOffset = 234;
}

std::string EncodePassword(std::string_view password) {
  const std::string padded = FitRight(password, kPasswordLength);
  std::string code;
  // A byte plus 234 lies in 234..489, so every byte gives exactly three digits; a space (32) gives
  // 266.
  for (char c : padded) code += std::to_string(static_cast<unsigned char>(c) + kOffset);
  return code;
}

std::optional<std::string> DecodePassword(std::string_view code) {
  if (code.size() != kPasswordCodeLength) return std::nullopt;
  std::string password;
  for (size_t i = 0; i < kPasswordCodeLength; i += 3) {
    int value = 0;
    for (size_t k = i; k < i + 3; ++k) {
      if (code[k] < '0' || code[k] > '9') return std::nullopt;
      value = value * 10 + (code[k] - '0');
    }
    if (value < kOffset || value > kOffset + 255) return std::nullopt;
    password += static_cast<char>(value - kOffset);
  }
  return password;
}

bool PasswordMatches(std::string_view entered, std::string_view code) {
  const auto stored = DecodePassword(code);
  // A longer entry fails outright instead of being cut to five characters.
  return stored && entered.size() <= kPasswordLength && *stored == PadRight(entered, kPasswordLength);
}

}  // namespace vortel::records
