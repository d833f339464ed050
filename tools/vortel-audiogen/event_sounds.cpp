/*
 * Builds the event sounds from the synth building blocks and lists them by name in
 * EventSoundRecipes. Each builder mixes voices into a Wave with MixAt at offsets in seconds,
 * usually adds Room, and ends in Finish, which sets the exact length and normalises to a peak.
 * Noise calls take fixed seeds, and notes are MIDI numbers turned into frequencies by NoteHz. The
 * builders take no input and are only referenced by the recipe list.
 */
#include "event_sounds.h"

#include <cmath>
#include <numbers>

namespace vortel {

using namespace synth;

namespace {

// MIDI note numbers of the tones we use.
enum Note {
  // MIDI numbering: 60 is middle C and each step up is one semitone.
  kC4 = 60, kD4 = 62, kE4 = 64, kF4 = 65, kG4 = 67, kA4 = 69, kB4 = 71,
  kC5 = 72, kD5 = 74, kE5 = 76, kF5 = 77, kG5 = 79, kA5 = 81, kB5 = 83,
  kC6 = 84, kD6 = 86, kE6 = 88, kG6 = 91, kA6 = 93, kC7 = 96, kE7 = 100, kG7 = 103,
};

// Resize pads with zeros or cuts to the exact length first, so Fade and Normalise both act on the
// final sound; Normalise runs last so the given peak is the one the sound ends with.
Wave Finish(Wave w, double seconds, float peak, double fadeOut = 0.06) {
  w.resize(Frames(seconds), 0.0f);
  Fade(w, 0.0, fadeOut);
  Normalise(w, peak);
  return w;
}

// A card put down on the cloth: a papery slap over a soft knock.
Wave Snap(uint64_t seed) {
  // Three layers start together: a longer noise burst, a short bright one on the next seed, and a
  // low thump at 170 Hz; the seed lets different events get different slaps.
  Wave w;
  MixAt(w, NoiseHit(0.16, 1900, 0.9, 0.05, seed), 0.0);
  MixAt(w, NoiseHit(0.03, 5200, 1.2, 0.008, seed + 1), 0.0, 0.5f);
  MixAt(w, Thump(170, 0.12, 0.07), 0.0, 0.45f);
  Biquad::LowPass(8000, 0.7).Run(w);  // crisp, not hissing
  return w;
}

// Starts each note step seconds after the one before, all with the same ring length and gain; e.g.
// start 0.05, step 0.055 and four notes place them at 0.05, 0.105, 0.16 and 0.215 s.
Wave Arpeggio(Wave (*voice)(double, double), std::initializer_list<int> notes, double start, double step,
              double ring, float gain = 1.0f) {
  Wave w;
  double at = start;
  for (int n : notes) {
    MixAt(w, voice(NoteHz(n), ring), at, gain);
    at += step;
  }
  return w;
}

Wave Chord(Wave (*voice)(double, double), std::initializer_list<int> notes, double seconds) {
  Wave w;
  // Each note is scaled by 1/count so the chord sums to about one voice's level; three notes get
  // 1/3 each.
  for (int n : notes) MixAt(w, voice(NoteHz(n), seconds), 0.0, 1.0f / static_cast<float>(notes.size()));
  return w;
}

// Plain functions so they fit the voice pointer type that Arpeggio and Chord take; SoftBrass
// passes 0.45 as Brass's third argument.
Wave BrassNote(double hz, double seconds) { return Brass(hz, seconds); }
Wave SoftBrass(double hz, double seconds) { return Brass(hz, seconds, 0.45); }

Wave CardPlayed() { return Finish(Snap(1), 0.17, 0.8, 0.02); }

Wave JackOfTrumps() {
  Wave w = Snap(2);
  MixAt(w, Arpeggio(Celesta, {kG5, kC6, kE6, kG6}, 0.05, 0.055, 0.5), 0.0, 0.55f);
  Room(w, 0.16, 0.6);
  return Finish(w, 0.75, 0.8, 0.15);
}

Wave TenOfTrumps() {
  Wave w = Snap(3);
  MixAt(w, Arpeggio(Celesta, {kD6, kA6}, 0.05, 0.09, 0.45), 0.0, 0.6f);
  Room(w, 0.16, 0.6);
  return Finish(w, 0.65, 0.8, 0.15);
}

Wave StockEmpty() {
  Wave w = Arpeggio(Marimba, {kG5, kE5, kC5}, 0.0, 0.1, 0.4);
  Room(w, 0.12, 0.55);
  return Finish(w, 0.62, 0.65, 0.15);
}

// The riffle of a shuffle, the pack squared, two taps on the table.
Wave Shuffle() {
  Wave w;
  Noise rnd(7);
  const double start = 0.04, end = 0.72;
  // Clicks run from 0.04 s to 0.72 s; swell rises from 0 to 1 at the midpoint and back, so clicks
  // grow louder and closer in the middle. The gap is 0.021 s at the ends and 0.010 s at the peak,
  // plus up to 0.002 s of jitter.
  for (double t = start; t < end;) {
    const double p = (t - start) / (end - start);
    const double swell = std::sin(std::numbers::pi * p);
    // Seed 100 plus the click's frame position gives each click its own noise.
    MixAt(w, NoiseHit(0.02, rnd.Uniform(2400, 4600), 1.4, rnd.Uniform(0.004, 0.009), 100 + Frames(t)), t,
          static_cast<float>(rnd.Uniform(0.45f, 1.0f) * (0.35 + 0.65 * swell)));
    t += 0.021 - 0.011 * swell + rnd.Uniform(-0.002f, 0.002f);
  }
  // The soft whirr of the cards riffling against each other.
  Wave bed(Frames(end - start), 0.0f);
  Biquad band = Biquad::BandPass(1300, 0.5);
  for (size_t i = 0; i < bed.size(); ++i) {
    // Band-passed noise shaped by a half sine over its length, so the whirr swells and dies away.
    bed[i] = band.Step(rnd.Next()) * static_cast<float>(std::sin(std::numbers::pi * i / bed.size()));
  }
  MixAt(w, bed, start, 0.25f);
  // Ten short bursts 7 ms apart from 0.76 s, each higher in pitch and lower in gain, from 0.5 down
  // to 0.14.
  for (int k = 0; k < 10; ++k) {
    MixAt(w, NoiseHit(0.03, 2000 + 150 * k, 1.0, 0.012, 300 + k), 0.76 + 0.007 * k, 0.5f - 0.04f * k);
  }
  // Two taps, at 0.98 s and 1.08 s, each a thump plus a noise layer.
  MixAt(w, Thump(140, 0.1, 0.06), 0.98, 0.5f);
  MixAt(w, NoiseHit(0.08, 1500, 0.8, 0.03, 400), 0.98, 0.35f);
  MixAt(w, Thump(150, 0.1, 0.05), 1.08, 0.4f);
  MixAt(w, NoiseHit(0.08, 1600, 0.8, 0.025, 401), 1.08, 0.3f);
  Room(w, 0.07, 0.5);
  return Finish(w, 1.22, 0.75);
}

Wave WindowOpens() {
  Wave w;
  MixAt(w, Bell(NoteHz(kA5), 0.6), 0.0, 0.7f);
  MixAt(w, Bell(NoteHz(kE6), 0.55), 0.045, 0.35f);
  Room(w, 0.2, 0.6);
  return Finish(w, 0.6, 0.5, 0.2);
}

Wave Success() {
  Wave w = Arpeggio(Celesta, {kC6, kG6}, 0.0, 0.1, 0.5);
  Room(w, 0.18, 0.6);
  return Finish(w, 0.62, 0.6, 0.18);
}

Wave Refused() { return Finish(Buzz(98, 0.26), 0.26, 0.4, 0.04); }

Wave DealWon() {
  Wave w = Arpeggio(Marimba, {kC5, kE5, kG5, kC6}, 0.0, 0.08, 0.6);
  MixAt(w, Marimba(NoteHz(kE6), 0.6), 0.24, 0.5f);
  Room(w, 0.15, 0.6);
  return Finish(w, 0.95, 0.7, 0.2);
}

Wave DealLost() {
  Wave w = Arpeggio(Marimba, {kE5, kC5, kA4}, 0.0, 0.14, 0.6);
  Room(w, 0.15, 0.6);
  return Finish(w, 0.95, 0.6, 0.2);
}

// Three short calls and a held major chord.
Wave GameWon() {
  // Three G4 calls at 0, 0.14 and 0.28 s, then the chord at 0.42 s; its gain of 1.6 against
  // Chord's 1/3 per note leaves about 0.53 for each note.
  Wave w = Arpeggio(BrassNote, {kG4, kG4, kG4}, 0.0, 0.14, 0.09, 0.8f);
  MixAt(w, Chord(BrassNote, {kC5, kE5, kG5}, 0.7), 0.42, 1.6f);
  MixAt(w, Celesta(NoteHz(kC7), 0.6), 0.45, 0.25f);
  Room(w, 0.18, 0.7);
  return Finish(w, 1.55, 0.8, 0.3);
}

// A gentle fall that comes to rest: consoling, not mocking.
Wave GameLost() {
  // G4 and F4 at 0 and 0.28 s, then E4 at 0.56 s over a C4 and G4 pad, so the fall ends on a note
  // of the C chord.
  Wave w = Arpeggio(SoftBrass, {kG4, kF4}, 0.0, 0.28, 0.24, 0.8f);
  MixAt(w, SoftBrass(NoteHz(kE4), 0.7), 0.56, 0.8f);
  MixAt(w, Chord(Pad, {kC4, kG4}, 1.0), 0.56, 0.5f);
  Room(w, 0.2, 0.7);
  return Finish(w, 1.55, 0.5, 0.3);
}

Wave BestResult() {
  // The same calls with 0.12 s steps, then C major at 0.36 s, F major at 0.84 s and a four-note C
  // major at 1.12 s, with a pad and a high celesta run under the last chord.
  Wave w = Arpeggio(BrassNote, {kG4, kG4, kG4}, 0.0, 0.12, 0.08, 0.8f);
  MixAt(w, Chord(BrassNote, {kC5, kE5, kG5}, 0.4), 0.36, 1.6f);
  MixAt(w, Chord(BrassNote, {kF5, kA5, kC6}, 0.22), 0.84, 1.5f);
  MixAt(w, Chord(BrassNote, {kC5, kE5, kG5, kC6}, 0.95), 1.12, 1.9f);
  MixAt(w, Arpeggio(Celesta, {kC7, kE7, kG7}, 0.0, 0.06, 0.8), 1.14, 0.3f);
  MixAt(w, Chord(Pad, {kC4, kG4, kE5}, 1.0), 1.12, 0.4f);
  Room(w, 0.2, 0.75);
  return Finish(w, 2.45, 0.85, 0.4);
}

Wave GoodResult() {
  Wave w = Arpeggio(BrassNote, {kC5, kE5, kG5}, 0.0, 0.13, 0.1, 0.8f);
  MixAt(w, Chord(BrassNote, {kE5, kG5, kC6}, 0.7), 0.39, 1.6f);
  Room(w, 0.18, 0.7);
  return Finish(w, 1.45, 0.8, 0.3);
}

Wave OtherResult() {
  // F major, then C major at 0.55 s, with marimba A5 and G5 landing on the same two beats.
  Wave w = Chord(Pad, {kF4, kA4, kC5}, 0.5);
  MixAt(w, Chord(Pad, {kC4, kE4, kG4, kC5}, 0.8), 0.55);
  MixAt(w, Arpeggio(Marimba, {kA5, kG5}, 0.0, 0.55, 0.7), 0.0, 0.35f);
  Room(w, 0.2, 0.7);
  return Finish(w, 1.7, 0.6, 0.35);
}

// A wooden tick, and a higher, brighter one for the last seconds.
Wave ClockTick() {
  // A struck tone at 1850 Hz with three partials and a 10 ms noise click; the tock uses 2650 Hz, a
  // longer length and a higher peak.
  Wave w = Struck(1850, 0.08, {{1.0, 1.0, 0.04}, {2.37, 0.45, 0.02}, {4.1, 0.2, 0.01}}, 0.0005);
  MixAt(w, NoiseHit(0.01, 6000, 1.0, 0.004, 500), 0.0, 0.3f);
  return Finish(w, 0.08, 0.45, 0.01);
}

Wave ClockTock() {
  Wave w = Struck(2650, 0.1, {{1.0, 1.0, 0.05}, {2.1, 0.5, 0.025}, {3.9, 0.25, 0.012}}, 0.0005);
  MixAt(w, NoiseHit(0.01, 7000, 1.0, 0.004, 501), 0.0, 0.35f);
  return Finish(w, 0.1, 0.6, 0.01);
}

}  // namespace

// Built once on the first call, as a function-local static, and returned by reference; each entry
// pairs an output name with its builder, which is stored here, not called.
const std::vector<SoundRecipe>& EventSoundRecipes() {
  static const std::vector<SoundRecipe> recipes{
      {"WOpenFo", WindowOpens}, {"WTasoKo", Shuffle},    {"WHodsDo", CardPlayed}, {"WSays20", JackOfTrumps},
      {"WSays40", TenOfTrumps}, {"WKoloNo", StockEmpty}, {"WKoGutX", DealWon},    {"WKoBadX", DealLost},
      {"WKoGood", GameWon},     {"WKoBads", GameLost},   {"WFiBest", BestResult}, {"WFiGood", GoodResult},
      {"WFiBads", OtherResult}, {"WWrongs", Refused},    {"WToMenK", Success},    {"STimerA", ClockTick},
      {"STimerB", ClockTock},
  };
  return recipes;
}

}  // namespace vortel
