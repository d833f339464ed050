// Starts the game window. `--home DIR` keeps every per-user file in DIR.
#include <QApplication>
#include <iostream>
#include <string>
#include <vector>

#include "fonts.h"
#include "form1.h"
#include "painted_pictures.h"
#include "qt_audio.h"
#include "random.h"
#include "user_folders.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv, argv + argc);
  const vortel::UserFolders folders = vortel::UserFolders::FromArguments(args);
  std::string error;
  if (!folders.Create(&error)) std::cerr << "vortel: " << error << "\n";

  QApplication app(argc, argv);
  QApplication::setApplicationName("Vortel");
  vortel::table::InstallFontSubstitutes();

  vortel::table::PaintedPictures pictures;
  vortel::table::TKovCardsButton::SetSkinSource(&pictures);
  // The settings are read at the first paint; until then the defaults hold.
  vortel::AudioOptions audioOptions;
  audioOptions.packFolders = vortel::DefaultPackFolders(folders);
  vortel::QtAudio audio(audioOptions);
  vortel::ClockRandom random;

  vortel::app::TForm1 form(pictures, audio, random, folders);
  form.show();
  return QApplication::exec();
}
