#pragma once
// The preferences the table and its buttons read. A plain record with the
// defaults of a first start; the settings file fills it when it exists.

#include <QString>
#include <array>

namespace vortel::table {

enum class FontKind { kDecor = 0, kSerif = 1, kFixed = 2, kConew = 3 };

struct FontChoice {
  QString name;
  int percent = 100;  // 50..150
};

struct TableOptions {
  int windowSizeMode = 1;  // 1 small, 2 full screen, 3 average 1, 4 average 2, 5 large
  bool flyingCards = true;
  int flightSpeed = 4;  // 1 slowest .. 6 fastest
  bool saluteButtons = true;
  bool saluteCards = true;
  bool newButtons = false;
  bool ownCursor = true;
  int menuDesign = 0;   // 0 red buttons, 1 the "cards" colour
  int tableDesign = 0;  // as above, for Button7 and Button8
  int cardsPerHand = 6;
  std::array<FontChoice, 4> fonts = {{{"Comic Sans MS", 100}, {"Comic Sans MS", 100}, {"FixedSys", 100}, {"Courier New", 100}}};

  const FontChoice& Font(FontKind k) const { return fonts[static_cast<int>(k)]; }
};

}  // namespace vortel::table
