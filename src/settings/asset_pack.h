#pragma once
// One asset pack: a zip file of pictures and sounds stored whole, read with
// libzip. Entries are "<name>.<ext>" and are found without regard to case.

#include <QByteArray>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace vortel::assets {

class AssetPack {
 public:
  // Null (with `error` set) when the file is missing or not a zip file.
  static std::unique_ptr<AssetPack> Open(const std::filesystem::path& file, std::string* error = nullptr);
  ~AssetPack();
  AssetPack(const AssetPack&) = delete;
  AssetPack& operator=(const AssetPack&) = delete;

  // The bytes of an entry given with its extension ("Ch06Mod.png").
  std::optional<QByteArray> Read(std::string_view entry) const;
  // A picture by its name alone: PNG, then JPEG, then GIF.
  std::optional<QByteArray> ReadPicture(std::string_view name) const;
  // A sound by its name alone (".wav").
  std::optional<QByteArray> ReadSound(std::string_view name) const;
  std::vector<std::string> Entries() const;
  const std::filesystem::path& file() const { return file_; }

 private:
  AssetPack(zip* archive, std::filesystem::path file) : zip_(archive), file_(std::move(file)) {}
  zip* zip_;
  std::filesystem::path file_;
};

}  // namespace vortel::assets
