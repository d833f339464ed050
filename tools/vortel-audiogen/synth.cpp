/*
 * Generates mono float waves at kRate. Instrument voices are summed from sine partials or harmonic
 * series under time envelopes, and noise voices pass seeded noise through a biquad. Room, Fade,
 * Normalise and ToInt16 then work on a finished wave. Frames turns every duration into a sample
 * count. Struck, NoiseHit and Thump end with the same 12 ms fade. No function here reads the clock
 * or any shared state, so equal arguments give equal samples.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vortel::synth {

namespace {
constexpr double kTwoPi = 2 * std::numbers::pi;
// exp(-t * k) reaches -60 dB at t = decay when k = ln(1000) / decay.
double DecayRate(double decay) { return std::log(1000.0) / decay; }
// A tone cut off while it still sounds clicks; every piece ends with a short fade.
constexpr double kEndFade = 0.012;
}  // namespace

// Rounds to the nearest frame and treats a negative duration as zero, so 0.5 s gives 22050 frames.
size_t Frames(double seconds) { return static_cast<size_t>(std::max(0.0, seconds) * kRate + 0.5); }

double NoteHz(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

void MixAt(Wave& into, const Wave& part, double at, float gain) {
  const size_t start = Frames(at);
  if (into.size() < start + part.size()) into.resize(start + part.size(), 0.0f);
  for (size_t i = 0; i < part.size(); ++i) into[start + i] += gain * part[i];
}

float Noise::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 7;
  state_ ^= state_ << 17;
  // The top 53 bits divided by 2^52 lie in [0, 2), so subtracting 1 gives [-1, 1).
  return static_cast<float>(static_cast<double>(state_ >> 11) / 4503599627370496.0 - 1.0);
}

Biquad Biquad::Cookbook(double hz, double q, int shape) {
  // The coefficients follow the audio EQ cookbook: w is the centre in radians per sample, and
  // alpha sets the width from q. Shape 0 is low pass, 1 is high pass, and any other value gives
  // the band pass with a 0 dB peak.
  const double w = kTwoPi * hz / kRate, cw = std::cos(w), alpha = std::sin(w) / (2 * q);
  double b0, b1, b2;
  switch (shape) {
    case 0: b0 = (1 - cw) / 2, b1 = 1 - cw, b2 = (1 - cw) / 2; break;
    case 1: b0 = (1 + cw) / 2, b1 = -(1 + cw), b2 = (1 + cw) / 2; break;
    default: b0 = alpha, b1 = 0, b2 = -alpha; break;
  }
  const double a0 = 1 + alpha;
  Biquad f;
  f.b0_ = b0 / a0, f.b1_ = b1 / a0, f.b2_ = b2 / a0;
  f.a1_ = -2 * cw / a0, f.a2_ = (1 - alpha) / a0;
  return f;
}

Biquad Biquad::LowPass(double hz, double q) { return Cookbook(hz, q, 0); }
Biquad Biquad::HighPass(double hz, double q) { return Cookbook(hz, q, 1); }
Biquad Biquad::BandPass(double hz, double q) { return Cookbook(hz, q, 2); }

float Biquad::Step(float x) {
  // Direct form I. Two past inputs and two past outputs carry over between calls, so one Biquad
  // has to run over one signal, sample by sample in order.
  const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return static_cast<float>(y);
}

void Biquad::Run(Wave& w) {
  for (float& s : w) s = Step(s);
}

Wave Struck(double hz, double seconds, const std::vector<Partial>& partials, double attack) {
  Wave w(Frames(seconds), 0.0f);
  for (const Partial& p : partials) {
    const double f = hz * p.ratio;
    if (f >= kRate * 0.45) continue;  // above what the file can hold
    const double k = DecayRate(p.decay), step = kTwoPi * f / kRate;
    for (size_t i = 0; i < w.size(); ++i) {
      const double t = static_cast<double>(i) / kRate;
      // A linear rise over `attack` seconds times the exponential fall. For a decay of 1.6 s, k is
      // about 4.32, so the partial is 60 dB down at 1.6 s.
      const double env = std::min(1.0, t / attack) * std::exp(-k * t);
      w[i] += static_cast<float>(p.amp * env * std::sin(step * static_cast<double>(i)));
    }
  }
  Fade(w, 0.0, kEndFade);
  return w;
}

Wave Bell(double hz, double seconds) {
  return Struck(hz, seconds,
                {{1.0, 1.0, 1.6}, {2.0, 0.45, 1.0}, {2.76, 0.3, 0.6}, {5.4, 0.12, 0.25}, {8.93, 0.05, 0.12}},
                0.003);
}

Wave Marimba(double hz, double seconds) {
  return Struck(hz, seconds, {{1.0, 1.0, 0.7}, {3.93, 0.28, 0.12}, {9.2, 0.07, 0.03}}, 0.002);
}

Wave Celesta(double hz, double seconds) {
  return Struck(hz, seconds, {{1.0, 1.0, 1.0}, {2.0, 0.25, 0.4}, {3.0, 0.12, 0.2}, {4.1, 0.05, 0.08}}, 0.002);
}

Wave Brass(double hz, double seconds, double brightness) {
  Wave w(Frames(seconds + 0.12), 0.0f);
  // At most 14 harmonics and none above 9000 Hz: 440 Hz gets 14 and 1000 Hz gets 9.
  const int harmonics = std::min(14, static_cast<int>(9000.0 / hz));
  // Each harmonic keeps its own running phase, so the vibrato bends the pitch without jumps. Index
  // 0 is never used.
  std::vector<double> phase(harmonics + 1, 0.0);
  double vibPhase = 0.0;
  for (size_t i = 0; i < w.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The lips open: dull at the onset, brightest just after, then settling.
    const double open = t < 0.04 ? t / 0.04 : 1.0 - 0.25 * std::min(1.0, (t - 0.04) / 0.25);
    const double tilt = 1.7 - 1.15 * open * brightness;
    const double vib = 1.0 + 0.004 * std::min(1.0, std::max(0.0, (t - 0.18) / 0.2)) * std::sin(vibPhase);
    vibPhase += kTwoPi * 5.5 / kRate;
    double env = std::min(1.0, t / 0.022) * (0.85 + 0.15 * std::exp(-t * 6.0));
    if (t > seconds) env *= std::max(0.0, 1.0 - (t - seconds) / 0.12);
    double s = 0.0;
    for (int n = 1; n <= harmonics; ++n) {
      phase[n] += kTwoPi * hz * n * vib / kRate;
      s += std::exp(-(n - 1) * tilt * 0.55) / std::sqrt(n) * std::sin(phase[n]);
    }
    w[i] = static_cast<float>(env * s * 0.5);
  }
  return w;
}

Wave Pad(double hz, double seconds) {
  Wave w(Frames(seconds + 0.5), 0.0f);
  for (double detune : {-0.003, 0.0, 0.0035}) {
    for (int n = 1; n <= 6; ++n) {
      const double step = kTwoPi * hz * (1 + detune) * n / kRate, amp = 1.0 / std::pow(n, 1.6);
      for (size_t i = 0; i < w.size(); ++i) w[i] += static_cast<float>(amp * std::sin(step * static_cast<double>(i) + n));
    }
  }
  for (size_t i = 0; i < w.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    double env = std::min(1.0, t / 0.12);
    if (t > seconds) env *= std::exp(-(t - seconds) * 8.0);
    w[i] = static_cast<float>(w[i] * env * 0.25);
  }
  return w;
}

Wave NoiseHit(double seconds, double centreHz, double q, double decay, uint64_t seed) {
  Wave w(Frames(seconds), 0.0f);
  Noise noise(seed);
  Biquad filter = Biquad::BandPass(centreHz, q);
  const double k = DecayRate(decay);
  for (size_t i = 0; i < w.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // A 0.5 ms rise, then the decay. The filter runs on the noise after the envelope, and the same
    // seed always gives the same hit.
    const double env = std::min(1.0, t / 0.0005) * std::exp(-k * t);
    w[i] = filter.Step(static_cast<float>(noise.Next() * env));
  }
  Fade(w, 0.0, kEndFade);
  return w;
}

Wave Thump(double hz, double seconds, double decay) {
  Wave w(Frames(seconds), 0.0f);
  const double k = DecayRate(decay);
  double phase = 0.0;
  for (size_t i = 0; i < w.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The pitch glides from hz down toward 0.6 hz, 63% of the way in 25 ms. The phase is
    // accumulated, so the glide has no steps.
    phase += kTwoPi * hz * (0.6 + 0.4 * std::exp(-t * 40.0)) / kRate;
    w[i] = static_cast<float>(std::min(1.0, t / 0.001) * std::exp(-k * t) * std::sin(phase));
  }
  Fade(w, 0.0, kEndFade);
  return w;
}

Wave Buzz(double hz, double seconds) {
  Wave w(Frames(seconds), 0.0f);
  for (double f : {hz, hz * 1.06}) {  // a rub of a semitone makes it say "no"
    // Odd harmonics at 1/n below 2400 Hz, a square-like tone, made for hz and for a copy 6%
    // higher.
    for (int n = 1; n * f < 2400; n += 2) {
      const double step = kTwoPi * f * n / kRate;
      for (size_t i = 0; i < w.size(); ++i) w[i] += static_cast<float>(std::sin(step * static_cast<double>(i)) / n);
    }
  }
  Biquad soft = Biquad::LowPass(1400, 0.7);
  for (size_t i = 0; i < w.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // An 8 ms rise and a 50 ms linear fall to the last frame. The 28 Hz ripple swings the level
    // between 0.6 and 1.0 before the 1400 Hz low pass.
    const double env = std::min(1.0, t / 0.008) * std::min(1.0, (seconds - t) / 0.05);
    w[i] = soft.Step(static_cast<float>(w[i] * env * (0.8 + 0.2 * std::sin(kTwoPi * 28 * t))));
  }
  return w;
}

void Room(Wave& w, double wet, double size) {
  static constexpr int kCombs[] = {1116, 1188, 1277, 1356};
  static constexpr int kPasses[] = {556, 441};
  // The wave gains 1.2 * size seconds of silence so the tail can ring out. With size 0.78 that is
  // 41278 frames.
  const size_t tail = Frames(1.2 * size);
  w.resize(w.size() + tail, 0.0f);
  Wave out(w.size(), 0.0f);
  for (int delay : kCombs) {
    std::vector<float> line(delay, 0.0f);
    float damp = 0.0f;
    for (size_t i = 0, at = 0; i < w.size(); ++i, at = (at + 1) % delay) {
      const float y = line[at];
      damp = y * 0.6f + damp * 0.4f;  // the walls swallow the highs
      // Four parallel combs, each feeding back its one-pole damped output scaled by size. size
      // must stay below 1 for the tail to die away.
      line[at] = w[i] * 0.25f + damp * static_cast<float>(size);
      out[i] += y;
    }
  }
  for (int delay : kPasses) {
    std::vector<float> line(delay, 0.0f);
    for (size_t i = 0, at = 0; i < out.size(); ++i, at = (at + 1) % delay) {
      const float y = line[at];
      line[at] = out[i] + y * 0.5f;
      out[i] = y - out[i] * 0.5f;
    }
  }
  for (size_t i = 0; i < w.size(); ++i) w[i] = static_cast<float>((1 - wet) * w[i] + wet * out[i]);
}

void Fade(Wave& w, double fadeIn, double fadeOut) {
  const size_t in = std::min(w.size(), Frames(fadeIn)), out = std::min(w.size(), Frames(fadeOut));
  for (size_t i = 0; i < in; ++i) w[i] *= static_cast<float>(i) / in;
  // The gains ramp linearly. The fade-out counts from the end, so the last frame becomes 0. Both
  // lengths are clipped to the length of the wave.
  for (size_t i = 0; i < out; ++i) w[w.size() - 1 - i] *= static_cast<float>(i) / out;
}

void Normalise(Wave& w, float peak) {
  float top = 0.0f;
  for (float s : w) top = std::max(top, std::fabs(s));
  if (top > 0.0f) {
    for (float& s : w) s *= peak / top;
  }
}

std::vector<int16_t> ToInt16(const Wave& w) {
  std::vector<int16_t> out(w.size());
  for (size_t i = 0; i < w.size(); ++i) {
    out[i] = static_cast<int16_t>(std::lround(std::clamp(w[i], -1.0f, 1.0f) * 32767.0f));
  }
  return out;
}

}  // namespace vortel::synth
