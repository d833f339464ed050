#pragma once
// The shuffle's source of randomness, injected so that tools and tests can
// replay the same deals from a seed.

#include <cstdint>

namespace vortel {

class Random {
 public:
  virtual ~Random() = default;
  // A number drawn uniformly from lo..hi inclusive.
  virtual int Uniform(int lo, int hi) = 0;
};

// PCG32 (O'Neill's permuted congruential generator, XSH RR variant): small,
// fast and statistically sound, and a seed gives the same deals on every
// platform and standard library.
class SeededRandom : public Random {
 public:
  explicit SeededRandom(uint64_t seed);
  // Final and inline: the shuffle calls it directly on its hot path.
  int Uniform(int lo, int hi) final {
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
  uint32_t Next() {
    const uint64_t old = state_;
    state_ = old * 6364136223846793005ull + kIncrement;
    const uint32_t xorshifted = static_cast<uint32_t>(((old >> 18) ^ old) >> 27);
    const uint32_t rot = static_cast<uint32_t>(old >> 59);
    return (xorshifted >> rot) | (xorshifted << ((0u - rot) & 31));
  }

 private:
  uint64_t state_ = 0;
  static constexpr uint64_t kIncrement = 1442695040888963407ull;
};

// The default: seeded from the clock when created.
class ClockRandom : public SeededRandom {
 public:
  ClockRandom();
};

}  // namespace vortel
