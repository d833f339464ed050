/*
 * Fills the text fields of the general-score window from the game number, rating, result and start
 * score. Local and network games show the rating before and after with two decimals, the latter
 * from RatingFormula; account and online-table games show a rounded rating and "?" for the one
 * after.
 */
#include "general_score.h"

#include "fixed_text.h"
#include "rating_formula.h"

namespace vortel::records {

TCount FillGeneralScore(int gameNumber, std::optional<int> accountCycleCounter, double rating, int result,
                        int startScore) {
  TCount c;
  c.Count_KonAll = std::to_string(gameNumber);
  // The account's counter counts from 0, hence the +1; otherwise the place comes from CyclePlace
  // of the game number.
  c.Count_KonCur = std::to_string(accountCycleCounter ? *accountCycleCounter + 1 : CyclePlace(gameNumber));
  c.Count_ScoBeg = std::to_string(startScore);
  c.Count_ScoCur = std::to_string(result);
  // Summed in long long so that a large start score plus the result cannot overflow int.
  c.Count_ScoAll = std::to_string(static_cast<long long>(startScore) + result);
  if (accountCycleCounter) {
    c.Count_ReiBeg = std::to_string(RoundHalfEven(rating));
    c.Count_ReiCur.assign(1, '?');
  } else {
    c.Count_ReiBeg = PadLeft(TwoDecimals(rating), 6);
    // The games before this one, gameNumber - 1, go to RatingFormula as the games played.
    c.Count_ReiCur = PadLeft(TwoDecimals(RatingFormula(gameNumber - 1, rating, result, gameNumber)), 6);
  }
  return c;
}

TCount FillGeneralScoreOnlineTable(int gameNumber, int tableScore, int result, double tableRating) {
  TCount c;
  c.Count_KonAll = std::to_string(gameNumber);
  c.Count_KonCur.assign(1, '-');
  c.Count_ScoBeg = std::to_string(tableScore);
  c.Count_ScoCur = std::to_string(result);
  c.Count_ScoAll = std::to_string(static_cast<long long>(tableScore) + result);
  c.Count_ReiBeg = std::to_string(RoundHalfEven(tableRating));
  c.Count_ReiCur.assign(1, '?');
  return c;
}

}  // namespace vortel::records
