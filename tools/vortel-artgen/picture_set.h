#pragma once
// The pictures one run of the generator makes, encoded and ready to be
// written into the program's resources or into a pack. Safe to fill from
// several threads.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "gif_writer.h"
#include "picture_catalog.h"

namespace artgen {

using vortel::assets::PictureEntry;
using vortel::assets::PictureKind;

class PictureSet {
 public:
  void Add(const std::string& name, const QImage& image, PictureKind kind);
  void AddGif(const std::string& name, const std::vector<GifFrame>& frames);

  // Throws with a list of differences unless the set holds exactly the
  // expected names, each at its size and of its kind.
  void Verify(const std::vector<PictureEntry>& expected) const;

  // Pictures as files named by their upper-case key plus a .qrc listing
  // them under the prefix /vortel/pictures.
  void WriteResources(const QString& dir, const QString& qrc_file) const;
  // A zip of "<name>.<ext>" entries, stored whole.
  void WriteZip(const QString& zip_file) const;

  size_t size() const { return pictures_.size(); }

 private:
  struct Picture {
    std::string name;
    PictureKind kind;
    int width, height;
    QByteArray data;
  };
  void Insert(Picture picture);

  mutable std::mutex mutex_;
  std::map<std::string, Picture> pictures_;  // by upper-case key
};

QByteArray EncodeImage(const QImage& image, PictureKind kind);

}  // namespace artgen
