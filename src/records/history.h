#pragma once
// The history of games: numbered files Vortel_I0001.hst, Vortel_I0002.hst …
// in the folder History, each guarded by per-line sums and a totals line.
// Files are only ever created or appended to.

#include <ctime>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "date_time_format.h"
#include "file_writer.h"
#include "history_line.h"
#include "records_ui.h"

namespace vortel::records {

inline constexpr int kHistoryFileRecords = 840;
inline constexpr int kMaxHistoryFiles = 9999;

std::filesystem::path HistoryFolder(const std::filesystem::path& programFolder);
// "Vortel_I0001.hst" for number 1.
std::string HistoryFileName(int number);

struct HistoryCheck {
  bool valid = false;
  int records = 0;
};
// The check of a file's bytes: every line up to the signature line at
// least 114 characters, then a totals line that matches the sums of the
// bodies.
HistoryCheck CheckHistoryBytes(std::string_view bytes);

struct HistoryFileInfo {
  int number = 0;
  bool exists = false;
  bool valid = false;
  int records = 0;
  std::time_t modified = 0;
  std::string date;  // the modification date in the short date format
};

class History {
 public:
  // `folder` is the History folder itself.
  History(std::filesystem::path folder, RecordsUi& ui, const DateTimeFormat& format);

  const std::filesystem::path& Folder() const { return folder_; }
  std::filesystem::path FilePath(int number) const { return folder_ / HistoryFileName(number); }
  void SetWriter(FileWriter writer) { writer_ = std::move(writer); }

  HistoryFileInfo CheckHistoryFile(int number) const;

  // Appends the records to the first valid file with room, or starts the
  // first free number. A numbered file that fails its check is left as it
  // is and the search goes on past it, so its records are never lost. A
  // file takes at most 840 records; the rest go on to the next number.
  // Reports "Cann`t save history!" when the file cannot be saved.
  bool AppendHistory(std::span<const HisStr> records);

  // Every file from number 1 up to the first missing number, invalid ones
  // included (flagged). The window lists the valid ones.
  std::vector<HistoryFileInfo> ListFiles() const;
  // The record lines of file `number` as the window's rows; empty when the
  // file is missing or fails its check.
  std::vector<HistoryRow> ReadRecords(int number) const;

 private:
  bool SaveFile(int number, const std::vector<std::string>& recordLines);

  std::filesystem::path folder_;
  RecordsUi& ui_;
  const DateTimeFormat& format_;
  FileWriter writer_;
};

}  // namespace vortel::records
