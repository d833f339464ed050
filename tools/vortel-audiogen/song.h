#pragma once
// "MidiSong": the tune of the menus, a light bossa of 32 bars that loops.

#include <string>

namespace vortel {

std::string MakeSong();  // the bytes of the MIDI file

}  // namespace vortel
