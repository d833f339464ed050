#pragma once
// The song is handed to the synthesiser as a file in the user's temporary
// folder, written from the copy built into the program.

#include <filesystem>
#include <string>
#include <string_view>

namespace vortel {

inline constexpr std::string_view kMusicFileName = "temp34_25.mid";

std::filesystem::path MusicFilePath(const std::filesystem::path& tempFolder);

// Makes sure `path` holds exactly `song`. A file that already does is left
// alone; anything else there (another file, a link) is replaced whole, never
// written through. False with `error` set when the file cannot be written.
bool WriteMusicFile(const std::filesystem::path& path, std::string_view song, std::string* error = nullptr);

// Removes the file if it is there; a link is removed, not what it points to.
void RemoveMusicFile(const std::filesystem::path& path);

}  // namespace vortel
