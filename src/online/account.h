#pragma once
// The player's account at the online club for the whole run: logging in
// and out, creating it, and the games played on its rating, booked before
// they are played and settled after. Every exchange goes through one
// ClubService; no answer leaves the data as they were.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "account_requests.h"
#include "account_rating.h"
#include "club_request.h"
#include "kov_account.h"
#include "user_file.h"

namespace vortel::online {

class Account {
 public:
  explicit Account(ClubService& service) : service_(service) {}

  AccountState State() const { return state_; }
  const TKovUser& User() const { return user_; }
  const TKovGame& Game() const { return game_; }
  int Members() const { return members_; }

  // At start-up, from the saved login: quietly logged in or left out.
  bool AutoLogIn(const std::optional<SavedLogin>& saved);
  // Nick and password in code page 1251. On success the account's data,
  // standing, place, the club's member count and the profile are read.
  bool LogIn(std::string_view nick, std::string_view pw);
  void SignOut();
  // `entered`: nick, password, city, countries, sex and e-mail; `today`
  // in the short date format. Logged in when created.
  CreateResult Create(const TKovUser& entered, std::string_view today);
  // "Play global rating": the next game counts for the account.
  void PlayOnRating(bool on);

  // Before a game on the rating: reads the standing and books the game.
  // A failed save is tried three times; `failedSave` is told of each
  // failure (attempt 1..3) to sound it and pause. False when the game could
  // not be booked: the account is then logged out.
  bool BookGame(const std::function<void(int attempt)>& failedSave = {});
  // After the game: reads the booked standing back, counts the result and
  // saves it. False when either exchange failed (the caller may ask to
  // repeat); true leaves the account logged in, off the rating.
  bool SettleGame(int humanResult, int currentScore);

  // The rating place for the account's rating.
  std::optional<int> ReadPlace();

 private:
  std::optional<std::string> Ask(const ClubRequest& r) { return service_.Post(r); }
  bool ReadStanding();
  bool SaveStanding(const TKovGame& g);
  void ReadAfterLogIn();

  ClubService& service_;
  AccountState state_ = AccountState::kLoggedOut;
  TKovUser user_;
  TKovGame game_;
  std::optional<TKovGame> booked_;  // what the booking saved, until the game is settled
  int members_ = 0;
};

// The standing in the shape the rating rules work on, and back.
AccountStanding StandingOf(const TKovGame& g);
void ApplyStanding(const AccountStanding& s, TKovGame& g);

}  // namespace vortel::online
