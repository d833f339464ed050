#pragma once
// The player at the table. Text fields hold 1251 bytes in their file
// widths, exactly as the club file stores them.

#include <cstdint>
#include <string>
#include <string_view>

#include "game_engine.h"

namespace vortel::records {

class ClubFile;

// Who is at the table: 1..5 a club member, then these.
inline constexpr uint8_t kNewPlayerSlot = 6;
inline constexpr uint8_t kAccountSlot = 7;
inline constexpr uint8_t kOnlineTableSlot = 8;

struct CurrentPlayer {
  std::string Name;          // padded with spaces to 20
  std::string Password;      // as entered, padded to 5
  std::string PasswordCode;  // 15 digits
  std::string GamesText;     // the games field as read; "  0" for a new player
  std::string ScoreText;     // the score field as read; "     0" for a new player
  double Rating = 0;         // at the start of the game
  double NewRating = 0;      // after the game
  std::string MemberLine;    // the member's whole line as read at game start
  uint8_t PlayerSlot = 0;

  // A member chosen from place `slot` (1..5) of the club file.
  static CurrentPlayer FromMemberLine(std::string_view line, int slot);
  // A new player (slot 6) from the texts typed in the player window.
  static CurrentPlayer NewPlayer(std::string_view nameUtf8, std::string_view passwordUtf8);

  int GamesPlayed() const;
  int Score() const;
  bool IsMember() const { return PlayerSlot >= 1 && PlayerSlot <= 5; }
  // The name for the screen: UTF-8, trailing spaces removed.
  std::string NameUtf8() const;
  // What the engine needs to start the game (GameNumber, StartScore).
  PlayerInfo ToPlayerInfo() const;
};

// Changing the name during a game: a member's line gets the new name and
// password and goes back to its place by rating in one write; the player's
// remembered line and place follow it. A new player changes only in memory.
void ChangeName(CurrentPlayer& player, ClubFile& club, std::string_view newNameUtf8,
                std::string_view newPasswordUtf8);

}  // namespace vortel::records
