/*
 * Composes the 32-bar menu tune and returns it as a format-1 MIDI file. The bar table is read bar
 * by bar. Each bar's tune drives the vibraphone, joined by the flute in bars 17 to 24, and its one
 * or two chords drive fixed guitar, bass, string and drum patterns. One counter, index, runs
 * through the whole song and feeds Lively, so velocities vary in a repeating way. Every track gets
 * its setup events at tick 0 and its end marker at the same final tick.
 */
#include "song.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "midi_writer.h"

namespace vortel {

namespace {

// 480 ticks per quarter, so an eighth is 240 ticks and a 4/4 bar is 1920.
constexpr int kQuarter = 480;
constexpr uint32_t kEighth = kQuarter / 2;
constexpr uint32_t kBar = 4 * kQuarter;
constexpr double kBpm = 104;

// Channels and General MIDI programs (numbered from 0).
constexpr int kVibes = 0, kGuitar = 1, kBass = 2, kPad = 3, kFlute = 4, kDrums = 9;
constexpr int kVibraphone = 11, kNylonGuitar = 24, kAcousticBass = 32, kStrings = 48, kFluteProgram = 73;
constexpr int kKick = 36, kRim = 37, kHat = 42;

// One bar per row: the tune as note:eighths (r for a rest) and its chords.
struct Bar {
  std::string_view tune;
  std::string_view chords;
};

// Each tune must add up to eight eighths, and MakeSong throws when one does not. Chord names are
// split on spaces, and a second name takes the second half of the bar.
constexpr std::array<Bar, 32> kBars{{
    // A
    {"E5:3 D5:1 C5:2 G4:2", "Cmaj7"},
    {"A4:1 C5:1 E5:2 D5:4", "Am7"},
    {"F5:3 E5:1 D5:2 A4:2", "Dm7"},
    {"B4:1 D5:1 F5:2 E5:2 D5:2", "G7"},
    {"G5:3 F5:1 E5:2 B4:2", "Em7"},
    {"C#5:1 E5:1 G5:2 F5:2 E5:2", "A7"},
    {"D5:2 F5:2 B4:2 D5:2", "Dm7 G7"},
    {"C5:6 r:2", "Cmaj7"},
    // A again, reaching higher
    {"E5:3 D5:1 C5:2 G4:2", "Cmaj7"},
    {"A4:1 C5:1 E5:2 G5:4", "Am7"},
    {"F5:3 E5:1 D5:2 A4:2", "Dm7"},
    {"B4:1 D5:1 F5:2 A5:2 G5:2", "G7"},
    {"E5:3 D5:1 C5:2 B4:2", "Em7"},
    {"A4:2 C#5:2 E5:2 G5:2", "A7"},
    {"F5:2 E5:2 D5:2 G4:2", "Dm7 G7"},
    {"C5:6 r:2", "C6"},
    // B
    {"A5:3 G5:1 F5:2 E5:2", "Fmaj7"},
    {"D5:2 F5:2 G#5:4", "Bb7"},
    {"G5:3 E5:1 B4:2 D5:2", "Em7"},
    {"C#5:2 E5:2 G5:2 E5:2", "A7"},
    {"F5:3 E5:1 D5:2 C5:2", "Dm7"},
    {"B4:2 D5:2 F5:2 D5:2", "G7"},
    {"E5:2 G5:2 C#5:2 E5:2", "Em7 A7"},
    {"D5:4 B4:2 G4:2", "Dm7 G7"},
    // A, closing into the turn back to the start
    {"E5:3 D5:1 C5:2 G4:2", "Cmaj7"},
    {"A4:1 C5:1 E5:2 D5:4", "Am7"},
    {"F5:3 E5:1 D5:2 A4:2", "Dm7"},
    {"B4:1 D5:1 F5:2 E5:2 D5:2", "G7"},
    {"G5:3 F5:1 E5:2 B4:2", "Em7"},
    {"C#5:1 E5:1 G5:2 F5:2 E5:2", "A7"},
    {"D5:2 F5:2 E5:2 D5:2", "Dm7 G7"},
    {"C5:4 r:4", "Cmaj7 G7"},
}};

// The flute joins the vibraphone in the middle part.
constexpr int kFluteFrom = 16, kFluteTo = 24;

// Reads a letter A to G and an optional # or b, reports through `used` how many characters it
// took, and wraps the result into 0..11, so Cb gives 11. Text that does not start with A..G throws
// invalid_argument.
int PitchClass(std::string_view name, size_t* used) {
  static constexpr int kLetters[] = {9, 11, 0, 2, 4, 5, 7};  // A..G
  if (name.empty() || name[0] < 'A' || name[0] > 'G') throw std::invalid_argument(std::string(name));
  int pc = kLetters[name[0] - 'A'];
  size_t i = 1;
  if (i < name.size() && name[i] == '#') ++pc, ++i;
  else if (i < name.size() && name[i] == 'b') --pc, ++i;
  *used = i;
  return (pc + 12) % 12;
}

// "C#5" -> 73
int NoteNumber(std::string_view name) {
  size_t used = 0;
  const int pc = PitchClass(name, &used);
  // C4 comes out as 60, since octave 4 gives 12 * 5 + 0. stoi throws if no octave digits follow.
  return 12 * (std::stoi(std::string(name.substr(used))) + 1) + pc;
}

struct Chord {
  int root;                // pitch class
  std::vector<int> tones;  // pitch classes, root first
};

Chord ParseChord(std::string_view symbol) {
  size_t used = 0;
  const int root = PitchClass(symbol, &used);
  const std::string_view kind = symbol.substr(used);
  std::vector<int> steps;
  if (kind == "maj7") steps = {0, 4, 7, 11};
  else if (kind == "m7") steps = {0, 3, 7, 10};
  else if (kind == "7") steps = {0, 4, 7, 10};
  else if (kind == "6") steps = {0, 4, 7, 9};
  else if (kind.empty()) steps = {0, 4, 7};
  else throw std::invalid_argument(std::string(symbol));
  Chord c{root, {}};
  for (int s : steps) c.tones.push_back((root + s) % 12);
  return c;
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> out;
  size_t at = 0;
  while (at < text.size()) {
    // find returns npos for the last word, and min turns that into the end of the text. Empty
    // words from repeated spaces are skipped.
    const size_t end = std::min(text.find(' ', at), text.size());
    if (end > at) out.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return out;
}

// Chord tones packed into one octave from `low` up: a close voicing that
// moves smoothly from chord to chord.
std::vector<int> Voicing(const Chord& c, int low) {
  std::vector<int> keys;
  // Each tone is raised to the first key at or above `low` with its pitch class. With low 53,
  // Cmaj7 (0, 4, 7, 11) gives 60, 64, 55, 59, which sort to 55, 59, 60, 64.
  for (int pc : c.tones) keys.push_back(low + (pc - low % 12 + 12) % 12);
  std::sort(keys.begin(), keys.end());
  return keys;
}

// Small, fixed variations keep the parts from sounding mechanical.
int Lively(int velocity, int index) { return velocity + (index * 7) % 5 - 2; }

}  // namespace

std::string MakeSong() {
  MidiTrack conductor, vibes, flute, guitar, bass, pad, drums;
  conductor.Name(0, "MidiSong");
  conductor.Tempo(0, kBpm);
  conductor.TimeSignature(0, 4, 2);

  struct Setup {
    MidiTrack* track;
    int channel, program, volume, pan;
  };
  for (const Setup& s : {Setup{&vibes, kVibes, kVibraphone, 100, 64}, Setup{&flute, kFlute, kFluteProgram, 72, 80},
                         Setup{&guitar, kGuitar, kNylonGuitar, 84, 44}, Setup{&bass, kBass, kAcousticBass, 96, 60},
                         Setup{&pad, kPad, kStrings, 52, 88}, Setup{&drums, kDrums, 0, 64, 64}}) {
    s.track->Program(0, s.channel, s.program);
    s.track->Control(0, s.channel, 7, s.volume);
    s.track->Control(0, s.channel, 10, s.pan);
    s.track->Control(0, s.channel, 91, 48);  // reverb
  }

  int index = 0;
  for (size_t b = 0; b < kBars.size(); ++b) {
    const uint32_t bar = static_cast<uint32_t>(b) * kBar;

    uint32_t at = bar;
    for (std::string_view word : Words(kBars[b].tune)) {
      const size_t colon = word.find(':');
      const uint32_t length = static_cast<uint32_t>(std::stoi(std::string(word.substr(colon + 1)))) * kEighth;
      if (word.substr(0, colon) != "r") {
        const int key = NoteNumber(word.substr(0, colon));
        // Notes that start on a beat get 6 more velocity. In bar 1, E5 at 0, C5 at 960 and G4 at
        // 1440 are accented, but D5 at 720 is not.
        const int accent = (at - bar) % kQuarter == 0 ? 6 : 0;
        // Each note is 20 ticks short, which leaves a small gap before the next one. Rests only
        // move `at` on. The flute reuses this note's index instead of advancing it.
        vibes.Note(at, length - 20, kVibes, key, Lively(82 + accent, ++index));
        if (static_cast<int>(b) >= kFluteFrom && static_cast<int>(b) < kFluteTo) {
          flute.Note(at, length - 30, kFlute, key, Lively(70, index));
        }
      }
      at += length;
    }
    // The melody restarts at each bar's own tick, so a bar that does not total 1920 ticks would
    // overlap the next bar or leave a hole. Such a bar throws logic_error, naming the bar counted
    // from 1.
    if (at != bar + kBar) throw std::logic_error("bar " + std::to_string(b + 1) + " does not fill four beats");

    const std::vector<std::string_view> names = Words(kBars[b].chords);
    const bool two = names.size() == 2;
    const Chord first = ParseChord(names[0]), second = ParseChord(names[two ? 1 : 0]);

    // Guitar: the lilt of 3 + 3 + 2 eighths, or two chords a half bar each.
    struct Hit {
      uint32_t eighth, length;
      const Chord* chord;
    };
    // Positions and lengths are in eighths. One chord is struck at 0, 3 and 6 for two eighths
    // each. Two chords split the bar at eighth 4. The hits point at first and second, which live
    // until the bar ends.
    const std::vector<Hit> hits = two ? std::vector<Hit>{{0, 2, &first}, {3, 1, &first}, {4, 2, &second}, {7, 1, &second}}
                                      : std::vector<Hit>{{0, 2, &first}, {3, 2, &first}, {6, 2, &first}};
    for (const Hit& h : hits) {
      int n = 0;
      // Key n of the voicing starts 12n ticks late and is 12n ticks shorter, so all strings of a
      // hit stop together. For the hit at eighth 3, every key ends at bar + 1160. The hit on
      // eighth 0 is louder.
      for (int key : Voicing(*h.chord, 53)) {
        // A soft strum: the strings sound one after another.
        guitar.Note(bar + h.eighth * kEighth + 12 * n, h.length * kEighth - 40 - 12 * n, kGuitar, key,
                    Lively(h.eighth == 0 ? 62 : 54, ++index));
        ++n;
      }
    }

    // Bass: root and fifth on the bossa's long-short steps.
    auto low = [](const Chord& c) { return 40 + (c.root - 4 + 12) % 12; };
    // low maps a root into keys 40..51, with E giving 40 and C giving 48. r1 + 7 is the fifth
    // above it.
    const int r1 = low(first), r2 = low(second);
    bass.Note(bar, 3 * kEighth - 30, kBass, r1, Lively(90, ++index));
    bass.Note(bar + 3 * kEighth, kEighth - 20, kBass, r1 + 7, Lively(76, ++index));
    // With two chords, the second half plays the second root and then its fifth. With one chord,
    // it plays the first root's fifth and then the root.
    bass.Note(bar + 4 * kEighth, 3 * kEighth - 30, kBass, two ? r2 : r1 + 7, Lively(86, ++index));
    bass.Note(bar + 7 * kEighth, kEighth - 20, kBass, two ? r2 + 7 : r1, Lively(74, ++index));

    // Strings hold the harmony from the middle part on.
    if (b >= 16) {
      const uint32_t half = two ? kBar / 2 : kBar;
      for (int key : Voicing(first, 60)) pad.Note(bar, half - 30, kPad, key, 44);
      if (two) {
        for (int key : Voicing(second, 60)) pad.Note(bar + half, half - 30, kPad, key, 44);
      }
    }

    // Drums: a soft kick, a rim click on the two-bar clave, a light hat.
    drums.Note(bar, kEighth, kDrums, kKick, 58);
    drums.Note(bar + 4 * kEighth, kEighth, kDrums, kKick, 50);
    // Rim clicks fall on eighths 0, 3 and 6 in even bars and on 2 and 4 in odd bars, a pattern two
    // bars long.
    for (uint32_t e : (b % 2 == 0) ? std::vector<uint32_t>{0, 3, 6} : std::vector<uint32_t>{2, 4}) {
      drums.Note(bar + e * kEighth, kEighth, kDrums, kRim, Lively(52, ++index));
    }
    for (uint32_t e = 0; e < 8; ++e) drums.Note(bar + e * kEighth, kEighth / 2, kDrums, kHat, e % 2 ? 26 : 38);
  }

  const uint32_t end = static_cast<uint32_t>(kBars.size()) * kBar;
  std::vector<MidiTrack> tracks{conductor, vibes, flute, guitar, bass, pad, drums};
  for (MidiTrack& t : tracks) t.End(end);
  return MidiFile(tracks, kQuarter);
}

}  // namespace vortel
