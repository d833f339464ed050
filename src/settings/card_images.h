#pragma once
// The card pictures of the table: the 36 faces and four suit symbols of the
// chosen face design, the 7 or 10 backs of the chosen back design, upright
// and turned, and the back of the current deal. A missing pack falls back to
// the built-in classic pictures and says so once.

#include <QImage>
#include <algorithm>
#include <QSize>
#include <array>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "asset_messages.h"
#include "asset_names.h"
#include "card.h"

namespace vortel {
class Random;
}

namespace vortel::assets {

class AssetPack;
class PackLibrary;

class CardImages {
 public:
  CardImages(const PackLibrary& packs, AssetMessages& messages);

  // Loads the faces and suit symbols of the design for the card class, then
  // the backs again (their form follows the width of the faces). False when
  // the design's pack is missing: the classic faces are loaded instead.
  bool LoadFaces(int face_design, CardClass card_class);
  // Loads the backs of the design in the form the faces need. False when
  // pack B is missing: the classic backs are loaded instead, and when even
  // those would need pack B (narrow faces), the classic faces as well.
  bool LoadBacks(int back_design);
  // The back for a new deal (weekday 1 Monday .. 7 Sunday); see ChooseBack
  // in asset_names.h.
  int ChooseBack(int weekday, bool always_one_back, Random& random);

  // What is loaded now; after a failed load these are the fallbacks, which
  // the caller writes back into the settings.
  int face_design() const { return face_design_; }
  int back_design() const { return back_design_; }
  CardClass card_class() const { return card_class_; }
  bool wide() const { return WideDesign(face_design_); }

  // 69 x 94 in the small class; the large picture (146 or 126 x 198) to be
  // resampled in the others.
  const QImage& Face(int suit, int rank) const;
  const QImage& Face(CardCode code) const;
  // A face resampled smoothly to a size, made once per size.
  QImage FaceScaled(CardCode code, QSize size);
  // 20 x 20 or 40 x 40, transparent around the sign.
  const QImage& SuitSymbol(int suit, bool large) const;

  // Shows a given back of the design (1..back_count), e.g. the one another
  // card size chose for this deal.
  void SetCurrentBack(int back) { current_back_ = std::min(std::max(back, 1), std::max(back_count(), 1)); }
  int back_count() const { return static_cast<int>(backs_.size()); }
  int current_back() const { return current_back_; }
  const QImage& Back(int back, bool turned) const;
  const QImage& CurrentBack(bool turned) const { return Back(current_back_, turned); }
  QImage BackScaled(bool turned, QSize size);

 private:
  enum class Outcome { Loaded, Missing, Incorrect };
  Outcome ReadFaces(int design, CardClass card_class);
  Outcome ReadBacks(int design, BackForm form);
  bool Faces(int face_design, CardClass card_class);
  bool Backs(int back_design);
  void Report(Outcome outcome, Pack pack);

  const PackLibrary& packs_;
  AssetMessages& messages_;
  std::set<Pack> reported_;  // packs already named during the current load

  int face_design_ = 0, back_design_ = 0, current_back_ = 1;
  CardClass card_class_ = CardClass::Native;
  std::array<QImage, 36> faces_;                 // [suit * 9 + rank]
  std::array<std::array<QImage, 4>, 2> symbols_;  // [large][suit]
  std::vector<std::array<QImage, 2>> backs_;     // [back - 1][turned]
  std::map<std::tuple<int, int, int>, QImage> scaled_;  // face number or -1/-2 for backs, width, height
};

// Small suit symbols of player packs may come without alpha, on the silver
// #C0C0C0 ground; that ground becomes transparent.
QImage SilverToAlpha(const QImage& image);

}  // namespace vortel::assets
