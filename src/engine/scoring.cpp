/*
 * Scores a finished deal and the game. EndOfDeal turns each seat's trick points, plus one point
 * per card taken beyond a quota, into its deal score and adds that to the totals. It then sets
 * button 7 either for the game summary or for the next deal. FinalResults later turns the totals
 * into the human's result. StandingNow gives the same figure for any seat during play.
 */
#include "game_engine.h"

namespace vortel {

namespace {

// Ten times the seat's lead over each of the two others.
int ResultOf(const GameState& s, int seat) {
  // Example: totals 10, 20 and 30 for seats 1 to 3 give seat 3 ten times (60 - 10 - 20), which is
  // 300.
  const int j = NextSeat(seat), k = NextSeat(j);
  return 10 * (2 * s.Totals[seat] - s.Totals[j] - s.Totals[k]);
}

}  // namespace

void GameEngine::EndOfDeal() {
  GameState& s = state_;
  s.TurnState = kScoringDeal;
  port_.SetHelpContext(10);
  // Example: with six cards per hand and 14 cards taken, 2 extra points are added; at 12 cards or
  // fewer nothing is added.
  const int quota = s.CardsPerHand == 6 ? 12 : 10;
  for (int seat = 1; seat <= kSeats; ++seat) {
    const int extra = s.CardsTaken[seat] > quota ? s.CardsTaken[seat] - quota : 0;
    s.DealScore[seat] = s.TrickPoints[seat] + extra;
    s.Totals[seat] += s.DealScore[seat];
  }
  const int mine = s.DealScore[3], a = s.DealScore[1], b = s.DealScore[2];
  if (mine < a && mine < b) port_.PlaySound(Sound::WKoBadX, false);
  if (mine > a && mine > b) port_.PlaySound(Sound::WKoGutX, false);
  DrawAllScoreBoards(BoardMode::kDealEnd, 0);

  bool over = false;
  // Any seat that reaches the target ends the game, and several seats may cross it in the same
  // deal.
  for (int seat = 1; seat <= kSeats; ++seat) over = over || s.Totals[seat] >= s.TargetTotal;
  const TableMode mode = net_.Mode();
  if (over) {
    s.GameOver = true;
    s.TurnState = kGameOverState;
    // On an online table, only the player in the first place may press on to the summary.
    const bool enabled = mode != TableMode::kOnlineTable || net_.FirstPlace();
    SetButton(ButtonId::kButton7, {Caption::kToSumUp, true, enabled});
  } else {
    s.TurnState = kDealOver;
    SetButton(ButtonId::kButton7, {Caption::kNextRound, true, MayStartNextDeal()});
  }
  port_.DealFinished();
}

void GameEngine::FinalResults() {
  GameState& s = state_;
  s.GameOver = true;
  DrawAllScoreBoards(BoardMode::kFinal, 0);
  const int human = ResultOf(s, kHumanSeat);
  port_.PlaySound(human > 0 ? Sound::WKoGood : Sound::WKoBads, false);
  s.ResultShown = true;
  s.HumanResult = human;
  s.CurrentScore = s.StartScore + s.HumanResult;
  const bool online = net_.Mode() == TableMode::kOnlineTable;
  if (!online) port_.ShowGeneralScore(true);
  SetButtonEnabled(ButtonId::kButton7, false);
  SetButtonEnabled(ButtonId::kButton8, true);
  if (online) net_.SendResults();
}

int GameEngine::StandingNow(int seat) const { return ResultOf(state_, seat); }

}  // namespace vortel
