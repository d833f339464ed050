/*
 * Collects generated pictures as encoded bytes in a mutex-guarded map keyed by NameKey of each
 * name, then checks them against a catalogue and writes them out. Add and AddGif encode first,
 * outside the lock, and funnel into Insert, which refuses a picture whose key is already taken.
 * Verify, WriteResources and WriteZip each hold the same lock while they read the map, so each
 * sees one consistent set. Both writers walk the map in key order, so the qrc listing and the zip
 * entries come out in a stable order.
 */
#include "picture_set.h"

#include <zip.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QSaveFile>
#include <sstream>
#include <stdexcept>

namespace artgen {

using vortel::assets::Extension;
using vortel::assets::NameKey;

// Writes the image into an in-memory buffer in the format chosen by kind. Png and Jpeg go through
// Format_RGB32, so any alpha is dropped, and only PngAlpha keeps it via Format_ARGB32. A Gif kind
// throws logic_error because it must go through AddGif with its frames, and a writer failure
// throws runtime_error instead of returning bytes.
QByteArray EncodeImage(const QImage& image, PictureKind kind) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  bool ok = false;
  switch (kind) {
    case PictureKind::Png: {
      QImageWriter w(&buffer, "png");
      ok = w.write(image.convertToFormat(QImage::Format_RGB32));
      break;
    }
    case PictureKind::PngAlpha: {
      QImageWriter w(&buffer, "png");
      ok = w.write(image.convertToFormat(QImage::Format_ARGB32));
      break;
    }
    case PictureKind::Jpeg: {
      QImageWriter w(&buffer, "jpeg");
      // Quality is on Qt's 0..100 scale.
      w.setQuality(88);
      w.setOptimizedWrite(true);
      ok = w.write(image.convertToFormat(QImage::Format_RGB32));
      break;
    }
    case PictureKind::Gif:
      throw std::logic_error("a GIF needs its frames");
  }
  if (!ok) throw std::runtime_error("image encoding failed");
  return bytes;
}

void PictureSet::Add(const std::string& name, const QImage& image, PictureKind kind) {
  // A null image has no size and nothing to encode, so it is rejected with its name in the
  // message.
  if (image.isNull()) throw std::runtime_error("empty picture " + name);
  // Encoding happens here, before Insert takes the lock, so several threads can encode at once and
  // only the map insertion is serialised.
  Insert({name, kind, image.width(), image.height(), EncodeImage(image, kind)});
}

void PictureSet::AddGif(const std::string& name, const std::vector<GifFrame>& frames) {
  // The first frame sets the recorded size; frames.at(0) throws std::out_of_range on an empty list
  // before anything is encoded.
  const QImage& first = frames.at(0).image;
  Insert({name, PictureKind::Gif, first.width(), first.height(), EncodeGif(frames)});
}

void PictureSet::Insert(Picture picture) {
  std::lock_guard lock(mutex_);
  // Names that map to the same key count as duplicates, so the second one throws and the map keeps
  // the first.
  const std::string key = NameKey(picture.name);
  if (pictures_.count(key)) throw std::runtime_error("picture made twice: " + picture.name);
  pictures_.emplace(key, std::move(picture));
}

// Gathers every difference into one message rather than stopping at the first, so one run reports
// all missing, mis-sized, wrong-kind and unexpected pictures.
void PictureSet::Verify(const std::vector<PictureEntry>& expected) const {
  std::lock_guard lock(mutex_);
  std::ostringstream problems;
  std::map<std::string, bool> wanted;
  for (const PictureEntry& e : expected) {
    const std::string key = NameKey(e.name);
    // Every catalogue key is recorded here so the second loop can tell which pictures no entry
    // asked for.
    wanted[key] = true;
    auto it = pictures_.find(key);
    if (it == pictures_.end()) {
      problems << "missing " << e.name << "\n";
      continue;
    }
    const Picture& p = it->second;
    if (p.width != e.size.width || p.height != e.size.height)
      problems << e.name << " is " << p.width << "x" << p.height << ", wanted " << e.size.width << "x"
               << e.size.height << "\n";
    if (p.kind != e.kind) problems << e.name << " has the wrong kind\n";
  }
  // Second pass from the set's side: a picture made but not named in the catalogue is an error
  // too.
  for (const auto& [key, p] : pictures_)
    if (!wanted.count(key)) problems << "not in the catalogue: " << p.name << "\n";
  if (!problems.str().empty()) throw std::runtime_error(problems.str());
}

void PictureSet::WriteResources(const QString& dir, const QString& qrc_file) const {
  std::lock_guard lock(mutex_);
  QDir().mkpath(dir);
  const QString rel = QFileInfo(qrc_file).absoluteDir().relativeFilePath(QFileInfo(dir).absoluteFilePath());
  QByteArray qrc = "<RCC>\n  <qresource prefix=\"/vortel/pictures\">\n";
  for (const auto& [key, p] : pictures_) {
    const QString file = QString::fromStdString(key) + "." + Extension(p.kind);
    QFile out(dir + "/" + file);
    // Leave an unchanged file alone so that the resource compiler does not
    // run again for nothing.
    if (!out.open(QIODevice::ReadOnly) || out.readAll() != p.data) {
      // The read handle is closed before reopening for writing; a file that does not exist yet
      // fails the read open and goes straight to the write.
      out.close();
      // A short write counts as failure, so a partly written picture throws rather than being
      // listed.
      if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(p.data) != p.data.size())
        throw std::runtime_error("cannot write " + file.toStdString());
    }
    qrc += "    <file alias=\"" + file.toUtf8() + "\">" + (rel + "/" + file).toUtf8() + "</file>\n";
  }
  qrc += "  </qresource>\n</RCC>\n";
  // QSaveFile writes to a temporary file and replaces the .qrc only on commit, so a failed write
  // leaves the previous listing in place.
  QSaveFile out(qrc_file);
  if (!out.open(QIODevice::WriteOnly) || out.write(qrc) != qrc.size() || !out.commit())
    throw std::runtime_error("cannot write " + qrc_file.toStdString());
}

// Builds the archive under a .part name and moves it onto zip_file only after zip_close succeeds,
// so a failure leaves any existing zip_file untouched.
void PictureSet::WriteZip(const QString& zip_file) const {
  std::lock_guard lock(mutex_);
  const QString temp = zip_file + ".part";
  // Clears a leftover .part file before libzip opens the name.
  QFile::remove(temp);
  int error = 0;
  zip_t* zip = zip_open(QFile::encodeName(temp).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!zip) throw std::runtime_error("cannot create " + temp.toStdString());
  for (const auto& [key, p] : pictures_) {
    // Zip entries use the picture's own name, not the upper-case key that WriteResources uses.
    const std::string entry = p.name + "." + Extension(p.kind);
    // The final 0 tells libzip not to free the buffer; it is read at zip_close, while the lock
    // still keeps the map unchanged.
    zip_source_t* src = zip_source_buffer(zip, p.data.constData(), static_cast<zip_uint64_t>(p.data.size()), 0);
    const zip_int64_t index = src ? zip_file_add(zip, entry.c_str(), src, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
      // After a failed add the source still belongs to the caller and must be freed here; after a
      // successful add libzip owns it.
      if (src) zip_source_free(src);
      zip_discard(zip);
      throw std::runtime_error("cannot add " + entry);
    }
    // The pictures are compressed already.
    zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
  }
  // libzip reads the buffers and writes the file only at zip_close, so write errors surface here;
  // the message is copied before zip_discard frees the handle.
  if (zip_close(zip) != 0) {
    const std::string why = zip_strerror(zip);
    zip_discard(zip);
    throw std::runtime_error("cannot write " + zip_file.toStdString() + ": " + why);
  }
  // QFile::rename does not overwrite an existing file, so the old zip is removed first.
  QFile::remove(zip_file);
  if (!QFile::rename(temp, zip_file)) throw std::runtime_error("cannot rename to " + zip_file.toStdString());
}

}  // namespace artgen
