#pragma once
// The table's sound on the program's audio: event sounds, spoken card
// names and the song of the menus. The settings decide what is heard; the
// audio itself stays silent and never waits on a machine without output.

#include "audio_port.h"
#include "table_sound.h"

namespace vortel::app {

class FormSound final : public table::TableSound {
 public:
  explicit FormSound(AudioPort& audio) : audio_(audio) {}

  // Skip every wait (a test run that plays fast).
  void SetNoWaits(bool on) { noWaits_ = on; }

  void Play(const QString& name, bool wait) override;
  void SpeakCard(CardCode card) override;
  void StopMusic() override { audio_.StopMusic(); }
  // Plays on when the Music setting is on.
  void ResumeMusic() override { audio_.PlayMusic(); }

  AudioPort& Audio() { return audio_; }

 private:
  AudioPort& audio_;
  bool noWaits_ = false;
};

}  // namespace vortel::app
