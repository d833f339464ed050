/*
 * Parses exactly two bytes into a real card, the empty card or the back card; anything else gives
 * nullopt.
 */
#include "card.h"

namespace vortel {

std::optional<CardCode> CardCode::FromBytes(std::string_view bytes) {
  if (bytes.size() != 2) return std::nullopt;
  CardCode c{bytes[0], bytes[1]};
  if (c == kEmptyCard || c == kBackCard || IsRealCard(c)) return c;
  return std::nullopt;
}

}  // namespace vortel
