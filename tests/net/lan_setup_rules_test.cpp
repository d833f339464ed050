// The network panel's rules: which server addresses and ports pass, and
// what the two fields keep while the player types.
#include <gtest/gtest.h>

#include "lan_setup_rules.h"

namespace vortel::net {
namespace {

TEST(LanSetupRules, ServerAddressHasFourShortPartsBetweenThreeDots) {
  const struct {
    const char* address;
    bool valid;
  } cases[] = {
      {"192.168.1.5", true},
      {"999.1.1.1", true},  // no range check
      {"1.2.3.4", true},
      {"127.0.0.1", true},
      {"192.168.1", false},      // two dots
      {"192.168..5", false},     // an empty part
      {"192.168.1.5.", false},   // a dot at the end
      {".192.168.1", false},     // a dot at the start
      {"1921.168.1.5", false},   // a part of four characters
      {"192.168.1.5555", false},  // the last part too
      {"1.2.3.4.5", false},
      {"", false},
      {"...", false},
  };
  for (const auto& c : cases) EXPECT_EQ(ValidServerAddress(c.address), c.valid) << c.address;
}

TEST(LanSetupRules, FieldsPutBackTheLastValueOnAForeignCharacter) {
  const struct {
    const char* typed;
    const char* last;
    const char* address;  // what the address field keeps
    const char* port;     // what the port field keeps
  } cases[] = {
      {"192.168.1.5", "10.0.0.1", "192.168.1.5", "10001"},
      {"25666", "8", "25666", "25666"},
      {"", "8", "", ""},  // an emptied field stays empty
      {"192.168.1.x", "10.0.0.1", "10.0.0.1", "10001"},
      {"2566a", "25666", "25666", "25666"},
      {"1 2", "8", "8", "8"},
      {"-1", "8", "8", "8"},
      {"абв", "1.2", "1.2", "12"},
      // A last value from a hand-edited settings file is cleaned the same
      // way, so a reset never brings back what the field refuses.
      {"x", "host1.lan", "1.", "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(FilterAddressEdit(c.typed, c.last), c.address);
    EXPECT_EQ(FilterPortEdit(c.typed, c.last), c.port);
  }
}

TEST(LanSetupRules, PortsOutsideOneTo65535AreRefused) {
  const struct {
    const char* text;
    uint16_t port;
  } cases[] = {
      {"25666", 25666}, {"1", 1}, {"65535", 65535}, {"00080", 80},
      {"", 0},          {"0", 0}, {"65536", 0},     {"99999", 0}, {"12a", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(ParsePort(c.text), c.port) << c.text;
}

TEST(LanSetupRules, CheckNamesTheFirstFaultAndGivesTheChoice) {
  const struct {
    bool server;
    const char* address;
    const char* port;
    LanSetupFault fault;
  } cases[] = {
      {true, "", "25666", LanSetupFault::kNone},
      {true, "rubbish", "25666", LanSetupFault::kNone},  // a server has no address
      {true, "", "", LanSetupFault::kPort},
      {true, "", "70000", LanSetupFault::kPort},
      {false, "192.168.1.5", "25666", LanSetupFault::kNone},
      {false, "192.168.1", "25666", LanSetupFault::kAddress},
      {false, "192.168.1", "", LanSetupFault::kAddress},  // the address is checked first
      {false, "192.168.1.5", "0", LanSetupFault::kPort},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.address) + " " + c.port);
    const LanSetupCheck check = CheckNetworkSetup(c.server, c.address, c.port);
    EXPECT_EQ(check.fault, c.fault);
    if (c.fault != LanSetupFault::kNone) continue;
    EXPECT_EQ(check.choice.server, c.server);
    EXPECT_EQ(check.choice.address, c.server ? "" : c.address);
    EXPECT_EQ(check.choice.port, ParsePort(c.port));
  }
}

}  // namespace
}  // namespace vortel::net
