/*
 * Builds an empty GameState and checks whether a state is consistent. CheckInvariants counts every
 * card in the hands, on the table, in the played list and in the unused stock, and requires each
 * of the 36 to appear exactly once. It then checks the turn and the taken-card counters against
 * the trick state. It returns an empty string when every check passes, or a short description of
 * the first one that fails.
 */
#include "game_state.h"

#include <array>

namespace vortel {

GameState::GameState() {
  DeckStrength.Fill(kEmptyStrength);
  DeckMark.Fill(kEmptyMark);
  TableStrength.Fill(kEmptyStrength);
  TableMark.Fill(kEmptyMark);
  SeatNames.Fill("");
}

std::string CheckInvariants(const GameState& s) {
  // Before the first deal nothing is checked.
  if (s.TurnState == kNoDealYet) return {};
  std::array<int, 37> seen{};
  auto count = [&](CardCode c) {
    if (IsEmpty(c)) return;
    const int n = CardNumber(c);
    ++seen[n];  // n == 0 collects anything that is not a card
  };
  for (int seat = 1; seat <= 3; ++seat) {
    const Hand& h = s.HandOf(seat);
    int filled = 0;
    for (int slot = 1; slot < kHandSlots; ++slot) {
      if (IsEmpty(h.cards[slot])) continue;
      ++filled;
      if (slot > h.count) return "seat " + std::to_string(seat) + " has a card above its count";
      count(h.cards[slot]);
    }
    if (filled != h.count) return "seat " + std::to_string(seat) + " count differs from its cards";
    if (!IsEmpty(h.cards[0])) return "slot 0 is used";
  }
  // A complete trick has all three table slots filled; otherwise TableNext - 1 cards have been
  // played to the table.
  const int onTable = s.TurnState == kTrickComplete ? 3 : s.TableNext - 1;
  for (int k = 1; k <= 3; ++k) {
    if (k <= onTable) {
      if (IsEmpty(s.Table[k])) return "table slot " + std::to_string(k) + " is empty";
      count(s.Table[k]);
    } else if (!IsEmpty(s.Table[k]) && s.TurnState <= 4) {
      return "table slot " + std::to_string(k) + " holds a card";
    }
  }
  // PlayedNext values of 1, 4, 7 and so on pass; 5 fails because (5-1)%3 = 1.
  if ((s.PlayedNext - 1) % 3 != 0) return "played list is not whole tricks";
  for (int i = 1; i <= kPackSize; ++i) {
    if (i < s.PlayedNext) {
      if (IsEmpty(s.Played[i])) return "played list has a gap";
      count(s.Played[i]);
    } else if (!IsEmpty(s.Played[i])) {
      return "played list holds a card past its end";
    }
  }
  for (int p = s.StockNext; p <= kPackSize; ++p) count(s.Deck[p]);
  if (seen[0] != 0) return "a slot holds a code that is not a card";
  for (int n = 1; n <= kPackSize; ++n)
    if (seen[n] != 1) return "card " + std::to_string(n) + " is in " + std::to_string(seen[n]) + " places";

  int taken = 0;
  for (int seat = 1; seat <= 3; ++seat) taken += s.CardsTaken[seat];
  if (s.TurnState >= 1 && s.TurnState <= 3) {
    // On an empty table the leader is due to play; otherwise it is the seat that owns table slot
    // TableNext.
    const int expected = s.TableNext == 1 ? s.TrickLeader
                                          : GameState::SeatOfTableSlot(s.TrickLeader, s.TableNext);
    if (s.TurnState != expected) return "wrong seat to play";
    // Example: when trick 3 starts, 6 cards must already have been taken.
    if (taken != 3 * (s.TrickNumber - 1)) return "cards taken do not match the trick number";
  } else if (s.TurnState == kTrickComplete) {
    if (s.TableNext != 4) return "complete trick without TableNext 4";
    if (taken != 3 * s.TrickNumber) return "cards taken do not match the trick number";
  }
  return {};
}

}  // namespace vortel
