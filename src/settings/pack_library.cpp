/*
 * Keeps an ordered list of pack folders, returns a pack's file from the first folder that holds
 * it, and uses the last folder as the download target.
 */
#include "pack_library.h"

#include <system_error>

#include "user_folders.h"

namespace vortel::assets {

namespace fs = std::filesystem;

PackLibrary::PackLibrary(std::vector<fs::path> folders) : folders_(std::move(folders)) {}

std::vector<fs::path> PackLibrary::ProgramDataFolders() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  // For an executable at /x/bin/prog the prefix is /x, giving /x/data/packs and
  // /x/share/vortel/packs.
  const fs::path prefix = exe.parent_path().parent_path();
  return {prefix / "data" / "packs", prefix / "share" / "vortel" / "packs"};
}

PackLibrary PackLibrary::ForProgram(const UserFolders& user) {
  std::vector<fs::path> folders = ProgramDataFolders();
  folders.push_back(user.parent);
  return PackLibrary(std::move(folders));
}

std::optional<fs::path> PackLibrary::Find(Pack pack) const {
  for (const fs::path& folder : folders_) {
    const fs::path file = folder / std::string(PackFile(pack));
    std::error_code ec;
    // An error while checking a folder counts as the file being absent, and the search moves on.
    if (fs::is_regular_file(file, ec)) return file;
  }
  return std::nullopt;
}

std::unique_ptr<AssetPack> PackLibrary::Open(Pack pack) const {
  const auto file = Find(pack);
  return file ? AssetPack::Open(*file) : nullptr;
}

// ForProgram always appends the user folder last, so downloads go there; an empty list yields an
// empty path, which DownloadPack rejects.
fs::path PackLibrary::DownloadFolder() const { return folders_.empty() ? fs::path() : folders_.back(); }

}  // namespace vortel::assets
