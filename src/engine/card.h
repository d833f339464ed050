#pragma once
// A card as the whole program writes it: a rank byte and a suit byte of
// code page 1251. The same two bytes go into files and network messages.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vortel {

namespace rank {
inline constexpr char kSix = '6';
inline constexpr char kSeven = '7';
inline constexpr char kEight = '8';
inline constexpr char kNine = '9';
inline constexpr char kTen = '1';  // the ten is one character, never "10"
inline constexpr char kJack = '\xC2';
inline constexpr char kQueen = '\xC4';
inline constexpr char kKing = '\xCA';
inline constexpr char kAce = '\xD2';
}  // namespace rank

namespace suit {
inline constexpr char kHearts = '\xF7';
inline constexpr char kDiamonds = '\xE1';
inline constexpr char kClubs = '\xEA';
inline constexpr char kSpades = '\xEF';
inline constexpr char kNone = '#';
}  // namespace suit

// Ranks from low to high; the position is the rank index of card numbers.
inline constexpr char kRanks[9] = {rank::kSix,  rank::kSeven, rank::kEight,
                                   rank::kNine, rank::kTen,   rank::kJack,
                                   rank::kQueen, rank::kKing, rank::kAce};
// Suits in card-number order.
inline constexpr char kSuits[4] = {suit::kHearts, suit::kDiamonds, suit::kClubs,
                                   suit::kSpades};

inline constexpr uint8_t kEmptyStrength = 99;
inline constexpr uint8_t kEmptyMark = 99;

struct CardCode {
  char rank = '#';
  char suit = '#';

  constexpr bool operator==(const CardCode&) const = default;

  // The two code-page-1251 bytes of files and messages.
  std::string Bytes() const { return std::string{rank, suit}; }
  static std::optional<CardCode> FromBytes(std::string_view bytes);
};

inline constexpr CardCode kEmptyCard{'#', '#'};
inline constexpr CardCode kBackCard{'0', '0'};

constexpr char CardRank(CardCode c) { return c.rank; }
constexpr char CardSuit(CardCode c) { return c.suit; }
constexpr bool IsEmpty(CardCode c) { return c == kEmptyCard; }

namespace detail {
// Look-ups by rank or suit byte; the hot paths of dealing, arranging and
// the computer's choice read these instead of branching over the tables.
struct IndexTables {
  int8_t rank[256], suit[256];
  // Parts of the card number: 4 × rank index and suit index + 1, or 64 for
  // a byte that is no rank or suit, so that any sum of 64 or more means "no card".
  uint8_t numberOfRank[256], numberOfSuit[256];
  // The bits (1 << card number) of the cards of a rank and of a suit: their
  // AND is the card's own bit, and 0 for a code that is not a card.
  uint64_t bitsOfRank[256], bitsOfSuit[256];
  uint8_t plain[256], trump[256], points[256];  // strengths and trump points by rank byte
  CardCode byNumber[37];
  constexpr IndexTables()
      : rank{}, suit{}, numberOfRank{}, numberOfSuit{}, bitsOfRank{}, bitsOfSuit{}, plain{}, trump{}, points{},
        byNumber{} {
    for (int i = 0; i < 256; ++i) {
      rank[i] = suit[i] = -1;
      numberOfRank[i] = numberOfSuit[i] = 64;
      plain[i] = trump[i] = kEmptyStrength;
    }
    for (int i = 0; i < 9; ++i) {
      const auto r = static_cast<uint8_t>(kRanks[i]);
      rank[r] = static_cast<int8_t>(i);
      numberOfRank[r] = static_cast<uint8_t>(4 * i);
      plain[r] = trump[r] = static_cast<uint8_t>(i + 1);
      for (int s = 0; s < 4; ++s) bitsOfRank[r] |= uint64_t{1} << (4 * i + s + 1);
    }
    for (int i = 0; i < 4; ++i) {
      const auto s = static_cast<uint8_t>(kSuits[i]);
      suit[s] = static_cast<int8_t>(i);
      numberOfSuit[s] = static_cast<uint8_t>(i + 1);
      for (int r = 0; r < 9; ++r) bitsOfSuit[s] |= uint64_t{1} << (4 * r + i + 1);
    }
    // The Jack of trumps is the top card; the ten stays below the Queen.
    trump[static_cast<uint8_t>(rank::kQueen)] = 6;
    trump[static_cast<uint8_t>(rank::kKing)] = 7;
    trump[static_cast<uint8_t>(rank::kAce)] = 8;
    trump[static_cast<uint8_t>(rank::kJack)] = 9;
    points[static_cast<uint8_t>(rank::kJack)] = 11;
    points[static_cast<uint8_t>(rank::kTen)] = 10;
    points[static_cast<uint8_t>(rank::kAce)] = 4;
    points[static_cast<uint8_t>(rank::kKing)] = 3;
    points[static_cast<uint8_t>(rank::kQueen)] = 2;
    byNumber[0] = kEmptyCard;
    for (int n = 1; n <= 36; ++n) byNumber[n] = CardCode{kRanks[(n - 1) / 4], kSuits[(n - 1) % 4]};
  }
};
inline constexpr IndexTables kIndex{};
constexpr uint8_t Byte(char c) { return static_cast<uint8_t>(c); }
}  // namespace detail

// 0..8 for a rank character, -1 for anything else.
constexpr int RankIndex(char r) { return detail::kIndex.rank[detail::Byte(r)]; }
// 0..3 for a suit character, -1 for anything else.
constexpr int SuitIndex(char s) { return detail::kIndex.suit[detail::Byte(s)]; }
constexpr bool IsRealCard(CardCode c) { return RankIndex(c.rank) >= 0 && SuitIndex(c.suit) >= 0; }

// Card numbers 1..36: 4 × rank index + suit index + 1.
constexpr CardCode CardFromNumber(int n) {
  return n < 1 || n > 36 ? kEmptyCard : detail::kIndex.byNumber[n];
}
// 0 for a code that is not a card.
constexpr int CardNumber(CardCode c) {
  const int n = detail::kIndex.numberOfRank[detail::Byte(c.rank)] + detail::kIndex.numberOfSuit[detail::Byte(c.suit)];
  return n < 64 ? n : 0;
}
// 1 << CardNumber(c) for a card, 0 for a code that is not a card.
constexpr uint64_t CardBit(CardCode c) {
  return detail::kIndex.bitsOfRank[detail::Byte(c.rank)] & detail::kIndex.bitsOfSuit[detail::Byte(c.suit)];
}
// The bits of the cards of a suit; 0 for a byte that is no suit.
constexpr uint64_t SuitBits(char s) { return detail::kIndex.bitsOfSuit[detail::Byte(s)]; }

constexpr uint8_t PlainStrength(char r) { return detail::kIndex.plain[detail::Byte(r)]; }
constexpr uint8_t TrumpStrength(char r) { return detail::kIndex.trump[detail::Byte(r)]; }
// The strength a card has in a deal with the given trump suit.
constexpr uint8_t StrengthOf(CardCode c, char trump) {
  return c.suit == trump ? TrumpStrength(c.rank) : PlainStrength(c.rank);
}
constexpr int CardPoints(CardCode c, char trump) {
  return c.suit != trump || trump == suit::kNone ? 0 : detail::kIndex.points[detail::Byte(c.rank)];
}

}  // namespace vortel
