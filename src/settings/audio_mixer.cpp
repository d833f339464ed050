/*
 * Mixes the one-shot sound and the looping song, sample by sample, into signed 16-bit interleaved
 * stereo on each read.
 */
#include "audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace vortel {

void Mixer::SetSound(std::vector<float> stereo) {
  sound_ = std::move(stereo);
  soundAt_ = 0;
}

void Mixer::SetMusic(bool on) {
  music_ = on;
  songAt_ = 0;
}

bool Mixer::Quiet() const { return soundAt_ >= sound_.size() && !(music_ && HasSong()); }

qint64 Mixer::readData(char* data, qint64 maxSize) {
  auto* out = reinterpret_cast<int16_t*>(data);
  // maxSize is rounded down to whole 4-byte frames: a request for 10 bytes gives 2 frames, 4
  // samples and 8 bytes.
  const size_t samples = static_cast<size_t>(maxSize / 4) * 2;  // whole stereo frames
  const bool song = music_ && HasSong();
  for (size_t i = 0; i < samples; ++i) {
    float s = 0.0f;
    if (soundAt_ < sound_.size()) s += sound_[soundAt_++];
    if (song) {
      s += song_->samples[songAt_] / 32768.0f;
      songAt_ = (songAt_ + 1) % song_->samples.size();
    }
    // The sum is clamped before scaling, so a loud sound over the song saturates instead of
    // wrapping.
    out[i] = static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
  }
  return static_cast<qint64>(samples * 2);
}

}  // namespace vortel
