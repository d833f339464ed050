#include "audio_output.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace vortel {

namespace {
constexpr int kQuietSecondsBeforeClosing = 4;
}  // namespace

// Mixes the current sound and the song into 16-bit stereo; silence when
// neither plays. Used only on the output thread.
class Mixer : public QIODevice {
 public:
  void SetSound(std::vector<float> stereo) {
    sound_ = std::move(stereo);
    soundAt_ = 0;
  }
  void StopSound() { sound_.clear(); }
  void SetSong(std::shared_ptr<const RenderedSong> song) { song_ = std::move(song); }
  void SetMusic(bool on) {
    music_ = on;
    songAt_ = 0;  // the song starts again from its beginning
  }
  bool Quiet() const { return soundAt_ >= sound_.size() && !(music_ && HasSong()); }
  bool isSequential() const override { return true; }
  qint64 bytesAvailable() const override { return QIODevice::bytesAvailable() + (1 << 16); }

 protected:
  qint64 readData(char* data, qint64 maxSize) override {
    auto* out = reinterpret_cast<int16_t*>(data);
    const size_t samples = static_cast<size_t>(maxSize / 4) * 2;
    const bool song = music_ && HasSong();
    for (size_t i = 0; i < samples; ++i) {
      float s = 0.0f;
      if (soundAt_ < sound_.size()) s += sound_[soundAt_++];
      if (song) {
        s += song_->samples[songAt_] / 32768.0f;
        songAt_ = (songAt_ + 1) % song_->samples.size();
      }
      out[i] = static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    }
    return static_cast<qint64>(samples * 2);
  }
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  bool HasSong() const { return song_ && !song_->samples.empty(); }

  std::vector<float> sound_;
  size_t soundAt_ = 0;
  std::shared_ptr<const RenderedSong> song_;
  size_t songAt_ = 0;
  bool music_ = false;
};

AudioOutput::AudioOutput() : mixer_(std::make_unique<Mixer>()) { mixer_->open(QIODevice::ReadOnly); }

AudioOutput::~AudioOutput() = default;

void AudioOutput::PlaySound(const QByteArray& wav, const WavInfo& info) {
  mixer_->SetSound(StereoFloat(std::string_view(wav.constData(), static_cast<size_t>(wav.size())), info, kRate));
  EnsureRunning();
}

void AudioOutput::StopSound() { mixer_->StopSound(); }

void AudioOutput::SetSong(std::shared_ptr<const RenderedSong> song) {
  mixer_->SetSong(std::move(song));
  if (!mixer_->Quiet()) EnsureRunning();
}

void AudioOutput::SetMusicWanted(bool wanted) {
  mixer_->SetMusic(wanted);
  if (!mixer_->Quiet()) EnsureRunning();
}

void AudioOutput::EnsureRunning() {
  quietSeconds_ = 0;
  if (!quietCheck_) {
    quietCheck_ = std::make_unique<QTimer>();
    quietCheck_->setInterval(1000);
    QObject::connect(quietCheck_.get(), &QTimer::timeout, this, [this] { CloseWhenQuiet(); });
  }
  quietCheck_->start();
  if (sink_ && sink_->state() != QAudio::StoppedState) return;
  QAudioFormat format;
  format.setSampleRate(kRate);
  format.setChannelCount(2);
  format.setSampleFormat(QAudioFormat::Int16);
  sink_ = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), format);
  sink_->setBufferSize(kRate * 4 * kBufferMs / 1000);
  sink_->start(mixer_.get());
}

void AudioOutput::CloseWhenQuiet() {
  quietSeconds_ = mixer_->Quiet() ? quietSeconds_ + 1 : 0;
  if (quietSeconds_ < kQuietSecondsBeforeClosing) return;
  quietCheck_->stop();
  if (sink_) sink_->stop();
  sink_.reset();
}

void AudioOutput::ReleaseAll() {
  if (quietCheck_) quietCheck_->stop();
  quietCheck_.reset();
  if (sink_) sink_->stop();
  sink_.reset();
  mixer_->StopSound();
  mixer_->SetMusic(false);
  mixer_->SetSong(nullptr);
}

}  // namespace vortel
