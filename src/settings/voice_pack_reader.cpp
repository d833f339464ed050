/*
 * Finds a zip pack in a list of folders and reads one entry of it into memory with libzip; each
 * call opens the archive read-only and closes it on every return path.
 */
#include "voice_pack_reader.h"

#include <zip.h>

#include <memory>

namespace vortel::voice_pack {

namespace fs = std::filesystem;

namespace {
// A spoken card name is a second or two; anything far larger is not ours.
constexpr zip_uint64_t kMaxEntryBytes = 16u << 20;

struct ZipCloser {
  void operator()(zip_t* z) const { zip_discard(z); }
};
struct ZipFileCloser {
  void operator()(zip_file_t* f) const { zip_fclose(f); }
};
}  // namespace

std::optional<fs::path> FindPack(std::string_view fileName, const std::vector<fs::path>& folders) {
  for (const fs::path& folder : folders) {
    if (folder.empty()) continue;
    fs::path candidate = folder / fs::path(std::string(fileName));
    std::error_code ec;
    // The error_code overload turns a missing or unreadable candidate into false instead of an
    // exception.
    if (fs::is_regular_file(candidate, ec)) return candidate;
  }
  return std::nullopt;
}

std::optional<std::string> ReadEntry(const fs::path& pack, std::string_view name, std::string_view extension) {
  int error = 0;
  std::unique_ptr<zip_t, ZipCloser> archive(zip_open(pack.c_str(), ZIP_RDONLY, &error));
  if (!archive) return std::nullopt;
  const std::string entry = std::string(name) + "." + std::string(extension);
  // Entry names are matched without regard to case.
  const zip_int64_t index = zip_name_locate(archive.get(), entry.c_str(), ZIP_FL_NOCASE);
  if (index < 0) return std::nullopt;
  zip_stat_t st;
  zip_stat_init(&st);
  // An entry whose size libzip cannot report, or whose size is above 16 MiB, is refused before any
  // buffer is made.
  if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(index), 0, &st) != 0 ||
      !(st.valid & ZIP_STAT_SIZE) || st.size > kMaxEntryBytes) {
    return std::nullopt;
  }
  std::unique_ptr<zip_file_t, ZipFileCloser> file(
      zip_fopen_index(archive.get(), static_cast<zip_uint64_t>(index), 0));
  if (!file) return std::nullopt;
  std::string bytes(st.size, '\0');
  zip_uint64_t got = 0;
  // zip_fread may return fewer bytes than asked, so it loops; a result of zero or an error before
  // the full size is read gives nullopt.
  while (got < st.size) {
    const zip_int64_t n = zip_fread(file.get(), bytes.data() + got, st.size - got);
    if (n <= 0) return std::nullopt;
    got += static_cast<zip_uint64_t>(n);
  }
  return bytes;
}

}  // namespace vortel::voice_pack
