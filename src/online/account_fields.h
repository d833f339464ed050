#pragma once
// The entry fields of the account window: which texts the club accepts,
// shown by a lamp beside each field, and when the two account buttons may
// be pressed.

#include <optional>
#include <string_view>

namespace vortel::online {

enum class FieldKind { kNick, kCity, kPassword, kEmail };

// The lamp classes: red, yellow, green.
inline constexpr int kFieldInvalid = 1;   // the club refuses it
inline constexpr int kFieldCyrillic = 2;  // accepted, holds a Cyrillic letter
inline constexpr int kFieldLatin = 3;     // accepted, Latin letters, digits and signs only

// Letters, digits and the few signs the club's texts may hold. Cyrillic
// means the letters of code page 1251's Russian alphabet, Ё and ё included.
bool IsCyrillicLetter(char32_t c);
// One character off the front of UTF-8 `s`; nullopt (and `s` as it was)
// for a broken or overlong sequence, a surrogate or a value beyond Unicode.
std::optional<char32_t> NextCharacter(std::string_view& s);
bool IsClubCharacter(char32_t c);

// The class of a field's UTF-8 text. Lengths count characters: 2 to 12 for
// a nick, 2 to 15 for a city, 4 to 12 for a password, 2 to 30 for an
// e-mail. Text that is not valid UTF-8 is invalid.
int FieldClass(FieldKind kind, std::string_view utf8);

// The server keeps passwords and e-mails in Latin only; nicks and cities
// may be Cyrillic.
bool CreateAccountEnabled(bool loggedIn, int nickClass, int cityClass, int passwordClass, int emailClass);
// While logged in the same button signs out, which is always allowed.
bool LoginEnabled(bool loggedIn, int nickClass, int passwordClass);

// The world-ranking passport uses the nick and city classes: the chat
// takes any accepted nick and city, the world ranking a Latin nick only.
bool PassportMayChat(int nickClass, int cityClass);
bool PassportMaySubmit(int nickClass, int cityClass);

}  // namespace vortel::online
