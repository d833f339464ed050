#pragma once
// What the network panel of the player window accepts: the server's
// address, the port, and the characters its two fields take while typing.

#include <cstdint>
#include <string>
#include <string_view>

namespace vortel::net {

// The player's choice once the panel's checks passed.
struct LanChoice {
  bool server = true;
  std::string address;  // the host's address; empty for a server
  uint16_t port = 0;
  std::string playerName;  // the name the window accepted, UTF-8, trimmed
};

// Four parts of 1 to 3 characters between exactly three dots. The digits
// are not range-checked: "999.1.1.1" passes.
bool ValidServerAddress(std::string_view address);

// The address field takes digits and dots only; any other character puts
// the field back to the last address. `last` comes from the settings file,
// so it is cleaned the same way rather than trusted.
std::string FilterAddressEdit(std::string_view typed, std::string_view last);
// The port field takes digits only, else it goes back to the last port.
std::string FilterPortEdit(std::string_view typed, std::string_view last);

// 1..65535; 0 for an empty text, a zero port or one above 65535, which no
// socket can use.
uint16_t ParsePort(std::string_view text);

enum class LanSetupFault { kNone, kAddress, kPort };

struct LanSetupCheck {
  LanSetupFault fault = LanSetupFault::kNone;
  LanChoice choice;  // valid when there is no fault
};

// The panel's checks in their order: a client's address first, then the
// port. A server ignores the address.
LanSetupCheck CheckNetworkSetup(bool server, std::string_view address, std::string_view port);

}  // namespace vortel::net
