#pragma once
// Every user file is rewritten through here: the bytes go to a temporary
// file beside the target, which then replaces it in one rename. A failure
// at any step leaves the old file exactly as it was.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vortel {

// Returns true on success; on failure `error` (if given) says why.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr);

// The whole file, or nullopt when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

}  // namespace vortel
