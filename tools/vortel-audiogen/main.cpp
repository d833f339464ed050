// vortel-audiogen: makes the event sounds and the song that are built into
// the program.
//   vortel-audiogen --sounds DIR   one WAV per event sound, DIR/<name>.wav
//   vortel-audiogen --song FILE    the MIDI file of the menus' tune

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "event_sounds.h"
#include "song.h"
#include "synth.h"
#include "wav_file.h"

namespace fs = std::filesystem;

namespace {

bool WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) std::fprintf(stderr, "vortel-audiogen: cannot write %s\n", path.c_str());
  return static_cast<bool>(out);
}

int Usage() {
  std::fprintf(stderr, "usage: vortel-audiogen [--sounds DIR] [--song FILE]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc % 2 == 0) return Usage();
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    const fs::path target = argv[i + 1];
    if (option == "--sounds") {
      std::error_code ec;
      fs::create_directories(target, ec);
      for (const vortel::SoundRecipe& r : vortel::EventSoundRecipes()) {
        const std::string wav = vortel::MakeWav(vortel::synth::ToInt16(r.make()), vortel::synth::kRate, 1);
        if (!WriteFile(target / (std::string(r.name) + ".wav"), wav)) return 1;
      }
    } else if (option == "--song") {
      if (target.has_parent_path()) fs::create_directories(target.parent_path());
      if (!WriteFile(target, vortel::MakeSong())) return 1;
    } else {
      return Usage();
    }
  }
  return 0;
}
