// The records tool on files the program wrote: what it prints, its exit
// codes, and that it never writes.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <map>

#include "atomic_file.h"
#include "club_file.h"
#include "history.h"
#include "password_code.h"
#include "records_fixture.h"

using namespace vortel::records;
using namespace records_test;

namespace {

// code stays -1 when the pipe cannot be opened or the tool does not exit normally. out holds
// stdout and stderr together.
struct ToolRun {
  int code = -1;
  std::string out;
};

ToolRun Tool(const std::string& args) {
  ToolRun run;
  // The tool's path comes from the VORTEL_RECORDS_TOOL macro. "2>&1" sends error text into the
  // same pipe.
  const std::string command = std::string(VORTEL_RECORDS_TOOL) + " " + args + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
  const int status = pclose(pipe);
  // Only a normal exit gives an exit code; a signal leaves -1.
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// Every file under `dir` with its bytes.
std::map<std::string, std::string> Snapshot(const fs::path& dir) {
  std::map<std::string, std::string> files;
  // Keyed by full path, so an added, removed or changed file makes two snapshots differ.
  for (const auto& entry : fs::recursive_directory_iterator(dir))
    if (entry.is_regular_file()) files[entry.path().string()] = *vortel::ReadWholeFile(entry.path());
  return files;
}

class RecordsToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test gets a fresh club file with two members and a history file with two records.
    home_ = ScratchDir("tool");
    ClubFiles clubs(home_, ui_);
    clubs.CreateIfFirstRun();
    clubs.Local().StoreResult(MakeMemberLine("Anna", 1.25, 40, 950, EncodePassword("")), true);
    clubs.Local().StoreResult(MakeMemberLine("Boris, Jr.", -0.5, 7, -30, EncodePassword("")), false);
    History history(HistoryFolder(home_), ui_, clock_);
    HisStr record;
    record.HName = "Boris, Jr.";
    record.HRes = -30;
    record.HRei = -0.5;
    ASSERT_TRUE(history.AppendHistory({&record, 1}));
    record.HName = "Anna";
    record.HRes = 120;
    record.HRei = 1.25;
    // The record is reused: only the name, result, rating and kind change for Anna's network game,
    // so Boris's record keeps the default kind and is exported as Local.
    record.Ac = GameKind::kNetwork;
    ASSERT_TRUE(history.AppendHistory({&record, 1}));
    ASSERT_TRUE(ui_.messages.empty());
    // The snapshot is taken after all setup writes, so TearDown catches any file the tool creates
    // or changes.
    before_ = Snapshot(home_);
  }
  void TearDown() override { EXPECT_EQ(Snapshot(home_), before_) << "the tool must never write"; }

  fs::path home_;
  RecordingUi ui_;
  FixedClock clock_;
  std::map<std::string, std::string> before_;
};

}  // namespace

TEST_F(RecordsToolTest, ClubCheckSaysOkOrWhyNot) {
  const std::string club = (home_ / kClubFileName).string();
  EXPECT_EQ(Tool("club check " + club).out, "ok\n");
  EXPECT_EQ(Tool("club check " + club).code, 0);

  const fs::path bad = ScratchDir("tool-bad") / "Vortel.clb";
  std::string bytes = *vortel::ReadWholeFile(club);
  // Changing one byte breaks the sums: the tool reports it and exits with 1.
  bytes[0] = 'a';
  vortel::WriteFileAtomic(bad, bytes);
  ToolRun run = Tool("club check " + bad.string());
  EXPECT_EQ(run.out, "wrong sums\n");
  EXPECT_EQ(run.code, 1);
  // Fifty bytes make one line, and the tool names the expected count of 17.
  vortel::WriteFileAtomic(bad, bytes.substr(0, 50));
  EXPECT_EQ(Tool("club check " + bad.string()).out, "incorrect layout: 1 lines instead of 17\n");
  run = Tool("club check " + (home_ / "nothing.clb").string());
  EXPECT_EQ(run.out, "missing\n");
  EXPECT_EQ(run.code, 1);
  // A folder in place of a file exits with 2 and prints one line.
  run = Tool("club check " + home_.string());
  EXPECT_EQ(run.code, 2);
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1);
}

TEST_F(RecordsToolTest, ClubShowListsMembersAndTopTen) {
  const ToolRun run = Tool("club show " + (home_ / kClubFileName).string());
  EXPECT_EQ(run.code, 0);
  // Members are listed with their place, name, six-decimal rating and games. A free place prints
  // "(free)".
  EXPECT_NE(run.out.find("  1  Anna                    1,250000       40       0\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("  2  Boris, Jr.             -0,500000        7     -30\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("  3  (free)\n"), std::string::npos);
  // The top ten lists Anna's 950, and unused entries print "(empty)".
  EXPECT_NE(run.out.find("   1  Anna                     950\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("  10  (empty)\n"), std::string::npos);
  EXPECT_EQ(Tool("club show " + (home_ / "nothing.clb").string()).code, 2);
}

TEST_F(RecordsToolTest, HistoryListAndCsvExport) {
  // Given the program folder, list looks in its History subfolder; one file gives one line.
  ToolRun run = Tool("history list " + home_.string());  // the program folder leads to History
  EXPECT_EQ(run.code, 0);
  EXPECT_TRUE(run.out.starts_with("0001    2 records  ")) << run.out;
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1);

  run = Tool("history export " + (home_ / "History").string() + " --csv");
  EXPECT_EQ(run.code, 0);
  // A name containing a comma is quoted, and ratings use a point with two decimals.
  EXPECT_EQ(run.out,
            "time,date,player,games,result,rating,type\n"
            "09:05,31.01.2024,\"Boris, Jr.\",1,-30,-0.50,Local\n"
            "09:05,31.01.2024,Anna,1,120,1.25,Net\n");

  // A missing folder, a folder with no history files, export on the program folder and an unknown
  // command all exit with 2 and one line of text.
  for (const std::string& args : {"history list " + (home_ / "nothing").string(),
                                  "history list " + ScratchDir("tool-empty").string(),
                                  "history export " + home_.string(), std::string("club frobnicate x")}) {
    run = Tool(args);
    EXPECT_EQ(run.code, 2) << args;
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << args << ": " << run.out;
  }
}
