#include "music_file.h"

#include "atomic_file.h"

namespace vortel {

namespace fs = std::filesystem;

fs::path MusicFilePath(const fs::path& tempFolder) { return tempFolder / std::string(kMusicFileName); }

bool WriteMusicFile(const fs::path& path, std::string_view song, std::string* error) {
  std::error_code ec;
  // Only a plain file of the right size is worth reading back; the name is
  // fixed and the folder is often shared, so a link or device here is replaced.
  const fs::file_status st = fs::symlink_status(path, ec);
  if (!ec && fs::is_regular_file(st) && fs::file_size(path, ec) == song.size() && !ec) {
    if (const auto old = ReadWholeFile(path); old && *old == song) return true;
  }
  return WriteFileAtomic(path, song, error);
}

void RemoveMusicFile(const fs::path& path) {
  std::error_code ec;
  fs::remove(path, ec);
}

}  // namespace vortel
