#pragma once
// The end of a game ("Exit to menu" after the result): the new rating, the
// history record, the club file with the member's place and, every
// twentieth game, the close of a cycle with its Top Ten entry.

#include "club_file.h"
#include "current_player.h"
#include "end_game_content.h"
#include "game_state.h"
#include "history.h"
#include "online_records.h"
#include "records_ui.h"

namespace vortel::records {

// What the end of the game leaves for the windows until the next game.
struct EndOfGameState {
  int TopTenPlace = 0;       // 1..10, 0 when none (account games: the server's place)
  long long TopTenScore = 0; // the cycle score that was entered
  int RewardKovs = 0;
  bool CycleComplete = false;

  // Every game starts with an open cycle.
  void NewGameStarted() { CycleComplete = false; }
};

// The window's part of the procedure.
class EndOfGameView {
 public:
  virtual ~EndOfGameView() = default;
  // The table's controls hidden and "Please, wait..." over the table, or
  // the banner gone again.
  virtual void ShowWaitBanner(bool /*shown*/) {}
  // The modal end-of-game window.
  virtual void ShowEndGame(const EndGameContent&) {}
  virtual void CloseNetworkConnection() {}
  // Music, main menu, Timer1, pop-up items off, the table no longer active.
  virtual void ReturnToMenu() {}
};

struct EndOfGameContext {
  GameKind kind = GameKind::kLocal;
  CurrentPlayer& player;
  EndOfGameState& state;
  ClubFile* club;  // the club file of the mode; unused for the online kinds
  History& history;
  RecordsUi& ui;
  EndOfGameView& view;
  OnlineRecords& online;
};

// The whole procedure, in its order of steps. `humanResult` is seat 3's
// result (×10); `game` gives GameNumber, StartScore and the seat names.
void EndOfGame(int humanResult, const GameState& game, EndOfGameContext& c);

// The member line the game leaves: name, new rating, games, cycle score, password.
std::string NewMemberLine(const CurrentPlayer& player, int gameNumber, long long currentScore);
// The history record of the game.
HisStr HistoryRecord(const CurrentPlayer& player, const GameState& game, GameKind kind, int humanResult);

}  // namespace vortel::records
