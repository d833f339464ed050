// Vortel.ini: the writer byte for byte, the reader's forgiving and strict
// rules on a table of damaged files, and a save that cannot be made.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "atomic_file.h"
#include "message_sink.h"
#include "settings_file.h"

namespace fs = std::filesystem;
using namespace vortel;

namespace {

using Lines = std::vector<std::string>;

std::string Join(const Lines& lines, const char* end = "\r\n") {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + end;
  return bytes;
}

// A fresh installation's file, written out by hand from the format.
Lines DefaultFile() {
  return {"<# General>", "011110141RL010020011", "<# Cards>", "0", "<# Decks>", "000", "<# Individual>", "0#####",
          "<# Fonts>", "Comic Sans MS", "Comic Sans MS", "FixedSys", "Courier New", "100", "100", "100", "100",
          "<# IP & Port>", "127.0.0.1", "25666", "<# Background>", "020", "<# Name Of Player>", "",
          "<# World Top Ten>", EncodeServiceAddress("http://127.0.0.1:8634/"), "Incognito", "1-001", "Moscow", "M",
          EncodeServiceAddress("http://127.0.0.1:8634/"), "<# Save Games as GIF>", "\xEB", "1", "1000"};
}

// Every setting away from its default.
Lines CustomFile() {
  // This file must match CustomSettings field for field, because WritesTheFormatByteForByte checks
  // it in both directions.
  return {"<# General>", "520121063##171131100", "<# Cards>", "47", "<# Decks>", "121", "<# Individual>", "1#####",
          "<# Fonts>", "DejaVu Sans", "Noto Serif", "Terminus", "Liberation Mono", "50", "150", "75", "120",
          "<# IP & Port>", "192.168.1.20", "30000", "<# Background>", "106", "<# Name Of Player>",
          "\xC8\xE2\xE0\xED",  // "Иван" in code page 1251
          "<# World Top Ten>", EncodeServiceAddress("http://club.example:9000/"), "Ivanushka", "6-054", "Tula", "W",
          EncodeServiceAddress("http://chat.example/"), "<# Save Games as GIF>", "\xE8", "2", "5000"};
}

Settings CustomSettings() {
  Settings s;
  s.Language = 5;
  // The comma operator runs both assignments. One General character holds both of these settings.
  s.Sound = true, s.Music = false;
  s.MenuAnimation = false;
  s.FlyingCards = true;
  s.MenuMode = 2;
  s.NetworkGame = true;
  s.OwnCursor = false;
  s.FlightSpeed = 6;
  s.WindowSizeMode = 3;
  s.InstallReported = false;
  s.GameLiked = false;
  s.RadioListFromServer = false;
  s.CaptionColour = 7;
  s.NewButtons = true;
  s.AuxWindowPackDesign = true;
  s.AuxWindowDesign = 3;
  s.MenuDesign = 1;
  s.TableDesign = 1;
  s.SaluteButtons = false;
  s.SaluteCards = false;
  s.FaceDesign = 47;
  s.BackDesign = 12;
  s.AlwaysOneBack = true;
  s.CardsPerHand = 10;
  s.FontName = {"DejaVu Sans", "Noto Serif", "Terminus", "Liberation Mono"};
  s.FontPercent = {50, 150, 75, 120};
  s.ServerAddress = "192.168.1.20";
  s.ServerPort = "30000";
  s.BackgroundSet = 10;
  s.BackgroundColour = 6;
  s.LastPlayerName = "Иван";
  s.RankingServiceAddress = "http://club.example:9000/";
  s.PassportNick = "Ivanushka";
  s.PassportRegion = "6-054";
  s.PassportCity = "Tula";
  s.PassportSex = 'W';
  s.SecondServiceAddress = "http://chat.example/";
  s.RecordGames = true;
  s.RecordArea = 2;
  s.RecordDelay = 5000;
  return s;
}

// The General line's settings back at their defaults from position `from` on.
void DefaultGeneralFrom(Settings& s, int from) {
  // The entries follow the General line's character order, one per position. For example, from=8
  // keeps positions 0..7 and resets WindowSizeMode and everything after it. from=0 resets all 20
  // positions, and from=20 resets none.
  const Settings d;
  const std::function<void()> reset[20] = {
      [&] { s.Language = d.Language; },
      [&] { s.Sound = d.Sound, s.Music = d.Music; },
      [&] { s.MenuAnimation = d.MenuAnimation; },
      [&] { s.FlyingCards = d.FlyingCards; },
      [&] { s.MenuMode = d.MenuMode; },
      [&] { s.NetworkGame = d.NetworkGame; },
      [&] { s.OwnCursor = d.OwnCursor; },
      [&] { s.FlightSpeed = d.FlightSpeed; },
      [&] { s.WindowSizeMode = d.WindowSizeMode; },
      [&] { s.InstallReported = d.InstallReported; },
      [&] { s.GameLiked = d.GameLiked; },
      [&] { s.RadioListFromServer = d.RadioListFromServer; },
      [&] { s.CaptionColour = d.CaptionColour; },
      [&] { s.NewButtons = d.NewButtons; },
      [&] { s.AuxWindowPackDesign = d.AuxWindowPackDesign; },
      [&] { s.AuxWindowDesign = d.AuxWindowDesign; },
      [&] { s.MenuDesign = d.MenuDesign; },
      [&] { s.TableDesign = d.TableDesign; },
      [&] { s.SaluteButtons = d.SaluteButtons; },
      [&] { s.SaluteCards = d.SaluteCards; },
  };
  for (int pos = from; pos < 20; ++pos) reset[pos]();
}

// Everything the chain reads from `line` on (10..35) back at its default.
void DefaultChainFrom(Settings& s, int line) {
  const Settings d;
  for (int k = 0; k < kFontKinds; ++k) {
    if (line <= 10 + k) s.FontName[k] = d.FontName[k];
    if (line <= 14 + k) s.FontPercent[k] = d.FontPercent[k];
  }
  if (line <= 18) s.ServerAddress = d.ServerAddress;
  if (line <= 20) s.ServerPort = d.ServerPort;
  if (line <= 22) s.BackgroundSet = d.BackgroundSet, s.BackgroundColour = d.BackgroundColour;
  if (line <= 24) s.LastPlayerName = d.LastPlayerName;
  if (line <= 26) s.RankingServiceAddress = d.RankingServiceAddress;
  if (line <= 27) s.PassportNick = d.PassportNick;
  if (line <= 28) s.PassportRegion = d.PassportRegion;
  if (line <= 29) s.PassportCity = d.PassportCity;
  if (line <= 30) {
    s.PassportSex = d.PassportSex;
    s.SecondServiceAddress = d.SecondServiceAddress;
    s.RecordGames = d.RecordGames, s.RecordArea = d.RecordArea, s.RecordDelay = d.RecordDelay;
  }
}

// damage edits the 35 lines of CustomFile.
struct Case {
  const char* name;
  std::function<void(Lines&)> damage;
  std::function<void(Settings&)> expect;  // applied to CustomSettings()
};

// Error texts are collected so tests can count them and compare their wording.
class MessageLog : public MessageSink {
 public:
  void Error(const std::string& text) override { errors.push_back(text); }
  std::vector<std::string> errors;
};

fs::path TempDir(const char* name) {
  // The process id keeps concurrent runs apart. A leftover folder with the same name is removed
  // first.
  fs::path dir = fs::temp_directory_path() / (std::string("vortel-") + name + "-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

}  // namespace

TEST(SettingsFile, WritesTheFormatByteForByte) {
  // Each file is checked both ways: the writer must produce its exact bytes, and the reader must
  // return the settings from them.
  EXPECT_EQ(FormatSettings(Settings{}), Join(DefaultFile()));
  EXPECT_EQ(FormatSettings(CustomSettings()), Join(CustomFile()));
  EXPECT_EQ(ParseSettings(Join(DefaultFile())), Settings{});
  EXPECT_EQ(ParseSettings(Join(CustomFile())), CustomSettings());
}

TEST(SettingsFile, ReadingRules) {
  const Settings defaults;
  // set(n, text) replaces the 1-based line n. For example, set(2, …) overwrites l[1], the General
  // line.
  const auto set = [](int line, std::string text) { return [=](Lines& l) { l[line - 1] = text; }; };
  // A wrong General length defaults everything from the first missing position onward. A single
  // bad character defaults only its own setting: speed 9 puts FlightSpeed back to 4, the default
  // file's eighth character. A missing line resets the whole file.
  const Case cases[] = {
      {"34 lines: nothing is trusted", [](Lines& l) { l.pop_back(); }, [&](Settings& s) { s = defaults; }},
      {"no line end after line 35", [](Lines&) {}, [](Settings&) {}},
      {"General line of 8 characters", set(2, "52012106"), [](Settings& s) { DefaultGeneralFrom(s, 8); }},
      {"General line of bad characters", set(2, "x9x9x9x9x9x9x9x9x9x9"), [](Settings& s) { DefaultGeneralFrom(s, 0); }},
      {"speed 9", set(2, "520121093##171131100"), [](Settings& s) { s.FlightSpeed = 4; }},
      {"language beyond 9", set(2, "a20121063##171131100"), [](Settings& s) { s.Language = 0; }},
      {"face design not a number", set(4, "abc"), [](Settings& s) { s.FaceDesign = 0; }},
      {"face design out of range", set(4, "48"), [](Settings& s) { s.FaceDesign = 0; }},
      {"line 6 too short stops everything after it", set(6, "5"),
       [](Settings& s) {
         s.BackDesign = 0, s.AlwaysOneBack = false, s.CardsPerHand = 6;
         DefaultChainFrom(s, 10);
       }},
      {"back design garbage", set(6, "x91"), [](Settings& s) { s.BackDesign = 0; }},
      {"one-character font name ends the chain", set(12, "T"), [](Settings& s) { DefaultChainFrom(s, 12); }},
      {"percentage garbage", set(14, "1x0"), [](Settings& s) { s.FontPercent[0] = 100; }},
      {"percentage out of range", set(17, "151"), [](Settings& s) { s.FontPercent[3] = 100; }},
      {"empty port ends the chain", set(20, ""), [](Settings& s) { DefaultChainFrom(s, 20); }},
      {"background 020", set(22, "020"), [](Settings& s) { s.BackgroundSet = 2, s.BackgroundColour = 0; }},
      {"background set garbage, colour kept", set(22, "1x3"), [](Settings& s) { s.BackgroundSet = 2, s.BackgroundColour = 3; }},
      {"empty background ends the chain", set(22, ""), [](Settings& s) { DefaultChainFrom(s, 22); }},
      {"empty player name does not end the chain", set(24, ""), [](Settings& s) { s.LastPlayerName = ""; }},
      {"scrambled address garbage", set(26, "http://plain/"), [](Settings& s) { s.RankingServiceAddress = std::string(kDefaultServiceAddress); }},
      {"nickname cut to 12", set(27, "Abcdefghijklmnop"), [](Settings& s) { s.PassportNick = "Abcdefghijkl"; }},
      {"empty nickname ends the chain", set(27, ""), [](Settings& s) { DefaultChainFrom(s, 27); }},
      {"region 7-001", set(28, "7-001"), [](Settings& s) { s.PassportRegion = "1-001"; }},
      {"region 1-049", set(28, "1-049"), [](Settings& s) { s.PassportRegion = "1-001"; }},
      {"region 1x010", set(28, "1x010"), [](Settings& s) { s.PassportRegion = "1-001"; }},
      {"region 2-051", set(28, "2-051"), [](Settings& s) { s.PassportRegion = "2-051"; }},
      {"city cut to 15, Cyrillic kept", set(29, "\xCF\xE5\xF2\xF0\xEE\xEF\xE0\xE2\xEB\xEE\xE2\xF1\xEA-\xCA\xE0\xEC"),
       [](Settings& s) { s.PassportCity = "Петропавловск-К"; }},
      {"sex X", set(30, "X"), [](Settings& s) { s.PassportSex = 'M'; }},
      {"recording byte 0xEB", set(33, "\xEB"), [](Settings& s) { s.RecordGames = false; }},
      {"recording byte twice", set(33, "\xE8\xE8"), [](Settings& s) { s.RecordGames = false; }},
      {"recording letter in UTF-8", set(33, "\xD0\xB8"), [](Settings& s) { s.RecordGames = false; }},
      {"record area 3", set(34, "3"), [](Settings& s) { s.RecordArea = 1; }},
      {"record delay below 10", set(35, "9"), [](Settings& s) { s.RecordDelay = 1000; }},
      {"record delay empty", set(35, ""), [](Settings& s) { s.RecordDelay = 1000; }},
  };
  // Every case starts from a fresh file and fresh settings, so damage from one case never carries
  // into the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Lines lines = CustomFile();
    c.damage(lines);
    Settings expected = CustomSettings();
    c.expect(expected);
    std::string bytes = Join(lines);
    // Damage works on lines, so the missing final line end is made here by dropping the trailing
    // "\r\n".
    if (std::string(c.name) == "no line end after line 35") bytes.resize(bytes.size() - 2);
    EXPECT_EQ(ParseSettings(bytes), expected);
  }
}

TEST(SettingsFile, OtherLineEndsReadTheSame) {
  EXPECT_EQ(ParseSettings(Join(CustomFile(), "\n")), CustomSettings());
  // A lone "\r" must also end a line, without an empty line appearing between entries.
  EXPECT_EQ(ParseSettings(Join(CustomFile(), "\r")), CustomSettings());
  // 34 lines stay 34 lines whichever end they use.
  Lines short34 = CustomFile();
  short34.pop_back();
  // With only LF endings, 34 lines still count as 34 lines and still reset everything.
  EXPECT_EQ(ParseSettings(Join(short34, "\n")), Settings{});
}

TEST(SettingsFile, SaveAndLoadRoundTrip) {
  const fs::path dir = TempDir("settings");
  const UserFolders folders = UserFolders::ForHome(dir);
  ASSERT_TRUE(folders.Create());
  const fs::path file = SettingsPath(folders);
  // ForHome puts the settings file in a "vortel" folder directly under the given home.
  EXPECT_EQ(file, dir / "vortel" / "Vortel.ini");
  // A missing file reads as all defaults.
  EXPECT_EQ(LoadSettings(file), Settings{});  // no file yet

  MessageLog log;
  const Settings custom = CustomSettings();
  ASSERT_TRUE(SaveSettings(custom, file, log));
  const std::string first = ReadWholeFile(file).value();
  EXPECT_EQ(first, Join(CustomFile()));
  const Settings loaded = LoadSettings(file);
  EXPECT_EQ(loaded, custom);
  ASSERT_TRUE(SaveSettings(loaded, file, log));
  // Saving the loaded settings again must reproduce the same bytes, so a load followed by a save
  // changes nothing.
  EXPECT_EQ(ReadWholeFile(file).value(), first);
  EXPECT_TRUE(log.errors.empty());
  fs::remove_all(dir);
}

TEST(SettingsFile, TextsThatCannotBeOneLineOrCp1251) {
  Settings s;
  s.LastPlayerName = "two\r\nlines";
  s.PassportCity = "東京";  // code page 1251 has no such letters
  const Settings back = ParseSettings(FormatSettings(s));
  // The CR and LF each become a space, so the name stays on one line.
  EXPECT_EQ(back.LastPlayerName, "two  lines");
  // Each letter that code page 1251 cannot hold is written as one '?'.
  EXPECT_EQ(back.PassportCity, "??");
  EXPECT_EQ(back.RecordDelay, s.RecordDelay);  // the lines after them still line up

  // A value too short for its line would end the reading there and lose
  // every later setting; it is written as its default instead.
  Settings blank = CustomSettings();
  // A one-character font name would end the reading, just as the "T" case does in ReadingRules.
  blank.FontName[1] = "X";
  blank.ServerPort = "";
  blank.PassportCity = "";
  Settings expected = CustomSettings();
  expected.FontName[1] = Settings{}.FontName[1];
  expected.ServerPort = Settings{}.ServerPort;
  expected.PassportCity = Settings{}.PassportCity;
  EXPECT_EQ(ParseSettings(FormatSettings(blank)), expected);
}

TEST(SettingsFile, FailedSaveKeepsTheOldFileAndSaysSo) {
  const fs::path dir = TempDir("settings-fail");
  const fs::path file = dir / "Vortel.ini";
  MessageLog log;
  // The first save creates the file that the later failed save must leave alone.
  ASSERT_TRUE(SaveSettings(Settings{}, file, log));
  const std::string old = ReadWholeFile(file).value();

  // The target is a folder: nothing can replace it.
  fs::create_directories(dir / "busy" / "inner");
  Settings russian = CustomSettings();
  russian.Language = 1;  // the message comes in the player's language
  // The target is an existing folder with contents, so the save must fail without replacing it.
  EXPECT_FALSE(SaveSettings(russian, dir / "busy", log));
  ASSERT_EQ(log.errors.size(), 1u);
  // Language 1 selects the Russian message. Exactly one error is logged per failed save.
  EXPECT_EQ(log.errors[0], "Не удаётся сохранить настройки!");
  EXPECT_TRUE(fs::is_directory(dir / "busy" / "inner"));

  if (geteuid() != 0) {  // root may write anywhere
    // Removing write permission from the folder stops a new file being created in it. Permission
    // is restored before the assertions, because a failing ASSERT would return early and leave a
    // read-only folder behind.
    chmod(dir.c_str(), 0555);
    Settings english = CustomSettings();
    english.Language = 0;
    EXPECT_FALSE(SaveSettings(english, file, log));
    chmod(dir.c_str(), 0755);
    ASSERT_EQ(log.errors.size(), 2u);
    EXPECT_EQ(log.errors[1], "Can`t save options!");
    // The old file must keep its exact bytes after the failed save.
    EXPECT_EQ(ReadWholeFile(file).value(), old);
  }
  fs::remove_all(dir);
}
