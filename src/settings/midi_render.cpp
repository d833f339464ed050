#include "midi_render.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>

namespace vortel {

namespace fs = std::filesystem;

namespace {

// Small blocks put the loop's end within a millisecond and a half of the song's last tick.
constexpr int kBlockFrames = 64;
// Long enough for the reverb and the last notes to die away.
constexpr double kTailSeconds = 3.0;
// The song sits under the event sounds.
constexpr float kPeak = 0.5f;
// Nothing this long is a song of ours; guards against a file that never ends.
constexpr double kMaxSeconds = 600.0;

struct SettingsDeleter {
  void operator()(fluid_settings_t* s) const { delete_fluid_settings(s); }
};
struct SynthDeleter {
  void operator()(fluid_synth_t* s) const { delete_fluid_synth(s); }
};
struct PlayerDeleter {
  void operator()(fluid_player_t* p) const { delete_fluid_player(p); }
};

// FluidSynth reports to stderr by default; a missing device or font must stay quiet.
void QuietFluidSynth() {
  static std::once_flag once;
  std::call_once(once, [] {
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) {
      fluid_set_log_function(level, nullptr, nullptr);
    }
  });
}

std::nullopt_t Fail(std::string* error, const std::string& what) {
  if (error) *error = what;
  return std::nullopt;
}

}  // namespace

std::optional<fs::path> FindSoundFont() {
  for (const char* name : {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/FluidR3_GM.sf2",
                           "/usr/share/sounds/sf2/default-GM.sf2"}) {
    std::error_code ec;
    if (fs::exists(name, ec)) return fs::path(name);
  }
  return std::nullopt;
}

std::optional<RenderedSong> RenderSongLoop(const fs::path& midiFile, const fs::path& soundFont,
                                           int sampleRate, std::string* error,
                                           const std::atomic<bool>* cancel) {
  QuietFluidSynth();
  if (!fluid_is_midifile(midiFile.c_str())) return Fail(error, "not a MIDI file: " + midiFile.string());

  std::unique_ptr<fluid_settings_t, SettingsDeleter> settings(new_fluid_settings());
  fluid_settings_setnum(settings.get(), "synth.sample-rate", sampleRate);
  // Player time follows the rendered samples, not the wall clock.
  fluid_settings_setstr(settings.get(), "player.timing-source", "sample");
  fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
  fluid_settings_setnum(settings.get(), "synth.gain", 0.6);
  fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
  std::unique_ptr<fluid_synth_t, SynthDeleter> synth(new_fluid_synth(settings.get()));
  if (!synth) return Fail(error, "cannot start the synthesiser");
  if (fluid_synth_sfload(synth.get(), soundFont.c_str(), 1) == FLUID_FAILED) {
    return Fail(error, "cannot load the soundfont " + soundFont.string());
  }
  std::unique_ptr<fluid_player_t, PlayerDeleter> player(new_fluid_player(synth.get()));
  if (!player || fluid_player_add(player.get(), midiFile.c_str()) != FLUID_OK ||
      fluid_player_play(player.get()) != FLUID_OK) {
    return Fail(error, "cannot play " + midiFile.string());
  }

  std::vector<float> left, right;
  std::vector<float> blockL(kBlockFrames), blockR(kBlockFrames);
  const size_t maxFrames = static_cast<size_t>(kMaxSeconds * sampleRate);
  auto renderBlock = [&] {
    fluid_synth_write_float(synth.get(), kBlockFrames, blockL.data(), 0, 1, blockR.data(), 0, 1);
    left.insert(left.end(), blockL.begin(), blockL.end());
    right.insert(right.end(), blockR.begin(), blockR.end());
  };
  // The player lingers after the last tick; the loop ends at the last tick
  // itself. The file is read during the first block, so the length is known only then.
  while (fluid_player_get_status(player.get()) == FLUID_PLAYER_PLAYING) {
    const int lastTick = fluid_player_get_total_ticks(player.get());
    if (lastTick > 0 && fluid_player_get_current_tick(player.get()) >= lastTick) break;
    if (cancel && cancel->load()) return std::nullopt;
    if (left.size() >= maxFrames) return Fail(error, "the song does not end");
    renderBlock();
  }
  const size_t loopFrames = left.size();
  if (loopFrames == 0) return Fail(error, "the song is empty");
  const size_t tailFrames = static_cast<size_t>(kTailSeconds * sampleRate);
  while (left.size() < loopFrames + tailFrames) renderBlock();

  // What rings on past the end sounds again over the start of the next pass.
  for (size_t i = 0; i < tailFrames && i < loopFrames; ++i) {
    left[i] += left[loopFrames + i];
    right[i] += right[loopFrames + i];
  }
  float peak = 0.0f;
  for (size_t i = 0; i < loopFrames; ++i) peak = std::max({peak, std::fabs(left[i]), std::fabs(right[i])});
  if (peak <= 0.0f) return Fail(error, "the song is silent");

  RenderedSong song;
  song.sampleRate = sampleRate;
  song.samples.resize(loopFrames * 2);
  const float scale = kPeak / peak * 32767.0f;
  for (size_t i = 0; i < loopFrames; ++i) {
    song.samples[2 * i] = static_cast<int16_t>(std::lround(left[i] * scale));
    song.samples[2 * i + 1] = static_cast<int16_t>(std::lround(right[i] * scale));
  }
  return song;
}

}  // namespace vortel
