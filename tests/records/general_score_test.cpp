// The general-score record.

#include <gtest/gtest.h>

#include "general_score.h"

using namespace vortel::records;

TEST(GeneralScore, LocalGameDuringAndAfterTheGame) {
  // Game 40 of a member with rating 0.5 over 39 games, 300 before this game.
  const TCount c = FillGeneralScore(40, std::nullopt, 0.5, 110, 300);
  // Count_KonAll is the game number passed in. Count_KonCur is its place in the cycle of twenty,
  // so game 40 shows 20.
  EXPECT_EQ(c.Count_KonAll, "40");
  EXPECT_EQ(c.Count_KonCur, "20");  // never 0
  EXPECT_EQ(c.Count_ScoBeg, "300");
  EXPECT_EQ(c.Count_ScoCur, "110");
  // The total is the score before the game plus this game's result: 300 + 110.
  EXPECT_EQ(c.Count_ScoAll, "410");
  // Ratings are shown with two decimals in six characters. The result of 110 counts as 1.1 in the
  // rating.
  EXPECT_EQ(c.Count_ReiBeg, "  0,50");
  EXPECT_EQ(c.Count_ReiCur, "  0,52");  // (39 x 0.5 + 1.1) / 40 = 0.515
  // A first game of -35 on a zero rating shows -0.35, with the sign inside the six characters.
  EXPECT_EQ(FillGeneralScore(1, std::nullopt, 0, -35, 0).Count_ReiCur, " -0,35");
}

TEST(GeneralScore, OnlineVariantsShowNoLocalRating) {
  // With the optional second argument given, the cycle column shows 5 rather than the place of
  // game 57 in a cycle of twenty.
  const TCount account = FillGeneralScore(57, 4, 1234.5, -20, 80);
  EXPECT_EQ(account.Count_KonCur, "5");
  EXPECT_EQ(account.Count_ReiBeg, "1234");  // halves to even
  EXPECT_EQ(account.Count_ReiCur, "?");
  // At an online table the cycle column is "-", the total is 150 + 40 = 190, and the rating is
  // rounded to a whole number.
  const TCount table = FillGeneralScoreOnlineTable(3, 150, 40, 1500.4);
  EXPECT_EQ(table.Count_KonCur, "-");
  EXPECT_EQ(table.Count_ScoAll, "190");
  EXPECT_EQ(table.Count_ReiBeg, "1500");
  EXPECT_EQ(table.Count_ReiCur, "?");
}
