// The main window as the engine's table: every drawing, flight, sound,
// button and timer request of the game lands here.
#include "board_rules.h"
#include "cursors.h"
#include "form1.h"
#include "round_half_even.h"

namespace vortel::app {

using namespace vortel::table;

void TForm1::SetMenuItem(MenuItem item, bool enabled) { Action(item).setEnabled(enabled); }

// Hides the menu and picks a card back. Cached card pictures are dropped so they are drawn again
// with the new back. The recorder switches to its background. The table is laid out before the
// buttons are placed and styled on that layout. The chat shows only in a networked game.
void TForm1::PrepareTable() {
  menuShown_ = false;
  menuScreen_->HideMainMenu();
  pictures_.ChooseBack();
  surface_->CardPictures().Forget();
  recorder_->UseRecordingBackground();
  surface_->LayoutTable();
  PlaceTableButtons();
  StyleButtons();
  surface_->ShowTable(true);
  ShowChatControls(lan_.Networked());
}

// Face up for the human seat, or for every seat while RevealHands is set.
void TForm1::DrawHand(int seat) {
  const GameState& s = engine_.State();
  surface_->DrawHand(seat, s.HandOf(seat), seat == kHumanSeat || s.RevealHands);
}

void TForm1::DrawDeck(int stockNext) {
  const GameState& s = engine_.State();
  surface_->DrawDeck(s.Deck[kPackSize], s.Trump, stockNext);
}

void TForm1::DrawNamePlate(int seat) {
  surface_->DrawNamePlate(seat, QString::fromStdString(engine_.State().SeatNames[seat]), 'y');
}

// Starts from the seat's current trick points and cards taken, with total and deal score kept as
// drawn. kDealStart paints the background, zeroes both counts, shows the total and erases the deal
// score. kTrick changes only the two counts. kDealEnd adds the total and the deal score.
void TForm1::DrawScoreBoard(int seat, BoardMode mode, bool pointer) {
  const GameState& s = engine_.State();
  BoardValues v;
  v.pointer = pointer;
  v.gameOver = s.GameOver;
  v.points = s.TrickPoints[seat];
  v.taken = s.CardsTaken[seat];
  v.total = kKeepField;
  v.dealScore = kKeepField;
  switch (mode) {
    case BoardMode::kDealStart:
      v.paintBackground = true;
      v.points = 0;
      v.taken = 0;
      v.total = s.Totals[seat];
      v.dealScore = kEraseField;
      break;
    case BoardMode::kTrick: break;
    case BoardMode::kDealEnd:
      v.total = s.Totals[seat];
      v.dealScore = s.DealScore[seat];
      break;
    case BoardMode::kFinal: {
      const int j = NextSeat(seat), k = NextSeat(j);
      // Ten times the seat's lead over the other two. Totals of 50, 30 and 20 give 10 × (100 − 30
      // − 20) = 500. The taken count and the deal score are erased.
      v.points = 10 * (2 * s.Totals[seat] - s.Totals[j] - s.Totals[k]);
      v.taken = kEraseField;
      v.total = s.Totals[seat];
      v.dealScore = kEraseField;
      break;
    }
  }
  surface_->DrawScoreBoard(seat, v);
}

void TForm1::DrawTableCard(int seat, CardCode card) { surface_->DrawTableCard(seat, card); }

void TForm1::ClearTableArea() { surface_->ClearTableSlot(0); }

// The left x that centres a card of width W in the seat's hand area, rounded half to even. A hand
// at left 100 and width 300 with a 71-wide card gives 214.5, which becomes 214.
int TForm1::HandCentreX(int seat) const {
  const QRect& hand = surface_->Layout().hand[seat];
  return RoundHalfEven(hand.left() + hand.width() / 2.0 - surface_->Cards().W / 2.0);
}

// The human's card starts from its own place in the hand, worked out from the slot and the hand
// size before the play. Every other seat's card starts from the hand centre.
void TForm1::FlyCardToTable(int seat, int slot, int countBefore, CardCode card) {
  const TableLayout& l = surface_->Layout();
  const int x0 = seat == kHumanSeat ? l.hand[seat].left() + surface_->HandCardX(seat, slot, countBefore) : HandCentreX(seat);
  const QPoint target = l.TableSlotInWindow(seat);
  flights_->FlyCard(x0, l.hand[seat].top(), target.x(), target.y(), card, true);
}

void TForm1::FlyCardFromStock(int seat, CardCode card) {
  // The stock shows one card fewer before the card leaves it.
  DrawDeck(engine_.State().StockNext);
  const TableLayout& l = surface_->Layout();
  const LayoutScale& s = l.scale;
  // Starts 12 scaled units in from the deck's left and 45 below its top. A face-up card starts 10
  // units lower than a back card.
  const int y0 = l.deck.top() + s.Scale(45) + (card == kBackCard ? 0 : s.Scale(10));
  flights_->FlyCard(l.deck.left() + s.Scale(12), y0, HandCentreX(seat), l.hand[seat].top(), card, true);
}

// The three table slots are mapped to seats from the previous trick's leader. Each card flies from
// its slot to the winner's hand centre. For the human winner the cards leave through the bottom,
// at the layout height; for other winners they leave one card height above the top. The snapshot
// is taken before the flight, and the slots are cleared after it.
void TForm1::FlyTrickAway(int winner) {
  const GameState& s = engine_.State();
  const TableLayout& l = surface_->Layout();
  const int targetY = winner == kHumanSeat ? l.scale.height : -l.cards.H;
  std::vector<GroupCard> cards;
  for (int k = 1; k <= 3; ++k) {
    const int seat = GameState::SeatOfTableSlot(s.PrevTrickLeader, k);
    const QPoint at = l.TableSlotInWindow(seat);
    cards.push_back({s.Table[k], at, at, QPoint(HandCentreX(winner), targetY)});
  }
  flights_->SnapshotForCollect();
  flights_->FlyCards(std::move(cards));
  surface_->ClearTableSlot(0);
}

// Quick play skips every pause.
void TForm1::Pause(int ms) {
  if (!quickPlay_) flights_->Wait(ms);
}

void TForm1::PlaySound(Sound s, bool wait) { sound_.Play(QString::fromLatin1(SoundName(s)), wait); }

void TForm1::ClickEffect(ButtonId) { Salute(); }

void TForm1::ClickEffectOnCard(int) { Salute(); }

// Any id other than kButton7 addresses button8.
void TForm1::SetButton(ButtonId id, const ButtonState& b) {
  TKovCardsButton* button = id == ButtonId::kButton7 ? button7_ : button8_;
  button->setText(texts_.ButtonCaption(b.caption));
  FitCaption(*button, TableButtonFont(), options_.Font(table::FontKind::kDecor).name);
  button->setEnabled(b.enabled);
  button->setVisible(b.visible);
  // The new state shows before the game goes on (a flight or a sound may follow).
  if (b.visible) button->repaint();
}

// Quick play runs the timer at 1 ms, whatever interval was asked.
void TForm1::SetTimer(int intervalMs, bool enabled) {
  timer1_.setInterval(quickPlay_ ? 1 : intervalMs);
  if (enabled)
    timer1_.start();
  else
    timer1_.stop();
}

// An online table shows the deal out of 1 and a fixed round of 1 / 1. Otherwise it shows the deal
// out of 20 and the game's place in a cycle of 20.
void TForm1::SetGameCounterHint(int gameNumber, bool onlineTable) {
  const GameState& s = engine_.State();
  QStringList lines;
  lines << "<b>" + texts_.Text(TableText::kCurrentGame) + "</b>";
  lines << texts_.Text(TableText::kGame) + ": " + QString::number(s.DealNumber) + " / " + (onlineTable ? "1" : "20");
  lines << texts_.Text(TableText::kGeneralNumberOfGame) + " " + QString::number(gameNumber);
  if (onlineTable)
    lines << texts_.Text(TableText::kRoundInSession) + " 1 / 1";
  else
    lines << texts_.Text(TableText::kRoundInCycle) + " " + QString::number(CyclePlace(gameNumber)) + " / 20";
  // One line each, never wrapped.
  surface_->SetDealInfoHint("<nobr>" + lines.join("</nobr><br><nobr>") + "</nobr>");
}

void TForm1::SetHandCursor(bool hand) {
  surface_->setCursor(hand ? HandCursor(options_.ownCursor) : ArrowCursor(options_.ownCursor));
}

// The final score uses the game's stored human result; a mid-game view uses the engine's current
// standing for the human seat.
void TForm1::ShowGeneralScore(bool final) {
  const GameState& s = engine_.State();
  const records::TCount count = records_.GeneralScore(s, final ? s.HumanResult : engine_.StandingNow(kHumanSeat));
  dialogs_->GeneralScore(count, records_.Player().NameUtf8(), final);
}

void TForm1::DealShown() {
  // A guest's chat line opens with the first deal from the host.
  if (lan_.Networked()) {
    chatEdit_->setEnabled(true);
    chatSend_->setEnabled(true);
  }
  // Recording starts with every deal that is shown.
  recorder_->StartRecording();
}

void TForm1::DealFinished() {
  // The final position goes on screen, and so into the recording, before it is saved.
  if (recorder_->Recording() && surface_->isVisible()) surface_->repaint();
  // The frame is captured and the recording finished in every case; only the repaint depends on
  // recording and visibility.
  recorder_->CaptureFrame();
  recorder_->FinishRecording();
}

void TForm1::EndOfGame(int humanResult) {
  // The records show their windows through this window and come back by ReturnToMenu.
  records_.EndOfGame(humanResult, engine_.State(),
                     settings_.NetworkGame ? records::GameKind::kNetwork : records::GameKind::kLocal);
}

// Showing the banner hides both table buttons and raises and paints the banner over them at once.
// Hiding it leaves the buttons hidden until SetButton shows them again.
void TForm1::ShowWaitBanner(bool shown) {
  if (shown) {
    button7_->hide();
    button8_->hide();
    waitBanner_->show();
    waitBanner_->raise();
    waitBanner_->repaint();
  } else {
    waitBanner_->hide();
  }
}

void TForm1::ShowEndGame(const records::EndGameContent& content) { dialogs_->EndGame(content); }

void TForm1::ReturnToMenu() { LeaveTable(); }

// Does nothing at the menu or with no game. For each seat the board depends on where the game
// stands. Once the result shows, the final board is drawn. After a deal, the deal-end board is
// drawn. During a deal, the deal-start board is drawn and then the trick board over it, so the
// counts appear. The leader's pointer shows only while a deal runs. Table cards come from the
// controller, with empty ones skipped, and the deck is drawn last.
void TForm1::RedrawTable() {
  const GameState& s = engine_.State();
  if (menuShown_ || !s.GameActive) return;
  surface_->LayoutTable();
  surface_->ShowTable(true);
  for (int seat = 1; seat <= kSeats; ++seat) {
    DrawHand(seat);
    DrawNamePlate(seat);
    const bool dealOver = s.TurnState == kDealOver || s.TurnState == kGameOverState;
    DrawScoreBoard(seat, s.ResultShown ? BoardMode::kFinal : dealOver ? BoardMode::kDealEnd : BoardMode::kDealStart,
                   !dealOver && s.TrickLeader == seat);
    if (!s.ResultShown && !dealOver) DrawScoreBoard(seat, BoardMode::kTrick, s.TrickLeader == seat);
    const CardCode c = controller_.TableCardOf(seat);
    if (!IsEmpty(c)) surface_->DrawTableCard(seat, c);
  }
  DrawDeck(s.StockNext);
}

}  // namespace vortel::app
