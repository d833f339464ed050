#pragma once
// What the window asks of sound: event sounds, spoken card names and the
// song of the menus. The settings come in as plain values so that the
// window can hand over whatever it keeps. Without a sound device every call
// returns at once and nothing fails.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "card.h"
#include "table_port.h"

namespace vortel {

struct AudioOptions {
  bool sound = true;  // event sounds
  bool music = true;  // the song of the menus
  bool voice = true;  // spoken card names (they do not follow `sound`)
  std::string voiceCode = "Eng";                     // one of kVoiceCodes
  std::vector<std::filesystem::path> packFolders;    // searched in order for the voice pack
  std::filesystem::path tempFolder;                  // empty: the user's temporary folder
  std::filesystem::path soundFont;                   // empty: the first Debian GM soundfont
};

class AudioPort {
 public:
  virtual ~AudioPort() = default;

  virtual void SetOptions(const AudioOptions& options) = 0;
  virtual const AudioOptions& Options() const = 0;
  // Whether sounds can be heard at all; false on a machine without output.
  virtual bool HasDevice() const = 0;

  // Plays a built-in event sound ("WHodsDo", ...) when Sound is on. A new
  // sound cuts off the one still playing. With `wait` the call returns when
  // the sound has had its own length to play (at most five seconds); without
  // a device it never waits.
  // True when the sound exists and the settings let it play.
  virtual bool PlayEventSound(std::string_view name, bool wait) = 0;
  bool PlayEventSound(Sound sound, bool wait) { return PlayEventSound(SoundName(sound), wait); }

  // The card's name in the voice language, from the voice pack; does not
  // consult Sound. False (and silence) when the pack or the entry is missing.
  virtual bool SpeakCard(CardCode card, bool wait) = 0;

  // Writes the song file if needed, prepares the song and plays it when Music
  // is on. False when the file cannot be written: the window then says
  // "Can`t create music file!" and the program goes on without music.
  virtual bool PrepareMusic() = 0;
  // Start the song from its beginning (when Music is on and it is not
  // already playing) or stop it. The song loops by itself until stopped, so
  // nothing needs to watch for its end.
  virtual void PlayMusic() = 0;
  virtual void StopMusic() = 0;
  virtual bool MusicPlaying() const = 0;
  // With the settings saved the song file is no longer needed; a song that
  // was prepared plays on.
  virtual void DeleteMusicFile() = 0;
};

}  // namespace vortel
