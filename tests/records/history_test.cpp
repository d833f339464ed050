// History files: the record line, the check, appending, full files and a
// damaged file in the middle of the series.

#include <gtest/gtest.h>

#include "atomic_file.h"
#include "fixed_text.h"
#include "history.h"
#include "records_fixture.h"

using namespace vortel::records;
using namespace records_test;

namespace {

// Builds a record with only the name, result, rating and kind set; the kind is local unless given.
HisStr Record(const std::string& name, long long result, double rating, GameKind kind = GameKind::kLocal) {
  HisStr r;
  r.HName = name;
  r.HRes = result;
  r.HRei = rating;
  r.Ac = kind;
  return r;
}

// Record i is named "P" plus i, has result i × 10 - 400 and rating i / 100, so names and results
// differ from line to line.
std::vector<HisStr> Records(int n) {
  std::vector<HisStr> records;
  for (int i = 0; i < n; ++i) {
    std::string name(1, 'P');
    name += std::to_string(i);
    records.push_back(Record(name, i * 10 - 400, i / 100.0));
  }
  return records;
}

}  // namespace

TEST(HistoryLine, FieldsAtTheirPositions) {
  // The body fields are time (5), date (10), name (51), games (3, always one game), result (10),
  // rating with two decimals (10), and the kind letter padded with fill to 10. That makes 99
  // bytes.
  const std::string body = RecordBody(Record("Anna", -350, -0.35), "09:05", "31.01.2024");
  ASSERT_EQ(body.size(), kHistoryBodyLength);
  EXPECT_EQ(body,
            "09:0531.01.2024Anna" + std::string(47, ' ') + "  1" + "      -350" + "     -0,35" + "L#########");
  // WithLineCheck appends the body's three sums at five digits each. The 99 body bytes plus 15
  // check bytes make kHistoryLineLength.
  const std::string line = WithLineCheck(body);
  ASSERT_EQ(line.size(), kHistoryLineLength);
  const TripleSum sum = ComputeTripleSum(body);
  EXPECT_EQ(line.substr(99), sum.Text(5));

  // Time and date: padded on the left, cut to their fields.
  const struct {
    const char* time;
    const char* date;
    const char* fields;
  } cases[] = {
      {"9:05", "01/31/24", " 9:05  01/31/24"},
      {"09:05", "2024-01-31 Wed", "09:052024-01-31"},
      {"09.05.00", "31.1.2024", "09.05 31.1.2024"},
  };
  // Time is right-aligned in five characters and date in ten, and longer values are cut from the
  // right. "09.05.00" keeps "09.05", and "2024-01-31 Wed" keeps "2024-01-31".
  for (const auto& c : cases) EXPECT_EQ(RecordBody(Record("A", 0, 0), c.time, c.date).substr(0, 15), c.fields);

  // Every kind, result and rating in its field, however large.
  EXPECT_EQ(RecordBody(Record("A", 0, 0, GameKind::kNetwork), "", "").substr(89), "N#########");
  EXPECT_EQ(RecordBody(Record("A", 0, 0, GameKind::kAccount), "", "").substr(89), "A#########");
  EXPECT_EQ(RecordBody(Record("A", 0, 0, GameKind::kOnlineTable), "", "").substr(89), "T#########");
  // An 80-character name, a twelve-digit result and a rating of 1e12 are all cut or limited to
  // their fields, so the body length never changes.
  EXPECT_EQ(RecordBody(Record(std::string(80, 'x'), -99'999'999'999, 1e12), "", "").size(), kHistoryBodyLength);

  // Parsing strips the padding from each field and turns the kind letter into a word.
  const HistoryRow row = ParseRecordLine(line);
  EXPECT_EQ(row.time, "09:05");
  EXPECT_EQ(row.date, "31.01.2024");
  EXPECT_EQ(row.player, "Anna");
  EXPECT_EQ(row.games, "1");
  EXPECT_EQ(row.result, "-350");
  EXPECT_EQ(row.rating, "-0,35");
  EXPECT_EQ(row.type, "Local");
}

TEST(HistoryLine, TheUsersLocaleGivesHoursAndMinutes) {
  const DateTimeFormat format;
  // The real format must give two-digit hours, a separator and two-digit minutes, whatever the
  // locale.
  const std::string time = format.ShortTime(format.Now());
  ASSERT_EQ(time.size(), 5u) << time;
  for (size_t i : {0u, 1u, 3u, 4u}) EXPECT_TRUE(time[i] >= '0' && time[i] <= '9') << time;
  EXPECT_FALSE(format.ShortDate(format.Now()).empty());
}

TEST(HistoryFiles, FirstGameCreatesTheFolderAndFileOne) {
  const fs::path home = ScratchDir("history-first");
  RecordingUi ui;
  FixedClock clock;
  History history(HistoryFolder(home), ui, clock);
  const HisStr record = Record("Anna", 120, 1.2);
  ASSERT_TRUE(history.AppendHistory({&record, 1}));

  // The first file of the series is Vortel_I0001.hst inside a History folder that the append
  // creates.
  const auto bytes = vortel::ReadWholeFile(home / "History" / "Vortel_I0001.hst");
  ASSERT_TRUE(bytes);
  std::vector<std::string> lines;
  SplitLines(*bytes, [&](std::string_view l) {
    lines.emplace_back(l);
    return true;
  });
  // The file holds the record lines, then a signature line starting with "$\x86}", then a totals
  // line, each ending in CRLF.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(bytes->substr(bytes->size() - 2), "\r\n");
  EXPECT_EQ(lines[1].substr(0, 3), "$\x86}");
  EXPECT_EQ(lines[1].size(), kHistoryLineLength);
  // The totals line holds the sums of all the lines before it added together, written at ten
  // digits each.
  TripleSum totals = LineSums(lines[0]);
  totals += LineSums(lines[1]);
  EXPECT_EQ(lines[2], totals.Text(10));

  const HistoryFileInfo info = history.CheckHistoryFile(1);
  EXPECT_TRUE(info.valid);
  EXPECT_EQ(info.records, 1);
  // The file's date comes from its record, which the fixed clock dated.
  EXPECT_EQ(info.date, "31.01.2024");
  EXPECT_TRUE(ui.messages.empty());
}

TEST(HistoryFiles, CheckRefusesDamage) {
  const fs::path home = ScratchDir("history-check");
  RecordingUi ui;
  FixedClock clock;
  History history(HistoryFolder(home), ui, clock);
  const auto records = Records(3);
  ASSERT_TRUE(history.AppendHistory(records));
  const std::string good = *vortel::ReadWholeFile(history.FilePath(1));
  ASSERT_EQ(CheckHistoryBytes(good).records, 3);

  std::string renamed = good;
  // Byte 15 is the first character of the name: it follows the five bytes of time and the ten of
  // date.
  renamed[15] = 'Q';  // the first record's name
  std::string shortLine = good;
  // Each line is 116 bytes with its CRLF, so byte 120 lies in the second record's time.
  shortLine.erase(120, 1);  // the second record loses a byte
  // Searching back from before the final CRLF finds the end of the signature line, so only the
  // totals line is dropped.
  const std::string noTotals = good.substr(0, good.rfind("\r\n", good.size() - 3) + 2);
  // Three lines of 116 bytes keep the three records and drop both the signature and the totals.
  const std::string noSignature = good.substr(0, 3 * 116);
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"one character of a name", renamed},
      {"a short record line", shortLine},
      {"no totals line", noTotals},
      {"no signature line", noSignature},
      {"empty", ""},
  };
  for (const auto& c : cases) EXPECT_FALSE(CheckHistoryBytes(c.bytes).valid) << c.what;
  // Only the totals are checked against the bodies, not each line's check.
  std::string staleLineCheck = good;
  // Byte 100 lies in the first record's line check (bytes 99 to 113), which the file check
  // ignores.
  staleLineCheck[100] = '9';
  EXPECT_TRUE(CheckHistoryBytes(staleLineCheck).valid);
}

TEST(HistoryFiles, AFullFileIsLeftAndTheNextNumberStarts) {
  const fs::path home = ScratchDir("history-full");
  RecordingUi ui;
  FixedClock clock;
  History history(HistoryFolder(home), ui, clock);
  // One call with a full file's worth of records fills file one exactly.
  ASSERT_TRUE(history.AppendHistory(Records(kHistoryFileRecords)));
  EXPECT_EQ(history.CheckHistoryFile(1).records, 840);
  const std::string full = *vortel::ReadWholeFile(history.FilePath(1));

  const HisStr record = Record("Late", 10, 0.1);
  ASSERT_TRUE(history.AppendHistory({&record, 1}));
  // A new record never touches a full file: it starts file two instead.
  EXPECT_EQ(*vortel::ReadWholeFile(history.FilePath(1)), full);
  EXPECT_EQ(history.CheckHistoryFile(2).records, 1);
  EXPECT_EQ(history.ReadRecords(2).at(0).player, "Late");

  // More records than the file has room for run on into the next one.
  ASSERT_TRUE(history.AppendHistory(Records(845)));
  EXPECT_EQ(history.CheckHistoryFile(2).records, 840);
  EXPECT_EQ(history.CheckHistoryFile(3).records, 6);
}

TEST(HistoryFiles, ADamagedFileInTheSeriesKeepsItsRecords) {
  const fs::path home = ScratchDir("history-damaged");
  RecordingUi ui;
  FixedClock clock;
  History history(HistoryFolder(home), ui, clock);
  ASSERT_TRUE(history.AppendHistory(Records(kHistoryFileRecords)));
  const HisStr record = Record("Second", 10, 0.1);
  ASSERT_TRUE(history.AppendHistory({&record, 1}));
  std::string damaged = *vortel::ReadWholeFile(history.FilePath(2));
  // Byte 20 is inside the first record's name, so file two's sums no longer match.
  damaged[20] = '!';
  ASSERT_TRUE(vortel::WriteFileAtomic(history.FilePath(2), damaged));

  const HisStr next = Record("Third", -10, 0.0, GameKind::kNetwork);
  ASSERT_TRUE(history.AppendHistory({&next, 1}));
  ASSERT_TRUE(history.AppendHistory({&next, 1}));
  // Appends skip the damaged file and leave its bytes as they were, so both records land in file
  // three.
  EXPECT_EQ(*vortel::ReadWholeFile(history.FilePath(2)), damaged);
  EXPECT_EQ(history.CheckHistoryFile(3).records, 2);

  // ListFiles still lists the damaged file, marked invalid, and reading it gives no rows.
  const auto files = history.ListFiles();
  ASSERT_EQ(files.size(), 3u);
  EXPECT_TRUE(files[0].valid);
  EXPECT_FALSE(files[1].valid);
  EXPECT_TRUE(files[2].valid);
  EXPECT_TRUE(history.ReadRecords(2).empty());
  const auto rows = history.ReadRecords(3);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].type, "Net");
  // The kind letter 'N' is kept, and it reads as "Net".
  EXPECT_EQ(rows[1].kind, 'N');
}

TEST(HistoryFiles, ASaveFailureIsReportedAndNothingChanges) {
  const fs::path home = ScratchDir("history-fail");
  RecordingUi ui;
  FixedClock clock;
  History history(HistoryFolder(home), ui, clock);
  const HisStr record = Record("Anna", 1, 0);
  ASSERT_TRUE(history.AppendHistory({&record, 1}));
  const std::string before = *vortel::ReadWholeFile(history.FilePath(1));
  // The writer is replaced by one that always fails, so the append must fail without any partial
  // change.
  history.SetWriter([](const fs::path&, std::string_view, std::string*) { return false; });
  EXPECT_FALSE(history.AppendHistory({&record, 1}));
  EXPECT_EQ(*vortel::ReadWholeFile(history.FilePath(1)), before);
  ASSERT_EQ(ui.messages.size(), 1u);
  // A failed save is reported once, with this exact text.
  EXPECT_EQ(ui.messages[0].text, "Cann`t save history!");
}
