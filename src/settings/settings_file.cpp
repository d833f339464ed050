#include "settings_file.h"

#include <charconv>
#include <optional>
#include <vector>

#include "atomic_file.h"
#include "codepage.h"
#include "countries.h"
#include "message_sink.h"
#include "word_table.h"

namespace vortel {

namespace {

constexpr int kNickLimit = 12;
constexpr int kCityLimit = 15;
constexpr char kRecordOn = '\xE8';
constexpr char kRecordOff = '\xEB';

// Line ends: CR LF as written, but a file saved by a Linux editor (LF) or an
// old Mac one (CR) reads the same. A last line without its end still counts.
std::vector<std::string_view> SplitLines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\r' && bytes[i] != '\n') continue;
    lines.push_back(bytes.substr(start, i - start));
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < bytes.size()) lines.push_back(bytes.substr(start));
  return lines;
}

// A decimal number within [low, high], spaces around it allowed; anything
// else leaves the setting as it was.
std::optional<int> Number(std::string_view text, int low, int high) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < low || value > high)
    return std::nullopt;
  return value;
}

// One character of the General line: '0'..'9' within [low, high].
std::optional<int> Digit(char c, int low, int high) {
  if (c < '0' || c > '9' || c - '0' < low || c - '0' > high) return std::nullopt;
  return c - '0';
}

void Flag(char c, bool& setting) {
  if (c == '1') setting = true;
  if (c == '0') setting = false;
}

void ReadGeneral(std::string_view line, Settings& s) {
  const auto at = [&](size_t pos) { return pos < line.size() ? line[pos] : '\0'; };
  if (const auto v = Digit(at(0), 1, 9)) s.Language = *v;
  switch (at(1)) {
    case '0': s.Sound = false, s.Music = false; break;
    case '1': s.Sound = true, s.Music = true; break;
    case '2': s.Sound = true, s.Music = false; break;
    case '3': s.Sound = false, s.Music = true; break;
    default: break;
  }
  Flag(at(2), s.MenuAnimation);
  Flag(at(3), s.FlyingCards);
  if (const auto v = Digit(at(4), 1, 2)) s.MenuMode = *v;
  Flag(at(5), s.NetworkGame);
  Flag(at(6), s.OwnCursor);
  if (const auto v = Digit(at(7), 1, 6)) s.FlightSpeed = *v;
  if (const auto v = Digit(at(8), 1, 5)) s.WindowSizeMode = *v;
  if (at(9) == 'R' || at(9) == '#') s.InstallReported = at(9) == 'R';
  if (at(10) == 'L' || at(10) == '#') s.GameLiked = at(10) == 'L';
  if (at(11) == '0' || at(11) == '1') s.RadioListFromServer = at(11) == '0';
  if (const auto v = Digit(at(12), 1, 7)) s.CaptionColour = *v;
  Flag(at(13), s.NewButtons);
  Flag(at(14), s.AuxWindowPackDesign);
  if (const auto v = Digit(at(15), 1, 3)) s.AuxWindowDesign = *v;
  if (const auto v = Digit(at(16), 0, 1)) s.MenuDesign = *v;
  if (const auto v = Digit(at(17), 0, 1)) s.TableDesign = *v;
  Flag(at(18), s.SaluteButtons);
  Flag(at(19), s.SaluteCards);
}

std::string Text(std::string_view bytes, size_t limit = std::string::npos) {
  return Cp1251ToUtf8(bytes.substr(0, limit));
}

// Lines 10..35 are read as a chain: the first line too short for its value
// ends the reading and everything after it keeps its default.
void ReadChain(const std::vector<std::string_view>& lines, Settings& s) {
  const auto line = [&](int n) { return lines[static_cast<size_t>(n - 1)]; };

  for (int k = 0; k < kFontKinds; ++k) {
    if (line(10 + k).size() <= 1) return;
    s.FontName[static_cast<size_t>(k)] = Text(line(10 + k));
  }
  for (int k = 0; k < kFontKinds; ++k) {
    if (line(14 + k).empty()) return;
    if (const auto v = Number(line(14 + k), 50, 150)) s.FontPercent[static_cast<size_t>(k)] = *v;
  }
  if (line(18).empty()) return;
  s.ServerAddress = Text(line(19));
  if (line(20).empty()) return;
  s.ServerPort = Text(line(20));
  if (line(21).empty()) return;
  if (line(22).empty()) return;
  const std::string_view bg = line(22);
  if (bg.size() >= 2)
    if (const auto v = Number(bg.substr(0, 2), 0, 10)) s.BackgroundSet = *v;
  if (bg.size() >= 3)
    if (const auto v = Digit(bg[2], 0, 6)) s.BackgroundColour = *v;
  if (line(23).empty()) return;
  // An empty name is what a fresh installation writes, so unlike the other
  // lines it does not end the chain: that would lose the passport and the
  // recording settings at every start until a name was entered.
  s.LastPlayerName = Text(line(24));

  if (line(26).empty()) return;
  if (const auto address = DecodeServiceAddress(line(26))) s.RankingServiceAddress = *address;
  if (line(27).empty()) return;
  s.PassportNick = Text(line(27), kNickLimit);
  if (line(28).empty()) return;
  if (ParseRegionCode(line(28))) s.PassportRegion = std::string(line(28));
  if (line(29).empty()) return;
  s.PassportCity = Text(line(29), kCityLimit);
  if (line(30).empty()) return;
  s.PassportSex = line(30)[0] == 'W' ? 'W' : 'M';

  if (const auto address = DecodeServiceAddress(line(31))) s.SecondServiceAddress = *address;
  s.RecordGames = line(33) == std::string_view(&kRecordOn, 1);
  if (const auto v = Number(line(34), 1, 2)) s.RecordArea = *v;
  if (const auto v = Number(line(35), 10, 5000)) s.RecordDelay = *v;
}

char DigitChar(int value) { return value >= 0 && value <= 9 ? static_cast<char>('0' + value) : '#'; }
char FlagChar(bool on) { return on ? '1' : '0'; }

// A value line must stay one line whatever the record holds.
std::string Line(std::string_view utf8) {
  std::string bytes = Utf8ToCp1251(utf8);
  for (char& c : bytes)
    if (c == '\r' || c == '\n') c = ' ';
  return bytes;
}

// The reader ends its chain at a line too short for its value, which would
// throw away every setting after it; such a value is written as its default.
std::string ChainLine(std::string_view utf8, size_t minimum, std::string_view fallback) {
  std::string bytes = Line(utf8);
  return bytes.size() >= minimum ? bytes : Line(fallback);
}

std::string TwoDigits(int value) {
  if (value < 0 || value > 99) return "##";
  return std::string{DigitChar(value / 10), DigitChar(value % 10)};
}

}  // namespace

std::filesystem::path SettingsPath(const UserFolders& folders) { return folders.program / "Vortel.ini"; }

Settings ParseSettings(std::string_view bytes) {
  Settings s;
  const std::vector<std::string_view> lines = SplitLines(bytes);
  // A file cut short is not trusted at all, not even its first lines.
  if (lines.size() < kSettingsLines) return s;
  const auto line = [&](int n) { return lines[static_cast<size_t>(n - 1)]; };

  ReadGeneral(line(2), s);
  if (const auto v = Number(line(4), 0, 47)) s.FaceDesign = *v;
  const std::string_view decks = line(6);
  if (decks.size() <= 2) return s;
  if (const auto v = Number(decks.substr(0, 2), 0, 12)) s.BackDesign = *v;
  s.AlwaysOneBack = decks[2] == '1';
  s.CardsPerHand = !line(8).empty() && line(8)[0] == '1' ? 10 : 6;
  ReadChain(lines, s);
  return s;
}

Settings LoadSettings(const std::filesystem::path& file) {
  std::optional<std::string> bytes = ReadWholeFile(file);
  if (!bytes) bytes = ReadWholeFile(file);  // one more try, as for a file briefly locked
  return bytes ? ParseSettings(*bytes) : Settings{};
}

std::string FormatSettings(const Settings& s) {
  const Settings d;
  std::string general(20, '#');
  general[0] = DigitChar(s.Language);
  general[1] = s.Sound ? (s.Music ? '1' : '2') : (s.Music ? '3' : '0');
  general[2] = FlagChar(s.MenuAnimation);
  general[3] = FlagChar(s.FlyingCards);
  general[4] = DigitChar(s.MenuMode);
  general[5] = FlagChar(s.NetworkGame);
  general[6] = FlagChar(s.OwnCursor);
  general[7] = DigitChar(s.FlightSpeed);
  general[8] = DigitChar(s.WindowSizeMode);
  general[9] = s.InstallReported ? 'R' : '#';
  general[10] = s.GameLiked ? 'L' : '#';
  general[11] = s.RadioListFromServer ? '0' : '1';
  general[12] = DigitChar(s.CaptionColour);
  general[13] = FlagChar(s.NewButtons);
  general[14] = FlagChar(s.AuxWindowPackDesign);
  general[15] = DigitChar(s.AuxWindowDesign);
  general[16] = DigitChar(s.MenuDesign);
  general[17] = DigitChar(s.TableDesign);
  general[18] = FlagChar(s.SaluteButtons);
  general[19] = FlagChar(s.SaluteCards);

  std::string background = std::to_string(s.BackgroundSet) + std::to_string(s.BackgroundColour);
  if (background.size() == 2) background = "0" + background;

  const std::string lines[kSettingsLines] = {
      "<# General>",
      general,
      "<# Cards>",
      std::to_string(s.FaceDesign),
      "<# Decks>",
      TwoDigits(s.BackDesign) + FlagChar(s.AlwaysOneBack),
      "<# Individual>",
      std::string(1, s.CardsPerHand == 10 ? '1' : '0') + "#####",
      "<# Fonts>",
      ChainLine(s.FontName[0], 2, d.FontName[0]),
      ChainLine(s.FontName[1], 2, d.FontName[1]),
      ChainLine(s.FontName[2], 2, d.FontName[2]),
      ChainLine(s.FontName[3], 2, d.FontName[3]),
      std::to_string(s.FontPercent[0]),
      std::to_string(s.FontPercent[1]),
      std::to_string(s.FontPercent[2]),
      std::to_string(s.FontPercent[3]),
      "<# IP & Port>",
      Line(s.ServerAddress),
      ChainLine(s.ServerPort, 1, d.ServerPort),
      "<# Background>",
      background,
      "<# Name Of Player>",
      Line(s.LastPlayerName),
      "<# World Top Ten>",
      EncodeServiceAddress(s.RankingServiceAddress),
      ChainLine(s.PassportNick, 1, d.PassportNick),
      ChainLine(s.PassportRegion, 1, d.PassportRegion),
      ChainLine(s.PassportCity, 1, d.PassportCity),
      std::string(1, s.PassportSex == 'W' ? 'W' : 'M'),
      EncodeServiceAddress(s.SecondServiceAddress),
      "<# Save Games as GIF>",
      std::string(1, s.RecordGames ? kRecordOn : kRecordOff),
      std::to_string(s.RecordArea),
      std::to_string(s.RecordDelay),
  };
  std::string out;
  for (const std::string& line : lines) out += line + "\r\n";
  return out;
}

bool SaveSettings(const Settings& settings, const std::filesystem::path& file, MessageSink& messages) {
  const std::string bytes = FormatSettings(settings);
  if (WriteFileAtomic(file, bytes) || WriteFileAtomic(file, bytes)) return true;
  messages.Error(WordTable::TextIn(W1, 96, settings.Language));
  return false;
}

}  // namespace vortel
