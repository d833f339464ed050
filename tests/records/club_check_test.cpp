// The start-up check of the club files, their creation on the first run,
// and what is refused.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "atomic_file.h"
#include "club_file.h"
#include "password_code.h"
#include "records_fixture.h"

using namespace vortel::records;
using namespace records_test;

namespace {

// A club with two members, as the program writes it.
std::string SampleClub() {
  ClubContent c = ClubContent::Empty();
  // Storing with false leaves the Top Ten empty. Members are placed by rating, so Anna (1.25) sits
  // above Boris (-0.5).
  c.StoreResult(MakeMemberLine("Anna", 1.25, 40, 120, EncodePassword("a")), false);
  c.StoreResult(MakeMemberLine("Boris", -0.5, 7, -30, EncodePassword("")), false);
  return c.Bytes();
}

// Replaces the text of 1-based line n while keeping its CR LF. It reaches the line by skipping n-1
// CR LF pairs, so the line must exist and end with CR LF, as every line of a written club file
// does.
std::string WithLine(std::string bytes, int n, const std::string& replacement) {
  size_t start = 0;
  for (int i = 1; i < n; ++i) start = bytes.find("\r\n", start) + 2;
  const size_t end = bytes.find("\r\n", start);
  return bytes.replace(start, end - start, replacement);
}

// Returns 1-based line n without its CR LF, found the same way as in WithLine.
std::string LineOf(const std::string& bytes, int n) {
  size_t start = 0;
  for (int i = 1; i < n; ++i) start = bytes.find("\r\n", start) + 2;
  return bytes.substr(start, bytes.find("\r\n", start) - start);
}

}  // namespace

TEST(ClubCheck, RefusesEveryDamagedFile) {
  const std::string good = SampleClub();
  std::string oneByte = good;
  oneByte[2] = 'x';  // "Anna" -> "Anxa" without new sums
  std::string badSignature;
  {
    std::string sig = LineOf(good, 16);
    sig[0] = '$';
    ClubContent resigned;
    ClubContent::Parse(WithLine(good, 16, sig), resigned);
    resigned.UpdateSums();  // right sums, wrong signature
    badSignature = resigned.Bytes();
  }
  // This overwrites 1-based positions 11 to 16 of the sums line. Those positions lie past the
  // unsummed positions 1..10, and the check must report kSums rather than fail on the letter.
  std::string sumsNotANumber = WithLine(good, 17, LineOf(good, 17).replace(10, 6, "00x000"));
  const std::string sixteen = good.substr(0, good.rfind("\r\n", good.size() - 3) + 2);
  // Adds an empty 18th line.
  const std::string eighteen = good + "\r\n";
  const std::string shortMember = WithLine(good, 3, LineOf(good, 3).substr(0, 58));

  const struct {
    const char* what;
    std::string bytes;
    ClubProblem problem;
  } cases[] = {
      {"good", good, ClubProblem::kNone},
      {"LF line ends", [&] {
         std::string s = good;
         // Each pass removes the CR of the first remaining pair. Files with bare LF line ends must
         // still be accepted.
         for (size_t p; (p = s.find("\r\n")) != std::string::npos;) s.erase(p, 1);
         return s;
       }(), ClubProblem::kNone},
      {"one byte changed", oneByte, ClubProblem::kSums},
      {"16 lines", sixteen, ClubProblem::kLineCount},
      {"18 lines", eighteen, ClubProblem::kLineCount},
      {"58-character member line", shortMember, ClubProblem::kLineLength},
      {"wrong signature", badSignature, ClubProblem::kSignature},
      {"sum not a number", sumsNotANumber, ClubProblem::kSums},
      {"empty file", "", ClubProblem::kLineCount},
  };
  const fs::path dir = ScratchDir("check");
  // Every case is checked twice: by Parse in memory, and by ClubFile::CheckClubFile on a file
  // written to disk.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ClubContent content;
    EXPECT_EQ(ClubContent::Parse(c.bytes, content).problem, c.problem);

    // The program's start-up check says the same and reports it.
    const fs::path path = dir / kClubFileName;
    ASSERT_TRUE(vortel::WriteFileAtomic(path, c.bytes));
    RecordingUi ui;
    ClubFile file(path, ui);
    const ClubCheckOutcome outcome = file.CheckClubFile();
    if (c.problem == ClubProblem::kNone) {
      EXPECT_EQ(outcome, ClubCheckOutcome::kGood);
      EXPECT_TRUE(ui.messages.empty());
      EXPECT_FALSE(file.NotWritable);
    } else {
      EXPECT_EQ(outcome, ClubCheckOutcome::kIncorrect);
      ASSERT_EQ(ui.messages.size(), 1u);
      EXPECT_EQ(ui.messages[0].kind, MessageKind::kError);
      EXPECT_EQ(ui.messages[0].text, "The incorrect file \"" + path.string() + "\"!");
      // LayoutBad is set only for line-count and line-length problems, not for sums or signature.
      EXPECT_EQ(file.LayoutBad, c.problem == ClubProblem::kLineCount || c.problem == ClubProblem::kLineLength);
      // Refused files are never read as members.
      EXPECT_FALSE(file.ReadMember(1));
    }
  }
}

TEST(ClubCheck, ReasonsForTheRecordsTool) {
  ClubContent content;
  ClubCheck check = ClubContent::Parse(SampleClub() + "\r\n", content);
  EXPECT_EQ(check.Describe(), "incorrect layout: more than 17 lines");
  std::string bytes = SampleClub();
  bytes.erase(bytes.find("\r\n") - 1, 1);
  check = ClubContent::Parse(bytes, content);
  EXPECT_EQ(check.Describe(), "incorrect layout: line 1 has 58 characters instead of 59");
}

TEST(ClubCheck, MissingFileAndFlagsOfAGoodFile) {
  const fs::path dir = ScratchDir("flags");
  RecordingUi ui;
  ClubFile missing(dir / kNetClubFileName, ui);
  // A missing file gives kMissing with its own message, distinct from kIncorrect.
  EXPECT_EQ(missing.CheckClubFile(), ClubCheckOutcome::kMissing);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Can`t find the file \"" + (dir / kNetClubFileName).string() + "\"!");

  // Checksum line: "1" asks for Russian, positions 7..9 are the install code.
  ClubContent content;
  ClubContent::Parse(SampleClub(), content);
  std::string bytes = WithLine(content.Bytes(), 17, "1xxxxxidd" + LineOf(content.Bytes(), 17).substr(9));
  const fs::path path = dir / kClubFileName;
  ASSERT_TRUE(vortel::WriteFileAtomic(path, bytes));
  ClubFile file(path, ui);
  EXPECT_EQ(file.CheckClubFile(), ClubCheckOutcome::kGood);  // positions 1..10 are not summed
  EXPECT_TRUE(file.RussianFlag);
  EXPECT_EQ(file.InstallCode, "idd");
}

TEST(ClubCheck, ReadOnlyFileWarnsAndIsNeverRewritten) {
  const fs::path dir = ScratchDir("readonly");
  const fs::path path = dir / kClubFileName;
  ASSERT_TRUE(vortel::WriteFileAtomic(path, SampleClub()));
  // Makes the file read-only before the check. The warning, NotWritable and later stores all
  // depend on this.
  chmod(path.c_str(), 0444);
  RecordingUi ui;
  ClubFile file(path, ui);
  EXPECT_EQ(file.CheckClubFile(), ClubCheckOutcome::kGood);  // the program goes on
  EXPECT_TRUE(file.NotWritable);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].kind, MessageKind::kWarning);
  EXPECT_EQ(ui.messages[0].text, "The file \"" + path.string() +
                                     "\" has incorrect attributes!\nThe work of the program will be incorrect!");

  // Results are not stored, silently; the place is still worked out.
  const StoreOutcome outcome =
      file.StoreResult(MakeMemberLine("Cyril", 5.0, 20, 900, EncodePassword("")), true);
  // Cyril enters the still-empty Top Ten at place 1 even though nothing is written.
  EXPECT_EQ(outcome.topTenPlace, 1);
  EXPECT_FALSE(outcome.saved);
  // The byte comparison and the single message show that removal is skipped silently too.
  file.RemoveMember(1);
  EXPECT_EQ(vortel::ReadWholeFile(path), SampleClub());
  EXPECT_EQ(ui.messages.size(), 1u);

  // The other club file keeps its own flag.
  ClubFile other(dir / kNetClubFileName, ui);
  // NotWritable belongs to each ClubFile. The freshly created network file stays writable.
  other.Create();
  EXPECT_EQ(other.CheckClubFile(), ClubCheckOutcome::kGood);
  EXPECT_FALSE(other.NotWritable);
  // Restores write permission on the local club file.
  chmod(path.c_str(), 0644);
}

TEST(ClubFirstRun, CreatesBothFilesThatPassTheirCheck) {
  const fs::path dir = ScratchDir("firstrun");
  RecordingUi ui;
  // Both files are created under the "vortel" subdirectory, which CreateIfFirstRun makes itself.
  ClubFiles clubs(dir / "vortel", ui);
  clubs.CreateIfFirstRun();
  EXPECT_TRUE(clubs.StartUpCheck());
  EXPECT_TRUE(ui.messages.empty());
  for (ClubFile* file : {&clubs.Local(), &clubs.Network()}) {
    const auto bytes = vortel::ReadWholeFile(file->Path());
    ASSERT_TRUE(bytes);
    // 17 lines with CR LF: five member lines of 59+2, ten Top Ten lines of 26+2 and two lines of
    // 28+2, giving 305 + 280 + 60 = 645 bytes.
    EXPECT_EQ(bytes->size(), 5 * 61u + 10 * 28u + 2 * 30u);  // every line ends with CR LF
    const auto content = file->Read();
    ASSERT_TRUE(content);
    for (int slot = 1; slot <= kMemberPlaces; ++slot) {
      EXPECT_TRUE(content->Free(slot));
      EXPECT_EQ(content->Member(slot), kEmptyMemberLine);
    }
    for (int place = 1; place <= kTopTenPlaces; ++place) EXPECT_EQ(content->TopTen(place), std::string(26, ' '));
    EXPECT_FALSE(file->RussianFlag);
  }
  // Any first cycle result enters the empty Top Ten, however poor.
  ClubContent empty = ClubContent::Empty();
  // The result uses the lowest rating and kMinScore, yet it still takes place 1 in an empty Top
  // Ten.
  EXPECT_EQ(empty.StoreResult(MakeMemberLine("Low", -99.99, 20, kMinScore, EncodePassword("")), true).topTenPlace, 1);
}

TEST(ClubFirstRun, NeverOverwritesAFileThatExists) {
  const fs::path dir = ScratchDir("nooverwrite");
  // A 100-byte prefix is an existing but damaged file. CreateIfFirstRun must leave it alone.
  const std::string broken = SampleClub().substr(0, 100);
  ASSERT_TRUE(vortel::WriteFileAtomic(dir / kClubFileName, broken));
  RecordingUi ui;
  ClubFiles clubs(dir, ui);
  clubs.CreateIfFirstRun();
  // StartUpCheck stops at the first refused file, so the network file is neither checked nor
  // created.
  EXPECT_FALSE(clubs.StartUpCheck());
  EXPECT_EQ(vortel::ReadWholeFile(dir / kClubFileName), broken);
  EXPECT_FALSE(fs::exists(dir / kNetClubFileName));  // the check stopped at the first file
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find("The incorrect file"), std::string::npos);

  // Only one file there and good: the other is reported missing, not made up.
  ASSERT_TRUE(vortel::WriteFileAtomic(dir / kClubFileName, SampleClub()));
  ui.messages.clear();
  // With one file already present, CreateIfFirstRun makes nothing, so the check reports the other
  // file as missing.
  clubs.CreateIfFirstRun();
  EXPECT_FALSE(clubs.StartUpCheck());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find("Can`t find the file"), std::string::npos);
}
