/*
 * Owns the mixer, opened once as an unbuffered read-only device, and a sink created on demand that
 * pulls from it at kRate in 16-bit stereo. Every call that may start audio goes through
 * EnsureRunning. It resets the quiet count, restarts the one-second timer and creates a sink only
 * when none is running. CloseWhenQuiet counts consecutive quiet ticks and closes the sink after
 * four of them. ReleaseAll stops the timer and the sink and empties the mixer.
 */
#include "audio_output.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>
#include <QTimer>

#include "audio_mixer.h"

namespace vortel {

namespace {
constexpr int kQuietSecondsBeforeClosing = 4;
}  // namespace

AudioOutput::AudioOutput() : mixer_(std::make_unique<Mixer>()) {
  // Unbuffered: QIODevice would otherwise read ahead a whole chunk, delaying every new sound.
  mixer_->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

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
  // The timer is created once and reused, so repeated calls restart it instead of stacking
  // connections.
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
  // The buffer size is in bytes: 44100 frames per second times 4 bytes per frame times 60 ms gives
  // 10584 bytes.
  sink_->setBufferSize(kRate * 4 * kBufferMs / 1000);
  sink_->start(mixer_.get());
}

void AudioOutput::CloseWhenQuiet() {
  // Any tick with sound resets the count, so the sink closes only after four quiet ticks in a row.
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
