/*
 * Drives one seat at a table from joining to game over. Join arms the session, Connected sends the
 * seat's connect record, Received passes the server's parsed messages on to the engine, and
 * SecondTick runs the move clock. The engine's outgoing calls send nothing until a deal has made
 * the table online. Early endings go through Stop, which marks the game over, clears the clocks
 * and chat and closes the link. Once state_ is kNone, incoming data and socket closes are ignored.
 */
#include "table_session.h"

namespace vortel::net {

void TableSession::Join(int table, int seat) {
  table_ = table;
  seat_ = seat;
  state_ = State::kConnecting;
  gameStarted_ = false;
  onlineTable_ = false;
  clock_.Stop();
}

void TableSession::Connected() {
  if (state_ != State::kConnecting) return;
  Send(ConnectText(seat_));
  state_ = State::kWaiting;
  if (engine_) engine_->State().GameNumber = 0;
}

void TableSession::Leave() {
  onlineTable_ = false;
  clock_.Stop();
  events_.ClearClocks();
  // Only a joined session has a link to close.
  if (state_ != State::kNone) link_.Close();
  state_ = State::kNone;
}

void TableSession::LeaveSeat() {
  if (state_ == State::kNone) return;
  Send(kLeaveSeatText);
  Leave();
}

void TableSession::Received(std::string_view bytes) {
  if (state_ == State::kNone) return;
  const ParsedTableRead read = ParseTableRead(bytes);
  rejected_ += static_cast<int>(read.rejected.size());
  for (const TableMessage& m : read.messages) {
    // Checked for each message, so nothing more is handled once the session has been left.
    if (state_ == State::kNone) break;
    if (const auto* d = std::get_if<TableDeal>(&m)) OnDeal(*d);
    else if (const auto* mv = std::get_if<TableMove>(&m)) OnMove(*mv);
    else if (std::holds_alternative<TableClearing>(m)) OnClearing();
    else if (const auto* c = std::get_if<TableChat>(&m)) events_.ChatLine(c->seat, c->text);
    else if (std::holds_alternative<TableGameEnded>(m)) EndedByServer();
    else if (const auto* a = std::get_if<TablePlayerLeft>(&m)) {
      // A leave or time-out that arrives after the game is over changes nothing. The server seat
      // is turned into the local seat for the window.
      if (state_ != State::kGameOver) Stop(TableEvents::Ending::kPlayerLeft, TableLocalSeat(a->seat, seat_));
    } else if (const auto* t = std::get_if<TableTimeOut>(&m)) {
      if (state_ != State::kGameOver) Stop(TableEvents::Ending::kPlayerTimeUp, TableLocalSeat(t->seat, seat_));
    }
  }
}

void TableSession::OnDeal(const TableDeal& d) {
  if (!engine_ || state_ == State::kGameOver) return;
  GameState& s = engine_->State();
  onlineTable_ = true;
  // Example: table 7 deals 6 cards a hand, table 3 deals 10.
  const int n = TableCardsPerHand(table_);
  for (int seat = 1; seat <= 3; ++seat) {
    Hand& h = s.HandOf(seat);
    h.Clear();
    for (int slot = 1; slot <= kRuleSlots; ++slot) h.strength[slot] = h.mark[slot] = 0;
  }
  s.Played.Fill(kEmptyCard);
  for (int pos = 1; pos <= kPackSize; ++pos) {
    s.Deck[pos] = d.pack[pos - 1];
    s.DeckStrength[pos] = d.strength[pos - 1];
    s.DeckMark[pos] = 0;
  }
  // The trump's court cards take their trump strengths, whatever the
  // server sent: this deal's trump, not the last one's.
  s.Trump = s.Deck[kPackSize].suit;
  for (int pos = 1; pos <= kPackSize; ++pos)
    if (s.Deck[pos].suit == s.Trump) s.DeckStrength[pos] = TrumpStrength(s.Deck[pos].rank);
  for (int serverSeat = 1; serverSeat <= 3; ++serverSeat) {
    Hand& h = s.HandOf(TableLocalSeat(serverSeat, seat_));
    for (int slot = 1; slot <= n; ++slot) {
      // Server seat s takes the s-th block of n cards. With n = 10, server seat 2 gets positions
      // 11..20 and positions 31..36 stay in the pack.
      const int pos = (serverSeat - 1) * n + slot;
      h.Put(slot, s.Deck[pos], s.DeckStrength[pos], 0);
    }
    h.count = static_cast<uint8_t>(n);
  }
  const bool first = !gameStarted_;
  gameStarted_ = true;
  const int dealNumber = first ? 1 : s.DealNumber + 1;
  // Example: on the first deal TableLeader(1) = 2. For own seat 2 that gives ((2-2-1)%3+3)%3+1 =
  // 3, so the player leads at local seat 3.
  s.TurnState = static_cast<uint8_t>(TableLocalSeat(TableLeader(dealNumber), seat_));
  engine_->SetCardsPerHand(n);
  if (first) events_.GameBegins();
  engine_->NewDeal(!first);
  clock_.GiveTo(s.TurnState);
  events_.ChatEnabled(true);
}

void TableSession::OnMove(const TableMove& m) {
  if (!engine_) return;
  GameState& s = engine_->State();
  // The server relays the other players' cards only; one of ours, or a card
  // the rules forbid, would put this table out of step.
  if (!s.GameActive || (s.TurnState != 1 && s.TurnState != 2)) return;
  const int seat = s.TurnState;
  if (m.slot > s.HandOf(seat).count) return;
  // When TableNext is 1, the card is not checked against the rules.
  if (s.TableNext != 1 && !engine_->IsCardAllowed(seat, m.slot)) return;
  s.DealPhase = 2;
  engine_->Port().SetTimer(300, true);
  engine_->PlayCard(seat, m.slot, false);
  // Button 7 keeps its visibility and enabled state; only its caption becomes OK.
  engine_->SetButton(ButtonId::kButton7, {Caption::kOk, engine_->Button(ButtonId::kButton7).visible,
                                          engine_->Button(ButtonId::kButton7).enabled});
}

void TableSession::OnClearing() {
  if (!engine_) return;
  GameState& s = engine_->State();
  // Only a complete trick is collected. The winner is read before CollectTrick so that this seat
  // gets the next clock.
  if (s.TurnState != kTrickComplete) return;
  s.DealPhase = 2;
  engine_->Port().SetTimer(300, true);
  const int winner = s.TrickLeader;
  engine_->CollectTrick();
  events_.ClearClocks();
  clock_.GiveTo(winner);
}

void TableSession::SendMove(int /*seat*/, int slot) {
  if (onlineTable_) Send(MoveText(slot));
}

void TableSession::SendCollect() {
  // Only the seat-1 player announces the collection. The other seats collect when the server's
  // clearing record reaches OnClearing.
  if (!onlineTable_ || seat_ != 1 || !engine_) return;
  Send(kClearingText);
  events_.ClearClocks();
  clock_.GiveTo(engine_->State().TrickLeader);
}

void TableSession::RequestNextDeal() {
  if (onlineTable_ && seat_ == 1) Send(kNextDealText);
}

void TableSession::SendResults() {
  if (!onlineTable_ || !engine_ || state_ == State::kGameOver) return;
  // Set before sending, so a second call sends nothing. Only seat 1 sends the results, in
  // server-seat order.
  state_ = State::kGameOver;
  clock_.Stop();
  events_.ClearClocks();
  events_.ChatEnabled(false);
  if (seat_ != 1) return;
  std::array<int, 3> results{};
  for (int serverSeat = 1; serverSeat <= 3; ++serverSeat)
    results[serverSeat - 1] = engine_->StandingNow(TableLocalSeat(serverSeat, seat_));
  Send(ResultsText(results));
}

void TableSession::EndedByServer() {
  // Everyone may sum up now; the seat-1 player has done so already.
  if (engine_ && !engine_->State().ResultShown) engine_->SetButtonEnabled(ButtonId::kButton7, true);
  state_ = State::kGameOver;
  clock_.Stop();
  events_.ClearClocks();
  events_.ChatEnabled(false);
}

void TableSession::MoveClockPasses() {
  if (!engine_) return;
  const GameState& s = engine_->State();
  events_.ClearClocks();
  // After the trick's third card the seat-1 player must confirm it.
  if (s.TableNext < 3)
    clock_.GiveTo(s.TurnState % 3 + 1);
  else
    clock_.GiveTo(TableLocalSeat(1, seat_));
}

void TableSession::SecondTick() {
  if (!onlineTable_ || state_ == State::kGameOver) return;
  const MoveClock::Second second = clock_.Pass();
  if (second.seat == 0) return;
  events_.DrawClock(second);
  if (second.tick != MoveClock::Tick::kSilent) events_.ClockSound(second.tick);
  if (second.ownTimeUp) {
    // Sent before Stop, because Stop closes the link.
    Send(kTimeOutText);
    Stop(TableEvents::Ending::kOwnTimeUp, 3);
  }
}

void TableSession::Stop(TableEvents::Ending why, int localSeat) {
  state_ = State::kGameOver;
  clock_.Stop();
  events_.ClearClocks();
  events_.ChatEnabled(false);
  if (engine_) {
    GameState& s = engine_->State();
    engine_->Port().PlaySound(why == TableEvents::Ending::kPlayerTimeUp ? Sound::WKoGutX : Sound::WWrongs, false);
    s.ResultShown = true;
    s.TurnState = kGameOverState;
    engine_->SetButtonEnabled(ButtonId::kButton7, false);
    engine_->SetButton(ButtonId::kButton8, {Caption::kExitToMenu, true, true});
  }
  link_.Close();
  events_.GameStopped(why, localSeat);
}

void TableSession::ConnectionClosed() {
  if (state_ == State::kNone) return;
  // Before any deal, a drop is a connection error and the session is reset. After game over, only
  // the chat is switched off.
  if (state_ == State::kGameOver || !onlineTable_) {
    events_.ChatEnabled(false);
    if (!onlineTable_) {
      state_ = State::kNone;
      events_.ConnectionError();
    }
    return;
  }
  // Mid-game loss of the server; no seat is named.
  Stop(TableEvents::Ending::kLostServer, 0);
}

void TableSession::ConnectionFailed() {
  if (state_ == State::kNone) return;
  if (onlineTable_ && state_ != State::kGameOver) {
    Stop(TableEvents::Ending::kLostServer, 0);
    return;
  }
  // Before the game or after its end the link is closed without a Stop. The window hears of an
  // error only when no deal came.
  link_.Close();
  if (!onlineTable_) {
    state_ = State::kNone;
    events_.ConnectionError();
  }
}

void TableSession::SendChat(std::string_view cp1251Text) {
  if (!onlineTable_ || state_ == State::kGameOver || cp1251Text.empty()) return;
  // At most 15 characters, so 's' plus the text fits in the 19 text places. The line is shown at
  // once in the player's own seat colour.
  const std::string text(cp1251Text.substr(0, 15));
  Send("s" + text);
  events_.ChatLine(seat_, text);
}

}  // namespace vortel::net
