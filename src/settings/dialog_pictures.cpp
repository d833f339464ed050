/*
 * Keeps one constant row of picture names, sizes and icon placement for each of seventeen
 * auxiliary windows, keyed by the window's class name. DialogPictureTable exposes the rows as a
 * read-only span. The rows are built at compile time, so the table holds no state and needs no
 * setup before it is read.
 */
#include "dialog_pictures.h"

#include <array>

namespace vortel::assets {

namespace {

// window, size, look-1 header (+code), cap, ribbon, look-3 header (+code),
// purple background, icon strip, frames, place, interval.
constexpr std::array<DialogPictures, 17> kDialogs = {{
    {"TFormOptions", 520, 440, "Options", true, "GCap300", "GLenta280x090", "GFormOpt", true,
     "GFormOpt", "GIcon48Opt", 10, 35, 22, 60},
    {"TFormSpeed", 300, 260, "Speed", true, "GCap300", "GLenta280x090", "GFormSpeed", true,
     "GFormSpeed", "GIcon48Speed", 10, 55, 138, 0},
    {"TFormServerInfo", 320, 300, "Passport", true, "GCap150", "GLenta280x090", "GFormPass", true,
     "GFormPass", "GIcon48Pass", 31, 127, 123, 75},
    {"TFormEndGame", 550, 420, "EndGame", true, "GCap550", "GLenta380x120", "GFormEndG", true,
     "GFormEndG", "GIcon48WT", 20, 34, 49, 60},
    {"TFHistory", 770, 540, "History", true, "GCap610", "GLenta590x116", "GFormHistory", true,
     "GFormHistory", "GIcon48History", 12, 25, 23, 100},
    {"TFormCount", 420, 520, "CountInfo", false, "GCap300", "GLenta200x100", "GFormCountL", false,
     "GFormCount", "GIcon48COunt", 60, 9, 22, 50},
    {"TFAcc1", 770, 560, "MyAccount", true, "GCap610", "GLenta590x116", "GFormAcc1", true,
     "GFormAcc1", "GIcon48Acc", 15, 697, 24, 100},
    {"TFAcc2", 770, 560, "MyAccountR", true, "GCap610", "GLenta590x116", "GFormAcc1", true,
     "GFormAcc1", "GIcon48Acc", 15, 697, 24, 100},
    {"TFormServerRead", 430, 440, "WorldTopTen1", false, "GCap430", "GLenta380x120", "GFormServerWL",
     false, "GFormTopTen", "GIcon48WT", 20, 45, 32, 60},
    {"TFormServerWrite", 400, 300, "WorldTopTen2", false, "GCap280", "GLenta380x120",
     "GFormServerWL", false, "GFormServerW", "GIcon48WT", 20, 32, 28, 80},
    {"TFormChat", 550, 440, "KovGamesChat", true, "GCap550", "GLenta380x120", "GFormChatL", false,
     "GFormChat", "GIcon48Chat", 10, 75, 27, 100},
    {"TFStat", 380, 440, "WorldStats", false, "GCap300", "GLenta360x100", "GFormStatL", false,
     "GFormStat", "GIcon48Stat", 19, 78, 30, 100},
    {"TFTour3", 770, 560, "WorldOnlineTournament", false, "GCap610", "GLenta590x116", "GFormTourL",
     false, "GFormTour", "GIcon48Tour", 20, 63, 39, 100},
    {"TFormTourTop10", 610, 480, "OnlineTopTen", false, "GCap550", "GLenta590x116", "GFormTopTenL",
     false, "", "", 0, 0, 0, 0},
    // The radio header is drawn at x = 15, so it is narrower than the window.
    {"TFormRadio", 320, 380, "Radio", false, "GCap300", "GLenta280x090", "GFormRadioL", false,
     "GFormRadio", "", 0, 0, 0, 0},
    {"TFormPassword", 300, 220, "Pw", false, "GCap300", "GLenta280x090", "GFormPwL", false,
     "GFormPw", "", 0, 0, 0, 0},
    {"TFormWait", 320, 140, "", false, "", "", "", false, "GFormWait", "", 0, 0, 0, 0},
}};

}  // namespace

// Returns a span over the static array, valid for the program's life. An empty name means no
// picture of that kind; the last four rows, from TFormTourTop10 on, have no icon and zero icon
// numbers, and TFormWait has only a background. TFAcc1 and TFAcc2 share every field except the
// look-1 header name.
std::span<const DialogPictures> DialogPictureTable() { return kDialogs; }

}  // namespace vortel::assets
