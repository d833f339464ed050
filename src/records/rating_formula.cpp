#include "rating_formula.h"

#include <cstdlib>

#include "rating_text.h"

namespace vortel::records {

double RatingFormula(long long gamesBefore, double oldRating, long long result, long long gameNumber) {
  if (gamesBefore < 0) gamesBefore = 0;
  if (gameNumber < 1) gameNumber = gamesBefore + 1;
  // In millionths the sum is exact: the old rating has six decimals and
  // result / 100 has at most four, so the only rounding is the division,
  // and its halves go to the even neighbour.
  const long long sum = gamesBefore * RatingMicros(oldRating) + result * 10'000;
  long long n = sum / gameNumber;
  const long long rest = sum % gameNumber;
  const long long twice = 2 * std::llabs(rest);
  if (twice > gameNumber || (twice == gameNumber && n % 2 != 0)) n += sum < 0 ? -1 : 1;
  return LimitRating(static_cast<double>(n) / 1e6);
}

}  // namespace vortel::records
