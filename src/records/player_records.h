#pragma once
// Everything the window needs of the player records, in one place: the two
// club files, the history, the player at the table and what the last game
// left. The main window owns one for the life of the process.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "club_file.h"
#include "current_player.h"
#include "date_time_format.h"
#include "end_of_game.h"
#include "general_score.h"
#include "history.h"
#include "online_records.h"
#include "records_ui.h"

namespace vortel::records {

class PlayerRecords {
 public:
  PlayerRecords(const std::filesystem::path& programFolder, RecordsUi& ui, EndOfGameView& view,
                OnlineRecords& online, const DateTimeFormat& format);

  // At the first paint: creates both club files on the very first run, then
  // checks Vortel.clb and Vortel.net. False: reported, the program closes.
  bool StartUp();
  // The local club file asks for a Russian interface (checksum line "1").
  bool RussianRequested() const { return clubs_.Local().RussianFlag; }

  ClubFiles& Clubs() { return clubs_; }
  ClubFile& Club(bool networkGame) { return clubs_.ForMode(networkGame); }
  History& Games() { return history_; }
  CurrentPlayer& Player() { return player_; }
  const EndOfGameState& LastGame() const { return endState_; }

  // Choosing member place 1..5 from the menu: the member's line, or nullopt
  // for a free place (the click then does nothing).
  std::optional<std::string> MemberLine(int slot, bool networkGame) const;
  // The password window's test for member place `slot` (entry in UTF-8).
  bool PasswordAccepted(int slot, bool networkGame, std::string_view enteredUtf8) const;
  // The accepted member becomes the player at the table.
  bool SelectMember(int slot, bool networkGame);
  // The accepted new player becomes the player at the table.
  void SelectNewPlayer(std::string_view nameUtf8, std::string_view passwordUtf8);
  // A game starts (NewDeal(false)): the engine gets the player's data.
  void GameStarting(GameEngine& engine);
  // ChangeName from the pop-up menu, after the player window was accepted.
  void ChangeName(bool networkGame, std::string_view nameUtf8, std::string_view passwordUtf8);
  // The player left the table before the end: a member loses the line.
  void GameAbandoned(bool networkGame);

  // "Exit to menu" after the result (TablePort::EndOfGame).
  void EndOfGame(int humanResult, const GameState& game, GameKind kind);
  // The general-score record of a local or network game; `result` is
  // StandingNow(3) during the game, HumanResult after it.
  TCount GeneralScore(const GameState& game, int result) const;

 private:
  RecordsUi& ui_;
  EndOfGameView& view_;
  OnlineRecords& online_;
  ClubFiles clubs_;
  History history_;
  CurrentPlayer player_;
  EndOfGameState endState_;
};

}  // namespace vortel::records
