#pragma once
// What the output stream reads: the current sound and the looping song
// mixed into 16-bit stereo, and silence when neither plays. A new sound
// replaces the one still playing. Used on the output thread only.

#include <QIODevice>

#include <memory>
#include <vector>

#include "midi_render.h"

namespace vortel {

class Mixer : public QIODevice {
 public:
  // Interleaved stereo at the stream's rate.
  void SetSound(std::vector<float> stereo);
  void StopSound() { sound_.clear(); }
  void SetSong(std::shared_ptr<const RenderedSong> song) { song_ = std::move(song); }
  // Switching the music on starts the song from its beginning.
  void SetMusic(bool on);
  bool Quiet() const;

  bool isSequential() const override { return true; }
  qint64 bytesAvailable() const override { return QIODevice::bytesAvailable() + (1 << 16); }

 protected:
  qint64 readData(char* data, qint64 maxSize) override;
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  bool HasSong() const { return song_ && !song_->samples.empty(); }

  std::vector<float> sound_;
  size_t soundAt_ = 0;
  std::shared_ptr<const RenderedSong> song_;
  size_t songAt_ = 0;
  bool music_ = false;
};

}  // namespace vortel
