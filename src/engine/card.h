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
struct IndexTables {
  int8_t rank[256], suit[256];
  constexpr IndexTables() : rank{}, suit{} {
    for (int i = 0; i < 256; ++i) rank[i] = suit[i] = -1;
    for (int i = 0; i < 9; ++i) rank[static_cast<uint8_t>(kRanks[i])] = static_cast<int8_t>(i);
    for (int i = 0; i < 4; ++i) suit[static_cast<uint8_t>(kSuits[i])] = static_cast<int8_t>(i);
  }
};
inline constexpr IndexTables kIndex{};
}  // namespace detail

// 0..8 for a rank character, -1 for anything else.
constexpr int RankIndex(char r) { return detail::kIndex.rank[static_cast<uint8_t>(r)]; }
// 0..3 for a suit character, -1 for anything else.
constexpr int SuitIndex(char s) { return detail::kIndex.suit[static_cast<uint8_t>(s)]; }
constexpr bool IsRealCard(CardCode c) { return RankIndex(c.rank) >= 0 && SuitIndex(c.suit) >= 0; }

// Card numbers 1..36: 4 × rank index + suit index + 1.
CardCode CardFromNumber(int n);
// 0 for a code that is not a card.
constexpr int CardNumber(CardCode c) {
  const int r = RankIndex(c.rank), s = SuitIndex(c.suit);
  return r < 0 || s < 0 ? 0 : 4 * r + s + 1;
}

uint8_t PlainStrength(char rank);
uint8_t TrumpStrength(char rank);
// The strength a card has in a deal with the given trump suit.
uint8_t StrengthOf(CardCode c, char trump);
int CardPoints(CardCode c, char trump);

}  // namespace vortel
