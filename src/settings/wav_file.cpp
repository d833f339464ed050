/*
 * Parses a RIFF/WAVE byte buffer into a WavInfo, builds 16-bit PCM files, and turns sample data
 * into 16-bit integers or stereo floats at a chosen rate. ParseWav walks the chunks until it has
 * read "fmt " and then reached "data". The dataOffset and dataSize it returns index into the same
 * bytes, which must then be passed to Int16Samples or StereoFloat. The little-endian helpers read
 * or write fixed-width fields, and the caller checks the bounds first.
 */
#include "wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vortel {

namespace {

// Reads 4 little-endian bytes from `at`; the caller must ensure at + 3 is inside `b`.
uint32_t Le32(std::string_view b, size_t at) {
  return static_cast<uint32_t>(static_cast<uint8_t>(b[at])) |
         static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 8 |
         static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
}

uint16_t Le16(std::string_view b, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}

void Put32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (8 * i)));
}

void Put16(std::string& out, uint16_t v) {
  out.push_back(static_cast<char>(v));
  out.push_back(static_cast<char>(v >> 8));
}

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;

}  // namespace

// One sample takes 1 byte for 8-bit, 2 for 16-bit, and 4 for 32-bit integer or float. For example,
// 16-bit stereo gives 2 * 2 = 4 bytes per frame.
int WavInfo::BytesPerFrame() const {
  const int bytes = sample == Sample::kUInt8 ? 1 : sample == Sample::kInt16 ? 2 : 4;
  return bytes * channels;
}

std::optional<WavInfo> ParseWav(std::string_view b) {
  // The RIFF length field at offset 4 is not checked; chunks are walked up to the real end of the
  // buffer.
  if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") return std::nullopt;
  std::optional<WavInfo> info;
  bool haveFormat = false;
  size_t at = 12;
  // Each chunk starts with an 8-byte id-and-size header; the walk stops when fewer than 8 bytes
  // remain.
  while (at + 8 <= b.size()) {
    const std::string_view id = b.substr(at, 4);
    const size_t size = Le32(b, at + 4);
    const size_t body = at + 8;
    if (id == "fmt ") {
      // The fields read below reach body + 16, so a short declared size or a short buffer rejects
      // the file.
      if (size < 16 || body + 16 > b.size()) return std::nullopt;
      uint16_t format = Le16(b, body);
      const int channels = Le16(b, body + 2);
      const int rate = static_cast<int>(Le32(b, body + 4));
      const int bits = Le16(b, body + 14);
      // WAVE_FORMAT_EXTENSIBLE keeps the real format in the first bytes of its GUID.
      if (format == kFormatExtensible && size >= 40 && body + 26 <= b.size()) format = Le16(b, body + 24);
      WavInfo w;
      if (format == kFormatPcm && bits == 8) w.sample = WavInfo::Sample::kUInt8;
      else if (format == kFormatPcm && bits == 16) w.sample = WavInfo::Sample::kInt16;
      else if (format == kFormatPcm && bits == 32) w.sample = WavInfo::Sample::kInt32;
      else if (format == kFormatFloat && bits == 32) w.sample = WavInfo::Sample::kFloat32;
      else return std::nullopt;
      // Out of range: no channels, more than 8, or a rate outside 1000..384000 Hz. An extensible
      // header under 40 bytes keeps format 0xFFFE and fails the check above.
      if (channels < 1 || channels > 8 || rate < 1000 || rate > 384000) return std::nullopt;
      w.channels = channels;
      w.sampleRate = rate;
      // A later "fmt " chunk replaces the information from an earlier one.
      info = w;
      haveFormat = true;
    } else if (id == "data") {
      // Samples cannot be read before their format is known, so a data chunk before "fmt " rejects
      // the file.
      if (!haveFormat) return std::nullopt;
      // Cuts the declared length to the bytes present, then to whole frames. For example, size
      // 0x7FFFFFFF with 1001 bytes left and 4-byte frames gives 1000.
      const size_t present = std::min(size, b.size() - body);
      info->dataOffset = body;
      info->dataSize = present - present % static_cast<size_t>(info->BytesPerFrame());
      return info;
    }
    // Besides ending the walk, this check keeps body + size from running past the buffer or
    // overflowing. A file that ends this way yields nullopt.
    if (size > b.size() - body) break;
    at = body + size + (size & 1);  // chunks are padded to even length
  }
  return std::nullopt;
}

// Writes the fixed 44-byte header. The RIFF size is the file length minus 8. For example, 1000
// mono samples at 22050 Hz give a data size of 2000, a RIFF size of 2036, and a byte rate of
// 44100.
std::string MakeWav(const std::vector<int16_t>& samples, int sampleRate, int channels) {
  const uint32_t dataSize = static_cast<uint32_t>(samples.size() * 2);
  std::string out;
  out.reserve(44 + dataSize);
  out += "RIFF";
  Put32(out, 36 + dataSize);
  out += "WAVEfmt ";
  Put32(out, 16);
  Put16(out, kFormatPcm);
  Put16(out, static_cast<uint16_t>(channels));
  Put32(out, static_cast<uint32_t>(sampleRate));
  Put32(out, static_cast<uint32_t>(sampleRate * channels * 2));
  Put16(out, static_cast<uint16_t>(channels * 2));
  Put16(out, 16);
  out += "data";
  Put32(out, dataSize);
  // Each sample is written as its two's-complement bits, low byte first.
  for (int16_t s : samples) Put16(out, static_cast<uint16_t>(s));
  return out;
}

std::vector<int16_t> Int16Samples(std::string_view bytes, const WavInfo& info) {
  std::vector<int16_t> out;
  // Only 16-bit data can be returned as-is; every other format gives an empty vector.
  if (info.sample != WavInfo::Sample::kInt16) return out;
  // dataSize is already whole frames, so halving it counts the samples in all channels.
  out.resize(info.dataSize / 2);
  for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<int16_t>(Le16(bytes, info.dataOffset + 2 * i));
  return out;
}

namespace {
// Decodes one sample of one channel to a float near -1..1; `frame` must be below info.Frames().
float SampleAt(std::string_view b, const WavInfo& info, size_t frame, int channel) {
  const size_t at = info.dataOffset + frame * static_cast<size_t>(info.BytesPerFrame());
  switch (info.sample) {
    case WavInfo::Sample::kUInt8:
      // Unsigned 8-bit is centred on 128, so 0 becomes -1.0 and 255 becomes about 0.992.
      return (static_cast<uint8_t>(b[at + static_cast<size_t>(channel)]) - 128) / 128.0f;
    case WavInfo::Sample::kInt16:
      return static_cast<int16_t>(Le16(b, at + 2 * static_cast<size_t>(channel))) / 32768.0f;
    case WavInfo::Sample::kInt32:
      // Divided in double by 2^31 so the full 32-bit value keeps its precision before being
      // narrowed to float.
      return static_cast<float>(static_cast<int32_t>(Le32(b, at + 4 * static_cast<size_t>(channel))) / 2147483648.0);
    case WavInfo::Sample::kFloat32: {
      const uint32_t bits = Le32(b, at + 4 * static_cast<size_t>(channel));
      float f;
      std::memcpy(&f, &bits, sizeof f);
      // NaN or infinite samples become silence, and overdriven ones are clamped.
      return std::isfinite(f) ? std::clamp(f, -1.0f, 1.0f) : 0.0f;
    }
  }
  // Reached only if `sample` holds a value outside the enumerators.
  return 0.0f;
}
}  // namespace

std::vector<float> StereoFloat(std::string_view bytes, const WavInfo& info, int rate) {
  const size_t frames = info.Frames();
  // Empty data or a non-positive target rate gives an empty vector rather than a division by zero.
  if (frames == 0 || rate <= 0) return {};
  // Mono reads channel 0 for both sides; wider files use channels 0 and 1 and ignore the rest.
  const int right = info.channels > 1 ? 1 : 0;
  // The output length keeps the duration, truncated. For example, 22050 frames at 22050 Hz
  // resampled to 44100 Hz give 44100 frames, with a step of 0.5.
  const size_t outFrames = static_cast<size_t>(static_cast<double>(frames) * rate / info.sampleRate);
  std::vector<float> out(2 * outFrames);
  const double step = static_cast<double>(info.sampleRate) / rate;
  for (size_t i = 0; i < outFrames; ++i) {
    // Straight-line interpolation: enough for speech and our own sounds.
    const double pos = static_cast<double>(i) * step;
    // Both neighbours are clamped to the last frame, so the tail repeats it instead of reading
    // past the data.
    const size_t a = std::min(static_cast<size_t>(pos), frames - 1), b = std::min(a + 1, frames - 1);
    // The weight of the later frame. For example, i = 3 with step 0.5 gives pos 1.5, a = 1, b = 2
    // and t = 0.5.
    const float t = static_cast<float>(pos - static_cast<double>(a));
    for (int c = 0; c < 2; ++c) {
      const int ch = c == 0 ? 0 : right;
      out[2 * i + static_cast<size_t>(c)] = SampleAt(bytes, info, a, ch) * (1 - t) + SampleAt(bytes, info, b, ch) * t;
    }
  }
  return out;
}

}  // namespace vortel
