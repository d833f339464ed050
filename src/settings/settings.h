#pragma once
// The player's preferences: one record, owned by the main window, read by
// every part of the game. Defaults are those of a fresh installation.
// Texts are UTF-8 here; settings_file.cpp turns them into code page 1251.

#include <array>
#include <string>

#include "service_address.h"

namespace vortel {

// The four font roles, in the order of the Fonts tab.
enum FontKind : int { kFontDecor = 0, kFontSerif, kFontFixed, kFontConew };
inline constexpr int kFontKinds = 4;

struct Settings {
  int Language = 0;  // 0..9, see word_table.h
  bool Sound = true;
  bool Music = true;
  bool MenuAnimation = true;
  bool FlyingCards = true;
  bool OwnCursor = true;
  bool NewButtons = false;
  int MenuMode = 1;  // 1 score, 2 rating
  bool NetworkGame = false;
  int FlightSpeed = 4;     // 1..6
  int WindowSizeMode = 1;  // 1..5
  bool InstallReported = true;
  bool GameLiked = true;
  bool RadioListFromServer = true;
  int CaptionColour = 1;    // 1..7
  int AuxWindowDesign = 2;  // 1..3
  bool AuxWindowPackDesign = false;
  int MenuDesign = 0;   // 0, 1
  int TableDesign = 0;  // 0, 1
  bool SaluteButtons = true;
  bool SaluteCards = true;

  int FaceDesign = 0;  // 0..47
  int BackDesign = 0;  // 0..12
  bool AlwaysOneBack = false;
  int CardsPerHand = 6;  // 6 or 10

  std::array<std::string, kFontKinds> FontName = {"Comic Sans MS", "Comic Sans MS", "FixedSys", "Courier New"};
  std::array<int, kFontKinds> FontPercent = {100, 100, 100, 100};  // 50..150

  std::string ServerAddress = "127.0.0.1";
  std::string ServerPort = "25666";

  int BackgroundSet = 2;     // 1..10, 0 none
  int BackgroundColour = 0;  // 0..6

  std::string LastPlayerName;

  // The world-ranking passport.
  std::string PassportNick = "Incognito";  // at most 12 characters
  std::string PassportRegion = "1-001";    // see countries.h
  std::string PassportCity = "Moscow";     // at most 15 characters
  char PassportSex = 'M';                  // 'M' or 'W'

  // Club service addresses, plain; the file keeps them scrambled.
  std::string RankingServiceAddress{kDefaultServiceAddress};
  std::string SecondServiceAddress{kDefaultServiceAddress};

  bool RecordGames = false;
  int RecordArea = 1;      // 1 main window, 2 whole screen
  int RecordDelay = 1000;  // ms between frames, 10..5000

  bool operator==(const Settings&) const = default;
};

}  // namespace vortel
