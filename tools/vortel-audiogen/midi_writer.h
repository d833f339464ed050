#pragma once
// Writes Standard MIDI Files (format 1).

#include <cstdint>
#include <string>
#include <vector>

namespace vortel {

class MidiTrack {
 public:
  void Name(uint32_t tick, const std::string& name);
  void Tempo(uint32_t tick, double bpm);
  void TimeSignature(uint32_t tick, int numerator, int denominatorPower);
  void Program(uint32_t tick, int channel, int program);
  void Control(uint32_t tick, int channel, int controller, int value);
  void Note(uint32_t tick, uint32_t length, int channel, int key, int velocity);
  // Every track of a song ends at the same tick, so that the song's length is exact.
  void End(uint32_t tick);

  std::string Chunk() const;  // the "MTrk" chunk

 private:
  // At one tick: notes stop, then settings change, then notes start, then the end.
  enum Order { kNoteOff, kSetting, kNoteOn, kEnd };
  struct Event {
    uint32_t tick;
    Order order;
    std::string bytes;
  };
  void Add(uint32_t tick, Order order, std::string bytes);
  void Meta(uint32_t tick, int type, const std::string& data);
  std::vector<Event> events_;
};

std::string MidiFile(const std::vector<MidiTrack>& tracks, int ticksPerQuarter);

}  // namespace vortel
