#pragma once
#include <string>
#include <vector>

namespace sim {

// Exit codes: 0 done, 2 bad input.
int Decide(const std::vector<std::string>& args);
int Play(const std::vector<std::string>& args);

}  // namespace sim
