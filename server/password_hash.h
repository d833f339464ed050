#pragma once
// Passwords are kept salted and hashed, never as given: "sha256", the
// number of rounds, the salt and the hash, joined by ":".

#include <string>
#include <string_view>

namespace vortel::club {

std::string HashPassword(std::string_view password);
// False also for a stored text this server did not make.
bool CheckPassword(std::string_view password, std::string_view stored);

}  // namespace vortel::club
