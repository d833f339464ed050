// vortel-records: the player's club files and history from the command line.

#include <cstdio>
#include <string>
#include <vector>

#include "tool.h"

namespace records_tool {

// Returning kBadInput lets each command end with return BadInput(...) in one line.
int BadInput(const std::string& text) {
  std::fprintf(stderr, "vortel-records: %s\n", text.c_str());
  return kBadInput;
}

}  // namespace records_tool

namespace {

void Usage(FILE* out) {
  std::fputs(
      "usage:\n"
      "  vortel-records club check FILE        is the club file good? (\"ok\" or the reason)\n"
      "  vortel-records club show FILE         the members and the Top Ten\n"
      "  vortel-records history list DIR       the history files, one line each\n"
      "  vortel-records history export DIR --csv   every record as CSV\n"
      "FILE is Vortel.clb or Vortel.net; DIR is the History folder or the folder that holds it.\n"
      "Exit codes: 0 ok, 1 the file would be refused, 2 bad input.\n",
      out);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace records_tool;
  // The program name is left out, so args[0] is the first word of the command.
  std::vector<std::string> args(argv + 1, argv + argc);
  // Help is given only when --help or -h is the only argument; it goes to stdout with code 0.
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    Usage(stdout);
    return kOk;
  }
  if (args.size() < 2) {
    Usage(stderr);
    return kBadInput;
  }
  // The first two words name the command, and only the words after them are passed on.
  const std::string command = args[0] + " " + args[1];
  args.erase(args.begin(), args.begin() + 2);
  try {
    if (command == "club check") return ClubCheckCommand(args);
    if (command == "club show") return ClubShowCommand(args);
    if (command == "history list") return HistoryListCommand(args);
    if (command == "history export") return HistoryExportCommand(args);
  } catch (const std::exception& e) {
    return BadInput(e.what());
  }
  return BadInput("unknown command '" + command + "' (try --help)");
}
