#pragma once
// One club file on disk (Vortel.clb for games against the computer,
// Vortel.net for local-network games) with its own flags. The file is read
// whenever it is needed and never held open; every change reads it, checks
// it, changes it in memory and replaces it in one atomic write.

#include <filesystem>
#include <optional>
#include <string>

#include "club_content.h"
#include "file_writer.h"
#include "records_ui.h"

namespace vortel::records {

inline constexpr const char* kClubFileName = "Vortel.clb";
inline constexpr const char* kNetClubFileName = "Vortel.net";

enum class ClubCheckOutcome {
  kGood,       // also when the attributes forbid writing: NotWritable is then set
  kMissing,    // reported; the program closes
  kIncorrect,  // reported; the program closes
};

class ClubFile {
 public:
  ClubFile(std::filesystem::path path, RecordsUi& ui);

  const std::filesystem::path& Path() const { return path_; }
  void SetWriter(FileWriter writer) { writer_ = std::move(writer); }

  // The file must not be rewritten (its attributes forbid it). Each club
  // file keeps its own flag.
  bool NotWritable = false;
  // The layout check failed at start-up.
  bool LayoutBad = false;
  // From the checksum line of a good file.
  std::string InstallCode;
  bool RussianFlag = false;

  // The start-up check: layout, sums, signature and attributes. Reports a
  // missing or incorrect file in an error box and a file that may not be
  // written in a warning.
  ClubCheckOutcome CheckClubFile();
  // Writes a new, empty club (first run). Reports a write failure.
  bool Create();

  // The content when the file is there and passes its check.
  std::optional<ClubContent> Read() const;
  // The member line of place 1..5; nullopt when the file cannot be read.
  std::optional<std::string> ReadMember(int slot) const;
  // The password of member place 1..5, five characters.
  std::optional<std::string> DecodePassword(int slot) const;

  // Deletes member place `slot`; nothing for slot 6 and above. With
  // `expectedLine` the member is found by its line, so a place that moved
  // since the game started never costs another member the record.
  void RemoveMember(int slot, std::string_view expectedLine = {});
  // Inserts `line` (a whole member line): Top Ten first when the cycle is
  // complete, then among the members by rating.
  StoreOutcome StoreResult(const std::string& line, bool cycleComplete);
  // The end of a member's game: the old line out and the new one in, in one
  // write, so a failure cannot lose the member. Slot 6 (a new player) only
  // stores.
  StoreOutcome StoreGameResult(int slot, std::string_view oldLine, const std::string& newLine, bool cycleComplete);

 private:
  // The content to change, or nullopt when the file may not be changed:
  // it fails its check (reported) or it is gone and `createIfMissing` is off.
  std::optional<ClubContent> LoadForChange(bool createIfMissing);
  // Writes unless NotWritable; reports a failure. True when written.
  bool Write(const ClubContent& content);
  void Report(MessageKind kind, RecordsText text);

  std::filesystem::path path_;
  RecordsUi& ui_;
  FileWriter writer_;
};

// Both club files of the program's folder.
class ClubFiles {
 public:
  ClubFiles(const std::filesystem::path& programFolder, RecordsUi& ui);

  ClubFile& Local() { return local_; }
  ClubFile& Network() { return network_; }
  const ClubFile& Local() const { return local_; }
  const ClubFile& Network() const { return network_; }
  // The club file of the current mode (setting NetworkGame).
  ClubFile& ForMode(bool networkGame) { return networkGame ? network_ : local_; }
  const ClubFile& ForMode(bool networkGame) const { return networkGame ? network_ : local_; }

  // First run: when neither file exists, both are created empty.
  void CreateIfFirstRun();
  // The start-up check of Vortel.clb, then Vortel.net. False: a failure was
  // reported and the program must close.
  bool StartUpCheck();

 private:
  ClubFile local_;
  ClubFile network_;
};

}  // namespace vortel::records
