#include "card.h"

namespace vortel {

std::optional<CardCode> CardCode::FromBytes(std::string_view bytes) {
  if (bytes.size() != 2) return std::nullopt;
  CardCode c{bytes[0], bytes[1]};
  if (c == kEmptyCard || c == kBackCard || IsRealCard(c)) return c;
  return std::nullopt;
}

CardCode CardFromNumber(int n) {
  if (n < 1 || n > 36) return kEmptyCard;
  return CardCode{kRanks[(n - 1) / 4], kSuits[(n - 1) % 4]};
}

uint8_t PlainStrength(char r) {
  const int i = RankIndex(r);
  return i < 0 ? kEmptyStrength : static_cast<uint8_t>(i + 1);
}

uint8_t TrumpStrength(char r) {
  // The Jack of trumps is the top card; the ten stays below the Queen.
  switch (r) {
    case rank::kQueen: return 6;
    case rank::kKing: return 7;
    case rank::kAce: return 8;
    case rank::kJack: return 9;
    default: return PlainStrength(r);
  }
}

uint8_t StrengthOf(CardCode c, char trump) {
  return c.suit == trump ? TrumpStrength(c.rank) : PlainStrength(c.rank);
}

int CardPoints(CardCode c, char trump) {
  if (c.suit != trump || trump == suit::kNone) return 0;
  switch (c.rank) {
    case rank::kJack: return 11;
    case rank::kTen: return 10;
    case rank::kAce: return 4;
    case rank::kKing: return 3;
    case rank::kQueen: return 2;
    default: return 0;
  }
}

}  // namespace vortel
