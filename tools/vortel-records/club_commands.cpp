// club check, club show.

#include <cstdio>
#include <filesystem>
#include <optional>

#include "atomic_file.h"
#include "club_content.h"
#include "codepage.h"
#include "fixed_text.h"
#include "tool.h"

namespace records_tool {

namespace fs = std::filesystem;
using namespace vortel::records;

namespace {

// The file's bytes, or the reason it cannot be read as a file at all.
std::optional<std::string> ReadClub(const fs::path& path, std::string& problem) {
  std::error_code ec;
  // The error_code overload does not throw, and the status is checked for existence before its
  // type.
  const auto status = fs::status(path, ec);
  if (!fs::exists(status)) {
    // "missing" is a marker, not a message: each command turns it into its own answer.
    problem = "missing";
    return std::nullopt;
  }
  // Something that exists but is not a regular file, such as a folder, is reported by path.
  if (!fs::is_regular_file(status)) {
    problem = path.string() + " is not a file";
    return std::nullopt;
  }
  auto bytes = vortel::ReadWholeFile(path);
  if (!bytes) problem = "cannot read " + path.string();
  return bytes;
}

std::string Utf8(std::string_view bytes) { return vortel::Cp1251ToUtf8(bytes); }

}  // namespace

int ClubCheckCommand(const std::vector<std::string>& args) {
  if (args.size() != 1) return BadInput("usage: vortel-records club check FILE");
  std::string problem;
  const auto bytes = ReadClub(args[0], problem);
  if (!bytes) {
    // A missing file is not bad input here. The command prints "missing" and exits with kRefused,
    // the same code as a refused file.
    if (problem != "missing") return BadInput(problem);
    std::puts("missing");
    return kRefused;
  }
  ClubContent content;
  const ClubCheck check = ClubContent::Parse(*bytes, content);
  // The parse result is printed whether or not it is good.
  std::puts(check.Describe().c_str());
  return check.Good() ? kOk : kRefused;
}

int ClubShowCommand(const std::vector<std::string>& args) {
  if (args.size() != 1) return BadInput("usage: vortel-records club show FILE");
  std::string problem;
  const auto bytes = ReadClub(args[0], problem);
  if (!bytes) return BadInput(problem == "missing" ? "no such file: " + args[0] : problem);
  ClubContent content;
  const ClubCheck check = ClubContent::Parse(*bytes, content);
  // Only a wrong line count or line length stops before the table is printed. Any other problem
  // still prints the table and then refuses at the end.
  if (check.problem == ClubProblem::kLineCount || check.problem == ClubProblem::kLineLength) {
    std::fprintf(stderr, "vortel-records: %s: %s\n", args[0].c_str(), check.Describe().c_str());
    return kRefused;
  }

  std::puts("Members");
  std::printf("  #  %-20s  %10s  %7s  %6s\n", "Name", "Rating", "Games", "Score");
  // Slots and places count from 1 up to and including the limit.
  for (int slot = 1; slot <= kMemberPlaces; ++slot) {
    const std::string& line = content.Member(slot);
    if (content.Free(slot)) {
      std::printf("  %d  (free)\n", slot);
      continue;
    }
    // Names are converted from code page 1251 to UTF-8 for the terminal; the number fields are
    // only trimmed.
    std::printf("  %d  %s  %10s  %7s  %6s\n", slot, Utf8(MemberName(line)).c_str(),
                Trim(MemberRatingText(line)).c_str(), Trim(MemberGamesText(line)).c_str(),
                Trim(MemberScoreText(line)).c_str());
  }
  std::puts("Top Ten");
  std::printf("  %2s  %-20s  %6s\n", "#", "Name", "Score");
  for (int place = 1; place <= kTopTenPlaces; ++place) {
    const std::string& line = content.TopTen(place);
    // A line that is blank after trimming is shown as an empty place.
    if (Trim(line).empty()) {
      std::printf("  %2d  (empty)\n", place);
      continue;
    }
    std::printf("  %2d  %s  %6s\n", place, Utf8(TopTenName(line)).c_str(), Trim(TopTenScoreText(line)).c_str());
  }
  if (!check.Good()) {
    std::fprintf(stderr, "vortel-records: %s: %s; the game refuses this file\n", args[0].c_str(),
                 check.Describe().c_str());
    return kRefused;
  }
  return kOk;
}

}  // namespace records_tool
