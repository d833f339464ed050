#pragma once
// Just enough of the WAV format for our sounds and for packs that players
// make with ordinary tools: PCM (8, 16 or 32 bit integer, or 32-bit float),
// any rate, one or more channels.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vortel {

struct WavInfo {
  enum class Sample { kUInt8, kInt16, kInt32, kFloat32 };
  Sample sample = Sample::kInt16;
  int sampleRate = 0;
  int channels = 0;
  size_t dataOffset = 0;  // where the samples start within the file's bytes
  size_t dataSize = 0;    // whole frames only

  int BytesPerFrame() const;
  size_t Frames() const { return dataSize / static_cast<size_t>(BytesPerFrame()); }
  // The length the header promises for the samples that are really present.
  double Seconds() const { return static_cast<double>(Frames()) / sampleRate; }
};

// nullopt for anything that is not a playable PCM WAV. A data chunk longer
// than the file (streamed output leaves 0x7FFFFFFF there) is cut to what is present.
std::optional<WavInfo> ParseWav(std::string_view bytes);

// A 16-bit PCM WAV file holding interleaved `samples`.
std::string MakeWav(const std::vector<int16_t>& samples, int sampleRate, int channels);

// The samples of a 16-bit file, interleaved; empty for any other kind.
std::vector<int16_t> Int16Samples(std::string_view bytes, const WavInfo& info);

// Any playable WAV as interleaved stereo floats (-1..1) at `rate`, the one
// format the output mixes: mono is doubled, further channels are dropped,
// other rates are interpolated.
std::vector<float> StereoFloat(std::string_view bytes, const WavInfo& info, int rate);

}  // namespace vortel
