// The player the window calls, on a machine without a sound device (as in
// CI), and with a device assumed so that the waiting rules can be seen.

#include <fluidsynth.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>

#include "atomic_file.h"
#include "audio_mixer.h"
#include "audio_test_support.h"
#include "event_sounds.h"
#include "midi_render.h"
#include "qt_audio.h"
#include "voice_names.h"
#include "wav_file.h"

namespace fs = std::filesystem;
using namespace vortel;
using Clock = std::chrono::steady_clock;

namespace {

// A shared fixture: the suite creates the Qt application once, and each test builds its own
// options and uses the timing helper.
class AudioPlayer : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { test::EnsureQtApplication(); }

  // With no folders given, the pack is looked for beside the built voice pack. The temp folder is
  // recreated empty by each call, so two calls in one test share and wipe the same folder.
  static AudioOptions Options(std::vector<fs::path> packFolders = {}) {
    AudioOptions o;
    o.packFolders = packFolders.empty() ? std::vector<fs::path>{fs::path(VORTEL_VOICE_PACK).parent_path()}
                                        : std::move(packFolders);
    o.tempFolder = test::ScratchDir("temp");
    return o;
  }

  // Wall-clock time of one call, measured on the steady clock so clock adjustments cannot skew it.
  static double SecondsOf(const std::function<void()>& call) {
    const auto start = Clock::now();
    call();
    return std::chrono::duration<double>(Clock::now() - start).count();
  }
};

// Reads a Qt resource whole; a missing resource gives an empty array rather than an error.
QByteArray Resource(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

constexpr CardCode kSixOfHearts{rank::kSix, suit::kHearts};

}  // namespace

// Each event sound is built in, is a clean mono WAV of a fitting length,
// neither silent nor clipped, and ends without a click.
TEST_F(AudioPlayer, EveryEventSoundIsBuiltInAndSane) {
  QtAudio audio(Options(), QtAudio::Device::kAssumeAbsent);
  for (const EventSoundInfo& sound : kEventSounds) {
    const std::string name(sound.name);
    const QByteArray wav = Resource(QString::fromStdString(":/sounds/" + name + ".wav"));
    const std::string_view bytes(wav.constData(), static_cast<size_t>(wav.size()));
    const std::optional<WavInfo> info = ParseWav(bytes);
    ASSERT_TRUE(info) << name;
    EXPECT_EQ(info->channels, 1) << name;
    EXPECT_EQ(info->sample, WavInfo::Sample::kInt16) << name;
    EXPECT_GE(info->Seconds(), 0.05) << name;
    // Waiting sounds hold up the game: they must stay short.
    EXPECT_LE(info->Seconds(), sound.waits ? 0.8 : 2.5) << name;
    const std::vector<int16_t> samples = Int16Samples(bytes, *info);
    int peak = 0;
    for (int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    // A peak between 30% and 95% of full scale is loud enough with headroom below clipping. A last
    // sample under 1% of full scale means the sound ends near zero.
    EXPECT_GT(peak, 0.3 * 32767) << name;
    EXPECT_LT(peak, 0.95 * 32767) << name;
    EXPECT_LT(std::abs(samples.back()), 0.01 * 32767) << name;

    // With no device, playing still reports success.
    EXPECT_TRUE(audio.PlayEventSound(sound.name, sound.waits)) << name;
  }
  EXPECT_TRUE(audio.PlayEventSound("wopenfo", false)) << "names match regardless of case";
  // The enum overload is checked beside the string form, and an unknown name returns false.
  EXPECT_TRUE(audio.PlayEventSound(Sound::WHodsDo, true));
  EXPECT_FALSE(audio.PlayEventSound("WNoSuch", false));
}

TEST_F(AudioPlayer, WithoutADeviceNothingWaits) {
  QtAudio audio(Options(), QtAudio::Device::kAssumeAbsent);
  EXPECT_FALSE(audio.HasDevice());
  // The longest sound and a spoken name, both asked to wait.
  EXPECT_LT(SecondsOf([&] { EXPECT_TRUE(audio.PlayEventSound("WFiBest", true)); }), 1.0);
  EXPECT_LT(SecondsOf([&] { EXPECT_TRUE(audio.SpeakCard(kSixOfHearts, true)); }), 0.3);
  // Music can still be prepared, but without a device PlayMusic does not set it playing.
  EXPECT_TRUE(audio.PrepareMusic());
  audio.PlayMusic();
  EXPECT_FALSE(audio.MusicPlaying());
  audio.StopMusic();
}

// With a device a waiting sound takes its own length, read from its header:
// here no real device answers, so waiting on the player would never end.
TEST_F(AudioPlayer, AWaitingSoundTakesItsOwnLength) {
  QtAudio audio(Options(), QtAudio::Device::kAssumePresent);
  // The 0.62 s floor applies only to the waited WKoloNo. A sound not asked to wait, and a short
  // waited one, each return in under half a second.
  EXPECT_GE(SecondsOf([&] { audio.PlayEventSound("WKoloNo", true); }), 0.62);
  EXPECT_LT(SecondsOf([&] { audio.PlayEventSound("WFiBest", false); }), 0.5);
  EXPECT_LT(SecondsOf([&] { audio.PlayEventSound("WHodsDo", true); }), 0.5);
}

TEST_F(AudioPlayer, SoundOffSilencesEventsButNotSpokenNames) {
  AudioOptions o = Options();
  o.sound = false;
  QtAudio audio(o, QtAudio::Device::kAssumeAbsent);
  // With sound off, event sounds are refused even when asked to wait; spoken names follow the
  // separate voice switch.
  EXPECT_FALSE(audio.PlayEventSound("WHodsDo", true));
  EXPECT_TRUE(audio.SpeakCard(kSixOfHearts, false));
  o.voice = false;
  // SetOptions changes a live player; no new QtAudio is needed.
  audio.SetOptions(o);
  EXPECT_FALSE(audio.SpeakCard(kSixOfHearts, false));
}

TEST_F(AudioPlayer, SpeaksFromTheFirstPackFoundInTheChosenLanguage) {
  const fs::path dir = test::ScratchDir("speak");
  const fs::path data = dir / "data", parent = dir / "parent";
  fs::create_directories(data);
  fs::create_directories(parent);
  // Only the parent folder holds a pack, with a valid 0.5 s tone for the six of hearts and a
  // broken entry for the seven, both in Japanese.
  test::WritePack(parent / "KovCVoice3.zip",
                  {{"Ch06VoiceJap.wav", test::ToneWav(0.5)}, {"Ch07VoiceJap.wav", "not a sound"}});
  // data comes first in the search but holds nothing, so the pack in parent is used.
  AudioOptions o = Options({data, parent});
  o.voiceCode = "Jap";
  QtAudio audio(o, QtAudio::Device::kAssumeAbsent);
  EXPECT_TRUE(audio.SpeakCard(kSixOfHearts, true));
  EXPECT_FALSE(audio.SpeakCard({rank::kSeven, suit::kHearts}, true)) << "a broken entry stays silent";
  EXPECT_FALSE(audio.SpeakCard(kEmptyCard, true));
  EXPECT_FALSE(audio.SpeakCard(kBackCard, true));
  // The pack has no English entries, so the same card goes silent after the language switch.
  o.voiceCode = "Eng";
  audio.SetOptions(o);
  EXPECT_FALSE(audio.SpeakCard(kSixOfHearts, true));
  o.packFolders = {data};
  audio.SetOptions(o);
  EXPECT_FALSE(audio.SpeakCard(kSixOfHearts, true)) << "no pack, no word and no message";
}

TEST_F(AudioPlayer, PrepareMusicWritesTheSongAndReportsWhenItCannot) {
  AudioOptions o = Options();
  o.music = true;
  QtAudio audio(o, QtAudio::Device::kAssumeAbsent);
  ASSERT_TRUE(audio.PrepareMusic());
  // The song goes into tempFolder under the fixed name and must match the built-in MIDI resource
  // byte for byte.
  const fs::path file = o.tempFolder / "temp34_25.mid";
  EXPECT_EQ(audio.MusicFile(), file);
  const QByteArray song = Resource(":/music/MidiSong.mid");
  EXPECT_EQ(ReadWholeFile(file), std::string(song.constData(), static_cast<size_t>(song.size())));
  audio.DeleteMusicFile();
  EXPECT_FALSE(fs::exists(file));

  if (geteuid() != 0) {
    // With a read-only temp folder the song cannot be written, so PrepareMusic fails and PlayMusic
    // stays silent even with a device assumed.
    chmod(o.tempFolder.c_str(), 0555);
    QtAudio locked(o, QtAudio::Device::kAssumePresent);
    EXPECT_FALSE(locked.PrepareMusic());
    locked.PlayMusic();
    EXPECT_FALSE(locked.MusicPlaying());
    chmod(o.tempFolder.c_str(), 0755);
  }
}

// The song as written to the temporary file is a MIDI file FluidSynth plays:
// 32 bars of 4/4 at 104 beats a minute, one seamless pass, clearly audible.
TEST_F(AudioPlayer, TheSongLoadsAndRendersOnePass) {
  AudioOptions o = Options();
  QtAudio audio(o, QtAudio::Device::kAssumeAbsent);
  ASSERT_TRUE(audio.PrepareMusic());
  const fs::path file = audio.MusicFile();
  // FluidSynth's own check that the written file is MIDI.
  EXPECT_TRUE(fluid_is_midifile(file.c_str()));
  std::string error;
  const std::optional<RenderedSong> song = RenderSongLoop(file, FindSoundFont().value(), 22050, &error);
  ASSERT_TRUE(song) << error;
  // 32 bars of four beats at 104 beats a minute: 128 × 60 / 104 ≈ 73.85 s, within 10 ms.
  EXPECT_NEAR(song->Seconds(), 32 * 4 * 60.0 / 104, 0.01);
  int peak = 0;
  double sum = 0;
  for (int16_t s : song->samples) {
    peak = std::max(peak, std::abs(static_cast<int>(s)));
    sum += static_cast<double>(s) * s;
  }
  // A peak near half of full scale, 16383 within 100.
  EXPECT_NEAR(peak, 0.5 * 32767, 100);
  EXPECT_GT(std::sqrt(sum / static_cast<double>(song->samples.size())) / 32768, 0.03);
}

TEST_F(AudioPlayer, RenderingStopsWhenCancelled) {
  QtAudio audio(Options(), QtAudio::Device::kAssumeAbsent);
  ASSERT_TRUE(audio.PrepareMusic());
  std::atomic<bool> cancel{true};
  // Cancel is already set when the call starts, so rendering gives up and returns no song; a null
  // error pointer is accepted.
  EXPECT_FALSE(RenderSongLoop(audio.MusicFile(), FindSoundFont().value(), 22050, nullptr, &cancel));
}

namespace {
// Reads up to the given number of bytes from the mixer. The buffer is prefilled with 12345 plus
// one spare slot, then cut to what read reported, so only samples actually written are compared.
std::vector<int16_t> Read(Mixer& mixer, qint64 bytes) {
  std::vector<int16_t> out(static_cast<size_t>(bytes / 2) + 1, 12345);
  const qint64 got = mixer.read(reinterpret_cast<char*>(out.data()), bytes);
  out.resize(static_cast<size_t>(got / 2));
  return out;
}
}  // namespace

// One channel for sounds, where the newest wins, and one looping song.
TEST_F(AudioPlayer, MixerCutsTheOldSoundAndLoopsTheSong) {
  Mixer mixer;
  // The mixer is a QIODevice opened for reading; Unbuffered makes each read reach it directly.
  mixer.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
  EXPECT_TRUE(mixer.Quiet());
  EXPECT_EQ(Read(mixer, 8), (std::vector<int16_t>{0, 0, 0, 0})) << "silence while nothing plays";
  // Seven bytes hold one whole frame of two 16-bit samples; the leftover three bytes are not
  // filled.
  EXPECT_EQ(Read(mixer, 7).size(), 2u) << "whole stereo frames only";

  // Eight floats are four stereo frames at 0.5, which scale to 16384.
  mixer.SetSound(std::vector<float>(8, 0.5f));
  EXPECT_EQ(Read(mixer, 4), (std::vector<int16_t>{16384, 16384}));
  mixer.SetSound({-0.25f, -0.25f});
  // Three frames of the first sound were still left, yet only the new sound's one frame plays,
  // followed by silence.
  EXPECT_EQ(Read(mixer, 8), (std::vector<int16_t>{-8192, -8192, 0, 0})) << "the new sound replaced the old";
  EXPECT_TRUE(mixer.Quiet());

  auto song = std::make_shared<RenderedSong>();
  song->sampleRate = 44100;
  // Three stereo frames at the mix rate.
  song->samples = {100, 100, 200, 200, 300, 300};
  mixer.SetSong(song);
  EXPECT_TRUE(mixer.Quiet()) << "the song waits for the music to be switched on";
  mixer.SetMusic(true);
  EXPECT_FALSE(mixer.Quiet());
  // Sixteen bytes are four frames: the three song frames, then the song starting over at 100.
  EXPECT_EQ(Read(mixer, 16), (std::vector<int16_t>{100, 100, 200, 200, 300, 300, 100, 100}));
  mixer.SetSound({1.0f, -1.0f});
  // The song is at its second frame, 200. On the left, 32767 + 200 is held at 32767; on the right,
  // -1.0 contributes -32767 and the 200 is added to it.
  EXPECT_EQ(Read(mixer, 4), (std::vector<int16_t>{32767, -32767 + 200})) << "mixed and kept in range";
  mixer.SetMusic(true);
  EXPECT_EQ(Read(mixer, 4), (std::vector<int16_t>{100, 100})) << "switched on again, it starts over";
  mixer.SetMusic(false);
  // Switching music off leaves the mixer quiet, since no sound remains.
  EXPECT_TRUE(mixer.Quiet());
}

// Whatever this machine has, every call returns and nothing fails.
TEST_F(AudioPlayer, DetectedDeviceIsHarmless) {
  // kDetect uses whatever the machine reports. The test only checks that each call returns, so it
  // passes with or without a device.
  QtAudio audio(Options(), QtAudio::Device::kDetect);
  audio.PlayEventSound("WOpenFo", false);
  audio.SpeakCard(kSixOfHearts, false);
  EXPECT_TRUE(audio.PrepareMusic());
  audio.StopMusic();
}
