#pragma once
// What every player window takes from the main window: its parent, the
// word table of the current language, the font roles, the pictures, the
// sound, the settings and where messages go. The main window owns all of
// it; a window only reads it while it is open.

class QWidget;

namespace vortel {
class WordTable;
struct Settings;
}  // namespace vortel
namespace vortel::records {
class RecordsUi;
}
namespace vortel::table {
class DialogLooks;
class TablePictures;
class TableSound;
struct TableOptions;
}  // namespace vortel::table

namespace vortel::windows {

struct WindowEnv {
  QWidget* parent = nullptr;
  const WordTable* words = nullptr;              // required
  const table::TableOptions* options = nullptr;  // font roles; null: the defaults
  const Settings* settings = nullptr;            // MenuAnimation, NewButtons; null: the defaults
  table::TablePictures* pictures = nullptr;      // null: the windows paint their own
  table::TableSound* sound = nullptr;            // null: silent
  records::RecordsUi* messages = nullptr;        // null: the windows' own message boxes
  table::DialogLooks* looks = nullptr;           // the chosen dialog look; null: the plain grey one
};

}  // namespace vortel::windows
