// Booking a game under an account and settling it afterwards.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "account_rating.h"

using namespace vortel::online;

namespace {

// The rating an account with `games` games and results totalling `total` has.
double RatingOf(double total, int games) { return total / games + games / 20.0; }

}  // namespace

TEST(AccountRating, BookingThenSettlingGivesTheMeanPlusGamesOverTwenty) {
  const struct {
    int kon;
    double total;      // sum of the results so far
    double rating;     // the rating the server holds
    int humanResult;
  } cases[] = {
      {0, 0, 0, 120},      // first game: k = 1
      {0, 0, 7.25, -40},   // with no games a stray rating must not count
      {0, 0, 0, 0},
      {1, 50, RatingOf(50, 1), -50},
      {9, -300, RatingOf(-300, 9), 210},
      {19, 1234, RatingOf(1234, 19), -1000},
      {399, 12000, RatingOf(12000, 399), 3},
  };
  for (const auto& c : cases) {
    const int k = c.kon + 1;
    const double booked = BookingRating(c.kon, c.rating);
    // While booked, the game counts as one lost by 1000.
    EXPECT_NEAR(booked, RatingOf(c.total - 1000, k), 1e-9) << c.kon;
    EXPECT_NEAR(SettledRating(k, booked, c.humanResult), RatingOf(c.total + c.humanResult, k), 1e-9) << c.kon;
  }
}

TEST(AccountRating, DamagedGameCountsLeaveTheRatingFinite) {
  EXPECT_EQ(BookingRating(-1, 3.5), 3.5);
  EXPECT_EQ(SettledRating(0, 3.5, 100), 3.5);
  EXPECT_TRUE(std::isfinite(BookingRating(0, 0)));
}

TEST(AccountRating, BookingSavesTheGameAndEmptiesTheCycle) {
  const AccountStanding before{.kon = 30, .best = 500, .rating = RatingOf(600, 30), .sessions = 1, .konL = 10, .score = 240};
  const AccountStanding booked = BookedStanding(before);
  EXPECT_EQ(booked.kon, 31);
  EXPECT_NEAR(booked.rating, RatingOf(-400, 31), 1e-9);
  EXPECT_EQ(booked.konL, 0);
  EXPECT_EQ(booked.score, 0);
  EXPECT_EQ(booked.best, 500);
  EXPECT_EQ(booked.sessions, 1);
}

TEST(AccountRating, TheTwentiethGameOfACycleClosesIt) {
  const struct {
    int cycleGamesBefore;
    int best;
    int currentScore;
    int konL, score, bestAfter, sessionsAfter;
  } cases[] = {
      {0, 300, 40, 1, 40, 300, 2},
      {18, 300, 900, 19, 900, 300, 2},    // the score is only kept, not yet best
      {19, 300, 450, 0, 0, 450, 3},       // closes with a better score
      {19, 300, -80, 0, 0, 300, 3},       // closes, the best stays
      {25, 300, 310, 0, 0, 310, 3},       // an overlong cycle closes too
  };
  for (const auto& c : cases) {
    AccountStanding read{.kon = 50, .best = c.best, .rating = 1, .sessions = 2, .konL = 0, .score = 0};
    const AccountStanding settled = SettledStanding(read, c.cycleGamesBefore, 10, c.currentScore);
    EXPECT_EQ(settled.konL, c.konL) << c.cycleGamesBefore;
    EXPECT_EQ(settled.score, c.score) << c.cycleGamesBefore;
    EXPECT_EQ(settled.best, c.bestAfter) << c.cycleGamesBefore;
    EXPECT_EQ(settled.sessions, c.sessionsAfter) << c.cycleGamesBefore;
    EXPECT_EQ(settled.kon, 50);
  }
}

// Games played one after another against a server that keeps the standing:
// the cycle counter survives the booking, which empties it on the server.
TEST(AccountRating, ASeriesOfGamesKeepsMeanAndCycles) {
  AccountStanding server;
  double total = 0;
  for (int game = 1; game <= 45; ++game) {
    const int result = (game * 37) % 200 - 90;
    const AccountStanding kept = server;  // the standing the game starts from
    server = BookedStanding(kept);
    ASSERT_EQ(server.konL, 0);  // leaving the table now would lose the cycle
    server = SettledStanding(server, kept.konL, result, kept.score + result);
    total += result;
    EXPECT_NEAR(server.rating, RatingOf(total, game), 1e-9) << game;
    EXPECT_EQ(server.kon, game);
    EXPECT_EQ(server.sessions, game / 20) << game;
    EXPECT_EQ(server.konL, game % 20) << game;
  }
}
