#pragma once
// The table's pictures from the picture library: faces and backs of the
// chosen designs (built in or from the card packs), the background sets and
// the interface pictures compiled into the program. Anything the library
// does not hold is painted by PaintedPictures, so the table never shows a gap.

#include <memory>

#include "painted_pictures.h"
#include "table_pictures.h"

namespace vortel {
class Random;
}
namespace vortel::assets {
class AssetMessages;
class CardImages;
class PackLibrary;
class PictureCache;
}  // namespace vortel::assets

namespace vortel::table {

struct PictureChoice {
  int faceDesign = 0;
  int backDesign = 0;
  bool alwaysOneBack = false;
  int backgroundSet = 2;  // 0: the plain window colour
  int backgroundColour = 0;
  bool purple = false;  // the purple table design
};

class PackPictures final : public TablePictures {
 public:
  PackPictures(const assets::PackLibrary& packs, assets::AssetMessages& messages, Random& random);
  ~PackPictures() override;

  // Loads the designs; a missing pack falls back (and says so once). The
  // designs actually loaded are returned, for the settings.
  PictureChoice Load(const PictureChoice& choice);

  bool WideDesign() const override;
  QImage Face(CardCode card, bool large) override;
  QImage Back(bool large, bool landscape) override;
  QImage Background(QSize client) override;
  QImage Named(const QString& name) override;
  void ChooseBack() override;

 private:
  assets::AssetMessages& messages_;
  Random& random_;
  std::unique_ptr<assets::PictureCache> cache_;
  std::unique_ptr<assets::CardImages> small_, large_;
  PaintedPictures painted_;
  PictureChoice choice_;
  QImage background_;
};

}  // namespace vortel::table
