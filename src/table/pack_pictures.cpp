/*
 * Serves table pictures from the picture library, with a PaintedPictures set behind every lookup
 * that comes back null. Load settles the designs in a small and a large CardImages and comes
 * before faces or backs are asked for. Background loads the set for a client size and keeps it
 * until the size changes.
 */
#include "pack_pictures.h"

#include <QDate>

// Two headers share the name card_images.h; this one is the library's.
#include "../settings/card_images.h"
#include "picture_cache.h"
#include "table_background.h"

namespace vortel::table {

PackPictures::PackPictures(const assets::PackLibrary& packs, assets::AssetMessages& messages, Random& random)
    : messages_(messages),
      random_(random),
      cache_(std::make_unique<assets::PictureCache>(packs)),
      small_(std::make_unique<assets::CardImages>(packs, messages)),
      large_(std::make_unique<assets::CardImages>(packs, messages)) {}

PackPictures::~PackPictures() = default;

PictureChoice PackPictures::Load(const PictureChoice& choice) {
  choice_ = choice;
  // The small class first: a missing pack is reported there, and the large
  // class then loads what the small one settled on without a second message.
  small_->LoadFaces(choice.faceDesign, assets::CardClass::Native);
  small_->LoadBacks(choice.backDesign);
  // The designs the small class actually loaded can differ from the request after a fallback;
  // these are what the large class loads and what Load returns.
  choice_.faceDesign = small_->face_design();
  choice_.backDesign = small_->back_design();
  large_->LoadFaces(choice_.faceDesign, assets::CardClass::Large);
  large_->LoadBacks(choice_.backDesign);
  // Clearing the kept background makes the next Background call load for the new choice.
  background_ = QImage();
  ChooseBack();
  return choice_;
}

bool PackPictures::WideDesign() const { return small_->wide(); }

QImage PackPictures::Face(CardCode card, bool large) {
  const QImage& face = (large ? *large_ : *small_).Face(card);
  return face.isNull() ? painted_.Face(card, large) : face;
}

QImage PackPictures::Back(bool large, bool landscape) {
  const QImage& back = (large ? *large_ : *small_).CurrentBack(landscape);
  return back.isNull() ? painted_.Back(large, landscape) : back;
}

QImage PackPictures::Background(QSize client) {
  // Set 0 without the purple design needs no library, so the felt is painted.
  if (choice_.backgroundSet == 0 && !choice_.purple) return painted_.Background(client);
  if (background_.isNull() || background_.size() != client) {
    assets::BackgroundRequest request;
    request.set = choice_.backgroundSet;
    request.colour = choice_.backgroundColour;
    request.purple = choice_.purple;
    // 800 x 600 asks for the large set; exactly 760 x 500 stays small.
    request.large = client.width() > 760 || client.height() > 500;
    request.client = client;
    const assets::TableBackground loaded = assets::LoadBackground(request, *cache_, messages_);
    // The kept choice takes the settings the loader fell back to, not those requested.
    choice_.backgroundSet = loaded.set;
    choice_.backgroundColour = loaded.colour;
    choice_.purple = loaded.purple;
    background_ = loaded.image.isNull() ? painted_.Background(client) : loaded.image;
  }
  return background_;
}

QImage PackPictures::Named(const QString& name) {
  const QImage built = cache_->BuiltIn(name.toStdString());
  return built.isNull() ? painted_.Named(name) : built;
}

void PackPictures::ChooseBack() {
  // The small class picks from the day of the week, and the large class is given that pick, so
  // both sizes show the same back.
  const int back = small_->ChooseBack(QDate::currentDate().dayOfWeek(), choice_.alwaysOneBack, random_);
  large_->SetCurrentBack(back);
}

}  // namespace vortel::table
