#include "builtin_pictures.h"

#include <QFile>
#include <cctype>

// Outside any namespace: the resource initialiser is a global function.
static void InitPictureResources() { Q_INIT_RESOURCE(vortel_pictures); }

namespace vortel::assets {

void RegisterBuiltInPictures() {
  // A static library's resources are only linked when something refers to
  // them, so the table code calls this before it asks for pictures.
  static const bool done = [] {
    InitPictureResources();
    return true;
  }();
  (void)done;
}

QString BuiltInPicturePath(std::string_view name) {
  RegisterBuiltInPictures();
  QString key;
  for (char c : name) key += QChar(std::toupper(static_cast<unsigned char>(c)));
  for (const char* ext : {".png", ".jpg", ".gif"}) {
    const QString path = ":/vortel/pictures/" + key + ext;
    if (QFile::exists(path)) return path;
  }
  return {};
}

}  // namespace vortel::assets
