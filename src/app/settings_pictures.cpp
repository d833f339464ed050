#include "settings_pictures.h"

#include <QMessageBox>
#include <QTimer>

#include "settings.h"
#include "word_table.h"

namespace vortel::app {

namespace {

constexpr int kWordIncorrectFile = 92;
constexpr int kWordCannotFindFile = 93;

table::PictureChoice ChoiceOf(const Settings& s) {
  return {s.FaceDesign, s.BackDesign, s.AlwaysOneBack, s.BackgroundSet, s.BackgroundColour, s.TableDesign == 1};
}

bool Same(const table::PictureChoice& a, const table::PictureChoice& b) {
  return a.faceDesign == b.faceDesign && a.backDesign == b.backDesign && a.alwaysOneBack == b.alwaysOneBack &&
         a.backgroundSet == b.backgroundSet && a.backgroundColour == b.backgroundColour && a.purple == b.purple;
}

}  // namespace

void PackMessageBoxes::PackMissing(std::string_view file_name) {
  Show(kWordCannotFindFile, assets::MissingPackText(file_name), file_name);
}

void PackMessageBoxes::PackIncorrect(std::string_view file_name) {
  Show(kWordIncorrectFile, assets::IncorrectPackText(file_name), file_name);
}

void PackMessageBoxes::Show(int row, const std::string& english, std::string_view file_name) {
  const QString text = words_ ? QString::fromStdString(std::string(words_->Text(W1, row)) + " " + std::string(file_name))
                              : QString::fromStdString(english);
  const QString title = words_ ? QString::fromStdString(std::string(words_->ProductName())) : QString("Vortel");
  // Pictures load while the window paints: the box waits until the paint is over.
  QPointer<QWidget> parent = parent_;
  QTimer::singleShot(0, [parent, title, text] { QMessageBox::warning(parent, title, text); });
}

SettingsPictures::SettingsPictures(const UserFolders& folders, Random& random)
    : packs_(assets::PackLibrary::ForProgram(folders)), pictures_(packs_, messages_, random) {}

void SettingsPictures::Follow(Settings* settings, QWidget* parent, const WordTable* words) {
  settings_ = settings;
  messages_.Attach(parent, words);
}

void SettingsPictures::Refresh() {
  const table::PictureChoice wanted = settings_ ? ChoiceOf(*settings_) : table::PictureChoice{};
  if (loaded_ && Same(wanted, loadedChoice_)) return;
  loadedChoice_ = pictures_.Load(wanted);
  loaded_ = true;
  if (!settings_) {
    loadedChoice_ = wanted;
    return;
  }
  // What fell back is what the player has from now on.
  settings_->FaceDesign = loadedChoice_.faceDesign;
  settings_->BackDesign = loadedChoice_.backDesign;
  settings_->BackgroundSet = loadedChoice_.backgroundSet;
  settings_->BackgroundColour = loadedChoice_.backgroundColour;
  if (!loadedChoice_.purple && settings_->TableDesign == 1) settings_->TableDesign = 0;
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
