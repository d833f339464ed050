#include "account_rating.h"

#include <algorithm>

namespace vortel::online {

double BookingRating(int kon, double rating, int sessionGames) {
  const int k = kon + sessionGames;
  if (k <= 0 || kon < 0) return rating;  // a damaged standing: nothing to average
  const double m = kon;
  // m * (r - m / 20) is the sum of the results so far; with no games yet
  // it is 0 whatever the rating says.
  return (m * (rating - m / 20) - 1000) / k + k / 20.0;
}

AccountStanding BookedStanding(const AccountStanding& before, int sessionGames) {
  AccountStanding booked = before;
  booked.kon = before.kon + sessionGames;
  booked.rating = BookingRating(before.kon, before.rating, sessionGames);
  booked.konL = 0;
  booked.score = 0;
  return booked;
}

double SettledRating(int kon, double bookedRating, int humanResult) {
  if (kon <= 0) return bookedRating;  // no booked game to settle
  const double k = kon;
  return k / 20 + (1000 + k * (bookedRating - k / 20) + humanResult) / k;
}

AccountStanding SettledStanding(const AccountStanding& read, int cycleGamesBefore, int humanResult, int currentScore,
                                int sessionGames) {
  AccountStanding settled = read;
  settled.rating = SettledRating(read.kon, read.rating, humanResult);
  if (cycleGamesBefore + sessionGames >= kCycleGames) {
    settled.best = std::max(read.best, currentScore);
    settled.sessions = read.sessions + 1;
    settled.konL = 0;
    settled.score = 0;
  } else {
    settled.konL = cycleGamesBefore + sessionGames;
    settled.score = currentScore;
  }
  return settled;
}

}  // namespace vortel::online
