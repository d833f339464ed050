/*
 * Checks how a hand is sorted: suit by suit in an order set by the trump suit, weakest card first,
 * with gaps closed and the count redone. ReferenceArrange follows the rule slot by slot and serves
 * as the yardstick for random hands. ArrangedHandMemo must give the same result as a full
 * ArrangeHand after any mix of removals, puts, changes made behind its back and trump changes.
 * Hand equality compares cards, strengths, marks and count, so a mark left behind or a wrong count
 * fails.
 */
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "hand.h"
#include "random.h"

using namespace vortel;
using vortel::testing::Card;
using vortel::testing::Cards;

namespace {

// Fills slots from 1 in list order, with strengths under the given trump and mark 0, without
// sorting.
Hand MakeHand(const std::string& cards, char trump) {
  Hand h;
  int slot = 1;
  for (CardCode c : Cards(cards)) h.Put(slot++, c, StrengthOf(c, trump), 0);
  return h;
}

std::string Text(const Hand& h) {
  std::string out;
  for (int i = 1; i <= h.count; ++i) {
      if (i > 1) out += ' ';
      out += ToNotation(h.cards[i]);
    }
  return out;
}

// The arrangement walked exactly as the rule reads: suit by suit, strength
// 1..9, slots 1..12.
void ReferenceArrange(Hand& hand, char trump) {
  // Each match is copied into out and cleared from the hand, so no card is taken twice and n ends
  // as the number of cards found.
  Hand out;
  int n = 0;
  for (char suit : ArrangeOrder(trump))
    for (int s = 1; s <= 9; ++s)
      for (int slot = 1; slot <= 12; ++slot)
        if (hand.cards[slot].suit == suit && hand.strength[slot] == s) {
          ++n;
          out.Put(n, hand.cards[slot], hand.strength[slot], hand.mark[slot]);
          hand.ClearSlot(slot);
        }
  // All twelve slots are written back; the count comes from the cards found, not from the hand's
  // own count.
  for (int slot = 1; slot <= 12; ++slot) hand.Put(slot, out.cards[slot], out.strength[slot], out.mark[slot]);
  for (int slot = n + 1; slot <= 12; ++slot) hand.ClearSlot(slot);
  hand.count = static_cast<uint8_t>(n);
}

}  // namespace

TEST(ArrangeHand, SuitOrderAlternatesColoursWithTrumpLast) {
  const struct {
    char trump;
    const char* expected;
  } cases[] = {
      {suit::kSpades, "Ah Ac Ad As"},
      {suit::kClubs, "Ah As Ad Ac"},
      {suit::kDiamonds, "Ac Ah As Ad"},
      {suit::kHearts, "Ac Ad As Ah"},
  };
  for (const auto& c : cases) {
    Hand h = MakeHand("As Ad Ac Ah", c.trump);
    ArrangeHand(h, c.trump);
    EXPECT_EQ(Text(h), c.expected);
  }
}

TEST(ArrangeHand, TenCardsWithClubsTrumpsEndWithTheJack) {
  Hand h = MakeHand("Jc 6h Ac 9s Kd 10c Qh 7s 6c 8d", suit::kClubs);
  ArrangeHand(h, suit::kClubs);
  // The clubs come 6c, 10c, Ac, Jc, because the jack is the highest trump.
  EXPECT_EQ(Text(h), "6h Qh 7s 9s 8d Kd 6c 10c Ac Jc");
  EXPECT_EQ(h.count, 10);
}

TEST(ArrangeHand, ClosesGapsAndRecountsCards) {
  Hand h = MakeHand("6h 7h 8h 9h 10h", suit::kSpades);
  ArrangeHand(h, suit::kSpades);
  // Clearing slot 2 leaves a gap, and the count is lowered by hand.
  h.ClearSlot(2);
  h.count--;
  ArrangeHand(h, suit::kSpades);
  EXPECT_EQ(Text(h), "6h 8h 9h 10h");
  EXPECT_EQ(h.count, 4);
  // Slot 5, emptied by the shift, must be fully empty in card, strength and mark.
  EXPECT_TRUE(IsEmpty(h.cards[5]));
  EXPECT_EQ(h.strength[5], kEmptyStrength);
  EXPECT_EQ(h.mark[5], kEmptyMark);
}

TEST(ArrangeHand, MatchesTheSlotBySlotWalkOnRandomHands) {
  SeededRandom random(99);
  const char trumps[] = {suit::kHearts, suit::kDiamonds, suit::kClubs, suit::kSpades};
  for (int round = 0; round < 3000; ++round) {
    const char trump = trumps[round % 4];
    Hand h;
    bool used[37] = {};
    // Up to 12 cards scattered over slots 1..12 with gaps, marks kept.
    for (int slot = 1; slot <= 12; ++slot) {
      // About one slot in four stays empty, which leaves gaps to close.
      if (random.Uniform(0, 3) == 0) continue;
      int n;
      do n = random.Uniform(1, 36); while (used[n]);
      used[n] = true;
      const CardCode c = CardFromNumber(n);
      // Random marks must travel with their cards through the sort.
      h.Put(slot, c, StrengthOf(c, trump), static_cast<uint8_t>(random.Uniform(0, 1)));
    }
    Hand expected = h;
    ReferenceArrange(expected, trump);
    ArrangeHand(h, trump);
    ASSERT_EQ(h, expected) << "round " << round;
  }
}

TEST(ArrangeHand, EmptySlotsNeverCountAsASuit) {
  Hand h;
  // Empty slots have suit kNone, and sorting must not count them as cards.
  ArrangeHand(h, suit::kHearts);
  EXPECT_EQ(h.count, 0);
  EXPECT_EQ(h.cards[1].suit, suit::kNone);
}

// The memo must give ArrangeHand's result whatever happened to the hand
// since it was last arranged: a card left or arrived, the hand was changed
// behind its back, the trump suit changed, or the slot is out of range.
TEST(ArrangedHandMemo, GivesTheArrangementAfterAnyChange) {
  SeededRandom random(7);
  const char trumps[] = {suit::kHearts, suit::kDiamonds, suit::kClubs, suit::kSpades};
  enum Step { kRemove, kPut, kRemoveAfterEdit, kPutAfterEdit, kOtherTrump, kCount };
  for (int round = 0; round < 4000; ++round) {
    const char trump = trumps[round % 4];
    Hand h;
    bool used[37] = {};
    auto freshCard = [&] {
      int n;
      do n = random.Uniform(1, 36); while (used[n]);
      used[n] = true;
      return CardFromNumber(n);
    };
    for (int slot = 1, cards = random.Uniform(0, 10); slot <= cards; ++slot) {
      const CardCode c = freshCard();
      h.Put(slot, c, StrengthOf(c, trump), 0);
    }
    ArrangedHandMemo memo;
    memo.Arrange(h, trump);
    for (int move = 0; move < 6; ++move) {
      const auto step = static_cast<Step>(random.Uniform(0, kCount - 1));
      // Slots 0 and 13 lie outside 1..12 on purpose.
      const int slot = random.Uniform(0, 13);
      char now = trump;
      if (step == kOtherTrump) now = trumps[random.Uniform(0, 3)];
      if (step == kRemoveAfterEdit || step == kPutAfterEdit) {
        const int other = random.Uniform(1, 12);
        const CardCode c = freshCard();
        // An edit steps puts a card with mark 1 in some slot without telling the memo, so the memo
        // must notice the hand is not what it last arranged.
        h.Put(other, c, StrengthOf(c, trump), 1);
      }
      Hand expected = h;
      if (step == kPut || step == kPutAfterEdit) {
        if (slot < 1 || slot > 12) continue;
        const CardCode c = freshCard();
        // The mark is the move number, so a mark that lands on the wrong card shows.
        h.Put(slot, c, StrengthOf(c, now), static_cast<uint8_t>(move));
        expected = h;
        ArrangeHand(expected, now);
        memo.ArrangeAfterPut(h, slot, now);
      } else {
        // Only slot 0 is skipped here, so slot 13 still reaches RemoveAndArrange.
        if (slot < 1) continue;
        expected.ClearSlot(slot);
        ArrangeHand(expected, now);
        memo.RemoveAndArrange(h, slot, now);
      }
      ASSERT_EQ(h, expected) << "round " << round << " move " << move << " step " << step << " slot " << slot;
    }
  }
}
