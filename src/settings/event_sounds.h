#pragma once
// The event sounds built into the program, with the wait flag their usual
// callers pass: a waiting sound holds the game until it has finished (the
// card sounds pace the computer seats), any other plays in the background.

#include <array>
#include <string_view>

namespace vortel {

struct EventSoundInfo {
  std::string_view name;
  bool waits;
};

inline constexpr std::array<EventSoundInfo, 17> kEventSounds{{
    {"WOpenFo", false},  // a dialog or window opens
    {"WTasoKo", false},  // a new deal is shuffled and dealt
    {"WHodsDo", true},   // a card is played
    {"WSays20", true},   // the jack of trumps is played
    {"WSays40", true},   // the ten of trumps is played
    {"WKoloNo", true},   // the stock has run out in a six-card deal
    {"WKoGutX", false},  // the deal went best for the player
    {"WKoBadX", false},  // the deal went worst for the player
    {"WKoGood", false},  // the game's result is above zero
    {"WKoBads", false},  // the game's result is zero or below
    {"WFiBest", false},  // end of game: best result
    {"WFiGood", false},  // end of game: good result
    {"WFiBads", false},  // end of game: other result
    {"WWrongs", false},  // something was refused or failed
    {"WToMenK", false},  // something succeeded
    {"STimerA", false},  // a second of the move clock
    {"STimerB", false},  // one of the clock's last seven seconds
}};

}  // namespace vortel
