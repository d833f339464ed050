/*
 * Checks the card model from every side: the two-byte wire form with its empty and back markers,
 * the numbering 1..36 with its bit masks, strength with and without trump, the points that trump
 * honours carry, and the text notation. The numbering joins the rest: CardFromNumber and
 * CardNumber must undo each other on 1..36, and CardBit and SuitBits come from the same number.
 * The sweep over all 65536 byte pairs therefore ties the tables to one another, not only to a few
 * chosen cards.
 */
#include <gtest/gtest.h>

#include "card.h"
#include "card_notation.h"
#include "engine_fixture.h"

using namespace vortel;
using vortel::testing::Card;

TEST(Cards, WireBytesAreRankThenSuitInCodePage1251) {
  const CardCode tenOfSpades = Card("10s");
  EXPECT_EQ(tenOfSpades.Bytes(), std::string("\x31\xEF"));
  EXPECT_EQ(Card("Jh").Bytes(), std::string("\xC2\xF7"));
  EXPECT_EQ(Card("Ad").Bytes(), std::string("\xD2\xE1"));
  EXPECT_EQ(Card("Qc").Bytes(), std::string("\xC4\xEA"));
  EXPECT_EQ(Card("Ks").Bytes(), std::string("\xCA\xEF"));
  EXPECT_EQ(CardCode::FromBytes("\x31\xEF"), tenOfSpades);
  // "##" and "00" decode to the empty marker and the card back, which are not real cards; wrong
  // lengths and unknown byte pairs give no value at all.
  EXPECT_EQ(CardCode::FromBytes("##"), kEmptyCard);
  EXPECT_EQ(CardCode::FromBytes("00"), kBackCard);
  for (const char* bad : {"10", "1", "\x31\xEF\x31", "Ah", "\x35\xEF"})
    EXPECT_FALSE(CardCode::FromBytes(bad).has_value()) << bad;
}

TEST(Cards, NumbersFollowRankThenSuit) {
  const struct {
    int number;
    const char* card;
  } cases[] = {{1, "6h"}, {2, "6d"}, {4, "6s"}, {5, "7h"}, {17, "10h"}, {21, "Jh"}, {36, "As"}};
  for (const auto& c : cases) {
    EXPECT_EQ(CardFromNumber(c.number), Card(c.card)) << c.number;
    EXPECT_EQ(CardNumber(Card(c.card)), c.number);
  }
  // Index 0 stays unused so the array can be indexed by card number directly.
  bool seen[37] = {};
  for (int n = 1; n <= 36; ++n) {
    const CardCode c = CardFromNumber(n);
    ASSERT_TRUE(IsRealCard(c));
    EXPECT_FALSE(seen[CardNumber(c)]);
    seen[CardNumber(c)] = true;
  }
  EXPECT_EQ(CardNumber(kEmptyCard), 0);
  EXPECT_EQ(CardFromNumber(0), kEmptyCard);
  EXPECT_EQ(CardFromNumber(37), kEmptyCard);
}

TEST(Cards, BitsAndNumbersAgreeForEveryTwoByteCode) {
  // The look-up tables behind CardNumber and CardBit, over every code that
  // can reach them, including the empty marker, the back and stray bytes.
  int cards = 0;
  for (int r = 0; r < 256; ++r)
    for (int s = 0; s < 256; ++s) {
      const CardCode c{static_cast<char>(r), static_cast<char>(s)};
      const int n = CardNumber(c);
      ASSERT_EQ(n != 0, IsRealCard(c)) << r << " " << s;
      // Bit n stands for card n, so bit 0 is never set and a code that is not a card gives an
      // empty mask.
      ASSERT_EQ(CardBit(c), n ? uint64_t{1} << n : 0) << r << " " << s;
      ASSERT_EQ((CardBit(c) & SuitBits(c.suit)) != 0, n != 0);
      if (n) {
        ++cards;
        ASSERT_EQ(CardFromNumber(n), c);
      }
    }
  // Exactly 36 of the 65536 codes are real cards.
  EXPECT_EQ(cards, 36);
  EXPECT_EQ(SuitBits(suit::kNone), 0u);
}

TEST(Cards, TrumpOrderPutsJackOnTopAndTenBelowQueen) {
  // Low to high in each suit, by strength.
  const char* plain[] = {"6h", "7h", "8h", "9h", "10h", "Jh", "Qh", "Kh", "Ah"};
  // In the trump suit the jack moves from strength 6 to the top, 9, and the queen, king and ace
  // each drop by one; the ten stays at 5 in both orders.
  const char* trump[] = {"6h", "7h", "8h", "9h", "10h", "Qh", "Kh", "Ah", "Jh"};
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(StrengthOf(Card(plain[i]), suit::kSpades), i + 1) << plain[i];
    EXPECT_EQ(StrengthOf(Card(trump[i]), suit::kHearts), i + 1) << trump[i];
  }
  // '#', the empty marker's rank byte, has no strength in either order.
  EXPECT_EQ(PlainStrength('#'), kEmptyStrength);
  EXPECT_EQ(TrumpStrength('#'), kEmptyStrength);
}

TEST(Cards, OnlyTrumpHonoursScore) {
  int total = 0;
  for (int n = 1; n <= 36; ++n) total += CardPoints(CardFromNumber(n), suit::kClubs);
  // The five trump honours give 11 + 10 + 4 + 3 + 2 = 30; every other card scores nothing, even a
  // jack of another suit.
  EXPECT_EQ(total, 30);
  EXPECT_EQ(CardPoints(Card("Jc"), suit::kClubs), 11);
  EXPECT_EQ(CardPoints(Card("10c"), suit::kClubs), 10);
  EXPECT_EQ(CardPoints(Card("Ac"), suit::kClubs), 4);
  EXPECT_EQ(CardPoints(Card("Kc"), suit::kClubs), 3);
  EXPECT_EQ(CardPoints(Card("Qc"), suit::kClubs), 2);
  EXPECT_EQ(CardPoints(Card("9c"), suit::kClubs), 0);
  EXPECT_EQ(CardPoints(Card("Jh"), suit::kClubs), 0);
  EXPECT_EQ(CardPoints(kEmptyCard, suit::kNone), 0);
}

TEST(CardNotation, ParsesCaseInsensitivelyAndRejectsTheRest) {
  EXPECT_EQ(ToNotation(Card("10S")), "10s");
  EXPECT_EQ(ToNotation(Card("jh")), "Jh");
  EXPECT_EQ(ToNotation(Card("aD")), "Ad");
  for (const char* bad : {"", "1s", "11h", "Xs", "10x", "J", "10", "Ahh"})
    EXPECT_FALSE(ParseNotation(bad).has_value()) << bad;
  std::string error;
  // Commas and runs of blanks both separate cards, and blanks at either end are ignored.
  EXPECT_EQ(ParseCardList(" 6h,7d  8c ", &error)->size(), 3u);
  EXPECT_FALSE(ParseCardList("6h 1x", &error).has_value());
  // The error text names the token that failed.
  EXPECT_NE(error.find("1x"), std::string::npos);
}
