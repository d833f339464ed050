// The plain pieces of sound: WAV headers, voice entry names, the voice pack
// as built, the pack reader, the song file and the song's rendering.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "atomic_file.h"
#include "audio_test_support.h"
#include "midi_render.h"
#include "music_file.h"
#include "voice_names.h"
#include "voice_pack_reader.h"
#include "wav_file.h"

namespace fs = std::filesystem;
using namespace vortel;

namespace {

// Encodes v as four little-endian bytes, low byte first, as RIFF sizes and fields require;
// 0x7FFFFFFF becomes FF FF FF 7F.
std::string Le32(uint32_t v) {
  std::string s;
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>(v >> (8 * i)));
  return s;
}

// The two-byte little-endian counterpart of Le32, used for the 16-bit fields of the format chunk.
std::string Le16(uint16_t v) { return std::string{static_cast<char>(v), static_cast<char>(v >> 8)}; }

// Builds one RIFF chunk: a four-character id, the body length, then the body. An odd body gets a
// zero pad byte that the length does not count, so "LIST" with "abc" records size 3 but takes 12
// bytes.
std::string Chunk(const std::string& id, const std::string& body) {
  std::string c = id + Le32(static_cast<uint32_t>(body.size())) + body;
  if (body.size() % 2) c.push_back('\0');
  return c;
}

// Builds a fmt chunk body. Block align is channels times bits over eight, and the byte rate is
// rate times that, so stereo 16-bit at 8000 Hz gives align 4 and 32000 bytes a second. Extra is
// appended as given, so the caller supplies any size field it needs.
std::string Format(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits, const std::string& extra = "") {
  const uint16_t align = static_cast<uint16_t>(channels * bits / 8);
  return Le16(tag) + Le16(channels) + Le32(rate) + Le32(rate * align) + Le16(align) + Le16(bits) + extra;
}

// Wraps the chunks in a RIFF header whose size counts the four-byte "WAVE" tag plus every chunk.
std::string Riff(const std::string& chunks) { return "RIFF" + Le32(static_cast<uint32_t>(4 + chunks.size())) + "WAVE" + chunks; }

// Root mean square of the samples as a fraction of full scale 32768. An empty vector gives 0
// rather than dividing by zero.
double Rms(const std::vector<int16_t>& s) {
  double sum = 0;
  for (int16_t x : s) sum += static_cast<double>(x) * x;
  return s.empty() ? 0 : std::sqrt(sum / static_cast<double>(s.size())) / 32768.0;
}

}  // namespace

TEST(WavFile, HeadersWeMeet) {
  const std::string pcm(400, '\x01');
  // An extensible header whose real format is PCM (sub-format GUID starts with 1).
  const std::string extensible = Le16(22) + Le16(16) + Le32(4) + Le16(1) + std::string(14, '\0');
  // One header to parse and whether it must be accepted; when it is accepted, the channel count
  // and duration expected.
  struct Case {
    const char* what;
    std::string bytes;
    bool ok;
    int channels;
    double seconds;
  };
  // The durations follow from the 400 data bytes. Stereo 16-bit uses 4 bytes a frame, so 100
  // frames at 8000 Hz last 0.0125 s. Mono 16-bit gives 200 frames and 0.025 s, and mono float is
  // again 4 bytes a frame, 0.0125 s. The stream case expects 0.025 s despite its huge size field,
  // so the data size is cut to the bytes present.
  const std::vector<Case> cases{
      {"ours", MakeWav(std::vector<int16_t>(22050), 22050, 1), true, 1, 1.0},
      {"stereo, a list chunk of odd length first",
       Riff(Chunk("fmt ", Format(1, 2, 8000, 16)) + Chunk("LIST", "abc") + Chunk("data", pcm)), true, 2, 0.0125},
      {"data size of a stream, longer than the file",
       Riff(Chunk("fmt ", Format(1, 1, 8000, 16)) + "data" + Le32(0x7FFFFFFF) + pcm), true, 1, 0.025},
      {"extensible PCM", Riff(Chunk("fmt ", Format(0xFFFE, 1, 8000, 16, extensible)) + Chunk("data", pcm)), true, 1,
       0.025},
      {"float", Riff(Chunk("fmt ", Format(3, 1, 8000, 32)) + Chunk("data", pcm)), true, 1, 0.0125},
      {"24-bit is not played", Riff(Chunk("fmt ", Format(1, 1, 8000, 24)) + Chunk("data", pcm)), false, 0, 0},
      {"ADPCM is not played", Riff(Chunk("fmt ", Format(2, 1, 8000, 4)) + Chunk("data", pcm)), false, 0, 0},
      {"data before its format", Riff(Chunk("data", pcm) + Chunk("fmt ", Format(1, 1, 8000, 16))), false, 0, 0},
      {"no channels", Riff(Chunk("fmt ", Format(1, 0, 8000, 16)) + Chunk("data", pcm)), false, 0, 0},
      {"cut inside the header", MakeWav(std::vector<int16_t>(100), 8000, 1).substr(0, 30), false, 0, 0},
      {"not a WAV", std::string("ID3\x03 some mp3 bytes"), false, 0, 0},
  };
  for (const Case& c : cases) {
    const std::optional<WavInfo> info = ParseWav(c.bytes);
    // ASSERT rather than EXPECT, so a wrong verdict stops before the optional is dereferenced
    // below; the streamed text names the failing case.
    ASSERT_EQ(info.has_value(), c.ok) << c.what;
    if (!c.ok) continue;
    EXPECT_EQ(info->channels, c.channels) << c.what;
    EXPECT_NEAR(info->Seconds(), c.seconds, 1e-9) << c.what;
    // Whatever the header claims, the reported data range must lie inside the given bytes, so
    // readers can index it directly.
    EXPECT_LE(info->dataOffset + info->dataSize, c.bytes.size()) << c.what;
  }
}

// Whatever a pack holds is brought to the mixer's one format.
TEST(WavFile, AnyPlayableSoundBecomesStereoAtTheMixRate) {
  {  // mono 16-bit at half the rate: twice the frames, both sides alike, values kept
    // Four mono samples raised from 22050 Hz to 44100 Hz become eight two-sided frames, 16 floats.
    // Odd frames are interpolated, and 16384 reads back as 16384/32768 = 0.5.
    const std::string wav = MakeWav({0, 16384, -16384, 8192}, 22050, 1);
    const std::vector<float> out = StereoFloat(wav, ParseWav(wav).value(), 44100);
    ASSERT_EQ(out.size(), 16u);
    EXPECT_FLOAT_EQ(out[0], 0.0f);
    EXPECT_FLOAT_EQ(out[2], 0.25f);  // halfway between the first two samples
    EXPECT_FLOAT_EQ(out[4], 0.5f);
    EXPECT_FLOAT_EQ(out[5], 0.5f);
    // out[8] is the left side of frame 4, the third source sample: -16384 scaled to -0.5.
    EXPECT_FLOAT_EQ(out[8], -0.5f);
  }
  {  // stereo stays stereo at the same rate
    // Two stereo frames at the mix rate give four floats with no resampling; the signs show that
    // left and right keep their places.
    const std::string wav = MakeWav({1000, -1000, 2000, -2000}, 44100, 2);
    const std::vector<float> out = StereoFloat(wav, ParseWav(wav).value(), 44100);
    ASSERT_EQ(out.size(), 4u);
    EXPECT_GT(out[0], 0.0f);
    EXPECT_LT(out[1], 0.0f);
  }
  {  // 8-bit is unsigned around 128; float is clamped and a NaN is silence
    // Two unsigned 8-bit samples: 0x80 is the midpoint and maps to 0, and 0xC0 lies 64 above it,
    // 64/128 = 0.5.
    const std::string u8 = Riff(Chunk("fmt ", Format(1, 1, 8000, 8)) + Chunk("data", std::string{'\x80', '\xC0'}));
    const std::vector<float> a = StereoFloat(u8, ParseWav(u8).value(), 8000);
    ASSERT_EQ(a.size(), 4u);
    EXPECT_FLOAT_EQ(a[0], 0.0f);
    EXPECT_FLOAT_EQ(a[2], 0.5f);
    std::string floats;
    // The raw IEEE bits of 2.0 and of a NaN are copied into the data chunk, so the parser sees
    // exactly those values.
    for (float f : {2.0f, std::nanf("")}) {
      uint32_t bits;
      std::memcpy(&bits, &f, 4);
      floats += Le32(bits);
    }
    const std::string fl = Riff(Chunk("fmt ", Format(3, 1, 8000, 32)) + Chunk("data", floats));
    const std::vector<float> b = StereoFloat(fl, ParseWav(fl).value(), 8000);
    ASSERT_EQ(b.size(), 4u);
    EXPECT_FLOAT_EQ(b[0], 1.0f);
    EXPECT_FLOAT_EQ(b[2], 0.0f);
  }
}

TEST(VoiceNames, EntryNamesFollowTheFaceNames) {
  using namespace rank;
  using namespace suit;
  // A card, a language index passed to VoiceCodeOf, and the entry name expected; the two special
  // cards have no entry and expect an empty name.
  struct Case {
    CardCode card;
    int language;
    const char* name;
  };
  const Case cases[] = {
      {{kSix, kHearts}, 0, "Ch06VoiceEng"},   {{kTen, kDiamonds}, 1, "Bu10VoiceRus"},
      {{kJack, kClubs}, 2, "Kr2JVoiceDeu"},   {{kQueen, kSpades}, 3, "Pi3QVoiceFra"},
      {{kKing, kHearts}, 4, "Ch4KVoiceSpa"},  {{kAce, kDiamonds}, 5, "Bu5AVoiceChi"},
      {{kSeven, kClubs}, 6, "Kr07VoiceIta"},  {{kEight, kSpades}, 7, "Pi08VoiceCze"},
      {{kNine, kHearts}, 8, "Ch09VoiceJap"},  {{kAce, kSpades}, 9, "Pi5AVoiceKor"},
      {kEmptyCard, 0, ""},                    {kBackCard, 0, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(VoiceEntryName(c.card, VoiceCodeOf(c.language)), c.name) << c.name;
  // Language indexes outside the table, below or above it, fall back to the English code.
  EXPECT_EQ(VoiceCodeOf(-1), "Eng");
  EXPECT_EQ(VoiceCodeOf(10), "Eng");
}

// Every card in every voice language is in the pack the build made, and
// each one is a real recording: a sane length and clearly audible.
TEST(VoicePack, BuiltPackSpeaksEveryCardInEveryLanguage) {
  // VORTEL_VOICE_PACK is a path given to the build; the test stops at once if no pack exists
  // there.
  const fs::path pack = VORTEL_VOICE_PACK;
  ASSERT_TRUE(fs::exists(pack)) << pack;
  // Every voice code is paired with card numbers 1 through 36. A missing or unparsable entry stops
  // the test, while length and loudness faults are each reported.
  for (std::string_view code : kVoiceCodes) {
    for (int n = 1; n <= 36; ++n) {
      const std::string name = VoiceEntryName(CardFromNumber(n), code);
      const std::optional<std::string> wav = voice_pack::ReadEntry(pack, name);
      ASSERT_TRUE(wav) << name;
      const std::optional<WavInfo> info = ParseWav(*wav);
      ASSERT_TRUE(info) << name;
      EXPECT_EQ(info->channels, 1) << name;
      EXPECT_GT(info->Seconds(), 0.3) << name;
      EXPECT_LT(info->Seconds(), 2.5) << name;
      // Audible means an RMS above 5% of full scale over the 16-bit samples.
      EXPECT_GT(Rms(Int16Samples(*wav, *info)), 0.05) << name;
    }
  }
}

TEST(VoicePack, FindsThePackInOrderAndEntriesRegardlessOfCase) {
  // Three candidate folders: absent is never created, first starts with a folder sitting where the
  // pack file would be, and second holds a real pack.
  const fs::path dir = test::ScratchDir("order");
  const fs::path first = dir / "data", second = dir / "parent", absent = dir / "none";
  fs::create_directories(first);
  fs::create_directories(second);
  test::WritePack(second / "KovCVoice3.zip", {{"Ch06VoiceEng.wav", "second"}});
  fs::create_directories(first / "KovCVoice3.zip");  // a folder of that name is no pack

  // Folders are searched in the order given. The absent folder and the directory posing as the
  // pack are both passed over, so the pack in second wins.
  EXPECT_EQ(voice_pack::FindPack(kVoicePackFile, {absent, first, second}), second / "KovCVoice3.zip");
  // The real pack is written under another name and renamed into place after the directory is
  // removed, because a file cannot be renamed over a directory.
  test::WritePack(first / "other.zip", {{"Ch06VoiceEng.wav", "first"}});
  fs::remove(first / "KovCVoice3.zip");
  fs::rename(first / "other.zip", first / "KovCVoice3.zip");
  // Now both folders hold a pack, and the one earlier in the list is returned.
  EXPECT_EQ(voice_pack::FindPack(kVoicePackFile, {first, second}), first / "KovCVoice3.zip");
  // When no folder holds a pack, the result is an empty optional, not an error.
  EXPECT_FALSE(voice_pack::FindPack(kVoicePackFile, {absent}));

  // The stored entry is named Ch06VoiceEng.wav, yet an upper-case name without the .wav ending
  // still finds it.
  EXPECT_EQ(voice_pack::ReadEntry(first / "KovCVoice3.zip", "CH06VOICEENG"), "first");
  EXPECT_FALSE(voice_pack::ReadEntry(first / "KovCVoice3.zip", "Ch07VoiceEng"));
  // A file that is not a zip, and a pack that does not exist, both read as no entry.
  std::ofstream(dir / "broken.zip") << "not a zip at all";
  EXPECT_FALSE(voice_pack::ReadEntry(dir / "broken.zip", "Ch06VoiceEng"));
  EXPECT_FALSE(voice_pack::ReadEntry(absent / "KovCVoice3.zip", "Ch06VoiceEng"));
}

TEST(MusicFile, WrittenOnceAndReplacedWholeWhenWrong) {
  const fs::path dir = test::ScratchDir("music");
  const fs::path file = MusicFilePath(dir);
  EXPECT_EQ(file.filename(), "temp34_25.mid");

  ASSERT_TRUE(WriteMusicFile(file, "MThd song"));
  EXPECT_EQ(ReadWholeFile(file), "MThd song");
  // Comparing inode numbers shows whether the second write made a new file or left the old one in
  // place.
  struct stat before {}, after {};
  stat(file.c_str(), &before);
  ASSERT_TRUE(WriteMusicFile(file, "MThd song"));
  stat(file.c_str(), &after);
  EXPECT_EQ(before.st_ino, after.st_ino) << "an identical file is left alone";

  ASSERT_TRUE(WriteMusicFile(file, "MThd new song"));
  EXPECT_EQ(ReadWholeFile(file), "MThd new song");

  // Someone left a link under our name: it is replaced, its target untouched.
  const fs::path victim = dir / "victim.txt";
  std::ofstream(victim) << "precious";
  // Replacing the file with a symbolic link to another file checks that the write replaces the
  // link itself and does not write through it.
  fs::remove(file);
  fs::create_symlink(victim, file);
  ASSERT_TRUE(WriteMusicFile(file, "MThd song"));
  EXPECT_FALSE(fs::is_symlink(file));
  EXPECT_EQ(ReadWholeFile(victim), "precious");

  RemoveMusicFile(file);
  EXPECT_FALSE(fs::exists(file));
  RemoveMusicFile(file);  // already gone: nothing happens

  // Root ignores permission bits, so the read-only check runs only for other users. The folder is
  // made writable again so later steps can use it.
  if (geteuid() != 0) {
    chmod(dir.c_str(), 0555);
    std::string error;
    EXPECT_FALSE(WriteMusicFile(file, "MThd song", &error));
    EXPECT_FALSE(error.empty());
    chmod(dir.c_str(), 0755);
  }
}

TEST(SongRendering, RefusesWhatIsNoSong) {
  const fs::path dir = test::ScratchDir("notasong");
  std::ofstream(dir / "x.mid") << "RIFF this is no MIDI file";
  std::string error;
  // A sound font is required for rendering, so its absence fails here rather than as a misleading
  // render failure.
  const std::optional<fs::path> font = FindSoundFont();
  ASSERT_TRUE(font) << "timgm6mb-soundfont is a build dependency";
  EXPECT_FALSE(RenderSongLoop(dir / "x.mid", *font, 22050, &error));
  EXPECT_FALSE(error.empty());
  // A missing file is refused too; its message is not checked.
  EXPECT_FALSE(RenderSongLoop(dir / "missing.mid", *font, 22050, &error));
}
