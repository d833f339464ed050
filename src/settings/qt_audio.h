#pragma once
// The sounds of the game through Qt Multimedia: event sounds from the
// program's resources, spoken card names from the voice pack, and the song
// rendered with FluidSynth.

#include <QAudioDevice>
#include <QMediaDevices>
#include <QThread>

#include <atomic>
#include <filesystem>
#include <memory>
#include <thread>

#include "audio_port.h"
#include "user_folders.h"

namespace vortel {

class AudioOutput;

// Where the voice pack is looked for: the program's data folder (found from
// the executable), then the per-user parent folder.
std::vector<std::filesystem::path> DefaultPackFolders(const UserFolders& folders);

class QtAudio : public AudioPort {
 public:
  // kDetect asks Qt for an output device and follows it being plugged in or
  // out; the other two are for tests.
  enum class Device { kDetect, kAssumePresent, kAssumeAbsent };

  explicit QtAudio(AudioOptions options, Device device = Device::kDetect);
  ~QtAudio() override;

  using AudioPort::PlayEventSound;
  void SetOptions(const AudioOptions& options) override;
  const AudioOptions& Options() const override { return options_; }
  bool HasDevice() const override { return hasDevice_; }
  bool PlayEventSound(std::string_view name, bool wait) override;
  bool SpeakCard(CardCode card, bool wait) override;
  bool PrepareMusic() override;
  void PlayMusic() override;
  void StopMusic() override;
  bool MusicPlaying() const override;
  void DeleteMusicFile() override;

  // The song file PrepareMusic writes.
  std::filesystem::path MusicFile() const;

 private:
  bool Play(const QByteArray& wav, bool wait);
  void StartRendering();

  AudioOptions options_;
  std::atomic<bool> hasDevice_{false};
  std::unique_ptr<QMediaDevices> devices_;
  QThread thread_;
  AudioOutput* output_ = nullptr;  // lives on thread_
  std::filesystem::path musicFile_;  // where PrepareMusic put the song
  bool musicReady_ = false;          // the song file is in place
  bool musicWanted_ = false;
  std::thread renderer_;
  std::atomic<bool> cancelRender_{false};
};

}  // namespace vortel
