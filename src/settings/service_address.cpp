/*
 * Turns club service addresses into and out of the keyed hex form stored in Vortel.ini, with one
 * fixed key for both directions; decoding also rejects any result that holds control bytes.
 */
#include "service_address.h"

#include "keyed_hex.h"

namespace vortel {

namespace {

constexpr HexKey kKey{"KovVortel", 37, 11};

}  // namespace

std::string EncodeServiceAddress(std::string_view address) { return EncodeKeyedHex(address, kKey); }

std::optional<std::string> DecodeServiceAddress(std::string_view stored) {
  std::optional<std::string> address = DecodeKeyedHex(stored, kKey);
  if (!address) return std::nullopt;
  for (const char c : *address) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F) return std::nullopt;  // an address never holds control bytes
  }
  return address;
}

}  // namespace vortel
