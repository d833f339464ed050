/*
 * Turns bytes into a "~"-prefixed string of uppercase hex digits after XOR-ing each byte with the
 * mask for its position, and turns such a string back. XOR with the same mask undoes itself, so
 * decoding with the same HexKey restores each byte.
 */
#include "keyed_hex.h"

namespace vortel {

namespace {

// Example: at i = 3 with step 5 and offset 2, the added term is 17, XOR-ed with key[3 mod length].
// The sum is computed in size_t, and only its low eight bits survive the cast.
unsigned char Mask(const HexKey& k, size_t i) {
  return static_cast<unsigned char>(k.key[i % k.key.size()] ^ (i * k.step + k.offset));
}

}  // namespace

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::string EncodeKeyedHex(std::string_view bytes, const HexKey& key) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out = "~";
  for (size_t i = 0; i < bytes.size(); ++i) {
    const unsigned char b = static_cast<unsigned char>(bytes[i]) ^ Mask(key, i);
    out += kDigits[b >> 4];
    out += kDigits[b & 15];
  }
  return out;
}

std::optional<std::string> DecodeKeyedHex(std::string_view stored, const HexKey& key) {
  // Encoding always yields 1 + 2n characters, an odd length, so an even length or a missing "~"
  // marks foreign text. A lone "~" decodes to an empty string.
  if (stored.empty() || stored[0] != '~' || stored.size() % 2 == 0) return std::nullopt;
  std::string bytes;
  for (size_t i = 1; i < stored.size(); i += 2) {
    const int high = HexDigitValue(stored[i]);
    const int low = HexDigitValue(stored[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes += static_cast<char>(static_cast<unsigned char>(high * 16 + low) ^ Mask(key, bytes.size()));
  }
  return bytes;
}

}  // namespace vortel
