/*
 * Wraps a libzip archive opened read-only. Open is the only way to build an AssetPack, and the
 * destructor closes the stored handle with zip_discard, which writes nothing back. Read finds an
 * entry without regard to case, checks its recorded size against a 64 MiB ceiling and reads it
 * whole into a QByteArray. ReadPicture and ReadSound only add extensions before calling Read, and
 * Entries collects every name the archive reports.
 */
#include "asset_pack.h"

#include <zip.h>

namespace vortel::assets {

std::unique_ptr<AssetPack> AssetPack::Open(const std::filesystem::path& file, std::string* error) {
  int code = 0;
  // On failure libzip leaves its error number in code, which the branch below turns into text.
  zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY, &code);
  if (!archive) {
    if (error) {
      zip_error_t e;
      zip_error_init_with_code(&e, code);
      *error = zip_error_strerror(&e);
      zip_error_fini(&e);
    }
    return nullptr;
  }
  return std::unique_ptr<AssetPack>(new AssetPack(archive, file));
}

AssetPack::~AssetPack() { zip_discard(zip_); }

std::optional<QByteArray> AssetPack::Read(std::string_view entry) const {
  const std::string name(entry);
  zip_stat_t st;
  // An entry whose size libzip cannot report is treated like a missing one, because the buffer
  // below is sized from that value.
  if (zip_stat(zip_, name.c_str(), ZIP_FL_NOCASE, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) return std::nullopt;
  // Pictures and sounds are small; anything absurd is a damaged pack.
  if (st.size > 64u * 1024 * 1024) return std::nullopt;
  zip_file_t* f = zip_fopen(zip_, name.c_str(), ZIP_FL_NOCASE);
  if (!f) return std::nullopt;
  QByteArray bytes(static_cast<qsizetype>(st.size), Qt::Uninitialized);
  const zip_int64_t got = zip_fread(f, bytes.data(), st.size);
  zip_fclose(f);
  // A short read, or -1 on error, gives nullopt rather than a partly filled buffer.
  if (got != static_cast<zip_int64_t>(st.size)) return std::nullopt;
  return bytes;
}

std::optional<QByteArray> AssetPack::ReadPicture(std::string_view name) const {
  // The first extension found wins: with both "Back.png" and "Back.jpg" in the pack, the PNG bytes
  // are returned.
  for (const char* ext : {".png", ".jpg", ".jpeg", ".gif", ".bmp"})
    if (auto bytes = Read(std::string(name) + ext)) return bytes;
  return std::nullopt;
}

std::optional<QByteArray> AssetPack::ReadSound(std::string_view name) const { return Read(std::string(name) + ".wav"); }

std::vector<std::string> AssetPack::Entries() const {
  std::vector<std::string> out;
  const zip_int64_t n = zip_get_num_entries(zip_, 0);
  for (zip_int64_t i = 0; i < n; ++i)
    if (const char* name = zip_get_name(zip_, static_cast<zip_uint64_t>(i), 0)) out.emplace_back(name);
  return out;
}

}  // namespace vortel::assets
