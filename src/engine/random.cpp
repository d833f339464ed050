/*
 * Seeds the generator by stepping it once, adding the seed to the state and stepping again;
 * ClockRandom seeds from the clock.
 */
#include "random.h"

#include <chrono>

namespace vortel {

SeededRandom::SeededRandom(uint64_t seed) {
  Next();
  state_ += seed;
  Next();
}

ClockRandom::ClockRandom()
    : SeededRandom(static_cast<uint64_t>(
          std::chrono::high_resolution_clock::now().time_since_epoch().count())) {}

}  // namespace vortel
