#pragma once
// Text kept in a file in a form that does not invite casual reading or
// editing: "~" and two hex digits per byte, each byte masked by a key. It
// protects nothing from someone with this source; it only keeps the line
// plain ASCII, so it survives code page 1251 and every line rule.

#include <optional>
#include <string>
#include <string_view>

namespace vortel {

// The mask of byte i is key[i mod length] ^ (i * step + offset).
struct HexKey {
  std::string_view key;
  unsigned step = 0;
  unsigned offset = 0;
};

std::string EncodeKeyedHex(std::string_view bytes, const HexKey& key);
// The bytes, or nothing for text EncodeKeyedHex did not produce.
std::optional<std::string> DecodeKeyedHex(std::string_view stored, const HexKey& key);

// 0..15 for a hex digit, -1 for anything else.
int HexDigitValue(char c);

}  // namespace vortel
