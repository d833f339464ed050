/*
 * Loads card faces, suit symbols and backs either from the compiled-in resources or from a pack
 * opened through PackLibrary, and a Reader lambda hides which source is used. ReadFaces and
 * ReadBacks build everything in locals and replace the members only once every picture has loaded,
 * so a failed read leaves the previous set in place. Faces and Backs add the fallback to design 0
 * and report each failing pack once per load through reported_, which LoadFaces and LoadBacks
 * clear. Scaled copies are cached in scaled_, and that cache is emptied whenever faces or backs
 * change.
 */
#include "card_images.h"

#include <QFile>
#include <functional>

#include "asset_pack.h"
#include "builtin_pictures.h"
#include "pack_library.h"
#include "picture_cache.h"
#include "random.h"

namespace vortel::assets {

namespace {

const QImage kNone;

QImage BuiltInImage(std::string_view name) {
  const QString path = BuiltInPicturePath(name);
  return path.isEmpty() ? QImage() : QImage(path);
}

QImage PackImage(const AssetPack& pack, std::string_view name) {
  QImage image;
  if (const auto bytes = pack.ReadPicture(name)) image.loadFromData(*bytes);
  return image;
}

// Reads pictures from the built-in resources or from an open pack.
using Reader = std::function<QImage(std::string_view)>;

}  // namespace

QImage SilverToAlpha(const QImage& image) {
  // Null pictures and pictures that already have alpha come back unchanged, and only the exact
  // colour 0xC0C0C0 is cleared, so near-silver pixels stay opaque.
  if (image.isNull() || image.hasAlphaChannel()) return image;
  QImage out = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < out.height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x)
      if ((line[x] & 0xFFFFFF) == 0xC0C0C0) line[x] = 0;
  }
  return out;
}

CardImages::CardImages(const PackLibrary& packs, AssetMessages& messages) : packs_(packs), messages_(messages) {}

void CardImages::Report(Outcome outcome, Pack pack) {
  // A Loaded outcome reports nothing, and insert returning false means this pack was already named
  // during the current load.
  if (outcome == Outcome::Loaded || !reported_.insert(pack).second) return;
  if (outcome == Outcome::Missing) messages_.PackMissing(PackFile(pack));
  else messages_.PackIncorrect(PackFile(pack));
}

CardImages::Outcome CardImages::ReadFaces(int design, CardClass card_class) {
  const bool large = card_class != CardClass::Native;
  std::unique_ptr<AssetPack> pack;
  // A design without a pack reads from the built-in resources. A pack that is present but will not
  // open counts as Incorrect, and one that is absent counts as Missing.
  if (const auto which = FacePack(design)) {
    pack = packs_.Open(*which);
    if (!pack) return packs_.PackPresent(*which) ? Outcome::Incorrect : Outcome::Missing;
  }
  const Reader read = [&](std::string_view name) { return pack ? PackImage(*pack, name) : BuiltInImage(name); };
  std::array<QImage, 36> faces;
  std::array<std::array<QImage, 4>, 2> symbols;
  for (int suit = 0; suit < kSuitCount; ++suit) {
    for (int rank = 0; rank < kRankCount; ++rank) {
      QImage face = read(FaceName(design, suit, rank, large));
      // One missing face aborts the whole read and leaves faces_ and symbols_ as they were.
      if (face.isNull()) return Outcome::Incorrect;
      // The small class draws 69 x 94 bitmaps whatever a pack holds.
      if (!large) face = Resampled(face, QSize(69, 94));
      // Faces are stored suit by suit, so suit 2, rank 3 lands at 2 * 9 + 3 = 21.
      faces[static_cast<size_t>(suit * kRankCount + rank)] = face;
    }
    for (int big = 0; big < 2; ++big) {
      QImage symbol = SilverToAlpha(read(SuitSymbolName(design, suit, big)));
      if (symbol.isNull()) return Outcome::Incorrect;
      const Size side = SuitSymbolSize(big);
      symbols[static_cast<size_t>(big)][static_cast<size_t>(suit)] = Resampled(symbol, QSize(side.width, side.height));
    }
  }
  faces_ = std::move(faces);
  symbols_ = std::move(symbols);
  face_design_ = design;
  card_class_ = card_class;
  scaled_.clear();
  return Outcome::Loaded;
}

CardImages::Outcome CardImages::ReadBacks(int design, BackForm form) {
  std::unique_ptr<AssetPack> pack;
  if (const auto which = BackPack(design, form)) {
    pack = packs_.Open(*which);
    if (!pack) return packs_.PackPresent(*which) ? Outcome::Incorrect : Outcome::Missing;
  }
  const Reader read = [&](std::string_view name) { return pack ? PackImage(*pack, name) : BuiltInImage(name); };
  std::vector<std::array<QImage, 2>> backs;
  for (int back = 1; back <= BackCount(design); ++back) {
    std::array<QImage, 2> pair;
    for (int turned = 0; turned < 2; ++turned) {
      pair[static_cast<size_t>(turned)] = read(BackName(design, back, form, turned));
      if (pair[static_cast<size_t>(turned)].isNull()) return Outcome::Incorrect;
    }
    backs.push_back(std::move(pair));
  }
  backs_ = std::move(backs);
  back_design_ = design;
  // The current back is clamped into the new design's range, so back 9 becomes 7 when the design
  // has seven backs.
  current_back_ = std::min(std::max(current_back_, 1), back_count());
  scaled_.clear();
  return Outcome::Loaded;
}

bool CardImages::LoadFaces(int face_design, CardClass card_class) {
  // reported_ is cleared here and not in Faces, so the nested Backs call inside Faces shares the
  // same once-per-pack record.
  reported_.clear();
  return Faces(face_design, card_class);
}

bool CardImages::LoadBacks(int back_design) {
  reported_.clear();
  return Backs(back_design);
}

bool CardImages::Faces(int face_design, CardClass card_class) {
  bool ok = true;
  // An unknown design number is treated as design 0.
  if (!ValidFaceDesign(face_design)) face_design = 0;
  const Outcome outcome = ReadFaces(face_design, card_class);
  if (outcome != Outcome::Loaded) {
    if (const auto pack = FacePack(face_design)) Report(outcome, *pack);
    ok = false;
    ReadFaces(0, card_class);
  }
  // The back form follows the width of the faces just loaded.
  if (!Backs(back_design_)) ok = false;
  return ok;
}

bool CardImages::Backs(int back_design) {
  if (!ValidBackDesign(back_design)) back_design = 0;
  // The form depends on card_class_ and wide(), which describe the faces loaded last, so Faces
  // must update them before it calls this.
  const BackForm form = BackFormFor(card_class_, wide());
  const Outcome outcome = ReadBacks(back_design, form);
  if (outcome == Outcome::Loaded) return true;
  if (const auto pack = BackPack(back_design, form)) Report(outcome, *pack);
  // BackPack(0, form) returning a pack means that even the classic backs come from a pack in this
  // form.
  if (BackPack(0, form)) {
    // Even the classic backs need pack B in this form (narrow faces): the
    // classic faces come back too, so that faces and backs match.
    ReadFaces(0, card_class_);
    // The wide form is passed directly, to match the classic faces just restored.
    ReadBacks(0, BackFormFor(card_class_, true));
  } else {
    ReadBacks(0, form);
  }
  return false;
}

int CardImages::ChooseBack(int weekday, bool always_one_back, Random& random) {
  current_back_ = assets::ChooseBack(weekday, back_design_, always_one_back, random);
  // The chosen back is kept within 1..back_count, and when no backs are loaded the upper bound is
  // 1.
  current_back_ = std::min(std::max(current_back_, 1), std::max(back_count(), 1));
  return current_back_;
}

const QImage& CardImages::Face(int suit, int rank) const {
  // Out-of-range indices get the shared empty image instead of a reference into the array.
  if (suit < 0 || suit >= kSuitCount || rank < 0 || rank >= kRankCount) return kNone;
  return faces_[static_cast<size_t>(suit * kRankCount + rank)];
}

const QImage& CardImages::Face(CardCode code) const { return Face(SuitIndex(code.suit), RankIndex(code.rank)); }

QImage CardImages::FaceScaled(CardCode code, QSize size) {
  const int number = CardNumber(code);
  // CardNumber 0 gives a null image, which is not cached.
  if (number == 0) return {};
  const auto key = std::make_tuple(number, size.width(), size.height());
  if (auto it = scaled_.find(key); it != scaled_.end()) return it->second;
  // Each code and size pair is resampled once, and later calls copy the cached image.
  return scaled_[key] = Resampled(Face(code), size);
}

const QImage& CardImages::SuitSymbol(int suit, bool large) const {
  if (suit < 0 || suit >= kSuitCount) return kNone;
  return symbols_[large ? 1 : 0][static_cast<size_t>(suit)];
}

const QImage& CardImages::Back(int back, bool turned) const {
  if (back < 1 || back > back_count()) return kNone;
  return backs_[static_cast<size_t>(back - 1)][turned ? 1 : 0];
}

QImage CardImages::BackScaled(bool turned, QSize size) {
  // Backs share the map with the faces under negative numbers.
  const auto key = std::make_tuple(-(2 * current_back_ + (turned ? 1 : 0)), size.width(), size.height());
  if (auto it = scaled_.find(key); it != scaled_.end()) return it->second;
  return scaled_[key] = Resampled(CurrentBack(turned), size);
}

}  // namespace vortel::assets
