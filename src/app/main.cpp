// Starts the game window. `--home DIR` keeps every per-user file in DIR.
#include <QApplication>
#include <iostream>
#include <string>
#include <vector>

#include "fonts.h"
#include "form1.h"
#include "qt_audio.h"
#include "random.h"
#include "real_player_dialogs.h"
#include "settings_pictures.h"
#include "user_folders.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv, argv + argc);
  const vortel::UserFolders folders = vortel::UserFolders::FromArguments(args);
  std::string error;
  if (!folders.Create(&error)) std::cerr << "vortel: " << error << "\n";

  QApplication app(argc, argv);
  QApplication::setApplicationName("Vortel");
  vortel::table::InstallFontSubstitutes();

  vortel::ClockRandom random;
  vortel::app::SettingsPictures pictures(folders, random);
  vortel::table::TKovCardsButton::SetSkinSource(&pictures);
  // The settings are read at the first paint; until then the defaults hold.
  vortel::AudioOptions audioOptions;
  audioOptions.packFolders = vortel::DefaultPackFolders(folders);
  vortel::QtAudio audio(audioOptions);

  vortel::app::TForm1 form(pictures, audio, random, folders);
  // The pictures follow the designs of the settings the window reads.
  pictures.Follow(&form.Settings(), &form, &form.Vocabulary());
  vortel::app::RealPlayerDialogs dialogs(form, &pictures, audio);
  form.SetPlayerDialogs(&dialogs);
  form.show();
  return QApplication::exec();
}
