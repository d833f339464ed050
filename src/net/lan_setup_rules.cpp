/*
 * Checks the network set-up fields. The edit filters undo any keystroke that brings in a character
 * not allowed, and CheckNetworkSetup either fills the choice of server, address and port or names
 * the first faulty field.
 */
#include "lan_setup_rules.h"

#include <algorithm>

namespace vortel::net {

namespace {

bool Digit(char c) { return c >= '0' && c <= '9'; }
bool AddressChar(char c) { return Digit(c) || c == '.'; }

std::string Keep(std::string_view text, bool (*allowed)(char)) {
  std::string out;
  std::copy_if(text.begin(), text.end(), std::back_inserter(out), allowed);
  return out;
}

std::string Filter(std::string_view typed, std::string_view last, bool (*allowed)(char)) {
  // A text with a bad character is not cleaned itself; the last text comes back, kept to allowed
  // characters.
  if (std::all_of(typed.begin(), typed.end(), allowed)) return std::string(typed);
  return Keep(last, allowed);
}

}  // namespace

bool ValidServerAddress(std::string_view address) {
  int dots = 0;
  size_t part = 0;
  for (char c : address) {
    if (c == '.') {
      if (part == 0) return false;
      ++dots;
      part = 0;
    } else if (++part > 3) {
      return false;
    }
  }
  return dots == 3 && part > 0;
}

std::string FilterAddressEdit(std::string_view typed, std::string_view last) {
  return Filter(typed, last, AddressChar);
}

std::string FilterPortEdit(std::string_view typed, std::string_view last) { return Filter(typed, last, Digit); }

uint16_t ParsePort(std::string_view text) {
  if (text.empty() || !std::all_of(text.begin(), text.end(), Digit)) return 0;
  uint32_t value = 0;
  for (char c : text) {
    value = value * 10 + static_cast<uint32_t>(c - '0');
    // Checked at each digit, so long input stops early. Since 0 means invalid, "0" is refused too.
    if (value > 65535) return 0;
  }
  return static_cast<uint16_t>(value);
}

LanSetupCheck CheckNetworkSetup(bool server, std::string_view address, std::string_view port) {
  LanSetupCheck check;
  // Only a guest's address is checked and stored.
  if (!server && !ValidServerAddress(address)) {
    check.fault = LanSetupFault::kAddress;
    return check;
  }
  const uint16_t number = ParsePort(port);
  if (number == 0) {
    check.fault = LanSetupFault::kPort;
    return check;
  }
  check.choice.server = server;
  if (!server) check.choice.address = std::string(address);
  check.choice.port = number;
  return check;
}

}  // namespace vortel::net
