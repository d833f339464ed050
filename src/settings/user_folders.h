#pragma once
// Where the per-user files live. By default the program's folder is
// ~/.local/share/kov/vortel and the folder shared with the maker's other
// programs is its parent, ~/.local/share/kov. `--home DIR` makes DIR the
// shared folder and DIR/vortel the program's folder, so a test or a
// portable copy keeps everything inside DIR.

#include <filesystem>
#include <string>
#include <vector>

namespace vortel {

struct UserFolders {
  std::filesystem::path program;  // Vortel.ini, the club files, History, GIFGame
  std::filesystem::path parent;   // files shared with the maker's other programs

  static UserFolders Default();
  static UserFolders ForHome(const std::filesystem::path& dir);
  // Reads and removes `--home DIR` (or `--home=DIR`) from the arguments.
  static UserFolders FromArguments(std::vector<std::string>& args);

  // Creates both folders; false with `error` set when that fails.
  bool Create(std::string* error = nullptr) const;
};

}  // namespace vortel
