/*
 * Maps the Sound and Caption enumerations to text: sounds to their own enumerator names, captions
 * to English button words. A value that none of the cases lists falls through the switch and gets
 * the empty string.
 */
#include "table_port.h"

namespace vortel {

const char* SoundName(Sound s) {
  switch (s) {
    case Sound::WTasoKo: return "WTasoKo";
    case Sound::WSays20: return "WSays20";
    case Sound::WSays40: return "WSays40";
    case Sound::WHodsDo: return "WHodsDo";
    case Sound::WKoloNo: return "WKoloNo";
    case Sound::WKoBadX: return "WKoBadX";
    case Sound::WKoGutX: return "WKoGutX";
    case Sound::WKoGood: return "WKoGood";
    case Sound::WKoBads: return "WKoBads";
    case Sound::WWrongs: return "WWrongs";
    case Sound::WOpenFo: return "WOpenFo";
  }
  return "";
}

const char* CaptionText(Caption c) {
  switch (c) {
    // The empty caption also maps to the empty string.
    case Caption::kNone: return "";
    case Caption::kToBegin: return "To Begin";
    case Caption::kOk: return "OK";
    case Caption::kNextRound: return "Next Round";
    case Caption::kToSumUp: return "To sum up of game";
    case Caption::kExitToMenu: return "Exit to menu";
  }
  return "";
}

}  // namespace vortel
