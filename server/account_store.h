#pragma once
// The club's accounts in the database: who they are, their standing in
// the game, their Kovs and their profile. Nicknames match without regard
// to the case of Latin letters, so "Ann" and "ann" are one account.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sqlite_db.h"

namespace vortel::club {

struct AccountData {
  std::string nick, city, country1, country2, sex, email, dater, r01, r02, r03;
  int kovs = 0, r05 = 0, r06 = 0;
};

struct Standing {
  int kon = 0, best = 0;
  double rating = 0;
  int sessions = 0, konl = 0, score = 0, r1 = 0;
  std::string r2 = "#";
};

// The fourteen profile texts in the order the game reads them.
using Profile = std::array<std::string, 14>;

struct TopEntry {
  int place = 0;
  std::string nick, city, region, sex;
  double rating = 0;
};

class AccountStore {
 public:
  explicit AccountStore(Db& db) : db_(db) {}

  // False when the nickname is taken. `password` is the stored form.
  bool Create(const AccountData& account, std::string_view password);
  std::optional<std::string> Password(std::string_view nick);
  std::optional<AccountData> Find(std::string_view nick);
  int Members();

  std::optional<Standing> ReadStanding(std::string_view nick);
  bool SaveStanding(std::string_view nick, const Standing& standing);
  // 1 + the accounts that have played and rate higher.
  int Place(double rating);
  // The best-rated accounts that have played, best first.
  std::vector<TopEntry> TopTen();

  std::optional<int> Balance(std::string_view nick);
  enum class Change { kDone, kNoSuchNick, kOutOfRange };
  // Adds a signed amount; the balance stays within 0 .. INT_MAX.
  Change ChangeBalance(std::string_view nick, int64_t amount);

  std::optional<Profile> ReadProfile(std::string_view nick);
  bool SaveProfile(std::string_view nick, const Profile& profile);

 private:
  Db& db_;
};

}  // namespace vortel::club
