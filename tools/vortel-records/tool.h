#pragma once
// vortel-records: look at the club files and the history from the command
// line. It only ever reads.

#include <string>
#include <vector>

namespace records_tool {

// Exit codes: 0 fine, 1 the file would be refused, 2 bad input.
inline constexpr int kOk = 0;
inline constexpr int kRefused = 1;
inline constexpr int kBadInput = 2;

// Prints "vortel-records: " + text on stderr and returns kBadInput.
int BadInput(const std::string& text);

int ClubCheckCommand(const std::vector<std::string>& args);
int ClubShowCommand(const std::vector<std::string>& args);
int HistoryListCommand(const std::vector<std::string>& args);
int HistoryExportCommand(const std::vector<std::string>& args);

}  // namespace records_tool
