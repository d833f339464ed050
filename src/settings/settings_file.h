#pragma once
// Vortel.ini: the settings as 35 lines of code page 1251 ended by CR LF,
// section markers between value lines. Despite the name it is not an INI
// file; the reader goes by line numbers and character positions.

#include <filesystem>
#include <string>
#include <string_view>

#include "settings.h"
#include "user_folders.h"

namespace vortel {

class MessageSink;

inline constexpr int kSettingsLines = 35;

std::filesystem::path SettingsPath(const UserFolders& folders);

// Defaults, then whatever the file holds that can be trusted. A missing,
// unreadable or short file gives the defaults without a word.
Settings LoadSettings(const std::filesystem::path& file);
Settings ParseSettings(std::string_view bytes);

// The 35 lines exactly as they go to disk.
std::string FormatSettings(const Settings& settings);
// Replaces the file atomically. When that fails twice the player is told
// "Can`t save options!" (in the settings' language), the old file stays as
// it was and the result is false.
bool SaveSettings(const Settings& settings, const std::filesystem::path& file, MessageSink& messages);

}  // namespace vortel
