// vortel-sim: the real engine and computer player from the command line.

#include <cstdio>
#include <string>
#include <vector>

#include "sim.h"

namespace {

void Usage(FILE* out) {
  std::fputs(
      "usage:\n"
      "  vortel-sim decide --trump S --hand \"CARDS\" [--table \"CARDS\"] [--played \"CARDS\"]\n"
      "  vortel-sim play --games N [--seed S] [--cards 6|10] [--trace]\n"
      "cards: rank 6 7 8 9 10 J Q K A, then suit h d c s (e.g. 10s Jh Ad)\n",
      out);
}

}  // namespace

int main(int argc, char** argv) {
  // Drops the program name, leaving the command word and its options.
  std::vector<std::string> args(argv + 1, argv + argc);
  // With no arguments the usage goes to stderr and the exit code is 2. With --help or -h it goes
  // to stdout and the exit code is 0.
  if (args.empty() || args[0] == "--help" || args[0] == "-h") {
    Usage(args.empty() ? stderr : stdout);
    return args.empty() ? 2 : 0;
  }
  const std::string command = args[0];
  // The command word is removed so each subcommand parses only its own options.
  args.erase(args.begin());
  if (command == "decide") return sim::Decide(args);
  if (command == "play") return sim::Play(args);
  std::fprintf(stderr, "vortel-sim: unknown command '%s'\n", command.c_str());
  Usage(stderr);
  return 2;
}
