#pragma once
// A game state for one computer decision, built from card notation.

#include "computer_player.h"
#include "engine_fixture.h"

namespace vortel::testing {

struct Position {
  char trump;
  std::string hand;
  std::string table;   // cards of the current trick in the order played
  std::string played;  // cards of the collected tricks
};

inline GameState StateFor(const Position& p, int seat = 2) {
  GameState s;
  s.Trump = p.trump;
  Hand& h = s.HandOf(seat);
  int slot = 1;
  for (CardCode c : Cards(p.hand)) h.Put(slot++, c, StrengthOf(c, p.trump), 0);
  ArrangeHand(h, p.trump);
  int k = 1;
  for (CardCode c : Cards(p.table)) {
    s.Table[k] = c;
    s.TableStrength[k] = StrengthOf(c, p.trump);
    s.TableMark[k] = 0;
    ++k;
  }
  s.TableNext = static_cast<uint8_t>(k);
  s.LedSuit = k > 1 ? s.Table[1].suit : suit::kNone;
  int i = 1;
  for (CardCode c : Cards(p.played)) s.Played[i++] = c;
  s.PlayedNext = static_cast<uint8_t>(i);
  s.TurnState = static_cast<uint8_t>(seat);
  return s;
}

// The card the computer plays in the position.
inline std::string Decide(const Position& p) {
  const GameState s = StateFor(p);
  const int slot = ai::ChooseCard(s, 2);
  return slot ? ToNotation(s.HandOf(2).cards[slot]) : "none";
}

}  // namespace vortel::testing
