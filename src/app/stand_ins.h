#pragma once
// Plain stand-ins for windows that come with other pieces of the program:
// the options and speed dialogs, help, about and the network pieces. Each
// is modal and closes with "OK" or Esc; every caption comes from the word
// tables.

#include <QString>

#include "settings.h"
#include "word_table.h"

class QWidget;

namespace vortel::app {

// True when the player pressed "OK" (the settings are then changed).
bool ShowOptionsDialog(QWidget* parent, const WordTable& words, Settings& settings);
// Flying cards and their speed.
bool ShowSpeedDialog(QWidget* parent, const WordTable& words, Settings& settings);
void ShowHelp(QWidget* parent, const WordTable& words);
void ShowAbout(QWidget* parent, const WordTable& words);
// `what` + " is temporarily unavailable!" in the current language.
void ShowNotYet(QWidget* parent, const WordTable& words, const QString& what);

}  // namespace vortel::app
