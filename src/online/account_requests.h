#pragma once
// The requests of the account: building each one, and reading its reply
// into the account's data.

#include <optional>
#include <string>
#include <string_view>

#include "club_request.h"
#include "kov_account.h"

namespace vortel::online {

// Field list ("Lines") requests.
ClubRequest LogInRequest(std::string_view nick, std::string_view pw);
ClubRequest ReadStandingRequest(std::string_view nick, std::string_view pw);
ClubRequest ReadBalanceRequest(std::string_view nick);
ClubRequest ReadProfileRequest(std::string_view nick);
// Prepared-string requests.
ClubRequest CreateAccountRequest(const TKovUser& user);
ClubRequest SaveStandingRequest(std::string_view nick, std::string_view pw, const TKovGame& game);
ClubRequest RatingPlaceRequest(double rating);
ClubRequest MemberCountRequest();
ClubRequest ChangeBalanceRequest(std::string_view nick, int amount);
ClubRequest SaveProfileRequest(std::string_view nick, std::string_view pw, const TInfo14& info);

enum class CreateResult { kCreated = 0, kNickTaken = 1, kFailed = 2 };
CreateResult ReadCreateReply(std::string_view reply);

// The account's data from a log-in reply into `user` (nick and password
// stay as sent); false when refused or not a record.
bool ReadLogInReply(std::string_view reply, TKovUser& user);
// The standing; the defaults where the record is short. Nothing without a record.
std::optional<TKovGame> ReadStandingReply(std::string_view reply);
// The balance, or nothing when refused.
std::optional<int> ReadBalanceReply(std::string_view reply);
std::optional<TInfo14> ReadProfileReply(std::string_view reply);
// Save standing, change balance, save profile: "ok" anywhere.
bool ReadDoneReply(std::string_view reply);

}  // namespace vortel::online
