// vortel-voicepack: speaks every card name of data/voice_card_names.tsv with
// espeak-ng and packs the recordings into the voice pack.
//   vortel-voicepack NAMES.tsv OUT.zip

#include <zip.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <map>
#include <set>

#include "atomic_file.h"
#include "card_names_table.h"
#include "speech.h"
#include "voice_names.h"
#include "wav_file.h"

namespace fs = std::filesystem;
using namespace vortel;

namespace {

// espeak-ng voices for our voice codes.
const std::map<std::string, std::string> kEspeakVoices{
    {"Eng", "en"}, {"Rus", "ru"}, {"Deu", "de"}, {"Fra", "fr"}, {"Spa", "es"},
    {"Chi", "cmn-latn-pinyin"},  // reads pinyin with tone numbers; the plain Chinese voice spells Latin letters
    {"Ita", "it"}, {"Cze", "cs"}, {"Jap", "ja"}, {"Kor", "ko"},
};

// A little slower than espeak-ng's default: single names are heard out of context.
constexpr int kWordsPerMinute = 145;
// Speech sits a little under the loudest event sounds.
constexpr double kPeak = 0.85;
constexpr int kSilence = 250;  // below this a sample counts as quiet (of 32767)

// Cuts the quiet before and after the words, keeping a short breath, and
// brings every name to the same peak.
std::vector<int16_t> Tidy(const std::vector<int16_t>& in, int rate) {
  auto loud = [](int16_t s) { return std::abs(static_cast<int>(s)) > kSilence; };
  const auto first = std::find_if(in.begin(), in.end(), loud);
  if (first == in.end()) return {};
  const auto last = std::find_if(in.rbegin(), in.rend(), loud).base();
  const long lead = rate * 20 / 1000, tail = rate * 80 / 1000;
  const long from = std::max(0L, static_cast<long>(first - in.begin()) - lead);
  const long to = std::min(static_cast<long>(in.size()), static_cast<long>(last - in.begin()) + tail);
  std::vector<int16_t> out(in.begin() + from, in.begin() + to);
  int peak = 1;
  for (int16_t s : out) peak = std::max(peak, std::abs(static_cast<int>(s)));
  const double gain = kPeak * 32767.0 / peak;
  for (int16_t& s : out) s = static_cast<int16_t>(std::lround(std::clamp(s * gain, -32767.0, 32767.0)));
  const size_t fade = std::min(out.size(), static_cast<size_t>(rate * 10 / 1000));
  for (size_t i = 0; i < fade; ++i) out[out.size() - 1 - i] = static_cast<int16_t>(out[out.size() - 1 - i] * i / fade);
  return out;
}

int Fail(const std::string& what) {
  std::fprintf(stderr, "vortel-voicepack: %s\n", what.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: vortel-voicepack NAMES.tsv OUT.zip\n");
    return 2;
  }
  const auto started = std::chrono::steady_clock::now();
  const fs::path tablePath = argv[1], packPath = argv[2];
  const std::optional<std::string> text = ReadWholeFile(tablePath);
  if (!text) return Fail("cannot read " + tablePath.string());
  std::string error;
  const std::optional<CardNamesTable> table = ParseCardNamesTable(*text, &error);
  if (!table) return Fail(tablePath.string() + ": " + error);
  for (const std::string& code : table->voiceCodes) {
    if (!kEspeakVoices.count(code)) return Fail("no espeak-ng voice for " + code);
  }
  // The program asks for exactly these names; a gap in the table would be a silent card.
  std::set<std::string> offered;
  for (const CardNamesTable::Row& row : table->rows) {
    for (const std::string& code : table->voiceCodes) offered.insert(row.stem + "Voice" + code);
  }
  for (std::string_view code : kVoiceCodes) {
    for (int n = 1; n <= 36; ++n) {
      const std::string wanted = VoiceEntryName(CardFromNumber(n), code);
      if (!offered.count(wanted)) return Fail(tablePath.string() + " has no words for " + wanted);
    }
  }

  Speech speech(&error);
  if (!speech.Ready()) return Fail(error);
  std::vector<std::string> entries, wavs;
  for (const CardNamesTable::Row& row : table->rows) {
    for (size_t l = 0; l < table->voiceCodes.size(); ++l) {
      const std::string& voice = kEspeakVoices.at(table->voiceCodes[l]);
      const std::optional<std::vector<int16_t>> said = speech.Say(voice, kWordsPerMinute, row.words[l]);
      if (!said) return Fail("espeak-ng has no voice " + voice);
      const std::vector<int16_t> samples = Tidy(*said, speech.SampleRate());
      if (samples.empty()) return Fail("espeak-ng said nothing for \"" + row.words[l] + "\"");
      entries.push_back(row.stem + "Voice" + table->voiceCodes[l]);
      wavs.push_back(MakeWav(samples, speech.SampleRate(), 1));
    }
  }

  if (packPath.has_parent_path()) fs::create_directories(packPath.parent_path());
  int zipError = 0;
  zip_t* zip = zip_open(packPath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &zipError);
  if (!zip) return Fail("cannot create " + packPath.string());
  // A fixed time stamp makes every build of the pack byte for byte the same.
  const time_t stamp = 1704067200;  // 2024-01-01
  for (size_t i = 0; i < wavs.size(); ++i) {
    zip_source_t* source = zip_source_buffer(zip, wavs[i].data(), wavs[i].size(), 0);
    const zip_int64_t index =
        source ? zip_file_add(zip, (entries[i] + ".wav").c_str(), source, ZIP_FL_OVERWRITE) : -1;
    if (index < 0) {
      if (source) zip_source_free(source);
      zip_discard(zip);
      return Fail("cannot add " + entries[i] + " to " + packPath.string());
    }
    zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    zip_file_set_mtime(zip, static_cast<zip_uint64_t>(index), stamp, 0);
  }
  if (zip_close(zip) != 0) {
    const std::string why = zip_strerror(zip);
    zip_discard(zip);
    return Fail("cannot write " + packPath.string() + ": " + why);
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("%s: %zu card names in %zu languages, %.1f s\n", packPath.filename().c_str(), wavs.size(),
              table->voiceCodes.size(), seconds);
  return 0;
}
