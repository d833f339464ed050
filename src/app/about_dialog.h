#pragma once
// The About window: the program's name, its version and the credits and
// licences of the libraries, card decks, soundfont, voices and fonts it
// uses (data/credits.txt, built into the program).

#include <QString>

#include <memory>

class QDialog;
class QWidget;

namespace vortel::app {

// "0.1" and so on: the version of the build.
QString ProgramVersion();

// The credits text as built into the program.
QString CreditsText();

// The dialog in the language (0..9), not yet shown.
std::unique_ptr<QDialog> MakeAboutDialog(int language, QWidget* parent = nullptr);

// Shows it modally; OK or Escape closes it.
void ShowAbout(QWidget* parent, int language);

}  // namespace vortel::app
