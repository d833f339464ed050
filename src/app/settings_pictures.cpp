/*
 * Serves the table's card faces, backs, backgrounds and named pictures from PackPictures, checking
 * the settings before every request. Each picture call first runs Refresh. Refresh compares the
 * designs the settings name with the last loaded choice and reloads the packs only when they
 * differ. Whatever the load fell back to is copied into the settings, so the next comparison
 * matches and no reload loops. Until Follow supplies settings, the default PictureChoice is used.
 */
#include "settings_pictures.h"

#include <QTimer>

#include "settings.h"
#include "word_table.h"

namespace vortel::app {

namespace {

table::PictureChoice ChoiceOf(const Settings& s) {
  return {s.FaceDesign, s.BackDesign, s.AlwaysOneBack, s.BackgroundSet, s.BackgroundColour, s.TableDesign == 1};
}

bool Same(const table::PictureChoice& a, const table::PictureChoice& b) {
  return a.faceDesign == b.faceDesign && a.backDesign == b.backDesign && a.alwaysOneBack == b.alwaysOneBack &&
         a.backgroundSet == b.backgroundSet && a.backgroundColour == b.backgroundColour && a.purple == b.purple;
}

}  // namespace

SettingsPictures::SettingsPictures(const UserFolders& folders, Random& random)
    : packs_(assets::PackLibrary::ForProgram(folders)), pictures_(packs_, messages_, random) {}

void SettingsPictures::Follow(Settings* settings, QWidget* parent, const WordTable* words) {
  settings_ = settings;
  messages_.Attach(parent, words);
}

void SettingsPictures::Refresh() {
  const table::PictureChoice wanted = settings_ ? ChoiceOf(*settings_) : table::PictureChoice{};
  // loaded_ forces the first call to load even when the wanted choice equals the
  // default-constructed loadedChoice_.
  if (loaded_ && Same(wanted, loadedChoice_)) return;
  loadedChoice_ = pictures_.Load(wanted);
  loaded_ = true;
  // Without settings the wanted choice is remembered rather than the loaded one, so repeated calls
  // with the same default do not reload even if it fell back.
  if (!settings_) {
    loadedChoice_ = wanted;
    return;
  }
  // What fell back is what the player has from now on.
  settings_->FaceDesign = loadedChoice_.faceDesign;
  settings_->BackDesign = loadedChoice_.backDesign;
  settings_->BackgroundSet = loadedChoice_.backgroundSet;
  settings_->BackgroundColour = loadedChoice_.backgroundColour;
  // A load that cannot give the purple table drops TableDesign 1 to 0; other table designs are
  // left as they are.
  if (!loadedChoice_.purple && settings_->TableDesign == 1) settings_->TableDesign = 0;
  // Reading the settings back keeps loadedChoice_ equal to ChoiceOf(settings), including
  // alwaysOneBack, which is not written back, so the next Refresh returns early.
  loadedChoice_ = ChoiceOf(*settings_);
}

QImage SettingsPictures::Face(CardCode card, bool large) {
  Refresh();
  return pictures_.Face(card, large);
}

QImage SettingsPictures::Back(bool large, bool landscape) {
  Refresh();
  return pictures_.Back(large, landscape);
}

QImage SettingsPictures::Background(QSize client) {
  Refresh();
  return pictures_.Background(client);
}

QImage SettingsPictures::Named(const QString& name) {
  Refresh();
  return pictures_.Named(name);
}

void SettingsPictures::ChooseBack() {
  Refresh();
  pictures_.ChooseBack();
}

}  // namespace vortel::app
