/*
 * Decodes pictures that are built into the program or read from packs, and keeps each non-null
 * result in a map keyed by home, name key and size. Each picture getter goes through Lookup. For a
 * requested size, Lookup first fetches the natural-size picture, caching it, and then caches a
 * smoothly resampled copy.
 */
#include "picture_cache.h"

#include <QFile>

#include "asset_pack.h"
#include "builtin_pictures.h"
#include "pack_library.h"

namespace vortel::assets {

namespace {

// The home key for built-in pictures; pack pictures use the pack's enum value instead.
constexpr int kBuiltInHome = -1;

QImage Decode(const QByteArray& bytes) {
  QImage image;
  image.loadFromData(bytes);
  return image;
}

}  // namespace

QImage Resampled(const QImage& image, QSize size) {
  // A null image, an unchanged size, or a width or height below 1 returns the picture as it is.
  if (image.isNull() || image.size() == size || size.width() < 1 || size.height() < 1) return image;
  return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage PictureCache::Lookup(int home, std::string_view name, QSize size, const std::function<QImage()>& load) {
  const Key key{home, NameKey(name), size.width(), size.height()};
  if (auto it = images_.find(key); it != images_.end()) return it->second;
  QImage image;
  // QSize() is invalid (-1 by -1), so the natural-size entry is keyed with those numbers and is
  // kept apart from every requested size.
  if (size.isValid()) {
    // The natural size first (it is cached too), then the resampled copy.
    image = Lookup(home, name, QSize(), load);
    image = Resampled(image, size);
  } else {
    image = load();
  }
  // Misses are not kept: a pack installed later is found on the next try.
  if (!image.isNull()) images_[key] = image;
  return image;
}

QByteArray PictureCache::BuiltInData(std::string_view name) {
  const QString path = BuiltInPicturePath(name);
  if (path.isEmpty()) return {};
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QImage PictureCache::BuiltIn(std::string_view name) { return BuiltIn(name, QSize()); }

QImage PictureCache::BuiltIn(std::string_view name, QSize size) {
  return Lookup(kBuiltInHome, name, size, [&] { return Decode(BuiltInData(name)); });
}

QImage PictureCache::FromPack(Pack pack, std::string_view name) { return FromPack(pack, name, QSize()); }

QImage PictureCache::FromPack(Pack pack, std::string_view name, QSize size) {
  return Lookup(static_cast<int>(pack), name, size, [&] {
    // The pack is opened only on a cache miss and is released when the lambda returns.
    const auto open = packs_.Open(pack);
    if (!open) return QImage();
    const auto bytes = open->ReadPicture(name);
    return bytes ? Decode(*bytes) : QImage();
  });
}

// Shares cache entries with FromPack(pack, name), so a picture read here is later returned without
// opening the pack.
QImage PictureCache::FromPack(const AssetPack& open, Pack pack, std::string_view name) {
  return Lookup(static_cast<int>(pack), name, QSize(), [&] {
    const auto bytes = open.ReadPicture(name);
    return bytes ? Decode(*bytes) : QImage();
  });
}

}  // namespace vortel::assets
