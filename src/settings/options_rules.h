#pragma once
// The rules of the Options dialog that decide which controls may be used and
// what a choice implies: the back "Modification" group, the background and
// recording controls, the window sizes a screen can hold, the graphics-pack
// designs, the download buttons. Plain data and small functions, so that a
// table of cases can hold them without a window.

#include <array>
#include <optional>
#include <string_view>

#include "settings.h"
#include "word_table.h"

namespace vortel::options {

// A text of the word tables.
struct Row {
  WordList list;
  int row;
};

// ---- General tab ----------------------------------------------------------
// The window-size list, in item order (item index + 1 = WindowSizeMode).
struct WindowSizeItem {
  Row caption;
  std::string_view hint;  // client size; none for full screen
};
inline constexpr std::array<WindowSizeItem, 5> kWindowSizeItems = {{
    {{W1, 44}, "760 x 500"},
    {{W1, 48}, ""},
    {{W1, 45}, "990 x 650"},
    {{W1, 46}, "1290 x 850"},
    {{W1, 47}, "1520 x 1000"},
}};
// How many items a screen of this size keeps: the last ones are dropped
// when the window they stand for would not fit.
int WindowSizeItemCount(int screenWidth, int screenHeight);

// ---- Cards and Decks tabs -------------------------------------------------
// Face design d is W1 row 304 + d.
inline constexpr int kFirstFaceDesignRow = 304;
// Back designs 0..12.
inline constexpr std::array<int, 13> kBackDesignRows = {304, 305, 327, 357, 358, 359, 360,
                                                        361, 352, 353, 356, 354, 355};

// The three choices of the "Modification" group, in order.
enum class Modification { ChangeDecks = 0, AlwaysOne = 1, Random = 2 };
struct ModificationState {
  bool changeEnabled, alwaysEnabled, randomEnabled;
  Modification selected;
};
// Designs 8..11 have ten backs drawn at random; the others change by the day
// of the week or keep one.
ModificationState ModificationFor(int backDesign, bool alwaysOneBack);
// AlwaysOneBack after choosing `choice` (only "Always one" sets it).
bool AlwaysOneBackFor(Modification choice);

// ---- BG tab ---------------------------------------------------------------
inline constexpr std::array<int, 10> kBackgroundSetRows = {365, 366, 367, 368, 369, 370, 371, 372, 373, 374};
inline constexpr std::array<int, 7> kBackgroundColourRows = {375, 376, 377, 379, 380, 381, 378};
struct BackgroundState {
  bool setEnabled, colourEnabled;
  // A change is only stored (not loaded) while the menu is purple.
  bool applyAtOnce;
};
BackgroundState BackgroundFor(const Settings& s);

// ---- Save games tab ---------------------------------------------------------
struct RecordingState {
  bool recordEnabled, areaEnabled, delayEnabled;
};
RecordingState RecordingFor(const Settings& s);
inline constexpr int kMinRecordDelay = 10;
inline constexpr int kMaxRecordDelay = 5000;

// ---- Fonts tab ----------------------------------------------------------------
inline constexpr int kMinFontPercent = 50;
inline constexpr int kMaxFontPercent = 150;
// "Large font", "Small font", "Special font" + " 1", "Special font" + " 2".
struct FontKindCaption {
  int row;
  std::string_view suffix;
};
inline constexpr std::array<FontKindCaption, kFontKinds> kFontKindCaptions = {{
    {286, ""}, {287, ""}, {288, " 1"}, {288, " 2"}}};
// The four defaults of a fresh installation.
void RestoreDefaultFonts(Settings& s);

// ---- Design tab ---------------------------------------------------------------
// "Auxiliary Window Design" items in list order and what each one sets.
struct AuxDesignItem {
  int row;
  int design;       // AuxWindowDesign
  bool packDesign;  // AuxWindowPackDesign: the purple look
};
inline constexpr std::array<AuxDesignItem, 4> kAuxDesignItems = {{
    {389, 2, false},  // "Gray aristocratic"
    {388, 1, false},  // "Gray concise"
    {390, 3, false},  // "Gray with red ribbons"
    {387, 2, true},   // "Purple"
}};
int AuxDesignItemOf(const Settings& s);
void SetAuxDesignItem(Settings& s, int item);
// Whether the choices of the Design tab need the graphics pack.
bool NeedsGraphicsPack(const Settings& s);
// The three design lists back at their first item.
void ResetDesigns(Settings& s);

// ---- Speed dialog ---------------------------------------------------------------
inline constexpr int kMinFlightSpeed = 1;
inline constexpr int kMaxFlightSpeed = 6;
// The preview icon's frame interval for a flight speed (faster flights,
// faster icon).
int SpeedPreviewInterval(int speed);

}  // namespace vortel::options
