#pragma once
// Code page 1251 (Windows Cyrillic), the byte form of every text file and
// wire text of the game. The program itself works in UTF-8.

#include <string>
#include <string_view>

namespace vortel {

// Characters that 1251 cannot hold become `replacement`.
std::string Utf8ToCp1251(std::string_view utf8, char replacement = '?');
// The one byte 1251 leaves undefined (0x98) becomes U+FFFD.
std::string Cp1251ToUtf8(std::string_view bytes);

}  // namespace vortel
