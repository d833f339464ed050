#pragma once
// The auxiliary windows that can be dressed in one of the four dialog looks,
// and what each of them needs beyond its pictures: the word-table row of its
// title and, for the history window, a second icon.

#include <optional>
#include <span>
#include <string_view>

#include "dialog_pictures.h"
#include "word_table.h"

namespace vortel {
struct Settings;
}

namespace vortel::table {

// One value per window, in the order of the picture table.
enum class DialogId {
  Options,           // TFormOptions
  Speed,             // TFormSpeed
  Passport,          // TFormServerInfo
  EndOfGame,         // TFormEndGame
  History,           // TFHistory
  GeneralScore,      // TFormCount
  Account,           // TFAcc1
  AccountEdit,       // TFAcc2
  WorldTopTen,       // TFormServerRead
  WorldTopTenSend,   // TFormServerWrite
  Chat,              // TFormChat
  Statistics,        // TFStat
  Tournament,        // TFTour3
  TournamentTopTen,  // TFormTourTop10
  Radio,             // TFormRadio
  Password,          // TFormPassword
  Wait,              // TFormWait
};
inline constexpr int kDialogCount = 17;

// The four looks, in the order of the options list.
enum class DialogLookKind {
  Concise,       // grey, the pack's header picture
  Aristocratic,  // grey, the built-in cap with the title drawn on it
  Ribbons,       // grey, the built-in ribbon with the pack's header on it
  Purple,        // the pack's background, header and animated icon
};

// The look the settings choose; a design number out of range reads as the
// aristocratic look, the default.
DialogLookKind ChosenLook(const Settings& settings);
// What the fallbacks leave behind: the aristocratic look, for every window
// shown from now on.
void FallBackToAristocratic(Settings& settings);

struct WordRow {
  WordList list;
  int row;
};

struct DialogWindow {
  DialogId id;
  std::string_view window;       // "TFormOptions": the row of the picture table
  std::optional<WordRow> title;  // none: the window's own title
  std::optional<int> second_icon_x;  // the history window shows two icons on one row
};

std::span<const DialogWindow> DialogWindows();
const DialogWindow& DialogWindowOf(DialogId id);
const assets::DialogPictures& DialogPicturesOf(DialogId id);

// The icon timer's interval; the speed dialog's follows the flight speed.
int IconIntervalMs(DialogId id, int flightSpeed);

// Header heights of the grey looks: 48, 64, or the ribbon's height (its
// name carries it); 0 for a window without a header picture.
int HeaderHeight(DialogId id, DialogLookKind look);

}  // namespace vortel::table
