#include "voice_names.h"

namespace vortel {

namespace {
// In the order of kSuits and kRanks.
constexpr std::array<std::string_view, 4> kSuitParts{"Ch", "Bu", "Kr", "Pi"};
constexpr std::array<std::string_view, 9> kRankParts{"06", "07", "08", "09", "10", "2J", "3Q", "4K", "5A"};

// "Ch06", "Pi5A", ...: the same card part as in the names of the faces.
std::string CardStem(CardCode card) {
  const int r = RankIndex(card.rank), s = SuitIndex(card.suit);
  if (r < 0 || s < 0) return {};
  return std::string(kSuitParts[s]) + std::string(kRankParts[r]);
}
}  // namespace

std::string_view VoiceCodeOf(int language) {
  return language >= 0 && language < static_cast<int>(kVoiceCodes.size()) ? kVoiceCodes[language]
                                                                           : kVoiceCodes[0];
}

std::string VoiceEntryName(CardCode card, std::string_view voiceCode) {
  std::string stem = CardStem(card);
  if (stem.empty()) return {};
  return stem + "Voice" + std::string(voiceCode);
}

}  // namespace vortel
