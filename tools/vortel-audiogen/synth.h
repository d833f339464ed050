#pragma once
// A small kit for making our event sounds: struck and blown tones built
// from sine partials, filtered noise, a room, and the final scaling.
// Everything is deterministic so that every build makes the same files.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vortel::synth {

inline constexpr int kRate = 44100;
using Wave = std::vector<float>;

size_t Frames(double seconds);
double NoteHz(int midiNote);

// Adds `part` into `into` from `at` seconds on, growing `into` as needed.
void MixAt(Wave& into, const Wave& part, double at, float gain = 1.0f);

// White noise in -1..1 from a fixed seed.
class Noise {
 public:
  explicit Noise(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
  float Next();
  float Uniform(float lo, float hi) { return lo + (hi - lo) * (Next() * 0.5f + 0.5f); }

 private:
  uint64_t state_;
};

// A second-order filter (the usual cookbook shapes).
class Biquad {
 public:
  static Biquad LowPass(double hz, double q);
  static Biquad HighPass(double hz, double q);
  static Biquad BandPass(double hz, double q);
  float Step(float x);
  void Run(Wave& w);

 private:
  static Biquad Cookbook(double hz, double q, int shape);
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

struct Partial {
  double ratio;  // to the fundamental
  double amp;
  double decay;  // seconds for the partial to fall by 60 dB
};

// A struck tone: every partial starts at once and dies away on its own.
Wave Struck(double hz, double seconds, const std::vector<Partial>& partials, double attack = 0.002);
Wave Bell(double hz, double seconds);     // glassy, long
Wave Marimba(double hz, double seconds);  // woody, round
Wave Celesta(double hz, double seconds);  // small and bright
// A brass-like note whose tone opens after the attack, with a late vibrato.
Wave Brass(double hz, double seconds, double brightness = 1.0);
// A soft sustained chord tone.
Wave Pad(double hz, double seconds);
// Band-limited noise with a sharp start and an exponential fall.
Wave NoiseHit(double seconds, double centreHz, double q, double decay, uint64_t seed);
// A low knock whose pitch drops, the body of a card landing on cloth.
Wave Thump(double hz, double seconds, double decay);
// A soft, low, slightly rough tone for refusals.
Wave Buzz(double hz, double seconds);

// A small room: a few combs and all-passes, mixed in at `wet`.
void Room(Wave& w, double wet, double size = 0.78);
void Fade(Wave& w, double fadeIn, double fadeOut);
// Scales so that the loudest sample reaches `peak` (0..1).
void Normalise(Wave& w, float peak);
std::vector<int16_t> ToInt16(const Wave& w);

}  // namespace vortel::synth
