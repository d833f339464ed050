#pragma once
// Where the asset packs are looked for, in order: the program's own data
// folder (build/data/packs in a build tree, share/vortel/packs beside an
// installed bin/), then the per-user parent folder shared with the maker's
// other programs, where downloaded packs go.

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "asset_names.h"
#include "asset_pack.h"

namespace vortel {
struct UserFolders;
}

namespace vortel::assets {

class PackLibrary {
 public:
  // Folders searched in this order; the last one receives downloads.
  explicit PackLibrary(std::vector<std::filesystem::path> folders);
  // The program's data folders, then the parent folder of `user`.
  static PackLibrary ForProgram(const UserFolders& user);
  // The data folders that belong to the running program.
  static std::vector<std::filesystem::path> ProgramDataFolders();

  // The first folder that holds the pack's file.
  std::optional<std::filesystem::path> Find(Pack pack) const;
  // Whether the pack's file exists in one of the folders.
  bool PackPresent(Pack pack) const { return Find(pack).has_value(); }
  // The opened pack, or null when it is missing or unreadable.
  std::unique_ptr<AssetPack> Open(Pack pack) const;

  const std::vector<std::filesystem::path>& folders() const { return folders_; }
  // Where DownloadPack puts a pack.
  std::filesystem::path DownloadFolder() const;

 private:
  std::vector<std::filesystem::path> folders_;
};

}  // namespace vortel::assets
