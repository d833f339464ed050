/*
 * Copies options between the Settings of the settings file and the table::TableOptions the table
 * uses, field by field in both directions, and builds AudioOptions from Settings and the user
 * folders. OptionsFromSettings and StoreOptions mirror each other: a field copied in only one of
 * them would be lost on a round trip through the settings.
 */
#include "settings_bridge.h"

#include <QString>

#include "qt_audio.h"
#include "word_table.h"

namespace vortel::app {

table::TableOptions OptionsFromSettings(const Settings& s) {
  table::TableOptions o;
  o.windowSizeMode = s.WindowSizeMode;
  o.flyingCards = s.FlyingCards;
  o.flightSpeed = s.FlightSpeed;
  o.saluteButtons = s.SaluteButtons;
  o.saluteCards = s.SaluteCards;
  o.newButtons = s.NewButtons;
  o.ownCursor = s.OwnCursor;
  o.menuDesign = s.MenuDesign;
  o.tableDesign = s.TableDesign;
  o.cardsPerHand = s.CardsPerHand;
  // One entry per font kind, with the name converted between std::string and QString by
  // fromStdString and toStdString.
  for (int k = 0; k < kFontKinds; ++k)
    o.fonts[static_cast<size_t>(k)] = {QString::fromStdString(s.FontName[static_cast<size_t>(k)]),
                                       s.FontPercent[static_cast<size_t>(k)]};
  return o;
}

void StoreOptions(const table::TableOptions& o, Settings& s) {
  s.WindowSizeMode = o.windowSizeMode;
  s.FlyingCards = o.flyingCards;
  s.FlightSpeed = o.flightSpeed;
  s.SaluteButtons = o.saluteButtons;
  s.SaluteCards = o.saluteCards;
  s.NewButtons = o.newButtons;
  s.OwnCursor = o.ownCursor;
  s.MenuDesign = o.menuDesign;
  s.TableDesign = o.tableDesign;
  s.CardsPerHand = o.cardsPerHand;
  for (int k = 0; k < kFontKinds; ++k) {
    s.FontName[static_cast<size_t>(k)] = o.fonts[static_cast<size_t>(k)].name.toStdString();
    s.FontPercent[static_cast<size_t>(k)] = o.fonts[static_cast<size_t>(k)].percent;
  }
}

AudioOptions AudioFromSettings(const Settings& s, const UserFolders& folders) {
  AudioOptions a;
  a.sound = s.Sound;
  a.music = s.Music;
  // Voice is always on here whatever the settings say; the settings language only picks the voice
  // code.
  a.voice = true;
  a.voiceCode = std::string(WordTable::VoiceCodeOf(s.Language));
  // The pack folders come from DefaultPackFolders for the given user folders.
  a.packFolders = DefaultPackFolders(folders);
  return a;
}

}  // namespace vortel::app
