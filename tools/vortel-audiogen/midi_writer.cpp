/*
 * Builds Standard MIDI File bytes in memory. Each MidiTrack keeps its events as raw message bytes
 * with a tick and a rank. Chunk sorts a copy of them by tick, then by rank, writes delta times and
 * wraps the result as an MTrk chunk, so events may be added in any order and Chunk may be called
 * more than once. MidiFile writes the MThd header and appends the chunk of each track in the order
 * given.
 */
#include "midi_writer.h"

#include <algorithm>
#include <cmath>

namespace vortel {

namespace {

// Writes a MIDI variable-length number: 7-bit groups, most significant first, with the top bit set
// on every byte but the last, so 200 becomes 0x81 0x48. Five bytes cover any 32-bit value.
void VarLen(std::string& out, uint32_t v) {
  char bytes[5];
  int n = 0;
  bytes[n++] = static_cast<char>(v & 0x7F);
  while (v >>= 7) bytes[n++] = static_cast<char>((v & 0x7F) | 0x80);
  while (n) out.push_back(bytes[--n]);
}

// Big-endian, keeping only the low `bytes` bytes of v.
void Be(std::string& out, uint32_t v, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<char>(v >> (8 * i)));
}

char Byte(int v) { return static_cast<char>(v & 0xFF); }

}  // namespace

void MidiTrack::Add(uint32_t tick, Order order, std::string bytes) {
  events_.push_back({tick, order, std::move(bytes)});
}

void MidiTrack::Meta(uint32_t tick, int type, const std::string& data) {
  std::string b{Byte(0xFF), Byte(type)};
  VarLen(b, static_cast<uint32_t>(data.size()));
  b += data;
  Add(tick, type == 0x2F ? kEnd : kSetting, b);
}

void MidiTrack::Name(uint32_t tick, const std::string& name) { Meta(tick, 0x03, name); }

void MidiTrack::Tempo(uint32_t tick, double bpm) {
  std::string us;
  Be(us, static_cast<uint32_t>(std::lround(60'000'000.0 / bpm)), 3);
  Meta(tick, 0x51, us);
}

void MidiTrack::TimeSignature(uint32_t tick, int numerator, int denominatorPower) {
  Meta(tick, 0x58, {Byte(numerator), Byte(denominatorPower), Byte(24), Byte(8)});
}

void MidiTrack::Program(uint32_t tick, int channel, int program) {
  Add(tick, kSetting, {Byte(0xC0 | channel), Byte(program)});
}

void MidiTrack::Control(uint32_t tick, int channel, int controller, int value) {
  Add(tick, kSetting, {Byte(0xB0 | channel), Byte(controller), Byte(value)});
}

void MidiTrack::Note(uint32_t tick, uint32_t length, int channel, int key, int velocity) {
  // Velocity is clamped to at least 1, since a note-on with velocity 0 is read as a note-off.
  Add(tick, kNoteOn, {Byte(0x90 | channel), Byte(key), Byte(std::clamp(velocity, 1, 127))});
  Add(tick + length, kNoteOff, {Byte(0x80 | channel), Byte(key), Byte(64)});
}

void MidiTrack::End(uint32_t tick) { Meta(tick, 0x2F, {}); }

std::string MidiTrack::Chunk() const {
  std::vector<Event> sorted = events_;
  // stable_sort keeps insertion order among events that share a tick and a rank.
  std::stable_sort(sorted.begin(), sorted.end(), [](const Event& a, const Event& b) {
    return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
  });
  std::string body;
  uint32_t now = 0;
  for (const Event& e : sorted) {
    VarLen(body, e.tick - now);
    body += e.bytes;
    now = e.tick;
  }
  std::string chunk = "MTrk";
  Be(chunk, static_cast<uint32_t>(body.size()), 4);
  return chunk + body;
}

std::string MidiFile(const std::vector<MidiTrack>& tracks, int ticksPerQuarter) {
  std::string out = "MThd";
  Be(out, 6, 4);
  Be(out, 1, 2);
  Be(out, static_cast<uint32_t>(tracks.size()), 2);
  Be(out, static_cast<uint32_t>(ticksPerQuarter), 2);
  for (const MidiTrack& t : tracks) out += t.Chunk();
  return out;
}

}  // namespace vortel
