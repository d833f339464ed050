#pragma once
// Pictures by name, decoded once and kept; resampled copies are kept by name
// and size, so a paint handler only copies pixels.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "asset_names.h"

namespace vortel::assets {

class AssetPack;
class PackLibrary;

class PictureCache {
 public:
  explicit PictureCache(const PackLibrary& packs) : packs_(packs) {}

  // A picture built into the program; a null image when there is none.
  QImage BuiltIn(std::string_view name);
  // The same, resampled smoothly to `size` once.
  QImage BuiltIn(std::string_view name, QSize size);
  // The file bytes of a built-in picture (the GIF animations go to QMovie).
  QByteArray BuiltInData(std::string_view name);

  // A picture of a pack; a null image when the pack or the picture is
  // missing. The pack is opened for the read and released afterwards.
  QImage FromPack(Pack pack, std::string_view name);
  QImage FromPack(Pack pack, std::string_view name, QSize size);
  // The same from a pack the caller holds open (many reads at once).
  QImage FromPack(const AssetPack& open, Pack pack, std::string_view name);

  void Clear() { images_.clear(); }
  const PackLibrary& packs() const { return packs_; }
  size_t size() const { return images_.size(); }

 private:
  using Key = std::tuple<int, std::string, int, int>;  // home, upper-case name, width, height
  QImage Lookup(int home, std::string_view name, QSize size, const std::function<QImage()>& load);

  const PackLibrary& packs_;
  std::map<Key, QImage> images_;
};

// Smooth resampling used for every scaled picture.
QImage Resampled(const QImage& image, QSize size);

}  // namespace vortel::assets
