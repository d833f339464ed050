#pragma once
// The table's pictures from the card and background packs, following the
// designs in the settings: whenever the settings name other designs than
// the ones loaded (the first paint read them, the options changed them),
// the packs are loaded again and any design that fell back is written back.
// A missing or broken pack is told in a message box, in the current
// language, once the window is free to show one.

#include <QPointer>
#include <QWidget>
#include <memory>

#include "pack_message_boxes.h"
#include "pack_library.h"
#include "pack_pictures.h"

namespace vortel {
class Random;
class WordTable;
struct Settings;
}  // namespace vortel

namespace vortel::app {

class SettingsPictures final : public table::TablePictures {
 public:
  SettingsPictures(const UserFolders& folders, Random& random);

  // The settings to follow and where messages go; until then the default
  // designs are shown and messages are in English.
  void Follow(Settings* settings, QWidget* parent, const WordTable* words);

  bool WideDesign() const override { return pictures_.WideDesign(); }
  QImage Face(CardCode card, bool large) override;
  QImage Back(bool large, bool landscape) override;
  QImage Background(QSize client) override;
  QImage Named(const QString& name) override;
  void ChooseBack() override;

 private:
  // Loads again when the settings name other designs.
  void Refresh();

  assets::PackLibrary packs_;
  PackMessageBoxes messages_;
  table::PackPictures pictures_;
  Settings* settings_ = nullptr;
  bool loaded_ = false;
  table::PictureChoice loadedChoice_;
};

}  // namespace vortel::app
