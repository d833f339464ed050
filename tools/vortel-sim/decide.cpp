// `decide`: the computer player's card for one seat in a given position.

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "card_notation.h"
#include "computer_player.h"
#include "sim.h"

namespace sim {

using namespace vortel;

namespace {

// Shared exit for every decide error: prefixes the message and returns 2, the bad-input code.
int Fail(const std::string& message) {
  std::fprintf(stderr, "vortel-sim decide: %s\n", message.c_str());
  return 2;
}

}  // namespace

int Decide(const std::vector<std::string>& args) {
  std::map<std::string, std::string> opt;
  // Each of the four options takes exactly one following value, and a repeated option overwrites
  // the earlier one. Any other word stops the command.
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a != "--trump" && a != "--hand" && a != "--table" && a != "--played")
      return Fail("unknown option '" + a + "'");
    if (i + 1 >= args.size()) return Fail("option " + a + " needs a value");
    opt[a] = args[++i];
  }
  if (!opt.count("--trump")) return Fail("--trump is required");
  if (!opt.count("--hand")) return Fail("--hand is required");
  const std::string& trumpText = opt["--trump"];
  // Trump text longer or shorter than one letter becomes nullopt without reaching SuitFromLetter.
  const auto trump = trumpText.size() == 1 ? SuitFromLetter(trumpText[0]) : std::nullopt;
  if (!trump) return Fail("unknown trump suit '" + trumpText + "' (use h, d, c or s)");

  std::string error;
  const auto hand = ParseCardList(opt["--hand"], &error);
  if (!hand) return Fail("hand: " + error);
  const auto table = ParseCardList(opt["--table"], &error);
  if (!table) return Fail("table: " + error);
  const auto played = ParseCardList(opt["--played"], &error);
  if (!played) return Fail("played: " + error);
  if (hand->empty()) return Fail("the hand is empty");
  if (hand->size() > 10) return Fail("more than 10 cards in the hand");
  if (table->size() > 2) return Fail("the table holds 0, 1 or 2 cards, not " + std::to_string(table->size()));

  // One flag per card number, shared across hand, table and played. A card listed twice in one
  // list, or in two lists, is refused.
  bool seen[37] = {};
  for (const auto* list : {&*hand, &*table, &*played})
    for (CardCode c : *list) {
      const int n = CardNumber(c);
      if (seen[n]) return Fail("card " + ToNotation(c) + " given twice");
      seen[n] = true;
    }

  GameState s;
  s.Trump = *trump;
  const int seat = kHumanSeat;
  Hand& h = s.HandOf(seat);
  // Hand slots are 1-based: the i-th card goes to slot i+1, with its strength for this trump.
  for (size_t i = 0; i < hand->size(); ++i)
    h.Put(static_cast<int>(i) + 1, (*hand)[i], StrengthOf((*hand)[i], s.Trump), 0);
  ArrangeHand(h, s.Trump);
  // Table slots also start at 1. TableNext is the next free slot, so it is 3 when two cards lie on
  // the table.
  for (size_t i = 0; i < table->size(); ++i) {
    const int k = static_cast<int>(i) + 1;
    s.Table[k] = (*table)[i];
    s.TableStrength[k] = StrengthOf((*table)[i], s.Trump);
    s.TableMark[k] = 0;
  }
  s.TableNext = static_cast<uint8_t>(table->size() + 1);
  // The led suit is the suit of the first table card; when the table is empty the seat leads and
  // there is no led suit.
  s.LedSuit = table->empty() ? suit::kNone : (*table)[0].suit;
  for (size_t i = 0; i < played->size(); ++i) s.Played[i + 1] = (*played)[i];
  s.PlayedNext = static_cast<uint8_t>(played->size() + 1);
  // Puts the turn on the chosen seat before the computer player is asked.
  s.TurnState = static_cast<uint8_t>(seat);

  // ChooseCard returns a hand slot. A slot below 1, or one pointing at an empty card, is reported
  // as a failure instead of being printed.
  const int slot = ai::ChooseCard(s, seat);
  if (slot < 1 || IsEmpty(h.cards[slot])) return Fail("no card could be chosen");
  std::printf("%s\n", ToNotation(h.cards[slot]).c_str());
  return 0;
}

}  // namespace sim
