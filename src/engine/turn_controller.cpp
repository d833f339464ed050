/*
 * Turns window events into engine calls. The timer tick plays the computer seats 1 and 2 once the
 * deal has begun. Button 7 first begins the deal (DealPhase 1 to 2); after that, depending on
 * TurnState, it collects a complete trick, shows the final result or starts the next deal. Button
 * 8 ends the game once the result is shown. A card click is checked for turn, phase and
 * follow-suit rules before PlayCard runs, and a right click speaks a card instead of playing it.
 */
#include "turn_controller.h"

namespace vortel {

TurnController::TurnController(GameEngine& engine, const CardChooser& computer)
    : engine_(engine), computer_(computer) {}

void TurnController::PlayComputerTurn(int seat) {
  engine_.PlayCard(seat, computer_.ChooseSlot(engine_.State(), seat), true);
}

void TurnController::Timer1Timer() {
  GameState& s = engine_.State();
  NetPort& net = engine_.Net();
  if (!s.GameActive) return;
  // The timer is off until "To Begin"; a tick that was already queued must
  // not play a card before the player has seen the deal.
  if (s.DealPhase != 2) return;
  // Online tables and LAN guests never play computer turns here. A LAN host plays only seat 2, and
  // only while exactly one guest is connected.
  if (net.Mode() == TableMode::kOnlineTable) return;
  if (net.Mode() == TableMode::kLanGuest) return;
  if (net.Mode() == TableMode::kLanHost && !(net.GuestsConnected() == 1 && s.TurnState == 2)) return;
  // While a deal exists, the tick re-arms the timer at 300 ms. It plays a card only when seat 1 or
  // 2 is to move; seat 3 waits for a click.
  if (s.TurnState != kNoDealYet) engine_.Port().SetTimer(300, true);
  if (s.TurnState == 1 || s.TurnState == 2) PlayComputerTurn(s.TurnState);
}

void TurnController::Button7Click() {
  GameState& s = engine_.State();
  // The window never delivers a click to a disabled button; keyboard
  // shortcuts and scripted clicks get the same guard here.
  if (!engine_.Button(ButtonId::kButton7).enabled) return;
  TablePort& port = engine_.Port();
  NetPort& net = engine_.Net();
  if (options_.saluteButtons) port.ClickEffect(ButtonId::kButton7);

  // DealPhase 1 means the deal is shown but not begun. The first press begins it, greys the button
  // with the caption OK and starts the tick at 200 ms.
  if (s.DealPhase == 1) {
    s.DealPhase = 2;
    engine_.SetButton(ButtonId::kButton7, {Caption::kOk, engine_.Button(ButtonId::kButton7).visible, false});
    port.SetTimer(200, true);
    port.SetHelpContext(5);
  } else if (s.TurnState == kTrickComplete) {
    // The LAN host, or the first place on an online table, tells the other players to collect
    // before collecting itself.
    if (net.Mode() == TableMode::kLanHost) net.SendCollect();
    if (net.Mode() == TableMode::kOnlineTable && net.FirstPlace()) net.SendCollect();
    engine_.CollectTrick();
  } else if (s.TurnState == kGameOverState) {
    engine_.FinalResults();
  } else if (s.TurnState == kDealOver) {
    // On an online table the next deal is requested from the table. Elsewhere the tick is stopped
    // and NewDeal runs here.
    if (net.Mode() == TableMode::kOnlineTable) {
      net.RequestNextDeal();
    } else {
      port.SetTimer(200, false);
      engine_.NewDeal(true);
    }
  }
}

void TurnController::Button8Click() {
  GameState& s = engine_.State();
  if (!engine_.Button(ButtonId::kButton8).enabled) return;
  if (options_.saluteButtons) engine_.Port().ClickEffect(ButtonId::kButton8);
  // Until FinalResults has set ResultShown, a press does nothing beyond its click effect.
  if (!s.ResultShown) return;
  engine_.SetButtonEnabled(ButtonId::kButton8, false);
  s.GameActive = false;
  engine_.Port().EndOfGame(s.HumanResult);
}

bool TurnController::CanPlayNow(int slot) const {
  const GameState& s = engine_.State();
  if (!s.GameActive || s.TurnState != kHumanSeat || s.DealPhase != 2) return false;
  if (slot < 1 || slot > s.HandOf(kHumanSeat).count) return false;
  // On a lead any held card may be played; otherwise the follow-suit rules decide.
  return s.TableNext == 1 || engine_.IsCardAllowed(slot);
}

void TurnController::ImageCards3MouseUp(int slot, MouseButton button) {
  GameState& s = engine_.State();
  TablePort& port = engine_.Port();
  if (!s.GameActive) return;
  // The click needs a card in slots 1..10. A right click speaks that card whoever is to move.
  if (slot < 1 || slot > kRuleSlots || IsEmpty(s.HandOf(kHumanSeat).cards[slot])) return;
  if (button == MouseButton::kRight) {
    port.SpeakCard(s.HandOf(kHumanSeat).cards[slot]);
    return;
  }
  if (s.TurnState != kHumanSeat || s.DealPhase != 2) return;
  if (s.TableNext != 1 && !engine_.IsCardAllowed(slot)) {
    port.PlaySound(Sound::WWrongs, false);
    return;
  }
  if (options_.saluteCards) port.ClickEffectOnCard(slot);
  engine_.PlayCard(kHumanSeat, slot, true);
  // The pointer is refreshed for the same slot. After the play, TurnState is seat 1 or
  // kTrickComplete, so the hand cursor turns off.
  ImageCards3MouseMove(slot);
}

void TurnController::ImageCards3MouseMove(int slot) {
  TablePort& port = engine_.Port();
  port.DetachPopupMenu();
  port.SetHandCursor(CanPlayNow(slot));
}

CardCode TurnController::TableCardOf(int seat) const {
  const GameState& s = engine_.State();
  if (seat < 1 || seat > kSeats) return kEmptyCard;
  // A complete trick still lies where its leader started it.
  const int leader = s.TurnState == kTrickComplete ? s.PrevTrickLeader : s.TrickLeader;
  return s.Table[GameState::TableSlotOfSeat(leader, seat)];
}

void TurnController::ImageStolMouseUp(int seat, MouseButton button) {
  if (button != MouseButton::kRight || !engine_.State().GameActive) return;
  const CardCode c = TableCardOf(seat);
  if (!IsEmpty(c)) engine_.Port().SpeakCard(c);
}

void TurnController::ImageKolodaMouseUp(MouseButton button) {
  const GameState& s = engine_.State();
  if (button != MouseButton::kRight || !s.GameActive) return;
  // The stock still holds a card while StockNext is at most 36; the card spoken is the one at the
  // pack's last position.
  if (s.StockNext <= kPackSize) engine_.Port().SpeakCard(s.Deck[kPackSize]);
}

void TurnController::GenCountClick() {
  if (!engine_.State().GameActive) return;
  engine_.Port().PlaySound(Sound::WOpenFo, false);
  engine_.Port().ShowGeneralScore(false);
}

}  // namespace vortel
