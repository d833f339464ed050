/*
 * Keeps the game history in numbered files under one folder, each with up to 840 record lines,
 * then a signature line and a totals line. CheckHistoryBytes validates a file by summing the line
 * bodies and comparing them with the totals. AppendHistory walks numbers from 1, fills the first
 * valid file with room and creates files for the rest, writing through the swappable FileWriter.
 * ListFiles and ReadRecords read back only through the same check.
 */
#include "history.h"

#include <sys/stat.h>

#include "atomic_file.h"
#include "fixed_text.h"

namespace vortel::records {

namespace fs = std::filesystem;

namespace {

// The record lines of a valid file: every line before the signature line.
std::vector<std::string> RecordLinesOf(std::string_view bytes) {
  std::vector<std::string> lines;
  SplitLines(bytes, [&](std::string_view line) {
    // Stops at the first line starting with '$', the signature, so neither it nor the totals line
    // after it is returned.
    if (!line.empty() && line[0] == '$') return false;
    lines.emplace_back(line);
    return true;
  });
  return lines;
}

}  // namespace

fs::path HistoryFolder(const fs::path& programFolder) { return programFolder / "History"; }

std::string HistoryFileName(int number) { return "Vortel_I" + ZeroPadded(number, 4) + ".hst"; }

HistoryCheck CheckHistoryBytes(std::string_view bytes) {
  HistoryCheck check;
  TripleSum totals;
  bool signatureSeen = false;
  bool ok = false;
  // Each line before the signature must be at least 114 bytes long and adds its body sums; the
  // signature's own sums count too, matching what SaveFile writes.
  SplitLines(bytes, [&](std::string_view line) {
    if (signatureSeen) {
      // The totals line: three ten-digit sums of the bodies above.
      if (line.size() < kHistoryTotalsLength) return false;
      // The totals line is read as three 10-digit fields; a field that is not a number, or is
      // negative, fails the file.
      const auto s1 = ParseInteger(line.substr(0, 10));
      const auto s2 = ParseInteger(line.substr(10, 10));
      const auto s3 = ParseInteger(line.substr(20, 10));
      ok = s1 && s2 && s3 && *s1 >= 0 && *s2 >= 0 && *s3 >= 0 &&
           TripleSum{static_cast<uint64_t>(*s1), static_cast<uint64_t>(*s2), static_cast<uint64_t>(*s3)} == totals;
      // Returning false after the totals line ignores anything that follows it.
      return false;
    }
    // A short line ends the scan with ok still false, so the file is invalid.
    if (line.size() < kHistoryLineLength) return false;
    totals += LineSums(line);
    if (line[0] == '$') {
      signatureSeen = true;
    } else {
      check.records++;
    }
    return true;
  });
  check.valid = ok;
  // A file that fails reports zero records, so its lines are never counted.
  if (!ok) check.records = 0;
  return check;
}

History::History(fs::path folder, RecordsUi& ui, const DateTimeFormat& format)
    : folder_(std::move(folder)), ui_(ui), format_(format), writer_(AtomicWriter()) {}

HistoryFileInfo History::CheckHistoryFile(int number) const {
  HistoryFileInfo info;
  info.number = number;
  const fs::path path = FilePath(number);
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return info;
  info.exists = true;
  info.modified = st.st_mtime;
  // A path that exists but is not a regular file counts as existing and invalid, so appending
  // skips it and listing does not stop there.
  if (!S_ISREG(st.st_mode)) return info;
  const auto bytes = ReadWholeFile(path);
  if (!bytes) return info;
  const HistoryCheck check = CheckHistoryBytes(*bytes);
  info.valid = check.valid;
  info.records = check.records;
  if (info.valid) info.date = format_.ShortDate(info.modified);
  return info;
}

bool History::AppendHistory(std::span<const HisStr> records) {
  if (records.empty()) return true;
  // Every record of one call gets the same time and date.
  const std::time_t now = format_.Now();
  const std::string time = format_.ShortTime(now);
  const std::string date = format_.ShortDate(now);
  std::vector<std::string> fresh;
  for (const HisStr& record : records) fresh.push_back(WithLineCheck(RecordBody(record, time, date)));

  size_t next = 0;
  // The loop ends once every record is placed; a number is used only when its file is missing, or
  // valid with room.
  for (int number = 1; number <= kMaxHistoryFiles && next < fresh.size(); ++number) {
    const HistoryFileInfo info = CheckHistoryFile(number);
    std::vector<std::string> lines;
    if (info.exists) {
      if (!info.valid || info.records >= kHistoryFileRecords) continue;  // invalid files stay untouched
      const auto bytes = ReadWholeFile(FilePath(number));
      // A valid file that cannot be read at this point is skipped as well.
      if (!bytes) continue;
      // The old signature and totals are dropped here; SaveFile writes new ones for the longer
      // list.
      lines = RecordLinesOf(*bytes);
    }
    // Example: a file with 835 records and 8 fresh ones takes 5 here and leaves 3 for the next
    // number.
    while (next < fresh.size() && lines.size() < static_cast<size_t>(kHistoryFileRecords))
      lines.push_back(fresh[next++]);
    if (!SaveFile(number, lines)) {
      ui_.ShowMessage(MessageKind::kError, ui_.Text(RecordsText::kCantSaveHistory));
      return false;
    }
  }
  // All 9999 numbers are full or invalid, so the remaining records are not written and the error
  // is shown.
  if (next < fresh.size()) {
    ui_.ShowMessage(MessageKind::kError, ui_.Text(RecordsText::kCantSaveHistory));
    return false;
  }
  return true;
}

bool History::SaveFile(int number, const std::vector<std::string>& recordLines) {
  std::error_code ec;
  // The error code is not checked; only the writer's result decides success.
  fs::create_directories(folder_, ec);
  std::string bytes;
  TripleSum totals;
  // The totals come from the bodies, which is what the check compares.
  for (const std::string& line : recordLines) {
    totals += LineSums(line);
    bytes += line + "\r\n";
  }
  const std::string signature = WithLineCheck(SignatureBody());
  totals += LineSums(signature);
  bytes += signature + "\r\n" + TotalsLine(totals) + "\r\n";
  // No error text is asked for; AppendHistory shows its own message on failure.
  return writer_(FilePath(number), bytes, nullptr);
}

std::vector<HistoryFileInfo> History::ListFiles() const {
  std::vector<HistoryFileInfo> files;
  for (int number = 1; number <= kMaxHistoryFiles; ++number) {
    HistoryFileInfo info = CheckHistoryFile(number);
    // Stops at the first missing number, so files after a gap are not listed.
    if (!info.exists) break;
    files.push_back(std::move(info));
  }
  return files;
}

std::vector<HistoryRow> History::ReadRecords(int number) const {
  std::vector<HistoryRow> rows;
  const auto bytes = ReadWholeFile(FilePath(number));
  // A file that fails its check gives no rows, even when some of its lines would parse.
  if (!bytes || !CheckHistoryBytes(*bytes).valid) return rows;
  for (const std::string& line : RecordLinesOf(*bytes)) rows.push_back(ParseRecordLine(line));
  return rows;
}

}  // namespace vortel::records
