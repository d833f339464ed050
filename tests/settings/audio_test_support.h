#pragma once
// Helpers shared by the sound tests: scratch folders and small packs.

#include <filesystem>
#include <map>
#include <string>

namespace vortel::test {

// A fresh, empty folder for one test.
std::filesystem::path ScratchDir(const std::string& name);

// Writes a zip holding `entries` (name -> bytes) as a pack would.
void WritePack(const std::filesystem::path& file, const std::map<std::string, std::string>& entries);

// A short, valid WAV of `seconds` of a quiet tone.
std::string ToneWav(double seconds, int rate = 22050);

// Creates the application object Qt's media classes expect.
void EnsureQtApplication();

}  // namespace vortel::test
