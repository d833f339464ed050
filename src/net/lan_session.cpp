#include "lan_session.h"

#include "codepage.h"
#include "lan_seats.h"

namespace vortel::net {

namespace {

constexpr int kHostConnection = 0;  // a guest's one connection

std::string TrimmedUtf8(const std::string& wireName) {
  std::string name = wireName;
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return Cp1251ToUtf8(name);
}

}  // namespace

LanSession::LanSession(LanLink& link, LanEvents& events) : link_(link), events_(events) {}

TableMode LanSession::Mode() const {
  if (phase_ == LanPhase::kIdle) return TableMode::kComputer;
  return host_ ? TableMode::kLanHost : TableMode::kLanGuest;
}

void LanSession::Reset() {
  phase_ = LanPhase::kIdle;
  host_ = false;
  networkNumber_ = 1;
  clientCount_ = -1;
  waitingForFirstDeal_ = false;
  joinSent_ = false;
  tableStarted_ = false;
  pendingDeal_.reset();
  names_.fill("");
  connectionOf_.fill(-1);
  readers_.clear();
}

void LanSession::StartHost(std::string_view ownName) {
  Reset();
  host_ = true;
  phase_ = LanPhase::kWaiting;
  ownName_ = WireName(ownName);
  SetName(3, ownName_);
}

void LanSession::StartGuest(std::string_view ownName) {
  Reset();
  phase_ = LanPhase::kWaiting;
  ownName_ = WireName(ownName);
}

void LanSession::Leave() {
  if (phase_ == LanPhase::kIdle) return;
  link_.CloseAll();
  Reset();
  events_.ConnectionEnded();
}

void LanSession::ConnectedToHost() {
  if (host_ || phase_ != LanPhase::kWaiting || joinSent_) return;
  joinSent_ = true;
  link_.Send(kHostConnection, Encode(JoinRequest{ownName_}));
}

void LanSession::Received(int connection, std::string_view bytes) {
  if (phase_ == LanPhase::kIdle || connection < 0) return;
  if (static_cast<size_t>(connection) >= readers_.size()) readers_.resize(connection + 1);
  const ParsedRead read = readers_[connection].Feed(bytes);
  rejected_ += static_cast<int>(read.rejected.size());
  for (const LanMessage& m : read.messages) {
    if (phase_ == LanPhase::kIdle) break;  // an abort ended the session
    Handle(connection, m);
  }
}

void LanSession::Handle(int connection, const LanMessage& m) {
  std::visit(
      [&](const auto& x) {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, JoinRequest>) OnJoinRequest(connection, x);
        else if constexpr (std::is_same_v<T, JoinReply>) OnJoinReply(x);
        else if constexpr (std::is_same_v<T, ThirdPlayerNotice>) OnThirdPlayer(x);
        else if constexpr (std::is_same_v<T, DealMessage>) OnDeal(x);
        else if constexpr (std::is_same_v<T, MoveMessage>) OnMove(connection, x);
        else if constexpr (std::is_same_v<T, TrickClearing>) OnClearing();
        else if constexpr (std::is_same_v<T, ChatMessage>) OnChat(connection, x);
        else OnAbort();
      },
      m);
}

int LanSession::GuestOn(int connection) const {
  for (int number = 2; number <= 3; ++number)
    if (connectionOf_[number] == connection) return number;
  return 0;
}

void LanSession::OnJoinRequest(int connection, const JoinRequest& m) {
  if (!host_ || GuestOn(connection) != 0) return;
  // Two guests fill the table; a third would have no seat, so it is turned
  // away, as is anyone who comes once the game has started.
  if (phase_ != LanPhase::kWaiting || clientCount_ >= 1) {
    link_.Close(connection);
    return;
  }
  ++clientCount_;
  const int number = clientCount_ + 2;
  connectionOf_[number] = connection;
  SetName(2, std::string(kComputerWireName));
  SetName(HostSeatOfPlayer(number), WireName(m.name));
  link_.Send(connection, Encode(JoinReply{number, ownName_, names_[1], names_[2]}));
  if (number == 3) link_.Send(connectionOf_[2], Encode(ThirdPlayerNotice{ownName_, names_[1], names_[2]}));
  events_.GuestJoined(clientCount_ + 1);
}

void LanSession::OnJoinReply(const JoinReply& m) {
  if (host_ || phase_ != LanPhase::kWaiting) return;
  phase_ = LanPhase::kJoined;
  networkNumber_ = m.networkNumber;
  clientCount_ = networkNumber_ == 3 ? 1 : 0;
  SetName(LocalSeat(3, networkNumber_), m.serverName);
  SetName(LocalSeat(1, networkNumber_), m.seat1Name);
  SetName(LocalSeat(2, networkNumber_), m.seat2Name);
  waitingForFirstDeal_ = true;
  events_.JoinedTable();
}

void LanSession::StartGuestTable() {
  if (host_ || phase_ != LanPhase::kJoined || tableStarted_ || !engine_) return;
  tableStarted_ = true;
  // The table is laid out empty until the host deals.
  engine_->NewDeal(false);
  waitingForFirstDeal_ = false;
  // The first real deal counts as the game's first.
  engine_->State().DealNumber = 0;
  for (int seat = 1; seat <= 3; ++seat) engine_->State().SeatNames[seat] = TrimmedUtf8(names_[seat]);
  events_.WaitingForDeal(LocalSeat(3, networkNumber_));
  if (pendingDeal_) {
    const DealMessage deal = *pendingDeal_;
    pendingDeal_.reset();
    OnDeal(deal);
  }
}

void LanSession::OnThirdPlayer(const ThirdPlayerNotice& m) {
  if (host_ || networkNumber_ != 2 || phase_ == LanPhase::kWaiting) return;
  clientCount_ = 1;
  SetName(LocalSeat(3, 2), m.serverName);
  SetName(LocalSeat(1, 2), m.client2Name);
  SetName(LocalSeat(2, 2), m.client3Name);
}

void LanSession::SetName(int localSeat, std::string wireName) {
  names_[localSeat] = std::move(wireName);
  if (engine_) engine_->State().SeatNames[localSeat] = TrimmedUtf8(names_[localSeat]);
  events_.SeatNamesChanged();
}

void LanSession::SendDeal() {
  if (!host_ || !engine_) return;
  const GameState& s = engine_->State();
  DealMessage m;
  for (int pos = 1; pos <= kPackSize; ++pos) {
    m.pack[pos - 1] = s.Deck[pos];
    m.strength[pos - 1] = s.DeckStrength[pos];
    m.mark[pos - 1] = s.DeckMark[pos];
  }
  m.leader = s.TurnState;
  m.cardsPerHand = s.CardsPerHand;
  Relay(1, Encode(m));
  phase_ = LanPhase::kDealt;
}

void LanSession::OnDeal(const DealMessage& m) {
  if (host_ || phase_ != LanPhase::kJoined || !engine_) return;
  if (!tableStarted_) {
    pendingDeal_ = m;
    return;
  }
  GameState& s = engine_->State();
  for (int pos = 1; pos <= kPackSize; ++pos) {
    s.Deck[pos] = m.pack[pos - 1];
    s.DeckStrength[pos] = m.strength[pos - 1];
    s.DeckMark[pos] = m.mark[pos - 1];
  }
  const int n = m.cardsPerHand;
  for (int hostSeat = 1; hostSeat <= 3; ++hostSeat) {
    Hand& h = s.HandOf(LocalSeat(hostSeat, networkNumber_));
    h.Clear();
    for (int slot = 1; slot <= n; ++slot) {
      const int pos = (hostSeat - 1) * n + slot;
      h.Put(slot, s.Deck[pos], s.DeckStrength[pos], s.DeckMark[pos]);
    }
    h.count = static_cast<uint8_t>(n);
  }
  s.Played.Fill(kEmptyCard);
  s.Trump = s.Deck[kPackSize].suit;
  s.TurnState = static_cast<uint8_t>(LocalSeat(m.leader, networkNumber_));
  engine_->SetCardsPerHand(n);
  engine_->NewDeal(true);
}

void LanSession::SendMove(int /*seat*/, int slot) {
  if (phase_ == LanPhase::kIdle) return;
  Relay(networkNumber_, Encode(MoveMessage{slot, networkNumber_}));
}

void LanSession::SendCollect() {
  if (host_) Relay(1, Encode(TrickClearing{}));
}

void LanSession::Relay(int sender, const std::string& bytes) {
  if (!host_) {
    link_.Send(kHostConnection, bytes);
    return;
  }
  if (sender != 2 && connectionOf_[2] >= 0) link_.Send(connectionOf_[2], bytes);
  if (sender != 3 && connectionOf_[3] >= 0) link_.Send(connectionOf_[3], bytes);
}

// Only the player whose seat is to move may send its card; on the host the
// sender is known by its connection. A card from anyone else, or one the
// rules forbid, would put the tables out of step, so it is dropped.
bool LanSession::MoverMaySend(int sender) const {
  const GameState& s = engine_->State();
  if (s.TurnState < 1 || s.TurnState > 3) return false;
  const int mover = HostSeat(s.TurnState, networkNumber_);
  if (sender == 1) return mover == 3 || (mover == 2 && clientCount_ == 0);
  return mover == HostSeatOfPlayer(sender);
}

void LanSession::OnMove(int connection, const MoveMessage& m) {
  if (!engine_ || phase_ == LanPhase::kWaiting) return;
  int sender = m.sender;
  if (host_) {
    sender = GuestOn(connection);
    if (sender == 0 || sender != m.sender) return;
  }
  GameState& s = engine_->State();
  if (!s.GameActive || !MoverMaySend(sender)) return;
  const int seat = s.TurnState;
  if (m.slot > s.HandOf(seat).count) return;
  if (s.TableNext != 1 && !engine_->IsCardAllowed(seat, m.slot)) return;
  if (host_) Relay(sender, Encode(m));
  // Another player began the deal: the action button leaves "To Begin" as
  // it does when this player presses it.
  if (s.DealPhase == 1)
    engine_->SetButton(ButtonId::kButton7, {Caption::kOk, engine_->Button(ButtonId::kButton7).visible, false});
  s.DealPhase = 2;
  engine_->Port().SetTimer(300, true);
  engine_->PlayCard(seat, m.slot, false);
}

void LanSession::OnClearing() {
  if (host_ || !engine_) return;
  GameState& s = engine_->State();
  if (s.TurnState != kTrickComplete) return;
  s.DealPhase = 2;
  engine_->Port().SetTimer(300, true);
  engine_->CollectTrick();
}

void LanSession::OnChat(int connection, const ChatMessage& m) {
  int sender = m.sender;
  if (host_) {
    sender = GuestOn(connection);
    if (sender == 0) return;
    // Forwarded unchanged to the other guest.
    Relay(sender, Encode(ChatMessage{sender, m.text}));
  }
  events_.ChatLine(sender, m.text);
}

void LanSession::SendChat(std::string_view cp1251Text) {
  if (phase_ == LanPhase::kIdle || cp1251Text.empty()) return;
  const ChatMessage m{networkNumber_, std::string(cp1251Text.substr(0, kChatMaxLength))};
  Relay(networkNumber_, Encode(m));
  events_.ChatLine(networkNumber_, m.text);
}

void LanSession::OnAbort() {
  if (host_) return;  // only the host may give up the game for everyone
  Interrupt();
}

// A game whose final summary is on the screen: a player leaving then is the
// ordinary end of the game, not an interruption.
bool LanSession::GameFinished() const { return engine_ && engine_->State().ResultShown; }

void LanSession::Interrupt() {
  if (host_ && clientCount_ >= 1) Relay(1, Encode(AbortMessage{}));
  if (engine_) {
    engine_->State().GameActive = false;
    engine_->Port().SetTimer(300, false);
    engine_->Port().PlaySound(Sound::WWrongs, false);
  }
  link_.CloseAll();
  Reset();
  events_.ConnectionEnded();
  events_.GameInterrupted();
}

void LanSession::ConnectionClosed(int connection) {
  if (phase_ == LanPhase::kIdle) return;
  if (host_) {
    const int guest = GuestOn(connection);
    if (guest == 0) return;  // a refused or silent connection
    if (GameFinished()) {
      connectionOf_[guest] = -1;
      events_.ConnectionEnded();
      return;
    }
    // A guest that leaves takes its seat with it: neither a game nor a
    // waiting table can go on without it.
    Interrupt();
    return;
  }
  if (phase_ == LanPhase::kWaiting) {
    link_.CloseAll();
    Reset();
    events_.ConnectionEnded();
    events_.NoAccessibleGames();
    return;
  }
  if (GameFinished()) {
    // The session stays a network game until "Exit to menu" books it.
    link_.CloseAll();
    events_.ConnectionEnded();
    return;
  }
  Interrupt();
}

// A socket error is not shown as such: the guest's connection simply ends.
void LanSession::ConnectionFailed() {
  if (!host_) ConnectionClosed(kHostConnection);
}

}  // namespace vortel::net
