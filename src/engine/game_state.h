#pragma once
// The one record of the game at the table. Plain data: dealing, trick play,
// scoring and the turn controller change it; everything else reads it.

#include <cstdint>
#include <string>

#include "card.h"
#include "hand.h"
#include "one_based.h"

namespace vortel {

inline constexpr int kSeats = 3;
inline constexpr int kHumanSeat = 3;
inline constexpr int kPackSize = 36;
inline constexpr int kTargetTotal = 41;

constexpr int NextSeat(int seat) { return seat % 3 + 1; }

// What the controller waits for.
enum TurnStateValue : uint8_t {
  kNoDealYet = 0,
  // 1..3: that seat is to play
  kTrickComplete = 4,
  kScoringDeal = 5,
  kGameOverState = 6,
  kDealOver = 7,
};

struct GameState {
  uint8_t CardsPerHand = 6;
  int GameNumber = 0;
  uint8_t DealNumber = 0;

  OneBased<CardCode, kPackSize> Deck;
  OneBased<uint8_t, kPackSize> DeckStrength;
  OneBased<uint8_t, kPackSize> DeckMark;
  uint8_t StockNext = 37;
  char Trump = suit::kNone;

  OneBased<Hand, kSeats> Hands;  // strengths, marks and counts live in Hand
  OneBased<CardCode, 3> Table;
  OneBased<uint8_t, 3> TableStrength;
  OneBased<uint8_t, 3> TableMark;
  uint8_t TableNext = 1;
  char LedSuit = suit::kNone;
  uint8_t TrickLeader = 1;
  uint8_t PrevTrickLeader = 1;
  uint8_t TrickNumber = 1;

  OneBased<CardCode, kPackSize> Played;
  uint8_t PlayedNext = 1;

  OneBased<int, kSeats> TrickPoints;
  OneBased<uint8_t, kSeats> CardsTaken;
  OneBased<int, kSeats> DealScore;
  OneBased<int, kSeats> Totals;
  uint8_t TargetTotal = kTargetTotal;

  uint8_t TurnState = kNoDealYet;
  uint8_t DealPhase = 1;
  bool GameActive = false;
  bool GameOver = false;
  bool ResultShown = false;
  bool StockEmptyAnnounced = false;
  bool RevealHands = false;

  OneBased<std::string, kSeats> SeatNames;
  int StartScore = 0;
  int HumanResult = 0;
  int CurrentScore = 0;

  GameState();

  Hand& HandOf(int seat) { return Hands[seat]; }
  const Hand& HandOf(int seat) const { return Hands[seat]; }
  // The seat whose card lies in table slot k of a trick led by `leader`.
  static int SeatOfTableSlot(int leader, int k) { return (leader - 1 + k - 1) % 3 + 1; }
  // The table slot of a seat's card in a trick led by `leader`.
  static int TableSlotOfSeat(int leader, int seat) { return (seat - leader + 3) % 3 + 1; }
};

// Checks the invariants that must hold between any two operations.
// Returns an empty string when they hold, else what is wrong.
std::string CheckInvariants(const GameState& s);

}  // namespace vortel
