#pragma once
// The song is rendered ahead of time with FluidSynth and a General MIDI
// soundfont, so that playing it is only a matter of looping samples.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vortel {

// Debian's General MIDI soundfonts, best first.
std::optional<std::filesystem::path> FindSoundFont();

struct RenderedSong {
  int sampleRate = 0;
  int channels = 2;
  std::vector<int16_t> samples;  // interleaved; exactly one pass through the song

  double Seconds() const {
    return sampleRate ? static_cast<double>(samples.size()) / channels / sampleRate : 0.0;
  }
};

// Renders one pass of the song so that it loops without a seam: the notes
// still sounding at its end are folded back onto its beginning. nullopt with
// `error` set when the file or the soundfont cannot be used; also nullopt
// when `cancel` becomes true meanwhile.
std::optional<RenderedSong> RenderSongLoop(const std::filesystem::path& midiFile,
                                           const std::filesystem::path& soundFont, int sampleRate,
                                           std::string* error = nullptr,
                                           const std::atomic<bool>* cancel = nullptr);

}  // namespace vortel
