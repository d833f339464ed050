#pragma once
// The Latin card notation of the command-line tools: rank 6 7 8 9 10 J Q K A
// followed by suit h d c s, e.g. "10s", "Jh". Input is case-insensitive.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "card.h"

namespace vortel {

std::string ToNotation(CardCode c);
std::optional<CardCode> ParseNotation(std::string_view text);
// Suit letter h d c s for a suit character, and back.
char SuitLetter(char suit);
std::optional<char> SuitFromLetter(char letter);
// A list of cards separated by blanks or commas; nullopt names the bad token in `error`.
std::optional<std::vector<CardCode>> ParseCardList(std::string_view text, std::string* error);

}  // namespace vortel
