/*
 * Plays one trick. IsCardAllowed applies the follow-suit rules, and PlayCard moves a card from a
 * hand into the next table slot and advances TurnState. Once three cards lie, PlayCard calls
 * ScoreTrick, which picks the winner and credits points and cards. CollectTrick then waits for
 * button 7; it clears the table, records the trick in Played and, once the hands run out, starts
 * the second dealing or ends the deal. ScoreTrick makes the winner the TrickLeader before
 * collection, so PrevTrickLeader keeps the leader of the trick still on the table.
 */
#include "game_engine.h"

namespace vortel {

namespace {

bool HoldsSuitIn(const Hand& h, char suit) {
  for (int slot = 1; slot <= kRuleSlots; ++slot)
    if (h.cards[slot].suit == suit) return true;
  return false;
}

}  // namespace

bool GameEngine::IsCardAllowed(int seat, int slot) const {
  const GameState& s = state_;
  if (slot < 1 || slot > kRuleSlots) return false;
  const Hand& h = s.HandOf(seat);
  const CardCode card = h.cards[slot];
  if (IsEmpty(card)) return false;
  // The lead card may be anything.
  if (s.TableNext == 1) return true;
  const char led = s.LedSuit, trump = s.Trump;
  if (card.suit == led) return true;
  // Holding the led suit anywhere in slots 1..10 forbids every other suit. Without it, a trump
  // must be played if one is held; otherwise any card may be played.
  if (HoldsSuitIn(h, led)) return false;
  if (card.suit == trump) return true;
  return !HoldsSuitIn(h, trump);
}

void GameEngine::PlayCard(int seat, int slot, bool fromLocal) {
  GameState& s = state_;
  Hand& h = s.HandOf(seat);
  if (net_.Networked() && fromLocal) net_.SendMove(seat, slot);
  if (net_.Mode() == TableMode::kOnlineTable) net_.MoveClockPasses();

  const CardCode card = h.cards[slot];
  const int k = s.TableNext;
  s.Table[k] = card;
  s.TableStrength[k] = h.strength[slot];
  s.TableMark[k] = h.mark[slot];
  if (k == 1) s.LedSuit = card.suit;

  port_.DrawNamePlate(seat);
  const int countBefore = h.count;
  h.count--;

  if (port_.FlyingCards()) {
    DrawHandWithout(seat, slot);
    port_.FlyCardToTable(seat, slot, countBefore, card);
    port_.DrawTableCard(seat, card);
  } else {
    port_.DrawTableCard(seat, card);
    DrawHandWithout(seat, slot);
  }

  Sound sound = Sound::WHodsDo;
  if (card.suit == s.Trump && card.rank == rank::kJack) sound = Sound::WSays20;
  if (card.suit == s.Trump && card.rank == rank::kTen) sound = Sound::WSays40;
  port_.PlaySound(sound, true);

  // Example: seat 2 plays the second card (k = 2), so seat 3 is to play next. After the third
  // card, TurnState becomes kTrickComplete instead.
  s.TurnState = static_cast<uint8_t>(k < 3 ? NextSeat(seat) : kTrickComplete);
  s.TableNext++;
  if (s.TableNext == 4) {
    ScoreTrick();
    const TableMode mode = net_.Mode();
    if (mode == TableMode::kComputer || mode == TableMode::kLanHost ||
        (mode == TableMode::kOnlineTable && net_.FirstPlace()))
      SetButtonEnabled(ButtonId::kButton7, true);
  }
}

void GameEngine::ScoreTrick() {
  GameState& s = state_;
  auto bestOf = [&](char suit) {
    int best = 0, bestSlot = 0;
    for (int k = 1; k <= 3; ++k)
      if (s.Table[k].suit == suit && s.TableStrength[k] > best) {
        best = s.TableStrength[k];
        bestSlot = k;
      }
    return bestSlot;
  };
  // The highest trump strength wins; with no trump on the table, the highest strength of the led
  // suit wins. Example: leader 2 and winning slot 3 give seat (2-1+3-1)%3+1 = 1.
  int winSlot = bestOf(s.Trump);
  if (winSlot == 0) winSlot = bestOf(s.LedSuit);
  if (winSlot == 0) winSlot = 1;  // cannot happen: the led card is of the led suit
  const int winner = GameState::SeatOfTableSlot(s.TrickLeader, winSlot);

  s.PrevTrickLeader = s.TrickLeader;
  s.TrickLeader = static_cast<uint8_t>(winner);
  int points = 0;
  for (int k = 1; k <= 3; ++k) points += CardPoints(s.Table[k], s.Trump);
  s.TrickPoints[winner] += points;
  s.CardsTaken[winner] += 3;
  DrawAllScoreBoards(BoardMode::kTrick, winner);
}

void GameEngine::CollectTrick() {
  GameState& s = state_;
  if (port_.FlyingCards()) {
    port_.FlyTrickAway(s.TrickLeader);
    port_.Pause(200);
  } else {
    port_.ClearTableArea();
  }
  for (int seat = 1; seat <= kSeats; ++seat) port_.DrawNamePlate(seat);

  s.TurnState = s.TrickLeader;
  s.TableNext = 1;
  // Played fills three entries per trick from PlayedNext, so after twelve tricks all 36 pack
  // positions are used and PlayedNext is 37.
  for (int k = 1; k <= 3; ++k) s.Played[s.PlayedNext + k - 1] = s.Table[k];
  s.PlayedNext += 3;
  s.Table.Fill(kEmptyCard);
  s.TableStrength.Fill(kEmptyStrength);
  s.TableMark.Fill(kEmptyMark);
  s.LedSuit = suit::kNone;
  s.TrickNumber++;

  auto handsEmpty = [&] {
    return s.HandOf(1).count == 0 && s.HandOf(2).count == 0 && s.HandOf(3).count == 0;
  };
  // The second dealing runs only when every hand is empty, the deal is of six cards and the stock
  // still holds a card (StockNext at most 36). The second handsEmpty check below then ends the
  // deal only if nothing was dealt.
  if (handsEmpty() && s.CardsPerHand == 6 && s.StockNext <= kPackSize) SecondDealing(s.TrickLeader);
  // Disabling comes before EndOfDeal, because EndOfDeal sets button 7 again for the summary or the
  // next round.
  SetButtonEnabled(ButtonId::kButton7, false);
  if (handsEmpty()) EndOfDeal();
}

}  // namespace vortel
