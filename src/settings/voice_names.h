#pragma once
// Names of the spoken card names in the voice pack: suit part + rank part
// + "Voice" + the voice code of the language, e.g. "Ch06VoiceEng".

#include <array>
#include <string>
#include <string_view>

#include "card.h"

namespace vortel {

// The pack holding the recordings, looked for in the program's data folder
// and then in the per-user parent folder.
inline constexpr std::string_view kVoicePackFile = "KovCVoice3.zip";

// Voice codes in the order of the Language setting 0..9.
inline constexpr std::array<std::string_view, 10> kVoiceCodes{
    "Eng", "Rus", "Deu", "Fra", "Spa", "Chi", "Ita", "Cze", "Jap", "Kor"};

// The voice code of a Language setting; English for anything out of range.
std::string_view VoiceCodeOf(int language);

// Empty for a code that is not a card.
std::string VoiceEntryName(CardCode card, std::string_view voiceCode);

}  // namespace vortel
