#pragma once
// The rating: the mean over all games of the result / 100, kept to six
// decimals and limited to ±99.99.

namespace vortel::records {

inline constexpr int kCycleLength = 20;

// `gamesBefore` games at `oldRating`, then game `gameNumber` with `result`
// (HumanResult, already ×10).
double RatingFormula(long long gamesBefore, double oldRating, long long result, long long gameNumber);

// A cycle closes with every twentieth game.
constexpr bool CycleComplete(long long gameNumber) { return gameNumber > 0 && gameNumber % kCycleLength == 0; }
// The game's place within its cycle: 1..20, never 0.
constexpr int CyclePlace(long long gameNumber) {
  const int r = static_cast<int>(gameNumber % kCycleLength);
  return r == 0 ? kCycleLength : r;
}

}  // namespace vortel::records
