#pragma once
// The settings record as the table, its buttons and the sound read it.
// The settings stay the one record that is saved; what a table dialog
// changes goes back into them.

#include "audio_port.h"
#include "settings.h"
#include "table_options.h"
#include "user_folders.h"

namespace vortel::app {

table::TableOptions OptionsFromSettings(const Settings& s);
// The values a table dialog may change (window size, flights, buttons, fonts).
void StoreOptions(const table::TableOptions& o, Settings& s);

// Event sounds and music follow Sound and Music; spoken card names have no
// switch of their own and speak in the voice of the interface language.
AudioOptions AudioFromSettings(const Settings& s, const UserFolders& folders);

}  // namespace vortel::app
