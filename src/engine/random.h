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
  int Uniform(int lo, int hi) override;
  uint32_t Next();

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
