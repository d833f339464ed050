#pragma once
// Reading the voice pack: a zip file whose entries are named
// "<name>.wav" and are matched without regard to case. Kept apart so that
// the shared pack reader of the pictures can take its place.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vortel::voice_pack {

// The first folder that holds `fileName` as a regular file.
std::optional<std::filesystem::path> FindPack(std::string_view fileName,
                                              const std::vector<std::filesystem::path>& folders);

// The bytes of entry `name` + "." + `extension`; nullopt when the pack or
// the entry is missing, unreadable or unreasonably large.
std::optional<std::string> ReadEntry(const std::filesystem::path& pack, std::string_view name,
                                     std::string_view extension = "wav");

}  // namespace vortel::voice_pack
