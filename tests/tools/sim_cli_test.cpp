// The simulator as a player uses it: arguments in, one line out, exit codes.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <vector>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Holds one child run: exit is the status passed to exit(), or -1 when the child ended another way
// (for example by a signal); out is everything written to stdout and err is stderr read back from
// a file.
struct Outcome {
  int exit = -1;
  std::string out, err;
};

// Runs the command through the shell with popen and reads stdout until EOF. Stdin comes from a
// temporary file holding input, or from /dev/null when input is empty so the child never waits on
// the terminal. Stderr goes to a second temporary file, which is read only after pclose has waited
// for the child. Both files are then removed; removing a .in file that was never written fails and
// the result is ignored.
Outcome RunCommand(const std::string& command, const std::string& input = "") {
  // The process id in the name keeps test processes that run at the same time from sharing the
  // same temporary files.
  const std::string base = "/tmp/vortel-cli-" + std::to_string(getpid());
  if (!input.empty()) std::ofstream(base + ".in") << input;
  // Example with no input and pid 123: "sim decide --trump s" becomes "sim decide --trump s
  // </dev/null 2>/tmp/vortel-cli-123.err".
  const std::string full = command + (input.empty() ? " </dev/null" : " <" + base + ".in") + " 2>" + base + ".err";
  Outcome o;
  FILE* p = popen(full.c_str(), "r");
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, p)) > 0) o.out.append(buffer, n);
  // pclose returns a wait-style status, decoded below. Reading the .err file before this point
  // could see it only half written.
  const int status = pclose(p);
  o.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream err(base + ".err");
  std::stringstream ss;
  ss << err.rdbuf();
  o.err = ss.str();
  std::remove((base + ".err").c_str());
  std::remove((base + ".in").c_str());
  return o;
}

// The arguments reach the shell as they are, so the single quotes inside them keep each card list
// together as one argument.
Outcome Decide(const std::string& args) { return RunCommand(std::string(VORTEL_SIM) + " decide " + args); }

}  // namespace

// For each position the simulator must print exactly one card and a newline, exit with 0 and leave
// stderr empty. The third case ("ah 7H" in, "Ah" out) shows that input is accepted in any letter
// case and the answer is printed in one fixed form.
TEST(SimDecide, AnswersWithOneCard) {
  const struct {
    const char* args;
    const char* card;
  } cases[] = {
      {"--trump s --hand '10s Qs Ks As Js 7h'", "10s"},
      {"--trump D --hand 'Kh 9c 10c Jc'", "Kh"},
      {"--trump s --hand 'ah 7H 9d' --table 'Kh'", "Ah"},
      {"--trump s --hand 'Ks 6s 7d' --table 'Kh As'", "6s"},
      {"--trump s --hand 'Ks 9s 6s' --table 'Qh' --played 'Js 6h 7h'", "Ks"},
  };
  for (const auto& c : cases) {
    const Outcome o = Decide(c.args);
    // Stderr is added to the failure message so that an unexpected error explains itself.
    EXPECT_EQ(o.exit, 0) << c.args << ": " << o.err;
    EXPECT_EQ(o.out, std::string(c.card) + "\n") << c.args;
    EXPECT_EQ(o.err, "");
  }
}

TEST(SimDecide, BadInputIsOneLineOnStderrAndExitTwo) {
  const char* cases[] = {
      "--trump s --hand '1s 7h'",               // unknown card
      "--trump s --hand '7h 7h'",               // a card twice
      "--trump s --hand '7h' --table '7h'",     // twice across lists
      "--trump s --hand '6h 7h 8h 9h 10h Jh Qh Kh Ah 6d 7d'",  // 11 cards
      "--trump s --hand '7h' --table '6d 7d 8d'",              // 3 table cards
      "--trump s --hand ''",                    // empty hand
      "--trump x --hand '7h'",                  // unknown trump
      "--hand '7h'",                            // no trump
      "--trump s --hand",                       // missing value
      "--trump s --hand '7h' --bogus 1",        // unknown option
  };
  for (const char* args : cases) {
    const Outcome o = Decide(args);
    EXPECT_EQ(o.exit, 2) << args;
    EXPECT_EQ(o.out, "") << args;
    // Counting newlines checks only that the error is a single line, not what it says, so the
    // wording can change without breaking the test.
    EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << args << ": " << o.err;
  }
}

TEST(SimPlay, SummaryAndBadOptions) {
  const Outcome o = RunCommand(std::string(VORTEL_SIM) + " play --games 20 --seed 3");
  EXPECT_EQ(o.exit, 0);
  EXPECT_NE(o.out.find("games 20\n"), std::string::npos) << o.out;
  EXPECT_NE(o.out.find("deals per second"), std::string::npos);
  // Each of these must exit with 2: no game count, a zero count, an unsupported --cards value, a
  // non-numeric count, and an unknown subcommand.
  for (const char* args : {"play", "play --games 0", "play --games 5 --cards 7", "play --games x", "fly"})
    EXPECT_EQ(RunCommand(std::string(VORTEL_SIM) + " " + args).exit, 2) << args;
}

TEST(TraceCheck, CatchesATamperedTrace) {
  // --trace makes play print a trace that the checker reads from stdin; the untouched trace must
  // pass before tampering means anything.
  const Outcome trace = RunCommand(std::string(VORTEL_SIM) + " play --games 3 --seed 11 --trace");
  ASSERT_EQ(trace.exit, 0);
  EXPECT_EQ(RunCommand(VORTEL_TRACE_CHECK, trace.out).exit, 0);
  // Swap the cards of the first two plays: out of turn or not in hand.
  std::istringstream in(trace.out);
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  ASSERT_GT(lines.size(), 3u);
  // rfind(' ') finds the last space, so each piece keeps its leading space and the last field; for
  // example "x y Ks" gives " Ks".
  const std::string a = lines[1].substr(lines[1].rfind(' ')), b = lines[2].substr(lines[2].rfind(' '));
  lines[1] = lines[1].substr(0, lines[1].rfind(' ')) + b;
  lines[2] = lines[2].substr(0, lines[2].rfind(' ')) + a;
  std::string tampered;
  for (const auto& l : lines) tampered += l + "\n";
  const Outcome o = RunCommand(VORTEL_TRACE_CHECK, tampered);
  EXPECT_EQ(o.exit, 1);
  EXPECT_NE(o.err.find("line 2"), std::string::npos) << o.err;
  // A trace cut short is refused too.
  EXPECT_EQ(RunCommand(VORTEL_TRACE_CHECK, lines[0] + "\n").exit, 1);
}
