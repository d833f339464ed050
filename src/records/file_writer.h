#pragma once
// How the record files are rewritten: atomically by default. Tests put a
// failing writer in its place to see that a failed write loses nothing.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace vortel::records {

using FileWriter = std::function<bool(const std::filesystem::path&, std::string_view, std::string*)>;

FileWriter AtomicWriter();

}  // namespace vortel::records
