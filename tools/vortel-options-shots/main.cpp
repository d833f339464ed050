// Draws the Options dialog (every tab) and the speed dialog into PNG files,
// for looking at them in each language:
//   vortel-options-shots OUTDIR [LANGUAGE...]   (languages 0..9; default 0 1 5 8)

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QTabWidget>
#include <cstdio>
#include <cstdlib>

#include "asset_messages.h"
#include "builtin_pictures.h"
#include "fonts.h"
#include "kov_cards_button.h"
#include "options_form.h"
#include "pack_library.h"
#include "pack_pictures.h"
#include "random.h"
#include "speed_form.h"

using namespace vortel;

namespace {

// Shows what the real packs of the build hold.
class ShotHost : public options::OptionsHost {
 public:
  // Holds references to the library, the picture set and the settings; ReloadCards both reads and
  // writes those settings.
  ShotHost(const assets::PackLibrary& packs, table::PackPictures& pictures, Settings& settings)
      : packs_(packs), pictures_(pictures), settings_(settings) {}
  bool PackPresent(assets::Pack pack) const override { return packs_.PackPresent(pack); }
  void ReloadCards() override {
    table::PictureChoice choice;
    choice.faceDesign = settings_.FaceDesign;
    choice.backDesign = settings_.BackDesign;
    choice.alwaysOneBack = settings_.AlwaysOneBack;
    // Load returns the choice it actually used, and its designs are written back so the settings
    // match the loaded pictures.
    const table::PictureChoice loaded = pictures_.Load(choice);
    settings_.FaceDesign = loaded.faceDesign;
    settings_.BackDesign = loaded.backDesign;
  }
  bool HasPassport() const override { return true; }

 private:
  const assets::PackLibrary& packs_;
  table::PackPictures& pictures_;
  Settings& settings_;
};

bool Save(QWidget& w, const QString& file) {
  // Shown and given one round of events so layout and painting are done before grab() copies the
  // widget.
  w.show();
  QApplication::processEvents();
  if (!w.grab().save(file)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
    return false;
  }
  std::printf("%s %dx%d\n", qPrintable(file), w.width(), w.height());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: vortel-options-shots OUTDIR [LANGUAGE...]\n");
    return 2;
  }
  const QString out = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(out);
  std::vector<int> languages;
  for (int i = 2; i < argc; ++i) languages.push_back(std::atoi(argv[i]));
  // Without language arguments, four default languages are drawn; arguments go through atoi, so a
  // non-number becomes 0.
  if (languages.empty()) languages = {kEnglish, kRussian, kChinese, kJapanese};

  table::InstallFontSubstitutes();
  assets::RegisterBuiltInPictures();
  const assets::PackLibrary packs(assets::PackLibrary::ProgramDataFolders());
  assets::SilentMessages messages;
  // A fixed seed gives each run the same random sequence for the pictures.
  SeededRandom random(7);
  table::PackPictures pictures(packs, messages, random);
  // Buttons take their skin from this picture set, so it is set before any form is built.
  table::TKovCardsButton::SetSkinSource(&pictures);
  options::PackDesignPreviews previews(packs);
  options::OptionsArt art{&pictures, &previews, QSize(1280, 1024)};

  bool ok = true;
  {
    // The first opening reads every face preview from the packs.
    Settings settings;
    ShotHost host(packs, pictures, settings);
    WordTable words;
    QElapsedTimer clock;
    clock.start();
    options::TFormOptions form(settings, words, host, art);
    // The first form is timed, then a second is built with the same art and timed too; both are
    // destroyed when this block ends.
    std::printf("first opening: %lld ms\n", static_cast<long long>(clock.elapsed()));
    clock.restart();
    options::TFormOptions again(settings, words, host, art);
    std::printf("next opening: %lld ms\n", static_cast<long long>(clock.elapsed()));
  }
  for (int language : languages) {
    Settings settings;
    settings.Language = language;
    settings.FaceDesign = 2;
    settings.BackDesign = 9;
    ShotHost host(packs, pictures, settings);
    // Pictures are loaded for designs 2 and 9 before any form is built, and the settings may
    // change to what Load chose.
    host.ReloadCards();
    WordTable words(language);
    for (int tab = 0; tab < options::kOptionsTabCount; ++tab) {
      // Each tab gets a newly built form, with that tab selected before the shot.
      options::TFormOptions form(settings, words, host, art);
      form.PageControl1->setCurrentIndex(tab);
      ok &= Save(form, QString("%1/options-%2-tab%3.png").arg(out).arg(language).arg(tab + 1));
    }
    {
      // The two lists with pictures, opened.
      options::TFormOptions form(settings, words, host, art);
      form.show();
      for (auto [box, name] : {std::pair{form.ComboBox1, "faces"}, std::pair{form.ComboBoxLan, "languages"}}) {
        // The popup is opened and given one round of events. The shot is taken of the window that
        // holds its view, not of the form, and the popup is closed before the next list.
        box->showPopup();
        QApplication::processEvents();
        ok &= Save(*box->view()->window(), QString("%1/list-%2-%3.png").arg(out).arg(language).arg(name));
        box->hidePopup();
      }
    }
    options::TFormSpeed speed(settings, words, host, art);
    // Three icon ticks run before the speed dialog is saved.
    for (int i = 0; i < 3; ++i) speed.TimerIconTimer();
    ok &= Save(speed, QString("%1/speed-%2.png").arg(out).arg(language));
  }
  {
    // Without any picture library: every picture painted by the dialogs.
    Settings settings;
    ShotHost host(packs, pictures, settings);
    WordTable words;
    const options::OptionsArt bare{nullptr, nullptr, QSize(1024, 768)};
    // Only these four tabs are drawn without the picture library.
    for (int tab : {options::kTabGeneral, options::kTabCards, options::kTabDecks, options::kTabBackground}) {
      options::TFormOptions form(settings, words, host, bare);
      form.PageControl1->setCurrentIndex(tab);
      ok &= Save(form, QString("%1/bare-tab%2.png").arg(out).arg(tab + 1));
    }
    options::TFormOptions form(settings, words, host, bare);
    form.show();
    form.ComboBoxLan->showPopup();
    QApplication::processEvents();
    ok &= Save(*form.ComboBoxLan->view()->window(), QString("%1/bare-languages.png").arg(out));
    options::TFormSpeed speed(settings, words, host, bare);
    // The save comes before each tick, so frame 1 shows the dialog before any tick.
    for (int frame = 1; frame <= 3; ++frame) {
      ok &= Save(speed, QString("%1/bare-speed%2.png").arg(out).arg(frame));
      speed.TimerIconTimer();
    }
  }
  // ok is combined with &= so every shot is still tried after a failure, and the exit code reports
  // whether any failed.
  return ok ? 0 : 1;
}
