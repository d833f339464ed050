// The radio's data: its state file, the station list and its country
// filter, and the club's playlist page.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "atomic_file.h"
#include "radio_data.h"

namespace vortel::online {
namespace {

namespace fs = std::filesystem;

// A missing file gives the defaults: volume 30, disabled, and the shown Resurs.
TEST(RadioData, TheStateFileKeepsStationVolumeAndFilter) {
  const fs::path dir = fs::temp_directory_path() / std::string("vortel_radio_").append(std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path file = dir / kRadioStateFile;
  const TRadio defaults = ReadRadioState(file);
  EXPECT_EQ(defaults.Volume, 30);
  EXPECT_FALSE(defaults.Enabled);
  EXPECT_EQ(defaults.Resurs, "RRADIO_LOGO_AVTORADIO");

  TRadio r;
  r.Name = "\xD0\xA0\xD0\xB0\xD0\xB4\xD0\xB8\xD0\xBE 1";  // "Радио 1"
  r.URL = "http://example.org/stream";
  r.Enabled = true;
  r.Volume = 75;
  r.KakStations = 2;
  ASSERT_TRUE(WriteRadioState(file, r));
  // The name is the first line, in code page 1251, and the 'h' that follows CR LF starts the
  // address line.
  EXPECT_EQ(ReadWholeFile(file)->substr(0, 10), "\xD0\xE0\xE4\xE8\xEE 1\r\nh") << "code page 1251, CR LF";
  const TRadio back = ReadRadioState(file);
  EXPECT_EQ(back.Name, r.Name);
  EXPECT_EQ(back.URL, r.URL);
  EXPECT_TRUE(back.Enabled);
  EXPECT_EQ(back.Volume, 75);
  EXPECT_EQ(back.KakStations, 2);

  // The written file has an empty name and address, a volume of 250 and a 99 in the KakStations
  // line. The 250 falls back to 30 and the 99 to 0.
  std::ofstream(file, std::ios::binary) << "\r\n\r\nx\r\ny\r\n1\r\n250\r\n99\r\n";
  const TRadio damaged = ReadRadioState(file);
  EXPECT_EQ(damaged.URL, TRadio{}.URL) << "no station without a name and an address";
  EXPECT_EQ(damaged.Volume, 30) << "a volume out of range";
  EXPECT_EQ(damaged.KakStations, 0);
  // The folder is removed only here, at the end of the test.
  fs::remove_all(dir);
}

// Each line holds '#'-separated fields: country code, key, name in code page 1251, country,
// address and logo. The kept keys have seven characters, while USA04 has five. StationsFor with 0
// gives all stations, 1 the two RUS ones and 2 the UA0 one. StationByKey gives nullptr for an
// unknown key.
TEST(RadioData, StationsAreReadAndFilteredByCountry) {
  const std::string list =
      "# comment line#RUS#x#\r\n"
      "RUS#RUS0001#\xD0\xE0\xE4\xE8\xEE#Russian Federation#http://a/stream#LOGO_A#\r\n"
      "UA0#UA00002#Kyiv FM#Ukraine#http://b/stream#LOGO_B#\r\n"
      "RUS#RUS0003#No address#Russian Federation##LOGO_C#\r\n"
      "USA#USA04#Short key#USA#http://c#LOGO#\r\n"
      "RUS#RUS0005#Jazz#Russian Federation#http://d/stream#LOGO_D#\r\n";
  const std::vector<Station> all = ReadStationList(list);
  ASSERT_EQ(all.size(), 3u) << "comments, stations without an address and broken keys are left out";
  EXPECT_EQ(all[0].name, "\xD0\xA0\xD0\xB0\xD0\xB4\xD0\xB8\xD0\xBE");
  EXPECT_EQ(all[0].key, "RUS0001");
  EXPECT_EQ(all[0].logo, "LOGO_A");
  EXPECT_EQ(StationsFor(all, 0).size(), 3u);
  EXPECT_EQ(StationsFor(all, 1).size(), 2u) << kRadioCountries[1].name;
  EXPECT_EQ(StationsFor(all, 2).front()->name, "Kyiv FM");
  EXPECT_TRUE(StationsFor(all, 13).empty()) << kRadioCountries[13].name;
  EXPECT_EQ(StationByKey(all, "RUS0005")->url, "http://d/stream");
  EXPECT_EQ(StationByKey(all, "NOPE000"), nullptr);
  EXPECT_EQ(kRadioCountries.back().code, "SK0");
}

// Each line is artist~file, and lines without '~' are dropped. Underscores in the artist become
// spaces but stay in the song. The .mp3 ending is cut from the song while .ogg is kept, and the
// address is the base followed by the file.
TEST(RadioData, ThePlaylistPageGivesArtistsSongsAndAddresses) {
  const auto entries = ReadPlaylist("The_Band~first_song.mp3\nno tilde here\nSolo~tune.ogg\n", "http://m/music/");
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].artist, "The Band");
  EXPECT_EQ(entries[0].song, "first_song");
  EXPECT_EQ(entries[0].url, "http://m/music/first_song.mp3");
  EXPECT_EQ(entries[1].song, "tune.ogg");
}

}  // namespace
}  // namespace vortel::online
