#pragma once
// How the main window opens the Options and speed dialogs. Both edit the
// Settings record in place and show every change at once through the host;
// writing the settings file stays with the main window.

#include "options_art.h"
#include "options_host.h"
#include "settings.h"
#include "word_table.h"

class QWidget;

namespace vortel::options {

// Plays "WOpenFo", runs the click effect (when "Buttons" salute is on) and
// shows the Options dialog modally. `words` follows a language change made
// in the dialog. True when any setting differs from before.
bool ShowOptions(QWidget* parent, Settings& settings, WordTable& words, OptionsHost& host,
                 const OptionsArt& art = {});

// Plays "WOpenFo" and shows the speed dialog modally; the bar sets
// FlightSpeed at once. The caption of a speed button reads afterwards
// "Speed" + "=" + FlightSpeed (SpeedCaption).
void ShowSpeed(QWidget* parent, Settings& settings, const WordTable& words, OptionsHost& host,
               const OptionsArt& art = {});
QString SpeedCaption(const Settings& settings, const WordTable& words);

}  // namespace vortel::options
