#pragma once
// The player windows, one entry function each, for the main window to call:
// the password window (a member, a new player, a new name), the end of a
// game, the Top Ten, the history and the general score. All are modal and
// close with "OK" or Esc; all texts come from the word table in the
// current language.

#include <optional>
#include <string>

#include "count_window.h"
#include "lan_setup_window.h"
#include "password_window.h"
#include "player_records.h"
#include "records_windows.h"
#include "window_env.h"

namespace vortel::windows {

// --- The password window ------------------------------------------------
// `lastPlayerName` (the setting LastPlayerName, UTF-8) receives every
// non-empty name an "OK" saw, accepted or not; null leaves it alone.

//
// In network mode the caller passes `lan` with a starter: the window then
// shows its network panel, takes names of at most six characters, and on
// "OK" hands the choice to the starter, which opens the sockets and waits;
// the window closes accepted only when the game is to start.

// Member place `slot` (1..5) of the club of the mode: true once the right
// password was given. A free place opens no window and gives false.
bool ShowMemberPasswordWindow(const WindowEnv& env, const records::PlayerRecords& records, int slot,
                              bool networkGame, std::string* lastPlayerName = nullptr, const LanSetup& lan = {});
// A new player: the name starts as `lastPlayerName` (or "Mr.X"); the
// password is asked twice. Nothing when the player backs out.
std::optional<PlayerEntry> ShowNewPlayerWindow(const WindowEnv& env, std::string* lastPlayerName = nullptr,
                                               const LanSetup& lan = {});
// A new name and password for the player at the table; never a network
// panel: the name does not change during a network game.
std::optional<PlayerEntry> ShowChangeNameWindow(const WindowEnv& env, const std::string& currentName,
                                                std::string* lastPlayerName = nullptr);

// The same with the record keeping done: the accepted player sits down
// (SelectMember, SelectNewPlayer), or the name is changed in the club file
// and the player told so. True when something was accepted.
bool ChooseMember(const WindowEnv& env, records::PlayerRecords& records, int slot, bool networkGame,
                  std::string* lastPlayerName = nullptr, const LanSetup& lan = {});
bool ChooseNewPlayer(const WindowEnv& env, records::PlayerRecords& records, std::string* lastPlayerName = nullptr,
                     const LanSetup& lan = {});
bool ChangePlayerName(const WindowEnv& env, records::PlayerRecords& records, bool networkGame,
                      std::string* lastPlayerName = nullptr);

// --- The other windows --------------------------------------------------

// The end-of-game window of a closed cycle (its sound is the records').
void ShowEndOfGameWindow(const WindowEnv& env, const records::EndGameContent& content);

// The Top Ten of `club` (the club file of the mode). A club file that is
// missing or fails its check is reported instead.
void ShowTopTen(const WindowEnv& env, const records::ClubFile& club, bool networkGame);

// The history. `rememberedFile` keeps the chosen file from one opening to
// the next while the program runs; start it at 0.
void ShowHistory(const WindowEnv& env, const records::History& history, int& rememberedFile);

// The general score. `playerName` as stored (20 characters), UTF-8. From
// the pop-up menu (`final` false) the window opens with "WOpenFo".
void ShowGeneralScore(const WindowEnv& env, const records::TCount& count, const std::string& playerName, bool final,
                      records::GameKind kind = records::GameKind::kLocal, AccountLamp lamp = AccountLamp::kRed);
// The same for the player at the table: `result` is StandingNow(3) during
// the game, HumanResult after the summing up.
void ShowGeneralScore(const WindowEnv& env, records::PlayerRecords& records, const GameState& game, int result,
                      bool final, records::GameKind kind = records::GameKind::kLocal);

}  // namespace vortel::windows
