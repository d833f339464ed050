#pragma once
// The radio's data: the station it plays and how loud, kept in KovRadio.ini
// beside the maker's other programs; the station list (KovRadio.rad, or
// KovRadio.ser fetched from the club's site) with its country filter; and
// the club's music playlist.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vortel::online {

inline constexpr std::string_view kRadioStateFile = "KovRadio.ini";
inline constexpr std::string_view kStationListFile = "KovRadio.rad";
inline constexpr std::string_view kServerStationListFile = "KovRadio.ser";

// The station and the player's state. Texts are UTF-8 in the program and
// code page 1251 in the file.
struct TRadio {
  bool CanUse = false;
  std::string Name = "\xD0\x90\xD0\xB2\xD1\x82\xD0\xBE\xD1\x80\xD0\xB0\xD0\xB4\xD0\xB8\xD0\xBE Moscow";  // "Авторадио Moscow"
  std::string URL = "http://127.0.0.1:8634/radio/avtoradio";  // the club server's stand-in stream
  std::string Country = "Russian Federation";
  std::string Resurs = "RRADIO_LOGO_AVTORADIO";
  bool Enabled = false;
  int Volume = 30;       // 0..100
  int KakStations = 0;   // the window's country filter; 0: all
};

// Seven lines; a missing or damaged file gives the defaults for what it lacks.
TRadio ReadRadioState(const std::filesystem::path& file);
bool WriteRadioState(const std::filesystem::path& file, const TRadio& radio, std::string* error = nullptr);

struct Station {
  std::string code;     // the country's three characters
  std::string key;      // seven characters
  std::string name, country, url, logo;  // UTF-8
};
// One station a line, its fields separated and ended by "#"; lines that
// begin with "#" or lack a field are left out.
std::vector<Station> ReadStationList(std::string_view cp1251Text);

struct RadioCountry {
  std::string_view code, name;
};
// The window's country filter in its order; entry 0 is every station.
extern const std::array<RadioCountry, 29> kRadioCountries;
// The stations the filter shows, in list order.
std::vector<const Station*> StationsFor(const std::vector<Station>& all, int filter);
const Station* StationByKey(const std::vector<Station>& all, std::string_view key);

struct PlaylistEntry {
  std::string artist;  // "_" shown as spaces
  std::string song;    // without ".mp3"
  std::string url;     // the music folder and the song's file
};
// The playlist page: one "artist~file" a line.
std::vector<PlaylistEntry> ReadPlaylist(std::string_view utf8Page, std::string_view musicFolder);

}  // namespace vortel::online
