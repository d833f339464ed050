#pragma once
// What every player window shares: words as Qt text, fonts of the four
// roles, the program's push buttons, message boxes and event sounds.

#include <QFont>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "records_ui.h"
#include "table_options.h"
#include "window_env.h"
#include "word_table.h"

namespace vortel::table {
class TKovCardsButton;
}

namespace vortel::windows {

QString Utf8(const std::string& text);
// A cell of the word table in the current language, line breaks as "\n".
QString Word(const WindowEnv& env, WordList list, int row);

// A font of a role at a design height (the character cell in pixels),
// through the role's percentage.
QFont RoleFont(const WindowEnv& env, table::FontKind kind, int height, bool bold = false);
// `font` in one face that has every character of `texts`: the role's own
// face when it does, else the first of its stand-ins that does (the CJK
// face of the current language first). A text never mixes two faces.
QFont OneFace(const WindowEnv& env, QFont font, const QStringList& texts);
// A role font in one face for these texts.
QFont TextFont(const WindowEnv& env, table::FontKind kind, int height, bool bold, const QStringList& texts);

// `font`, made smaller until `text` fits into `width` pixels; never below
// `minPixels`. Long translations shrink instead of being clipped.
QFont FittedFont(QFont font, const QString& text, int width, int minPixels = 9);

bool Animations(const WindowEnv& env);
bool NewButtons(const WindowEnv& env);

// A push button of the grey look: red face, white caption, yellow under
// the mouse; at least 100 x 30 and wide enough for its caption.
table::TKovCardsButton* MakeButton(const WindowEnv& env, const QString& caption, QWidget* parent);
// The buttons of one row share one face, and each is wide enough for its caption.
void MatchButtons(const WindowEnv& env, const std::vector<table::TKovCardsButton*>& buttons);

// Messages go to env.messages when the main window gave one, else into
// the windows' own boxes.
void ShowMessage(const WindowEnv& env, records::MessageKind kind, const QString& text);
bool AskYesNo(const WindowEnv& env, const QString& text);
// A modal box over `parent` in the program's look; Yes/No when `question`.
bool MessageBox(const WindowEnv& env, QWidget* parent, records::MessageKind kind, const QString& text,
                bool question);

// An event sound by its name; nothing without a sound.
void PlayEventSound(const WindowEnv& env, const QString& name);

// The characters of code page 1251 only: names and passwords are stored in it.
bool FitsCodePage(const QString& text);

}  // namespace vortel::windows
