#pragma once
// The account service: every request about an account and the accounts'
// top ten, told apart by the fields they carry, answered as the game
// reads the replies.

#include <optional>
#include <string>

#include "account_store.h"
#include "form_body.h"

namespace vortel::club {

class AccountAnswers {
 public:
  explicit AccountAnswers(AccountStore& store) : store_(store) {}

  // The reply, or nothing for a request that is none of the service's.
  std::optional<std::string> Answer(const FormFields& form);

 private:
  std::string Create(const FormFields& form);
  std::string LogIn(const FormFields& form);
  std::string ReadStanding(const FormFields& form);
  std::string SaveStanding(const FormFields& form);
  std::string Place(const FormFields& form);
  std::string ReadBalance(const FormFields& form);
  std::string ChangeBalance(const FormFields& form);
  std::string ReadProfile(const FormFields& form);
  std::string SaveProfile(const FormFields& form);
  std::string TopTen();
  // The account's nick as stored, when the password is right.
  std::optional<std::string> Authenticated(const FormFields& form);

  AccountStore& store_;
};

// The log-in record of an account.
std::string LogInRecord(const AccountData& a);

}  // namespace vortel::club
