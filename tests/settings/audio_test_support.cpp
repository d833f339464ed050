/*
 * Builds the fixtures the sound tests share: per-process scratch folders, zip packs written with
 * libzip, short tone WAVs made by MakeWav, and one Qt application object for the process.
 */
#include "audio_test_support.h"

#include <unistd.h>
#include <zip.h>

#include <QCoreApplication>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "wav_file.h"

namespace vortel::test {

namespace fs = std::filesystem;

fs::path ScratchDir(const std::string& name) {
  // The process id keeps parallel test runs apart, and each call empties the folder.
  const fs::path dir = fs::temp_directory_path() / ("vortel-audio-" + name + "-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

void WritePack(const fs::path& file, const std::map<std::string, std::string>& entries) {
  int error = 0;
  zip_t* zip = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!zip) throw std::runtime_error("cannot create " + file.string());
  for (const auto& [name, bytes] : entries) {
    // Freep 0 leaves the bytes owned by the caller's map. libzip reads them at zip_close, which
    // still happens inside this call.
    zip_source_t* source = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
    if (zip_file_add(zip, name.c_str(), source, ZIP_FL_OVERWRITE) < 0) throw std::runtime_error("cannot add " + name);
  }
  if (zip_close(zip) != 0) throw std::runtime_error("cannot write " + file.string());
}

std::string ToneWav(double seconds, int rate) {
  std::vector<int16_t> samples(static_cast<size_t>(seconds * rate));
  for (size_t i = 0; i < samples.size(); ++i) {
    // A 440 Hz sine at amplitude 3000, under a tenth of full scale; 0.5 s at 22050 Hz is 11025
    // samples.
    samples[i] = static_cast<int16_t>(3000 * std::sin(2 * 3.14159265 * 440 * static_cast<double>(i) / rate));
  }
  return MakeWav(samples, rate, 1);
}

void EnsureQtApplication() {
  // These are static because Qt keeps references to argc and argv; the application object is never
  // deleted.
  static int argc = 1;
  static char name[] = "audio_test";
  static char* argv[] = {name, nullptr};
  if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
}

}  // namespace vortel::test
