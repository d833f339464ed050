// The account service driven by the game's own account code over HTTP:
// creating and logging in, games booked and settled on the rating, the
// rating place and top ten, Kovs transfers and the profile.
#include <gtest/gtest.h>

#include "account.h"
#include "account_rating.h"
#include "club_reply.h"
#include "club_server_fixture.h"
#include "codepage.h"
#include "kovs_transfer.h"
#include "sqlite_db.h"
#include "world_records.h"

namespace vortel::club::testing {
namespace {

using online::Account;
using online::AccountState;
using online::CreateResult;
using online::TKovUser;

// Only the nick, password and city vary. The e-mail is built from the nick, so it never contains
// "no" unless the nick does.
TKovUser Entered(const std::string& nick, const std::string& pw, const std::string& city = "Riga") {
  TKovUser u;
  u.Nick = nick;
  u.Pw = pw;
  u.City = city;
  u.Country1 = "Latvia";
  u.Country2 = "1-026";
  u.Sex = 'W';
  u.EMail = nick + "@club.lv";
  return u;
}

// The game's transfer over the account service.
class HttpKovs final : public online::KovsServer {
 public:
  HttpKovs(online::ClubService& service, std::string own) : service_(service), own_(std::move(own)) {}
  std::optional<int> ReadOwnBalance() override {
    const auto reply = service_.Post(online::ReadBalanceRequest(own_));
    // No reply from the service gives no balance rather than zero.
    return reply ? online::ReadBalanceReply(*reply) : std::nullopt;
  }
  bool ChangeBalance(std::string_view nick, int amount) override {
    const auto reply = service_.Post(online::ChangeBalanceRequest(nick, amount));
    // A change succeeds only when a reply arrives and reads as done.
    return reply && online::ReadDoneReply(*reply);
  }

 private:
  online::ClubService& service_;
  std::string own_;
};

class ClubAccountTest : public ClubServerTest {
 protected:
  void SetUp() override {
    ClubServerTest::SetUp();
    // Every Account and HttpKovs in these tests talks to account.php through this client.
    accounts_ = Client("account.php");
  }
  // A new account that has played one game with `result` on its rating.
  void PlayedOnce(const std::string& nick, int result) {
    // Creating logs the account in, so it can opt into the rating, book a game and settle it with
    // `result` as both the game result and the score.
    Account a(*accounts_);
    ASSERT_EQ(a.Create(Entered(nick, "pw-" + nick), "01.02.2026"), CreateResult::kCreated);
    a.PlayOnRating(true);
    ASSERT_TRUE(a.BookGame());
    ASSERT_TRUE(a.SettleGame(result, result));
  }
  std::unique_ptr<online::ClubHttp> accounts_;
};

TEST_F(ClubAccountTest, CreatesLogsInAndRefusesTakenNicksAndWrongPasswords) {
  Account ann(*accounts_);
  // A successful create leaves the account logged in, and Members counts every account in the
  // service.
  ASSERT_EQ(ann.Create(Entered("Ann", "secret1"), "01.02.2026"), CreateResult::kCreated);
  EXPECT_EQ(ann.State(), AccountState::kLoggedIn);
  EXPECT_EQ(ann.Members(), 1);

  Account again(*accounts_);
  EXPECT_EQ(again.Create(Entered("Ann", "other"), "02.02.2026"), CreateResult::kNickTaken);
  // Nicknames differing only in case are one account.
  EXPECT_EQ(again.Create(Entered("aNN", "other"), "02.02.2026"), CreateResult::kNickTaken);
  TKovUser refusable = Entered("Ann", "other");
  refusable.EMail = "nobody@club.lv";
  EXPECT_EQ(again.Create(refusable, "02.02.2026"), CreateResult::kNickTaken);  // taken comes first
  EXPECT_FALSE(again.LogIn("Ann", "other"));
  // A wrong password and an unknown nick both fail alike.
  EXPECT_FALSE(again.LogIn("Nobody", "secret1"));

  ASSERT_TRUE(again.LogIn("Ann", "secret1"));
  const TKovUser& u = again.User();
  EXPECT_EQ(u.City, "Riga");
  EXPECT_EQ(u.Country1, "Latvia");
  EXPECT_EQ(u.Country2, "1-026");
  EXPECT_EQ(u.Sex, 'W');
  EXPECT_EQ(u.EMail, "Ann@club.lv");
  // The creation date is kept as sent. A new account starts with R01 "xxx", R04 0, no games and R2
  // "#".
  EXPECT_EQ(u.DateR, "01.02.2026");
  EXPECT_EQ(u.R01, "xxx");
  EXPECT_EQ(u.R04, 0);
  EXPECT_EQ(again.Game().Kon, 0);
  EXPECT_EQ(again.Game().R2, "#");
}

TEST_F(ClubAccountTest, KeepsCyrillicNamesAsTheGameSendsThem) {
  // Created by a prepared string (raw bytes), read back through a
  // percent-encoded form.
  const std::string nick = Utf8ToCp1251("Аня");
  const std::string city = Utf8ToCp1251("Москва");
  Account a(*accounts_);
  ASSERT_EQ(a.Create(Entered(nick, Utf8ToCp1251("пароль1"), city), "01.02.2026"), CreateResult::kCreated);
  Account b(*accounts_);
  ASSERT_TRUE(b.LogIn(nick, Utf8ToCp1251("пароль1")));
  EXPECT_EQ(b.User().City, city);
}

TEST_F(ClubAccountTest, RefusesAccountsTheGameCouldNotReadBack) {
  struct Case {
    const char* what;
    TKovUser user;
  };
  TKovUser spaced = Entered("Two words", "pw-1");
  TKovUser starred = Entered("Star", "pw-1", "Ri*ga");
  // Any "no" in the log-in reply reads as a refusal.
  TKovUser refusing = Entered("Eve", "pw-1");
  refusing.EMail = "nobody@club.lv";
  TKovUser empty = Entered("", "pw-1");
  TKovUser nobody = Entered("#", "pw-1");
  TKovUser noPassword = Entered("Zed", "");
  for (const Case& c : {Case{"space in the nick", spaced}, Case{"star in the city", starred},
                        Case{"no in the e-mail", refusing}, Case{"empty nick", empty}, Case{"the nick of nobody", nobody},
                        Case{"empty password", noPassword}}) {
    Account a(*accounts_);
    EXPECT_EQ(a.Create(c.user, "01.02.2026"), CreateResult::kFailed) << c.what;
  }
  // None of the refused accounts was stored: the member count is zero.
  EXPECT_EQ(Ask("account.php", online::MemberCountRequest()), "$0");
}

TEST_F(ClubAccountTest, KeepsOnlySaltedHashesOfPasswords) {
  for (const char* nick : {"Ann", "Bob"}) {
    Account a(*accounts_);
    ASSERT_EQ(a.Create(Entered(nick, "same-pw"), "01.02.2026"), CreateResult::kCreated);
  }
  // Reads the service's database directly to see what is actually stored.
  Db db(config_.database);
  Statement s(db, "SELECT password FROM accounts ORDER BY id");
  std::vector<std::string> stored;
  while (s.Step()) stored.push_back(s.Text(0));
  ASSERT_EQ(stored.size(), 2u);
  for (const std::string& p : stored) {
    EXPECT_EQ(p.find("same-pw"), std::string::npos);
    // Each stored value starts with "sha256:" and never contains the plain password.
    EXPECT_EQ(p.rfind("sha256:", 0), 0u);
  }
  EXPECT_NE(stored[0], stored[1]);  // each with its own salt
}

TEST_F(ClubAccountTest, BooksAndSettlesGamesOnTheRating) {
  Account ann(*accounts_);
  ASSERT_EQ(ann.Create(Entered("Ann", "pw-1"), "01.02.2026"), CreateResult::kCreated);
  ann.PlayOnRating(true);
  ASSERT_TRUE(ann.BookGame());

  // While the game is played the service holds the booked standing.
  Account watcher(*accounts_);
  ASSERT_TRUE(watcher.LogIn("Ann", "pw-1"));
  EXPECT_EQ(watcher.Game().Kon, 1);
  // During a game the account shows one game and the booked rating computed from zero games at
  // rating zero.
  EXPECT_DOUBLE_EQ(watcher.Game().Rating, online::BookingRating(0, 0));

  ASSERT_TRUE(ann.SettleGame(120, 120));
  EXPECT_EQ(ann.State(), AccountState::kLoggedIn);
  ann.PlayOnRating(true);
  ASSERT_TRUE(ann.BookGame());
  // The second argument is the score the account shows afterwards: 80 after the second game, not
  // 120 - 40.
  ASSERT_TRUE(ann.SettleGame(-40, 80));

  Account later(*accounts_);
  ASSERT_TRUE(later.LogIn("Ann", "pw-1"));
  // The expected rating is rebuilt with the client's own formulas: booking from the previous
  // standing, then settling with the game's result.
  const double first = online::SettledRating(1, online::BookingRating(0, 0), 120);
  EXPECT_EQ(later.Game().Kon, 2);
  EXPECT_EQ(later.Game().KonL, 2);
  EXPECT_EQ(later.Game().Score, 80);
  EXPECT_DOUBLE_EQ(later.Game().Rating, online::SettledRating(2, online::BookingRating(1, first), -40));
}

TEST_F(ClubAccountTest, RanksAccountsThatHavePlayed) {
  PlayedOnce("Ann", 50);
  PlayedOnce("Bob", 300);
  PlayedOnce("Cid", 120);
  Account idle(*accounts_);
  ASSERT_EQ(idle.Create(Entered("Dan", "pw-Dan"), "01.02.2026"), CreateResult::kCreated);
  EXPECT_EQ(idle.Members(), 4);
  // An account that has not played has rating zero and ranks below the three that have.
  EXPECT_EQ(idle.Game().Place, 4);  // rating 0, below the three who played

  // The top ten holds only accounts that have played, highest rating first.
  const auto top = online::ReadAccountsTopTen(Ask("account.php", online::AccountsTopTenRequest()));
  ASSERT_TRUE(top);
  ASSERT_EQ(top->size(), 3u);
  EXPECT_EQ((*top)[0].Nick, "Bob");
  EXPECT_EQ((*top)[1].Nick, "Cid");
  EXPECT_EQ((*top)[2].Nick, "Ann");
  EXPECT_EQ((*top)[0].City, "Riga");
  EXPECT_EQ((*top)[0].Country, "1-026");
  EXPECT_EQ((*top)[0].Sex, 'W');
  EXPECT_DOUBLE_EQ((*top)[0].Rating, 300.05);

  Account cid(*accounts_);
  ASSERT_TRUE(cid.LogIn("Cid", "pw-Cid"));
  // Cid's place matches Cid's position in the top ten.
  EXPECT_EQ(cid.Game().Place, 2);
}

TEST_F(ClubAccountTest, AnEmptyTopTenIsAnAnswerWithNobodyInIt) {
  const auto top = online::ReadAccountsTopTen(Ask("account.php", online::AccountsTopTenRequest()));
  ASSERT_TRUE(top);
  ASSERT_EQ(top->size(), 1u);
  // An empty ranking still parses, as a single entry whose nick is "#".
  EXPECT_EQ((*top)[0].Nick, "#");
}

TEST_F(ClubAccountTest, TransfersKovsBetweenMembers) {
  for (const char* nick : {"Ann", "Bob"}) {
    Account a(*accounts_);
    ASSERT_EQ(a.Create(Entered(nick, "pw-1"), "01.02.2026"), CreateResult::kCreated);
  }
  // A payment credits the account.
  ASSERT_TRUE(online::ReadDoneReply(Ask("account.php", online::ChangeBalanceRequest("Ann", 100))));
  HttpKovs ann(*accounts_, "Ann");

  // A transfer takes the amount from Ann and credits it to Bob; result.balance is Ann's balance
  // after it.
  auto result = online::TransferKovs(ann, "Ann", "Bob", 30);
  EXPECT_EQ(result.message, online::TransferMessage::kSuccess);
  EXPECT_EQ(result.balance, 70);
  EXPECT_EQ(HttpKovs(*accounts_, "Bob").ReadOwnBalance(), 30);

  result = online::TransferKovs(ann, "Ann", "Nobody", 10);
  EXPECT_EQ(result.message, online::TransferMessage::kNoSuchMember);
  // 71 is one more than Ann's 70, so the transfer is refused.
  result = online::TransferKovs(ann, "Ann", "Bob", 71);
  EXPECT_EQ(result.message, online::TransferMessage::kNotEnoughKovs);
  // Neither refused transfer changed Ann's balance.
  EXPECT_EQ(ann.ReadOwnBalance(), 70);

  // No balance goes below nothing, and the balance is what logging in shows.
  EXPECT_FALSE(ann.ChangeBalance("Bob", -31));
  EXPECT_EQ(HttpKovs(*accounts_, "Bob").ReadOwnBalance(), 30);
  EXPECT_EQ(HttpKovs(*accounts_, "Nobody").ReadOwnBalance(), std::nullopt);
  Account bob(*accounts_);
  ASSERT_TRUE(bob.LogIn("Bob", "pw-1"));
  // R04 after logging in is the same balance the transfer requests read.
  EXPECT_EQ(bob.User().R04, 30);
}

TEST_F(ClubAccountTest, SavesAndReadsTheProfile) {
  Account ann(*accounts_);
  ASSERT_EQ(ann.Create(Entered("Ann", "pw-1"), "01.02.2026"), CreateResult::kCreated);
  online::TInfo14 info;
  info.Name1 = "Ann";
  info.Name2 = "Lee";
  info.About = "I know no rules";  // spaces and a "no" in free text
  info.Telephone = "+371 555";
  info.EMailO = "ann@club.lv";
  info.Skype = "ann.lee";
  info.WebSite = "ann.example";
  info.OK = "ok1";
  info.VK = "vk2";
  info.Telegram = "@ann";
  info.FaceBook = "fb";
  info.Twitter = "tw";
  info.Instagramm = "ig";
  info.YouTube = "yt";
  // Saving the profile needs the account's password; a wrong one is refused.
  EXPECT_FALSE(online::ReadDoneReply(Ask("account.php", online::SaveProfileRequest("Ann", "wrong", info))));
  ASSERT_TRUE(online::ReadDoneReply(Ask("account.php", online::SaveProfileRequest("Ann", "pw-1", info))));

  Account again(*accounts_);
  ASSERT_TRUE(again.LogIn("Ann", "pw-1"));
  const online::TInfo14& p = again.User().Info;
  EXPECT_EQ(p.Name1, "Ann");
  // Spaces and a "no" in free text survive the round trip, unlike in the account fields.
  EXPECT_EQ(p.About, "I know no rules");
  EXPECT_EQ(p.Telephone, "+371 555");
  EXPECT_EQ(p.Skype, "ann.lee");
  EXPECT_EQ(p.WebSite, "ann.example");
  EXPECT_EQ(p.Telegram, "@ann");
  EXPECT_EQ(p.YouTube, "yt");

  // Texts that would split the record are kept readable.
  info.About = "a~b$c";
  ASSERT_TRUE(online::ReadDoneReply(Ask("account.php", online::SaveProfileRequest("Ann", "pw-1", info))));
  const auto read = online::ReadProfileReply(Ask("account.php", online::ReadProfileRequest("Ann")));
  ASSERT_TRUE(read);
  // Both "~" and "$" come back as "-", and the fields after About are still read correctly.
  EXPECT_EQ(read->About, "a-b-c");
  EXPECT_EQ(read->YouTube, "yt");
  // An unknown nick gives no profile at all.
  EXPECT_FALSE(online::ReadProfileReply(Ask("account.php", online::ReadProfileRequest("Nobody"))));
}

}  // namespace
}  // namespace vortel::club::testing
