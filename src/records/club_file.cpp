/*
 * Connects one club file on disk with ClubContent and the user's message boxes. CheckClubFile runs
 * at start-up: it reports a missing or failing file and records the layout result, the install
 * code, the interface flag and whether the file may be rewritten. Every later read goes back to
 * disk through Read. Each change comes from LoadForChange, is made in memory, and is saved whole
 * through Write and the writer. ClubFiles pairs the local and network files, creates both on first
 * run and checks them in order.
 */
#include "club_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include "atomic_file.h"
#include "password_code.h"

namespace vortel::records {

namespace fs = std::filesystem;

namespace {

// The Linux form of "read-only": no write bit on the file, or no right to
// replace it (an atomic rewrite needs the folder too).
bool MayRewrite(const fs::path& path) {
  struct stat st {};
  // 0222 covers the owner, group and other write bits; with none set the file counts as read-only,
  // whatever this process's rights.
  if (stat(path.c_str(), &st) != 0 || (st.st_mode & 0222) == 0) return false;
  if (access(path.c_str(), W_OK) != 0) return false;
  fs::path folder = path.parent_path();
  // A bare file name has an empty parent, which means the current folder.
  if (folder.empty()) folder = ".";
  return access(folder.c_str(), W_OK | X_OK) == 0;
}

// Produces a space, the quoted path and "!", which is appended to a message text.
std::string Quoted(const fs::path& path) { return " \"" + path.string() + "\"!"; }

}  // namespace

// The writer starts as AtomicWriter(); SetWriter may replace it before any write.
ClubFile::ClubFile(fs::path path, RecordsUi& ui) : path_(std::move(path)), ui_(ui), writer_(AtomicWriter()) {}

ClubCheckOutcome ClubFile::CheckClubFile() {
  std::error_code ec;
  if (!fs::exists(path_, ec)) {
    ui_.ShowMessage(MessageKind::kError, ui_.Text(RecordsText::kCantFindFile) + Quoted(path_));
    return ClubCheckOutcome::kMissing;
  }
  ClubContent content;
  // A path that exists but is not a regular file is treated like one that fails to read.
  const auto bytes = fs::is_regular_file(path_, ec) ? ReadWholeFile(path_) : std::nullopt;
  const ClubCheck check = bytes ? ClubContent::Parse(*bytes, content) : ClubCheck{ClubProblem::kUnreadable};
  // Only count and length problems set LayoutBad; a sums or signature failure is still reported as
  // incorrect but leaves it false.
  LayoutBad = check.problem == ClubProblem::kLineCount || check.problem == ClubProblem::kLineLength;
  if (!check.Good()) {
    ui_.ShowMessage(MessageKind::kError, ui_.Text(RecordsText::kIncorrectFile) + Quoted(path_));
    return ClubCheckOutcome::kIncorrect;
  }
  // These fields are set only from a good file; after a failure they keep their earlier values.
  InstallCode = content.InstallCode();
  RussianFlag = content.RussianFlag();
  // A file that may not be rewritten gets a warning but still counts as good; Write later refuses
  // to touch it.
  NotWritable = !MayRewrite(path_);
  if (NotWritable) {
    ui_.ShowMessage(MessageKind::kWarning, ui_.Text(RecordsText::kFileAttributesBegin) + path_.string() +
                                               ui_.Text(RecordsText::kFileAttributesEnd));
  }
  return ClubCheckOutcome::kGood;
}

bool ClubFile::Create() {
  std::error_code ec;
  // A folder that cannot be created is not reported here; the writer's failure is.
  fs::create_directories(path_.parent_path(), ec);
  if (!writer_(path_, ClubContent::Empty().Bytes(), nullptr)) {
    Report(MessageKind::kError, RecordsText::kDiskWriteError);
    return false;
  }
  return true;
}

std::optional<ClubContent> ClubFile::Read() const {
  std::error_code ec;
  if (!fs::is_regular_file(path_, ec)) return std::nullopt;
  const auto bytes = ReadWholeFile(path_);
  if (!bytes) return std::nullopt;
  ClubContent content;
  // Any failed check, sums and signature included, gives nullopt, even though Parse has already
  // filled the content.
  if (!ClubContent::Parse(*bytes, content).Good()) return std::nullopt;
  return content;
}

std::optional<std::string> ClubFile::ReadMember(int slot) const {
  if (slot < 1 || slot > kMemberPlaces) return std::nullopt;
  // The whole file is read and checked again on every call.
  const auto content = Read();
  if (!content) return std::nullopt;
  return content->Member(slot);
}

std::optional<std::string> ClubFile::DecodePassword(int slot) const {
  const auto line = ReadMember(slot);
  // A free place has no password to decode.
  if (!line || MemberLineFree(*line)) return std::nullopt;
  return records::DecodePassword(MemberPasswordCode(*line));
}

void ClubFile::RemoveMember(int slot, std::string_view expectedLine) {
  if (slot < 1 || slot > kMemberPlaces) return;
  auto content = LoadForChange(false);
  if (!content) return;
  // With an expected line, the place is found by its content, hint first. If it is not found,
  // nothing is removed or written.
  if (!expectedLine.empty()) slot = content->FindMember(expectedLine, slot);
  if (slot == 0) return;
  content->RemoveMember(slot);
  Write(*content);
}

StoreOutcome ClubFile::StoreResult(const std::string& line, bool cycleComplete) {
  // Slot 0 is outside 1..5, so nothing is removed and the line is only stored.
  return StoreGameResult(0, {}, line, cycleComplete);
}

StoreOutcome ClubFile::StoreGameResult(int slot, std::string_view oldLine, const std::string& newLine,
                                       bool cycleComplete) {
  auto content = LoadForChange(true);
  if (!content) return {};  // no club to place the result in: no place is claimed
  if (slot >= 1 && slot <= kMemberPlaces) {
    // Without an old line the slot is trusted as it is. If the old line is not found, the new one
    // is still stored, and removal and insertion share one Write.
    const int found = oldLine.empty() ? slot : content->FindMember(oldLine, slot);
    if (found != 0) content->RemoveMember(found);
  }
  StoreOutcome outcome = content->StoreResult(newLine, cycleComplete);
  // The places in the outcome describe the change in memory even when saved is false.
  outcome.saved = Write(*content);
  return outcome;
}

std::optional<ClubContent> ClubFile::LoadForChange(bool createIfMissing) {
  std::error_code ec;
  if (!fs::exists(path_, ec)) {
    // Removed by hand since the start: a new club keeps the result.
    if (!createIfMissing || NotWritable) return std::nullopt;
    return ClubContent::Empty();
  }
  auto content = Read();
  if (!content) {
    // Never overwrite a file that fails its check: it may hold records the
    // player can still rescue.
    ui_.ShowMessage(MessageKind::kError, ui_.Text(RecordsText::kIncorrectFile) + Quoted(path_));
    return std::nullopt;
  }
  return content;
}

bool ClubFile::Write(const ClubContent& content) {
  if (NotWritable) return false;  // warned at start-up; results are not stored
  std::error_code ec;
  fs::create_directories(path_.parent_path(), ec);
  if (writer_(path_, content.Bytes(), nullptr)) return true;
  Report(MessageKind::kError, RecordsText::kDiskWriteError);
  return false;
}

void ClubFile::Report(MessageKind kind, RecordsText text) { ui_.ShowMessage(kind, ui_.Text(text)); }

ClubFiles::ClubFiles(const fs::path& programFolder, RecordsUi& ui)
    : local_(programFolder / kClubFileName, ui), network_(programFolder / kNetClubFileName, ui) {}

// When either file exists, nothing is created, and a missing one is left for StartUpCheck to
// report. The network file is created only after the local one was written.
void ClubFiles::CreateIfFirstRun() {
  std::error_code ec;
  if (fs::exists(local_.Path(), ec) || fs::exists(network_.Path(), ec)) return;
  if (local_.Create()) network_.Create();
}

bool ClubFiles::StartUpCheck() {
  // The network file is checked only when the local one passes, so just the first failure is
  // reported.
  if (local_.CheckClubFile() != ClubCheckOutcome::kGood) return false;
  return network_.CheckClubFile() == ClubCheckOutcome::kGood;
}

}  // namespace vortel::records
