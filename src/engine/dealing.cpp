/*
 * Implements the dealing half of GameEngine. NewDeal resets the deal, or the whole game, and on
 * the computer table or as LAN host it shuffles the pack, deals each seat one block of it, and
 * sets the first seat to play in TurnState. A guest that is waiting for the first deal only
 * empties its hands. SecondDealing refills the hands from the stock, starting with the trick
 * winner. Every hand redraw goes through arranged_, so each seat's arrangement memo keeps up with
 * its hand, and every button change goes through SetButton, so button7_ and button8_ always match
 * what the port shows.
 */
#include "game_engine.h"

namespace vortel {

GameEngine::GameEngine(TablePort& port, NetPort& net, Random& random)
    : port_(port), net_(net), random_(random) {}

namespace {

// Draw again until the number is new: keeps the pack order uniform.
template <class Generator>
void DrawPack(Generator& random, GameState& s) {
  // Index 0 is unused, because card numbers run from 1 to kPackSize.
  bool drawn[kPackSize + 1] = {};
  // Each position redraws until it hits a number not yet used, so every card number lands in
  // exactly one position; the last positions can take many draws.
  for (int pos = 1; pos <= kPackSize; ++pos) {
    int n;
    do {
      n = random.Uniform(1, kPackSize);
    } while (drawn[n]);
    drawn[n] = true;
    const CardCode c = CardFromNumber(n);
    s.Deck[pos] = c;
    // Strengths start out plain; DealBlocks raises the trump suit's cards once the trump is known.
    s.DeckStrength[pos] = PlainStrength(c.rank);
    s.DeckMark[pos] = 0;
  }
}

}  // namespace

void GameEngine::Shuffle() {
  // The seeded generator's draws inline; any other source is called through
  // the interface. The draws and their order are the same either way.
  if (auto* seeded = dynamic_cast<SeededRandom*>(&random_)) DrawPack(*seeded, state_);
  else DrawPack(random_, state_);
}

void GameEngine::EmptyHandsAndPlayed() {
  for (int seat = 1; seat <= kSeats; ++seat) state_.HandOf(seat).Clear();
  state_.Played.Fill(kEmptyCard);
}

void GameEngine::DealBlocks() {
  GameState& s = state_;
  const int n = s.CardsPerHand;
  for (int seat = 1; seat <= kSeats; ++seat) {
    Hand& h = s.HandOf(seat);
    for (int slot = 1; slot <= n; ++slot) {
      // Example with 6 cards a hand: seat 1 gets positions 1..6, seat 2 gets 7..12 and seat 3 gets
      // 13..18, leaving 19..36 as stock, which is why NewDeal sets StockNext to 19 (31 for ten
      // cards).
      const int pos = (seat - 1) * n + slot;
      h.Put(slot, s.Deck[pos], s.DeckStrength[pos], s.DeckMark[pos]);
    }
    h.count = static_cast<uint8_t>(n);
  }
  // The trump is the suit of the pack's last card, the one that lies under the stock.
  s.Trump = s.Deck[kPackSize].suit;
  // The court cards of the trump suit take their trump strengths.
  for (int seat = 1; seat <= kSeats; ++seat) {
    Hand& h = s.HandOf(seat);
    for (int slot = 1; slot <= n; ++slot)
      if (h.cards[slot].suit == s.Trump) h.strength[slot] = TrumpStrength(h.cards[slot].rank);
  }
  // The stock is updated as well, so cards drawn later by SecondDealing already carry their trump
  // strength.
  for (int pos = 1; pos <= kPackSize; ++pos)
    if (s.Deck[pos].suit == s.Trump) s.DeckStrength[pos] = TrumpStrength(s.Deck[pos].rank);
}

bool GameEngine::MayStartNextDeal() const {
  switch (net_.Mode()) {
    case TableMode::kComputer:
    case TableMode::kLanHost: return true;
    case TableMode::kLanGuest: return false;  // the guests wait for the host
    case TableMode::kOnlineTable: return net_.FirstPlace();
  }
  return false;
}

void GameEngine::NewDeal(bool continueGame) {
  GameState& s = state_;
  const TableMode mode = net_.Mode();
  const bool guest = mode == TableMode::kLanGuest;
  const bool guestWaiting = guest && net_.WaitingForFirstDeal();

  port_.StopMusic();
  port_.SetMenuItem(MenuItem::kQuit, true);
  port_.SetMenuItem(MenuItem::kGenCount, true);
  if (mode == TableMode::kComputer && !net_.OnlineAccount()) port_.SetMenuItem(MenuItem::kChangeName, true);
  port_.PrepareTable();

  if (!continueGame) {
    for (int seat = 1; seat <= kSeats; ++seat) s.Totals[seat] = 0;
    s.DealNumber = 0;
    s.HumanResult = 0;
    s.CurrentScore = 0;
    s.RevealHands = false;
    // A new game takes its number and its starting score from the player's record.
    s.GameNumber = player_.gamesPlayed + 1;
    s.StartScore = player_.score;
  }
  s.DealNumber++;
  s.CardsPerHand = static_cast<uint8_t>(cardsPerHandOption_);

  if (mode == TableMode::kComputer) {
    s.SeatNames[1] = "PC";
    s.SeatNames[2] = "PC";
    std::string name = player_.name;
    while (!name.empty() && name.back() == ' ') name.pop_back();
    s.SeatNames[3] = name;
  }

  if (mode == TableMode::kComputer || mode == TableMode::kLanHost) {
    EmptyHandsAndPlayed();
    Shuffle();
    DealBlocks();
    // The first seat rotates with the game and the deal: GameNumber 1 with DealNumber 1 gives
    // (1+1+1)%3+1 = 1, the next deal gives 2, and the one after gives 3.
    s.TurnState = static_cast<uint8_t>((s.GameNumber + s.DealNumber + 1) % 3 + 1);
    if (mode == TableMode::kLanHost) net_.SendDeal();
  } else if (guestWaiting) {
    EmptyHandsAndPlayed();
  }

  s.StockEmptyAnnounced = false;
  s.Table.Fill(kEmptyCard);
  s.TableStrength.Fill(kEmptyStrength);
  s.TableMark.Fill(kEmptyMark);
  s.LedSuit = suit::kNone;
  for (int seat = 1; seat <= kSeats; ++seat) {
    s.TrickPoints[seat] = 0;
    s.CardsTaken[seat] = 0;
  }
  s.PlayedNext = 1;
  // Both trick leaders start at the deal's first seat; a guest's TurnState is not set here, so it
  // keeps whatever value it already had.
  s.PrevTrickLeader = s.TurnState;
  s.TrickNumber = 1;
  s.TableNext = 1;
  s.ResultShown = false;
  s.GameOver = false;
  s.TargetTotal = kTargetTotal;
  s.StockNext = s.CardsPerHand == 6 ? 19 : 31;
  s.TrickLeader = s.TurnState;
  s.DealPhase = 1;
  s.GameActive = true;

  bool beginEnabled = false;
  switch (mode) {
    case TableMode::kComputer: beginEnabled = true; break;
    case TableMode::kLanHost:
      // As host, "to begin" is enabled on the human's turn, or on seat 2's turn when exactly one
      // guest is connected.
      beginEnabled = s.TurnState == kHumanSeat || (s.TurnState == 2 && net_.GuestsConnected() == 1);
      break;
    case TableMode::kLanGuest: beginEnabled = !guestWaiting && s.TurnState == kHumanSeat; break;
    case TableMode::kOnlineTable: beginEnabled = s.TurnState == kHumanSeat; break;
  }
  SetButton(ButtonId::kButton7, {Caption::kToBegin, true, beginEnabled});
  SetButton(ButtonId::kButton8, {Caption::kExitToMenu, true, false});

  DrawAllScoreBoards(BoardMode::kDealStart, s.TurnState);

  if (guestWaiting) return;  // the network layer shows its waiting display
  for (int seat = 1; seat <= kSeats; ++seat) DrawHand(seat);
  port_.DrawDeck(s.StockNext);
  for (int seat = 1; seat <= kSeats; ++seat) port_.DrawNamePlate(seat);
  port_.PlaySound(Sound::WTasoKo, false);
  port_.SetTimer(200, false);
  port_.SetHelpContext(2);
  port_.SetGameCounterHint(s.GameNumber, mode == TableMode::kOnlineTable);
  port_.DealShown();
}

void GameEngine::SecondDealing(int winner) {
  GameState& s = state_;
  const int order[3] = {winner, NextSeat(winner), NextSeat(NextSeat(winner))};
  const bool flying = port_.FlyingCards();
  for (int r = 1; r <= 6; ++r) {
    for (int seat : order) {
      // Once the stock is used up the break leaves only the inner loop, so every later round also
      // stops at its first seat.
      if (s.StockNext > kPackSize) break;
      const int pos = s.StockNext;
      // Round r fills slot r of each hand.
      s.HandOf(seat).Put(r, s.Deck[pos], s.DeckStrength[pos], s.DeckMark[pos]);
      s.StockNext++;
      if (flying) {
        // The trump card lies face up under the stock and flies face up.
        port_.FlyCardFromStock(seat, pos == kPackSize ? s.Deck[pos] : kBackCard);
        port_.DrawDeck(s.StockNext);
        DrawHandAfterPut(seat, r);
      }
    }
    // Without flying cards, the stock and the hands are redrawn once per round instead of once per
    // card.
    if (!flying) {
      port_.DrawDeck(s.StockNext);
      for (int seat = 1; seat <= kSeats; ++seat) DrawHandAfterPut(seat, r);
    }
  }
  // The empty-stock sound plays only once per deal, because NewDeal clears this flag.
  if (s.StockNext > kPackSize && !s.StockEmptyAnnounced) {
    port_.PlaySound(Sound::WKoloNo, true);
    s.StockEmptyAnnounced = true;
  }
}

void GameEngine::DrawHand(int seat) {
  arranged_[seat].Arrange(state_.HandOf(seat), state_.Trump);
  port_.DrawHand(seat);
}

void GameEngine::DrawHandWithout(int seat, int slot) {
  arranged_[seat].RemoveAndArrange(state_.HandOf(seat), slot, state_.Trump);
  port_.DrawHand(seat);
}

void GameEngine::DrawHandAfterPut(int seat, int slot) {
  arranged_[seat].ArrangeAfterPut(state_.HandOf(seat), slot, state_.Trump);
  port_.DrawHand(seat);
}

void GameEngine::DrawAllScoreBoards(BoardMode mode, int pointerSeat) {
  for (int seat = 1; seat <= kSeats; ++seat) port_.DrawScoreBoard(seat, mode, seat == pointerSeat);
}

void GameEngine::SetButton(ButtonId id, const ButtonState& b) {
  (id == ButtonId::kButton7 ? button7_ : button8_) = b;
  port_.SetButton(id, b);
}

void GameEngine::SetButtonEnabled(ButtonId id, bool enabled) {
  ButtonState b = Button(id);
  b.enabled = enabled;
  SetButton(id, b);
}

void GameEngine::SetButtonCaption(ButtonId id, Caption c) {
  ButtonState b = Button(id);
  b.caption = c;
  SetButton(id, b);
}

}  // namespace vortel
