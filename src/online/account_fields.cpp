/*
 * Decides which texts the account window's fields accept and when the buttons and the passport may
 * act. FieldClass decodes a UTF-8 text one code point at a time with NextCharacter. It rejects the
 * whole text at the first broken sequence or character outside IsClubCharacter, then grades it by
 * the kind's character limits and by whether any Cyrillic letter appeared. The enable predicates
 * combine those int classes and share no state.
 */
#include "account_fields.h"

#include <cstddef>
#include <optional>
#include <string>

namespace vortel::online {

namespace {

// Both bounds are inclusive and count characters, not bytes.
struct LengthLimits {
  size_t shortest;
  size_t longest;
};

LengthLimits Limits(FieldKind kind) {
  switch (kind) {
    case FieldKind::kNick: return {2, 12};
    case FieldKind::kCity: return {2, 15};
    case FieldKind::kPassword: return {4, 12};
    case FieldKind::kEmail: return {2, 30};
  }
  // This is reached only for a value outside the enum; a longest of 0 under a shortest of 2 makes
  // every text invalid.
  return {2, 0};
}

bool Accepted(int fieldClass) { return fieldClass == kFieldCyrillic || fieldClass == kFieldLatin; }

}  // namespace

// One character off the front of `s`; nullopt for a broken or overlong
// sequence, a surrogate or a value beyond Unicode.
std::optional<char32_t> NextCharacter(std::string_view& s) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = byte(0);
  size_t length = 0;
  char32_t c = 0;
  char32_t least = 0;
  if (lead < 0x80) {
    length = 1, c = lead;
  } else if ((lead & 0xE0) == 0xC0) {
    // Example: Ё arrives as D0 81. D0 matches 110xxxxx, so length is 2 and c starts as 0x10; then
    // 0x81 adds its low six bits, giving (0x10 << 6) | 0x01 = 0x401.
    length = 2, c = lead & 0x1F, least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, c = lead & 0x0F, least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, c = lead & 0x07, least = 0x10000;
  } else {
    return std::nullopt;
  }
  if (s.size() < length) return std::nullopt;
  for (size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return std::nullopt;
    c = (c << 6) | (byte(i) & 0x3F);
  }
  // `least` is the smallest value that needs this many bytes, so the overlong zero C0 80 fails
  // here; `s` is shortened only after every check passes.
  if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
  s.remove_prefix(length);
  return c;
}

bool IsCyrillicLetter(char32_t c) {
  return (c >= U'\u0410' && c <= U'\u044F') || c == U'\u0401' || c == U'\u0451';
}

bool IsClubCharacter(char32_t c) {
  if ((c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || (c >= U'0' && c <= U'9')) return true;
  if (IsCyrillicLetter(c)) return true;
  return std::u32string_view(U"!(),-.@_").find(c) != std::u32string_view::npos;
}

int FieldClass(FieldKind kind, std::string_view utf8) {
  const LengthLimits limits = Limits(kind);
  size_t count = 0;
  bool cyrillic = false;
  while (!utf8.empty()) {
    const std::optional<char32_t> c = NextCharacter(utf8);
    if (!c || !IsClubCharacter(*c)) return kFieldInvalid;
    cyrillic = cyrillic || IsCyrillicLetter(*c);
    ++count;
  }
  // An empty text counts 0 and is always below the shortest. "Иван" is 8 bytes but 4 characters,
  // so it passes as a nick and grades kFieldCyrillic.
  if (count < limits.shortest || count > limits.longest) return kFieldInvalid;
  return cyrillic ? kFieldCyrillic : kFieldLatin;
}

bool CreateAccountEnabled(bool loggedIn, int nickClass, int cityClass, int passwordClass, int emailClass) {
  return !loggedIn && Accepted(nickClass) && Accepted(cityClass) && passwordClass == kFieldLatin &&
         emailClass == kFieldLatin;
}

bool LoginEnabled(bool loggedIn, int nickClass, int passwordClass) {
  return loggedIn || (Accepted(nickClass) && passwordClass == kFieldLatin);
}

bool PassportMayChat(int nickClass, int cityClass) { return Accepted(nickClass) && Accepted(cityClass); }

bool PassportMaySubmit(int nickClass, int cityClass) { return nickClass == kFieldLatin && Accepted(cityClass); }

}  // namespace vortel::online
