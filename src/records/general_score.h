#pragma once
// The numbers of the general-score window: where the game stands in the
// player's whole record. Filled before the window opens; stores nothing.

#include <optional>
#include <string>

namespace vortel::records {

struct TCount {
  std::string Count_KonAll;  // the game's number
  std::string Count_KonCur;  // its number within the cycle
  std::string Count_ScoBeg;  // the cycle score before the game
  std::string Count_ScoCur;  // the game's result so far
  std::string Count_ScoAll;  // the cycle score it leads to
  std::string Count_ReiBeg;  // the rating before
  std::string Count_ReiCur;  // the rating the game leads to
};

// A local or network game (`accountCycleCounter` empty), or a game under an
// online account (the account's counter of games in the cycle). `result`
// is StandingNow of seat 3 during the game, HumanResult after it.
TCount FillGeneralScore(int gameNumber, std::optional<int> accountCycleCounter, double rating, int result,
                        int startScore);
// A game at an online table.
TCount FillGeneralScoreOnlineTable(int gameNumber, int tableScore, int result, double tableRating);

}  // namespace vortel::records
