// The byte formats: sums, ratings, passwords, the rating formula and the
// limits that keep every field in its width.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "club_content.h"
#include "password_code.h"
#include "rating_formula.h"
#include "rating_text.h"
#include "records_ui.h"
#include "triple_sum.h"

using namespace vortel::records;

TEST(TripleSum, CountsPositionsFromOne) {
  // s1 adds every byte (97 + 98 + ... + 102 = 597). s2 adds the bytes at positions 2, 4 and 6,
  // counting from one (b, d, f). s3 adds positions 3 and 6 (c, f).
  const TripleSum s = ComputeTripleSum("abcdef");  // 97..102
  EXPECT_EQ(s.s1, 597u);
  EXPECT_EQ(s.s2, 98u + 100 + 102);
  EXPECT_EQ(s.s3, 99u + 102);
  // Text(6) writes each sum as six zero-padded digits in the order s1, s2, s3, so 597, 300 and 201
  // become one eighteen-character string.
  EXPECT_EQ(s.Text(6), "000597000300000201");
  // Bytes count unsigned: the signature byte 134 is not -122.
  EXPECT_EQ(ComputeTripleSum("\x86").s1, 134u);
}

TEST(RatingText, FormatsAndParsesWithADecimalComma) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0.0, "  0,000000"},   {1.5, "  1,500000"},   {-0.25, " -0,250000"}, {-0.35, " -0,350000"},
      {99.99, " 99,990000"}, {99.995, " 99,990000"}, {-150, "-99,990000"}, {12.3456789, " 12,345679"},
  };
  // Every rating is ten characters: a right-aligned sign and integer part, a comma, and six
  // decimals. Values beyond 99.99 in either direction are limited, so 99.995 stays 99,990000 and
  // -150 becomes -99,990000.
  for (const auto& c : cases) {
    EXPECT_EQ(FormatRating(c.value), c.text) << c.value;
    // The width stays ten for every case, including the negative limit, which fills the field with
    // no leading space.
    EXPECT_EQ(FormatRating(c.value).size(), 10u);
  }
  // NaN gives the same text as zero, never a field of fill characters.
  EXPECT_EQ(FormatRating(std::nan("")), "  0,000000");

  const struct {
    const char* text;
    std::optional<double> value;
  } parses[] = {
      {"  1,500000", 1.5}, {" -0,250000", -0.25}, {"1.5", 1.5},        {"     0", 0.0},
      {"##########", {}},  {"", {}},              {"12,34,5", {}},     {"1,5x", {}},
  };
  // A point is read like a comma, and leading spaces are skipped. Fill characters, empty text, a
  // second comma or a trailing letter give no value rather than a partial number.
  for (const auto& p : parses) EXPECT_EQ(ParseNumber(p.text), p.value) << p.text;
}

TEST(PasswordCode, EncodesPaddedBytesAndComparesPadded) {
  // Each of five bytes becomes three digits. 'a' (97) gives 331 and 'b' (98) gives 332, so each
  // byte gains 234. A missing byte is padded and gives 266.
  EXPECT_EQ(EncodePassword(""), "266266266266266");
  EXPECT_EQ(EncodePassword("ab"), "331332266266266");
  // Only the first five bytes are encoded, so "abcdefg" and "abcde" share one code.
  EXPECT_EQ(EncodePassword("abcdefg"), EncodePassword("abcde"));
  // Every byte value survives the round trip (1251 letters are bytes >= 192).
  for (int b = 0; b < 256; ++b) {
    const std::string password(1, static_cast<char>(b));
    // Decoding always returns five bytes, so a one-byte password comes back with four trailing
    // spaces.
    EXPECT_EQ(DecodePassword(EncodePassword(password)), password + "    ") << b;
  }
  EXPECT_TRUE(PasswordMatches("", EncodePassword("")));
  // Both sides are padded to five bytes before comparing, so trailing spaces on either side never
  // matter.
  EXPECT_TRUE(PasswordMatches("ab", EncodePassword("ab  ")));
  EXPECT_TRUE(PasswordMatches("ab   ", EncodePassword("ab")));
  EXPECT_FALSE(PasswordMatches("abc", EncodePassword("ab")));
  // 999 is 765 above the highest byte, so this code matches no password.
  EXPECT_FALSE(PasswordMatches("", "999999999999999"));  // no password gives this code
  // Fourteen digits are not a whole number of three-digit groups, so decoding gives no value.
  EXPECT_FALSE(DecodePassword("26626626626626"));
}

TEST(RatingFormula, MeanOfResultsRoundedHalfToEvenAndLimited) {
  const struct {
    long long games;
    double rating;
    long long result;
    long long gameNumber;
    double expected;
  } cases[] = {
      {0, 0.0, -35, 1, -0.35},          // a new player's first game
      {3, 1.0, 200, 4, 1.25},           // (3 x 1 + 2) / 4
      {1, 99.99, 10000, 2, 99.99},      // 99.995 is limited
      {0, 0.0, -15000, 1, -99.99},      // -150 is limited
      {1, 0.000001, 0, 2, 0.0},         // half a millionth goes to the even 0
      {1, 0.000003, 0, 2, 0.000002},    // 1.5 millionths to 2
      {1, -0.000003, 0, 2, -0.000002},  // and the same below zero
      {2, 0.333333, 0, 3, 0.222222},
  };
  // The new rating is (games × rating + result / 100) / gameNumber. For the second case that is (3
  // × 1 + 200 / 100) / 4 = 1.25. The result is rounded half to even at six decimals and limited to
  // ±99.99.
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(RatingFormula(c.games, c.rating, c.result, c.gameNumber), c.expected)
        << c.games << " games at " << c.rating << ", result " << c.result;
  }
}

TEST(RatingFormula, CycleOfTwenty) {
  // A cycle is complete when the game count is a multiple of twenty.
  EXPECT_TRUE(CycleComplete(20));
  EXPECT_TRUE(CycleComplete(40));
  EXPECT_FALSE(CycleComplete(19));
  EXPECT_FALSE(CycleComplete(21));
  // CyclePlace runs from 1 to 20: game 40 is place 20, not 0, and game 41 starts over at 1.
  EXPECT_EQ(CyclePlace(40), 20);
  EXPECT_EQ(CyclePlace(41), 1);
}

TEST(MemberLineLimits, EveryValueStaysInItsField) {
  const std::string code = EncodePassword("pw");
  const struct {
    std::string name;
    long long games;
    long long score;
    const char* gamesText;
    const char* scoreText;
  } cases[] = {
      {"Anna", 12, -350, "     12", "  -350"},
      {"A very long name that does not fit", 12'345'678, 2'000'000, "9999999", "999999"},
      {"Line\r\nbreak", 0, -150'000, "      0", "-99999"},
  };
  // Games over seven digits become 9999999 and scores over six digits become 999999. Scores below
  // -99999 stop there. Names are cut and their line breaks removed, so every line keeps
  // kMemberLineLength.
  for (const auto& c : cases) {
    const std::string line = MakeMemberLine(c.name, 150.0, c.games, c.score, code);
    ASSERT_EQ(line.size(), kMemberLineLength) << c.name;
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
    EXPECT_EQ(MemberGamesText(line), c.gamesText);
    EXPECT_EQ(MemberScoreText(line), c.scoreText);
    // The rating of 150 passed for every case is limited to 99.99 in the line.
    EXPECT_EQ(MemberRatingText(line), " 99,990000");
    EXPECT_EQ(MemberPasswordCode(line), code);
    // A line holding a name and a password code never counts as a free place.
    EXPECT_FALSE(MemberLineFree(line));
  }
}

TEST(RecordsText, EveryTextHasItsRow) {
  // RecordsText values must run without gaps from 0 to kRepeat. Each one needs a row carrying its
  // own id and a non-empty English text.
  for (int i = 0; i <= static_cast<int>(RecordsText::kRepeat); ++i) {
    const auto id = static_cast<RecordsText>(i);
    EXPECT_EQ(TextRow(id).id, id) << i;
    EXPECT_NE(std::string(TextRow(id).english), "") << i;
  }
}
