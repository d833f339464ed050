#pragma once
// The output side of the sounds, living on a thread of its own: a waiting
// sound blocks the window's thread, and the device must be fed meanwhile.
// Everything goes through one output stream that a small mixer feeds: one
// channel for event sounds and spoken names (a new sound cuts the old one)
// and one for the looping song. A stream opened per sound starts too late
// for a card's snap; this one stays open while anything plays and closes
// after a few quiet seconds.

#include <QByteArray>
#include <QObject>

#include <memory>
#include <vector>

#include "midi_render.h"
#include "wav_file.h"

class QAudioSink;
class QTimer;

namespace vortel {

class Mixer;

class AudioOutput : public QObject {
 public:
  // The one format the stream runs at; the song is rendered at this rate.
  static constexpr int kRate = 44100;
  // Latency of the stream: short enough that a sound starts with its event.
  static constexpr int kBufferMs = 60;

  AudioOutput();
  ~AudioOutput() override;

  // Each of these runs on the output thread.
  void PlaySound(const QByteArray& wav, const WavInfo& info);
  void StopSound();
  void SetSong(std::shared_ptr<const RenderedSong> song);
  void SetMusicWanted(bool wanted);
  void ReleaseAll();

 private:
  void EnsureRunning();
  void CloseWhenQuiet();

  std::unique_ptr<Mixer> mixer_;
  std::unique_ptr<QAudioSink> sink_;
  std::unique_ptr<QTimer> quietCheck_;
  int quietSeconds_ = 0;
};

}  // namespace vortel
