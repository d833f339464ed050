/*
 * Loads and saves the radio's state, parses the station list and the playlist page, and picks
 * stations by country. State and station texts come in as code page 1251 and are turned into UTF-8
 * on reading and back on writing; the playlist page is already UTF-8. ReadStationList builds the
 * vector that StationsFor and StationByKey search. Both return pointers into that vector, so it
 * must stay alive and unresized while those pointers are used.
 */
#include "radio_data.h"

#include <algorithm>

#include "atomic_file.h"
#include "codepage.h"
#include "fixed_text.h"

namespace vortel::online {

// The index in this table is the value that KakStations and StationsFor's filter hold. Entry 0 has
// an empty code and matches through StationsFor's every-station branch, not by comparing codes.
const std::array<RadioCountry, 29> kRadioCountries = {{
    {"", "All"},          {"RUS", "Russian Federation"}, {"UA0", "Ukraine"},   {"BEL", "Belarus"},
    {"MOL", "Moldova"},   {"EST", "Estonia"},            {"LAT", "Latvia"},    {"LIT", "Lithuania"},
    {"ARM", "Armenia"},   {"GEO", "Georgia"},            {"AZE", "Azerbaijan"}, {"KZ0", "Kazakhstan"},
    {"UZ0", "Uzbekistan"}, {"USA", "USA"},               {"CAN", "Canada"},    {"UK0", "United Kingdom"},
    {"AUS", "Australia"}, {"DE0", "Deutschland"},        {"FRA", "France"},    {"ITA", "Italy"},
    {"NED", "Netherlands"}, {"SWE", "Sweden"},           {"CZ0", "Czech Republic"}, {"ESP", "Spain"},
    {"BRA", "Brazil"},    {"IND", "India"},              {"CHI", "China"},     {"JAP", "Japan"},
    {"SK0", "South Korea"},
}};

namespace {

// Collects every line of the text as its own string. Returning true from the callback lets the
// splitter go on to the next line.
std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> out;
  records::SplitLines(text, [&](std::string_view line) {
    out.emplace_back(line);
    return true;
  });
  return out;
}

// A whole number in [lo, hi] into `value`; anything else leaves it.
void ReadInt(const std::string& text, int lo, int hi, int& value) {
  // For example, a volume line of "150", or one that does not parse, leaves Volume at its default
  // of 30.
  const std::optional<long long> n = records::ParseInteger(text);
  if (n && *n >= lo && *n <= hi) value = static_cast<int>(*n);
}

}  // namespace

TRadio ReadRadioState(const std::filesystem::path& file) {
  TRadio r;
  const std::optional<std::string> text = ReadWholeFile(file);
  if (!text) return r;
  const std::vector<std::string> lines = SplitLines(*text);
  // With fewer than seven lines the whole file is set aside, and every field keeps its default,
  // not only the missing ones.
  if (lines.size() < 7) return r;
  // A station without a name or an address would play nothing: keep the default one.
  if (!lines[0].empty() && !lines[1].empty()) {
    r.Name = Cp1251ToUtf8(lines[0]);
    r.URL = Cp1251ToUtf8(lines[1]);
    r.Country = Cp1251ToUtf8(lines[2]);
    r.Resurs = Cp1251ToUtf8(lines[3]);
  }
  // Only the exact text "1" turns the radio on; "1 " or "true" leave it off.
  r.Enabled = lines[4] == "1";
  ReadInt(lines[5], 0, 100, r.Volume);
  // The filter is held to 0..28, the indices of kRadioCountries, so StationsFor can index the
  // table with it.
  ReadInt(lines[6], 0, static_cast<int>(kRadioCountries.size()) - 1, r.KakStations);
  return r;
}

bool WriteRadioState(const std::filesystem::path& file, const TRadio& r, std::string* error) {
  std::string text;
  // The order must match ReadRadioState: name, URL, country and resource, then enabled, volume and
  // filter, each ended by CR LF.
  for (const std::string& line : {r.Name, r.URL, r.Country, r.Resurs}) text += Utf8ToCp1251(line) + "\r\n";
  text += std::string(r.Enabled ? "1" : "0") + "\r\n" + std::to_string(r.Volume) + "\r\n" +
          std::to_string(r.KakStations) + "\r\n";
  return WriteFileAtomic(file, text, error);
}

std::vector<Station> ReadStationList(std::string_view cp1251Text) {
  std::vector<Station> out;
  for (const std::string& line : SplitLines(cp1251Text)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> f;
    size_t start = 0;
    // At most six fields are taken, each ended by a "#". Text after the sixth "#" is ignored, and
    // a line without its final "#" has only five fields, so it is dropped.
    while (f.size() < 6) {
      const size_t end = line.find('#', start);
      if (end == std::string::npos) break;
      f.push_back(line.substr(start, end - start));
      start = end + 1;
    }
    if (f.size() < 6 || f[0].size() != 3 || f[1].size() != 7 || f[4].empty()) continue;
    out.push_back({f[0], f[1], Cp1251ToUtf8(f[2]), Cp1251ToUtf8(f[3]), f[4], f[5]});
  }
  return out;
}

std::vector<const Station*> StationsFor(const std::vector<Station>& all, int filter) {
  std::vector<const Station*> out;
  // A filter of 0, a negative one, or one past the last index shows every station.
  const bool every = filter <= 0 || filter >= static_cast<int>(kRadioCountries.size());
  for (const Station& s : all)
    if (every || s.code == kRadioCountries[static_cast<size_t>(filter)].code) out.push_back(&s);
  return out;
}

// When keys repeat, the first station in list order is returned.
const Station* StationByKey(const std::vector<Station>& all, std::string_view key) {
  for (const Station& s : all)
    if (s.key == key) return &s;
  return nullptr;
}

std::vector<PlaylistEntry> ReadPlaylist(std::string_view utf8Page, std::string_view musicFolder) {
  std::vector<PlaylistEntry> out;
  for (const std::string& line : SplitLines(utf8Page)) {
    const size_t tilde = line.find('~');
    // Lines without a "~", or with nothing after it, are skipped. Only the first "~" splits the
    // line, so any later one stays in the file name.
    if (tilde == std::string::npos || tilde + 1 >= line.size()) continue;
    PlaylistEntry e;
    e.artist = line.substr(0, tilde);
    std::replace(e.artist.begin(), e.artist.end(), '_', ' ');
    const std::string file = line.substr(tilde + 1);
    // Only a lower-case ".mp3" ending is cut: "Song.mp3" shows as "Song", while "Song.MP3" stays
    // whole. The URL always keeps the full file name.
    e.song = file.size() > 4 && file.compare(file.size() - 4, 4, ".mp3") == 0 ? file.substr(0, file.size() - 4) : file;
    // The folder is joined as given, with no separator added, so it must end with its own.
    e.url = std::string(musicFolder) + file;
    out.push_back(e);
    // The list stops at 1000 entries, and the lines after that are not read.
    if (out.size() == 1000) break;
  }
  return out;
}

}  // namespace vortel::online
