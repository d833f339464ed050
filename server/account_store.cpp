/*
 * Keeps accounts, standings and profiles in SQLite, with one standing row and one profile row per
 * account, linked by the account id. Lookups join on that id and select by nick. Each write runs
 * in a Transaction and commits only when sqlite3_changes shows that a row was touched, so a failed
 * write returns without committing.
 */
#include "account_store.h"

#include <climits>

namespace vortel::club {

namespace {

// Profile columns in the order of Profile; ReadProfile selects them in this order, so index i maps
// to column i.
constexpr const char* kProfileColumns =
    "name1, name2, about, telephone, emailo, skype, website, ok, vk, telegram, facebook, twitter, instagramm, "
    "youtube";

}  // namespace

bool AccountStore::Create(const AccountData& a, std::string_view password) {
  Transaction t(db_);
  // ON CONFLICT DO NOTHING turns a duplicate nick into zero changes instead of an error, and the
  // check after Run catches it.
  Statement insert(db_,
                   "INSERT INTO accounts(nick, password, city, country1, country2, sex, email, dater, r01, r02, r03)"
                   " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11) ON CONFLICT(nick) DO NOTHING");
  insert.Bind(1, a.nick).Bind(2, password).Bind(3, a.city).Bind(4, a.country1).Bind(5, a.country2);
  insert.Bind(6, a.sex).Bind(7, a.email).Bind(8, a.dater).Bind(9, a.r01).Bind(10, a.r02).Bind(11, a.r03);
  insert.Run();
  if (sqlite3_changes(db_.Handle()) == 0) return false;
  const int64_t id = sqlite3_last_insert_rowid(db_.Handle());
  // The standing and profile rows are inserted in the same transaction as the account, so the
  // joins and UPDATEs elsewhere find a row for every account.
  Statement(db_, "INSERT INTO standings(account) VALUES(?1)").Bind(1, id).Run();
  Statement(db_, "INSERT INTO profiles(account) VALUES(?1)").Bind(1, id).Run();
  t.Commit();
  return true;
}

std::optional<std::string> AccountStore::Password(std::string_view nick) {
  Statement s(db_, "SELECT password FROM accounts WHERE nick = ?1");
  s.Bind(1, nick);
  if (!s.Step()) return std::nullopt;
  return s.Text(0);
}

std::optional<AccountData> AccountStore::Find(std::string_view nick) {
  Statement s(db_,
              "SELECT nick, city, country1, country2, sex, email, dater, r01, r02, r03, kovs, r05, r06"
              " FROM accounts WHERE nick = ?1");
  s.Bind(1, nick);
  if (!s.Step()) return std::nullopt;
  AccountData a;
  a.nick = s.Text(0);
  a.city = s.Text(1);
  a.country1 = s.Text(2);
  a.country2 = s.Text(3);
  a.sex = s.Text(4);
  a.email = s.Text(5);
  a.dater = s.Text(6);
  a.r01 = s.Text(7);
  a.r02 = s.Text(8);
  a.r03 = s.Text(9);
  a.kovs = static_cast<int>(s.Int(10));
  a.r05 = static_cast<int>(s.Int(11));
  a.r06 = static_cast<int>(s.Int(12));
  return a;
}

int AccountStore::Members() {
  Statement s(db_, "SELECT COUNT(*) FROM accounts");
  // Answers 0 when the count query yields no row.
  return s.Step() ? static_cast<int>(s.Int(0)) : 0;
}

std::optional<Standing> AccountStore::ReadStanding(std::string_view nick) {
  Statement s(db_,
              "SELECT kon, best, rating, sessions, konl, score, r1, r2 FROM standings"
              " JOIN accounts ON accounts.id = standings.account WHERE accounts.nick = ?1");
  s.Bind(1, nick);
  if (!s.Step()) return std::nullopt;
  Standing g;
  g.kon = static_cast<int>(s.Int(0));
  g.best = static_cast<int>(s.Int(1));
  g.rating = s.Real(2);
  g.sessions = static_cast<int>(s.Int(3));
  g.konl = static_cast<int>(s.Int(4));
  g.score = static_cast<int>(s.Int(5));
  g.r1 = static_cast<int>(s.Int(6));
  g.r2 = s.Text(7);
  return g;
}

bool AccountStore::SaveStanding(std::string_view nick, const Standing& g) {
  Transaction t(db_);
  Statement s(db_,
              "UPDATE standings SET kon = ?2, best = ?3, rating = ?4, sessions = ?5, konl = ?6, score = ?7, r1 = ?8,"
              " r2 = ?9 WHERE account = (SELECT id FROM accounts WHERE nick = ?1)");
  s.Bind(1, nick).Bind(2, g.kon).Bind(3, g.best).Bind(4, g.rating).Bind(5, g.sessions).Bind(6, g.konl);
  s.Bind(7, g.score).Bind(8, g.r1).Bind(9, g.r2);
  s.Run();
  // Zero changed rows means no account has that nick, so the method returns false without
  // committing.
  if (sqlite3_changes(db_.Handle()) == 0) return false;
  t.Commit();
  return true;
}

int AccountStore::Place(double rating) {
  // Counts only accounts with kon > 0 that rate strictly higher, so ties share a place: with
  // ratings 9, 7, 7, a rating of 7 gets place 1 + 1 = 2.
  Statement s(db_, "SELECT COUNT(*) FROM standings WHERE kon > 0 AND rating > ?1");
  s.Bind(1, rating);
  return 1 + (s.Step() ? static_cast<int>(s.Int(0)) : 0);
}

std::vector<TopEntry> AccountStore::TopTen() {
  // RANK gives equal places for equal ratings, so 9, 7, 7, 5 become 1, 2, 2, 4. Ties are listed by
  // kon and then by id, and the ranks are computed over every played account before LIMIT.
  Statement s(db_,
              "SELECT RANK() OVER (ORDER BY rating DESC), nick, city, country2, sex, rating FROM standings"
              " JOIN accounts ON accounts.id = standings.account WHERE kon > 0"
              " ORDER BY rating DESC, kon DESC, accounts.id LIMIT 10");
  std::vector<TopEntry> out;
  while (s.Step()) out.push_back({static_cast<int>(s.Int(0)), s.Text(1), s.Text(2), s.Text(3), s.Text(4), s.Real(5)});
  return out;
}

std::optional<int> AccountStore::Balance(std::string_view nick) {
  Statement s(db_, "SELECT kovs FROM accounts WHERE nick = ?1");
  s.Bind(1, nick);
  if (!s.Step()) return std::nullopt;
  return static_cast<int>(s.Int(0));
}

AccountStore::Change AccountStore::ChangeBalance(std::string_view nick, int64_t amount) {
  Transaction t(db_);
  // The balance is read inside the same transaction as the update that follows.
  const std::optional<int> balance = Balance(nick);
  if (!balance) return Change::kNoSuchNick;
  // Computed in 64 bits, so INT_MAX plus a positive amount cannot overflow. A balance of 5 plus -7
  // gives -2, which is kOutOfRange.
  const int64_t after = *balance + amount;
  if (after < 0 || after > INT_MAX) return Change::kOutOfRange;
  Statement(db_, "UPDATE accounts SET kovs = ?2 WHERE nick = ?1").Bind(1, nick).Bind(2, after).Run();
  t.Commit();
  return Change::kDone;
}

std::optional<Profile> AccountStore::ReadProfile(std::string_view nick) {
  Statement s(db_, std::string("SELECT ") + kProfileColumns +
                       " FROM profiles JOIN accounts ON accounts.id = profiles.account WHERE accounts.nick = ?1");
  s.Bind(1, nick);
  if (!s.Step()) return std::nullopt;
  Profile p;
  // Column i of the select fills text i of the profile.
  for (size_t i = 0; i < p.size(); ++i) p[i] = s.Text(static_cast<int>(i));
  return p;
}

bool AccountStore::SaveProfile(std::string_view nick, const Profile& p) {
  Transaction t(db_);
  Statement s(db_,
              "UPDATE profiles SET name1 = ?2, name2 = ?3, about = ?4, telephone = ?5, emailo = ?6, skype = ?7,"
              " website = ?8, ok = ?9, vk = ?10, telegram = ?11, facebook = ?12, twitter = ?13, instagramm = ?14,"
              " youtube = ?15 WHERE account = (SELECT id FROM accounts WHERE nick = ?1)");
  s.Bind(1, nick);
  // The nick takes ?1, and the fourteen texts take ?2 to ?15 in Profile order.
  for (size_t i = 0; i < p.size(); ++i) s.Bind(static_cast<int>(i) + 2, p[i]);
  s.Run();
  if (sqlite3_changes(db_.Handle()) == 0) return false;
  t.Commit();
  return true;
}

}  // namespace vortel::club
