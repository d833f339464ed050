#include "service_address.h"

namespace vortel {

namespace {

constexpr std::string_view kKey = "KovVortel";

unsigned char Mask(size_t i) { return static_cast<unsigned char>(kKey[i % kKey.size()] ^ (i * 37 + 11)); }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

std::string EncodeServiceAddress(std::string_view address) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out = "~";
  for (size_t i = 0; i < address.size(); ++i) {
    const unsigned char b = static_cast<unsigned char>(address[i]) ^ Mask(i);
    out += kDigits[b >> 4];
    out += kDigits[b & 15];
  }
  return out;
}

std::optional<std::string> DecodeServiceAddress(std::string_view stored) {
  if (stored.empty() || stored[0] != '~' || stored.size() % 2 == 0) return std::nullopt;
  std::string address;
  for (size_t i = 1; i < stored.size(); i += 2) {
    const int high = HexValue(stored[i]);
    const int low = HexValue(stored[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    const unsigned char b = static_cast<unsigned char>(high * 16 + low) ^ Mask(address.size());
    if (b < 0x20 || b == 0x7F) return std::nullopt;  // an address never holds control bytes
    address += static_cast<char>(b);
  }
  return address;
}

}  // namespace vortel
