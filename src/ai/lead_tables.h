#pragma once
// The tables behind the computer's lead: the 31 trump-honour rules and the
// short plain holdings that are sure winners. Hold them against the rules
// of the game line by line.

#include <cstdint>
#include <span>

#include "card.h"

namespace vortel::ai {

// Trump honours as bits.
enum Honour : uint8_t { kT10 = 1, kTQ = 2, kTK = 4, kTA = 8, kTJ = 16 };
constexpr char HonourRank(Honour h) {
  switch (h) {
    case kT10: return rank::kTen;
    case kTQ: return rank::kQueen;
    case kTK: return rank::kKing;
    case kTA: return rank::kAce;
    case kTJ: return rank::kJack;
  }
  return 0;
}

struct HonourRule {
  uint8_t held;    // honours that must be held (others may be held too)
  uint8_t played;  // honours that must be in the played list
  Honour lead;
};
std::span<const HonourRule> HonourRules();  // in the order they are tried

// A short plain suit whose top card cannot lose: its cards (high first,
// one or two) and the ranks that must already be played.
struct SureHolding {
  char high;
  char low;  // 0 for a single card
  char mustBePlayed[8];  // rank characters, ended by 0
};
std::span<const SureHolding> SureSingles();
std::span<const SureHolding> SureDoubletons();

}  // namespace vortel::ai
