/*
 * Converts between card codes and the Latin notation. The rank index picks a name from kRankNames
 * and the suit index picks a letter from kSuitLetters, and parsing uses the same tables in
 * reverse. ParseCardList splits its input on blanks, commas and tabs and stops at the first bad
 * token.
 */
#include "card_notation.h"

#include <cctype>

namespace vortel {

namespace {
constexpr const char* kRankNames[9] = {"6", "7", "8", "9", "10", "J", "Q", "K", "A"};
constexpr char kSuitLetters[4] = {'h', 'd', 'c', 's'};
}  // namespace

char SuitLetter(char s) {
  const int i = SuitIndex(s);
  return i < 0 ? '?' : kSuitLetters[i];
}

std::optional<char> SuitFromLetter(char letter) {
  const char l = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  for (int i = 0; i < 4; ++i)
    if (kSuitLetters[i] == l) return kSuits[i];
  return std::nullopt;
}

std::string ToNotation(CardCode c) {
  const int r = RankIndex(c.rank), s = SuitIndex(c.suit);
  if (r < 0 || s < 0) return IsEmpty(c) ? "--" : "??";
  return std::string(kRankNames[r]) + kSuitLetters[s];
}

std::optional<CardCode> ParseNotation(std::string_view text) {
  if (text.size() < 2) return std::nullopt;
  std::string rankPart;
  // Everything except the last character is the rank, upper-cased, so "10h", "jH" and "Qs" all
  // parse, while "1h" matches no rank name and fails.
  for (char ch : text.substr(0, text.size() - 1))
    rankPart += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  const auto suit = SuitFromLetter(text.back());
  if (!suit) return std::nullopt;
  for (int i = 0; i < 9; ++i)
    if (rankPart == kRankNames[i]) return CardCode{kRanks[i], *suit};
  return std::nullopt;
}

std::optional<std::vector<CardCode>> ParseCardList(std::string_view text, std::string* error) {
  std::vector<CardCode> cards;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == ',' || text[i] == '\t')) ++i;
    size_t j = i;
    while (j < text.size() && text[j] != ' ' && text[j] != ',' && text[j] != '\t') ++j;
    if (j > i) {
      const auto token = text.substr(i, j - i);
      const auto card = ParseNotation(token);
      if (!card) {
        if (error) *error = "unknown card '" + std::string(token) + "'";
        return std::nullopt;
      }
      cards.push_back(*card);
    }
    i = j;
  }
  return cards;
}

}  // namespace vortel
