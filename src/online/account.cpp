/*
 * Keeps the account's data and standing and talks to the club service through Ask. LogIn reads the
 * account, then ReadAfterLogIn fetches the standing, place, member count and profile. A rated game
 * is booked by saving a booked standing before play. It is settled after play by reading the
 * standing back, counting the result and saving again. booked_ links the two steps, so a save
 * whose answer was lost does not count the game twice.
 */
#include "account.h"

#include "club_reply.h"
#include "codepage.h"

namespace vortel::online {

AccountStanding StandingOf(const TKovGame& g) { return {g.Kon, g.Best, g.Rating, g.Sessions, g.KonL, g.Score}; }

void ApplyStanding(const AccountStanding& s, TKovGame& g) {
  g.Kon = s.kon;
  g.Best = s.best;
  g.Rating = s.rating;
  g.Sessions = s.sessions;
  g.KonL = s.konL;
  g.Score = s.score;
}

bool Account::AutoLogIn(const std::optional<SavedLogin>& saved) {
  if (!saved) return false;
  const std::string pw = AutoLoginPassword(Utf8ToCp1251(saved->password));
  if (!LogIn(Utf8ToCp1251(saved->nick), pw)) return false;
  // PwC is set only when the automatic login succeeded.
  user_.PwC = EncipherPassword(Cp1251ToUtf8(pw));
  return true;
}

bool Account::LogIn(std::string_view nick, std::string_view pw) {
  const std::optional<std::string> reply = Ask(LogInRequest(nick, pw));
  TKovUser user;
  user.Nick = std::string(nick);
  user.Pw = std::string(pw);
  // The new user is filled in apart and copied in only on success, so a failed login leaves the
  // current user and state as they were.
  if (!reply || !ReadLogInReply(*reply, user)) return false;
  user_ = user;
  state_ = AccountState::kLoggedIn;
  ReadAfterLogIn();
  return true;
}

void Account::ReadAfterLogIn() {
  ReadStanding();
  // Each reading may fail on its own; a missing answer leaves the place, member count or profile
  // as they were.
  if (const std::optional<int> place = ReadPlace()) game_.Place = *place;
  if (const auto reply = Ask(MemberCountRequest()))
    if (const auto n = ReplyNumber(*reply)) members_ = static_cast<int>(*n);
  if (const auto reply = Ask(ReadProfileRequest(user_.Nick)))
    if (const auto info = ReadProfileReply(*reply)) user_.Info = *info;
}

void Account::SignOut() {
  state_ = AccountState::kLoggedOut;
  user_.R04 = user_.R05 = user_.R06 = 0;
}

CreateResult Account::Create(const TKovUser& entered, std::string_view today) {
  TKovUser user = entered;
  user.DateR = std::string(today);
  user.R01 = user.R02 = user.R03 = "xxx";
  user.R04 = user.R05 = user.R06 = 0;
  const std::optional<std::string> reply = Ask(CreateAccountRequest(user));
  // No answer counts as kFailed.
  const CreateResult result = reply ? ReadCreateReply(*reply) : CreateResult::kFailed;
  if (result != CreateResult::kCreated) {
    state_ = AccountState::kLoggedOut;
    user_.DateR = "00.00.0000";
    return result;
  }
  user_ = user;
  state_ = AccountState::kLoggedIn;
  // Reads the new account's data. The state is already logged in, and the result of this login is
  // not checked.
  LogIn(user.Nick, user.Pw);
  return result;
}

void Account::PlayOnRating(bool on) {
  if (state_ == AccountState::kLoggedOut) return;
  state_ = on ? AccountState::kPlayingOnRating : AccountState::kLoggedIn;
}

bool Account::ReadStanding() {
  const std::optional<std::string> reply = Ask(ReadStandingRequest(user_.Nick, user_.Pw));
  if (!reply) return false;
  const std::optional<TKovGame> g = ReadStandingReply(*reply);
  if (!g) return false;
  // The place comes from a separate request, so it is kept across the standing read.
  const int place = game_.Place;
  game_ = *g;
  game_.Place = place;
  return true;
}

bool Account::SaveStanding(const TKovGame& g) {
  const std::optional<std::string> reply = Ask(SaveStandingRequest(user_.Nick, user_.Pw, g));
  return reply && ReadDoneReply(*reply);
}

std::optional<int> Account::ReadPlace() {
  const std::optional<std::string> reply = Ask(RatingPlaceRequest(game_.Rating));
  if (!reply) return std::nullopt;
  const std::optional<long long> n = ReplyNumber(*reply);
  if (!n) return std::nullopt;
  return static_cast<int>(*n);
}

bool Account::BookGame(const std::function<void(int)>& failedSave) {
  if (state_ != AccountState::kPlayingOnRating) return false;
  bool booked = false;
  if (ReadStanding()) {
    TKovGame save = game_;
    ApplyStanding(BookedStanding(StandingOf(game_)), save);
    // Example: two failures followed by a success call failedSave(1) and failedSave(2), and the
    // game is booked on attempt 3.
    for (int attempt = 1; attempt <= 3 && !booked; ++attempt) {
      booked = SaveStanding(save);
      if (!booked && failedSave) failedSave(attempt);
    }
    if (booked) booked_ = save;
    // The standing in memory stays as read: the cycle's games and score
    // count on from there when the game is settled.
  }
  // A failed read, or three failed saves, logs the account out.
  if (!booked) state_ = AccountState::kLoggedOut;
  return booked;
}

bool Account::SettleGame(int humanResult, int currentScore) {
  const TKovGame before = game_;
  const std::optional<std::string> reply = Ask(ReadStandingRequest(user_.Nick, user_.Pw));
  const std::optional<TKovGame> read = reply ? ReadStandingReply(*reply) : std::nullopt;
  if (!read) return false;
  // A save whose answer was lost may have reached the service: a standing
  // that is no longer the booked one has been settled already, and the
  // game must not count twice.
  if (booked_ && (read->Kon != booked_->Kon || FormatReal(read->Rating) != FormatReal(booked_->Rating))) {
    game_ = *read;
    game_.Place = before.Place;
    booked_.reset();
    state_ = AccountState::kLoggedIn;
    return true;
  }
  TKovGame settled = *read;
  // before.KonL comes from the standing kept in memory since the booking, not from the one just
  // read.
  ApplyStanding(SettledStanding(StandingOf(*read), before.KonL, humanResult, currentScore), settled);
  // On a failed save, game_ and booked_ stay unchanged, so the call can be repeated.
  if (!SaveStanding(settled)) return false;
  settled.Place = before.Place;
  game_ = settled;
  booked_.reset();
  state_ = AccountState::kLoggedIn;
  return true;
}

}  // namespace vortel::online
