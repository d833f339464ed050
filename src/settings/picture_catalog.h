#pragma once
// Every picture the program asks for by name: where it lives (built into the
// program or in which pack), its size and its kind. The picture generator
// makes exactly this list and the tests hold the built results against it.

#include <optional>
#include <string>
#include <vector>

#include "asset_names.h"

namespace vortel::assets {

enum class PictureKind {
  Png,       // opaque PNG
  PngAlpha,  // PNG with an alpha channel
  Jpeg,
  Gif,       // animated GIF
};

struct PictureEntry {
  std::string name;           // spelt as the program asks for it
  Size size;                  // for strips: the whole strip
  PictureKind kind;
  std::optional<Pack> pack;   // none: built into the program
};

// File extension of a kind inside a pack or the resources: "png", "jpg", "gif".
const char* Extension(PictureKind kind);

// The whole list, built-in pictures first; names are unique without regard
// to case within each home.
std::vector<PictureEntry> PictureCatalog();

// The part of the list that lives in one home (none = built in).
std::vector<PictureEntry> PicturesIn(std::optional<Pack> pack);

// The built-in interface pictures that are not cards, backs or backgrounds
// (the table, menu, button and dialog pictures).
std::vector<PictureEntry> InterfacePictures();

// Counter digit sets of the main menu clock, in the order the minute picks
// them: "GRClock", "GAClock", ... each with digits 0..9 and "M".
inline constexpr std::array<std::string_view, 7> kCounterDigitSets = {
    "GRClock", "GAClock", "GGClock", "GYClock", "GVClock", "GLClock", "GNClock"};

// Frames of the click effect strip "GTouch".
inline constexpr int kTouchFrames = 30;
// Frames of the candle flames "GFlame0".."GFlame5".
inline constexpr int kFlameFrames = 6;

}  // namespace vortel::assets
