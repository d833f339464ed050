// history list, history export --csv.

#include <cstdio>
#include <ctime>
#include <filesystem>

#include "history.h"
#include "tool.h"

namespace records_tool {

namespace fs = std::filesystem;
using namespace vortel::records;

namespace {

bool HoldsHistoryFiles(const fs::path& dir) {
  std::error_code ec;
  // With the error_code overload, a folder that cannot be listed gives no entries, and the
  // function returns false instead of throwing.
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    const std::string name = entry.path().filename().string();
    // A name of 16 characters with these 8 leading and 4 trailing characters leaves exactly 4
    // characters between them.
    if (name.size() == 16 && name.starts_with("Vortel_I") && name.ends_with(".hst")) return true;
  }
  return false;
}

// The History folder named by the argument: the folder itself or the
// program folder that holds it. Empty with `error` set when neither.
fs::path FindHistoryFolder(const std::string& arg, std::string& error) {
  std::error_code ec;
  const fs::path dir = arg;
  if (!fs::is_directory(dir, ec)) {
    error = fs::exists(dir, ec) ? arg + " is not a folder" : "no such folder: " + arg;
    return {};
  }
  // The folder itself is tried first; its History subfolder is tried only when the folder holds no
  // history files.
  if (HoldsHistoryFiles(dir)) return dir;
  if (HoldsHistoryFiles(dir / "History")) return dir / "History";
  error = arg + " is not a history folder (no Vortel_I*.hst files)";
  return {};
}

std::string IsoDate(std::time_t t) {
  std::tm tm {};
  // The time is converted to the local time zone. The 16 byte buffer holds the 10 characters of
  // YYYY-MM-DD and the terminating zero.
  localtime_r(&t, &tm);
  char buffer[16];
  std::strftime(buffer, sizeof buffer, "%Y-%m-%d", &tm);
  return buffer;
}

std::string Csv(const std::string& field) {
  // Fields without a comma, quote, CR or LF pass through unchanged. Other fields are wrapped in
  // quotes with each inner quote doubled, so a"b becomes "a""b".
  if (field.find_first_of(",\"\r\n") == std::string::npos) return field;
  std::string quoted = "\"";
  for (char c : field) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

// The records stay as the files hold them; only the rating's decimal comma
// becomes a point, which is what spreadsheets expect in CSV.
std::string Decimal(std::string rating) {
  // Every comma is replaced, so "1,5" becomes "1.5", and the rating then needs no quoting in Csv.
  for (char& c : rating)
    if (c == ',') c = '.';
  return rating;
}

}  // namespace

int HistoryListCommand(const std::vector<std::string>& args) {
  if (args.size() != 1) return BadInput("usage: vortel-records history list DIR");
  std::string error;
  const fs::path folder = FindHistoryFolder(args[0], error);
  if (folder.empty()) return BadInput(error);
  RecordsUi quiet;
  DateTimeFormat format;
  const History history(folder, quiet, format);
  for (const HistoryFileInfo& file : history.ListFiles()) {
    // Invalid files are listed by number but not read.
    if (file.valid) {
      std::printf("%04d  %3d records  %s\n", file.number, file.records, IsoDate(file.modified).c_str());
    } else {
      std::printf("%04d  invalid (left as it is; the game writes to later numbers)\n", file.number);
    }
  }
  return kOk;
}

int HistoryExportCommand(const std::vector<std::string>& args) {
  if (args.size() != 2 || args[1] != "--csv") return BadInput("usage: vortel-records history export DIR --csv");
  std::string error;
  const fs::path folder = FindHistoryFolder(args[0], error);
  if (folder.empty()) return BadInput(error);
  RecordsUi quiet;
  DateTimeFormat format;
  const History history(folder, quiet, format);
  // The header order matches the order of the fields in the printf below.
  std::puts("time,date,player,games,result,rating,type");
  for (const HistoryFileInfo& file : history.ListFiles()) {
    // Invalid files are skipped; records come file by file in the order ListFiles gives them.
    if (!file.valid) continue;
    for (const HistoryRow& row : history.ReadRecords(file.number)) {
      std::printf("%s,%s,%s,%s,%s,%s,%s\n", Csv(row.time).c_str(), Csv(row.date).c_str(), Csv(row.player).c_str(),
                  Csv(row.games).c_str(), Csv(row.result).c_str(), Csv(Decimal(row.rating)).c_str(),
                  Csv(row.type).c_str());
    }
  }
  return kOk;
}

}  // namespace records_tool
