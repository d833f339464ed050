#include "random.h"

#include <chrono>

namespace vortel {

SeededRandom::SeededRandom(uint64_t seed) {
  Next();
  state_ += seed;
  Next();
}

uint32_t SeededRandom::Next() {
  const uint64_t old = state_;
  state_ = old * 6364136223846793005ull + kIncrement;
  const uint32_t xorshifted = static_cast<uint32_t>(((old >> 18) ^ old) >> 27);
  const uint32_t rot = static_cast<uint32_t>(old >> 59);
  return (xorshifted >> rot) | (xorshifted << ((0u - rot) & 31));
}

int SeededRandom::Uniform(int lo, int hi) {
  // Lemire's multiply-and-shift with rejection: unbiased, no division on
  // the common path.
  const uint32_t range = static_cast<uint32_t>(hi - lo) + 1;
  uint64_t m = uint64_t{Next()} * range;
  if (static_cast<uint32_t>(m) < range) {
    const uint32_t threshold = (0u - range) % range;
    while (static_cast<uint32_t>(m) < threshold) m = uint64_t{Next()} * range;
  }
  return lo + static_cast<int>(m >> 32);
}

ClockRandom::ClockRandom()
    : SeededRandom(static_cast<uint64_t>(
          std::chrono::high_resolution_clock::now().time_since_epoch().count())) {}

}  // namespace vortel
