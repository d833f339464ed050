// The account against a club in memory: logging in (by hand and from the
// saved login), creating it, and games on its rating booked and settled.
#include <gtest/gtest.h>

#include "account.h"
#include "fake_club.h"

namespace vortel::online {
namespace {

using testing::FakeClub;

// Ann's saved standing is 10 games at rating 30.5, with KonL also 10 and R04 at 150. The booking
// and settling tests trace their numbers from these values; her password is pw-1.
FakeClub ClubWithAnn() {
  FakeClub club;
  FakeClub::Member ann;
  ann.pw = "pw-1";
  ann.user.Nick = "Ann";
  ann.user.City = "Riga";
  ann.user.Country1 = "Latvia";
  ann.user.Country2 = "1-026";
  ann.user.Sex = 'W';
  ann.user.EMail = "ann@x.lv";
  ann.user.DateR = "01.02.2020";
  ann.user.R04 = 150;
  ann.game.Kon = 10;
  ann.game.Rating = 30.5;
  ann.game.KonL = 10;
  ann.game.Score = 120;
  club.members["Ann"] = ann;
  return club;
}

// A wrong password leaves the account logged out. The right one fills the user from the log-in
// reply and the game from the standing reply. Place comes from the fake's fixed "$7" answer to the
// rating request, Members from the count of club members (one), and About from the fake's fixed
// profile reply. SignOut clears the user again, so R04 reads 0.
TEST(Account, LogInReadsTheAccountItsStandingPlaceMembersAndProfile) {
  FakeClub club = ClubWithAnn();
  Account account(club);
  EXPECT_FALSE(account.LogIn("Ann", "wrong"));
  EXPECT_EQ(account.State(), AccountState::kLoggedOut);

  ASSERT_TRUE(account.LogIn("Ann", "pw-1"));
  EXPECT_EQ(account.State(), AccountState::kLoggedIn);
  EXPECT_EQ(account.User().City, "Riga");
  EXPECT_EQ(account.User().R04, 150);
  EXPECT_EQ(account.Game().Kon, 10);
  EXPECT_EQ(account.Game().Place, 7);
  EXPECT_EQ(account.Members(), 1);
  EXPECT_EQ(account.User().Info.About, "I know");
  // The place request is the last one carrying crdvortelrating, and it must hold 30.5, the rating
  // just read and written by FormatReal.
  EXPECT_EQ(FakeClub::Value(club.Last("crdvortelrating"), "crdvortelrating"), "30.5") << "the place of the read rating";

  account.SignOut();
  EXPECT_EQ(account.State(), AccountState::kLoggedOut);
  EXPECT_EQ(account.User().R04, 0);
}

// The club stores the cleaned password. The saved "a b#c" only logs in because spaces and hashes
// become dashes on the way, giving "a-b-c". An absent saved login makes AutoLogIn return false.
TEST(Account, TheSavedLoginLogsInQuietlyWithItsPasswordCleaned) {
  FakeClub club = ClubWithAnn();
  club.members["Ann"].pw = "a-b-c";
  Account account(club);
  EXPECT_FALSE(account.AutoLogIn(std::nullopt));
  ASSERT_TRUE(account.AutoLogIn(SavedLogin{"Ann", "a b#c"}));
  EXPECT_EQ(FakeClub::Value(club.Last("label0"), "pw"), "a-b-c");
  // PwC now holds the cleaned password enciphered, so it deciphers to "a-b-c" rather than to the
  // saved "a b#c".
  EXPECT_EQ(DecipherPassword(account.User().PwC), "a-b-c") << "the saved form is renewed";
}

// Create posts the user with the given date and logs in on the fake's "ok". The create request
// carries xxx in R01 even though bob sets no R01.
TEST(Account, CreatingGivesTheAnswersAndLogsIn) {
  FakeClub club = ClubWithAnn();
  Account account(club);
  TKovUser bob;
  bob.Nick = "Bob";
  bob.Pw = "pw-2";
  bob.City = "Oslo";
  bob.Sex = 'M';
  EXPECT_EQ(account.Create(bob, "13.12.2026"), CreateResult::kCreated);
  EXPECT_EQ(account.State(), AccountState::kLoggedIn);
  EXPECT_EQ(club.members["Bob"].user.DateR, "13.12.2026");
  EXPECT_EQ(FakeClub::Value(club.Last("dater"), "R01"), "xxx");

  // A second Create of the same nick gets the fake's "is" answer, which reads as kNickTaken, and
  // the account stays logged out. When the club is silent, even a fresh nick yields kFailed.
  Account again(club);
  EXPECT_EQ(again.Create(bob, "13.12.2026"), CreateResult::kNickTaken);
  EXPECT_EQ(again.State(), AccountState::kLoggedOut);
  club.silent = true;
  bob.Nick = "Carl";
  EXPECT_EQ(again.Create(bob, "13.12.2026"), CreateResult::kFailed);
}

// KonL is 19 both in the club and in the account's memory, so this game is the one that closes the
// cycle.
TEST(Account, GamesOnTheRatingAreBookedThenSettledAndCloseTheCycle) {
  FakeClub club = ClubWithAnn();
  club.members["Ann"].game.KonL = 19;  // the cycle's last game comes
  Account account(club);
  ASSERT_TRUE(account.LogIn("Ann", "pw-1"));
  // BookGame is refused until PlayOnRating(true) has been called.
  EXPECT_FALSE(account.BookGame()) << "only when playing on the rating";
  account.PlayOnRating(true);
  ASSERT_TRUE(account.BookGame());
  const TKovGame& booked = club.members["Ann"].game;
  EXPECT_EQ(booked.Kon, 11);
  EXPECT_EQ(booked.KonL, 0) << "a game left unfinished loses the cycle";
  EXPECT_DOUBLE_EQ(booked.Rating, BookingRating(10, 30.5));
  EXPECT_EQ(account.Game().KonL, 19) << "the cycle counts on from memory";

  // Kon stays 11 because the booking already counted the game. The 19 games of the cycle plus this
  // one reset KonL to 0 and give Sessions 1, and Best takes the second argument, 500. The old mean
  // is 30.5 - 10/20 = 30, so the rating becomes (300 + 200)/11 + 0.55, about 46.0045.
  ASSERT_TRUE(account.SettleGame(200, 500));
  const TKovGame& settled = club.members["Ann"].game;
  EXPECT_EQ(settled.Kon, 11);
  EXPECT_EQ(settled.Sessions, 1);
  EXPECT_EQ(settled.KonL, 0);
  EXPECT_EQ(settled.Best, 500);
  // The mean result per game plus games / 20: ten games at a mean of 30,
  // and this one at 200.
  EXPECT_NEAR(settled.Rating, (10 * 30.0 + 200) / 11 + 11 / 20.0, 1e-3);
  // Settling a game does not log the account out.
  EXPECT_EQ(account.State(), AccountState::kLoggedIn);
}

// silentSaves 2 drops the first two standing saves. The callback then gets attempts 1 and 2, and
// the third save goes through. With 3, all three attempts fail, the callback sees 1, 2 and 3, and
// the account is logged out.
TEST(Account, ABookingThatCannotBeSavedIsTriedThreeTimesThenGivenUp) {
  FakeClub club = ClubWithAnn();
  Account account(club);
  ASSERT_TRUE(account.LogIn("Ann", "pw-1"));
  account.PlayOnRating(true);
  std::vector<int> failures;
  club.silentSaves = 2;
  EXPECT_TRUE(account.BookGame([&](int attempt) { failures.push_back(attempt); })) << "the third try gets through";
  EXPECT_EQ(failures, (std::vector<int>{1, 2}));

  account.PlayOnRating(true);
  failures.clear();
  club.silentSaves = 3;
  EXPECT_FALSE(account.BookGame([&](int attempt) { failures.push_back(attempt); }));
  EXPECT_EQ(failures, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(account.State(), AccountState::kLoggedOut);

  // Settling without an answer leaves the account as it was, for a repeat.
  ASSERT_TRUE(account.LogIn("Ann", "pw-1"));
  // The silent club answers nothing, so SettleGame fails, and the in-memory Kon is left as it was
  // so that a repeat can settle.
  club.silent = true;
  const TKovGame before = account.Game();
  EXPECT_FALSE(account.SettleGame(100, 100));
  EXPECT_EQ(account.Game().Kon, before.Kon);
}

// lostAnswers 1 makes the fake store the settled standing but return no answer. The repeat must
// produce the same club rating as the first save, so the game's 200 is not averaged in twice, and
// Kon stays 11.
TEST(Account, ARepeatAfterALostAnswerDoesNotCountTheGameTwice) {
  FakeClub club = ClubWithAnn();
  Account account(club);
  ASSERT_TRUE(account.LogIn("Ann", "pw-1"));
  account.PlayOnRating(true);
  ASSERT_TRUE(account.BookGame());
  club.lostAnswers = 1;
  EXPECT_FALSE(account.SettleGame(200, 320)) << "the player is asked to repeat";
  const TKovGame once = club.members["Ann"].game;
  EXPECT_TRUE(account.SettleGame(200, 320));
  EXPECT_EQ(club.members["Ann"].game.Rating, once.Rating);
  EXPECT_EQ(account.Game().Kon, 11);
  EXPECT_EQ(account.Game().Score, 320);
}

}  // namespace
}  // namespace vortel::online
