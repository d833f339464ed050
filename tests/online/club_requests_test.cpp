// The club service's requests and replies: the bytes each request posts,
// and what the program reads from replies, markers and records alike.
#include <gtest/gtest.h>

#include "account_requests.h"
#include "club_reply.h"

namespace vortel::online {
namespace {

// Field lists percent-encode the space, '&', '=' and the high bytes of code page 1251. Prepared
// strings join names and values exactly as given, so the space and the minus sign stay. Both
// requests start with no fields and 0.
TEST(ClubRequest, FieldListsAreEncodedPreparedStringsAreNot) {
  ClubRequest lines{BodyStyle::kFieldList, {}, 0};
  lines.Add("nick", "Ann Lee").Add("pw", "a&b=c").Add("city", "\xCC\xEE\xF1\xEA\xE2\xE0");  // "Москва" in 1251
  EXPECT_EQ(lines.Body(), "nick=Ann%20Lee&pw=a%26b%3Dc&city=%CC%EE%F1%EA%E2%E0");
  ClubRequest string{BodyStyle::kPreparedString, {}, 0};
  string.Add("nick", "Ann Lee").Add("R04", "-5");
  EXPECT_EQ(string.Body(), "nick=Ann Lee&R04=-5");
}

// The cases show FormatReal writing a dot and no trailing zeros. Values below 0.0001 in magnitude,
// such as 0.000001 and -0.000009, come out as a plain 0 with no minus sign.
TEST(ClubRequest, RealsHaveADotAndTinyValuesAreZero) {
  const struct {
    double value;
    const char* text;
  } cases[] = {{12.5, "12.5"}, {-3.25, "-3.25"}, {0.000001, "0"}, {-0.000009, "0"}, {0.0001, "0.0001"}, {40, "40"}};
  for (const auto& c : cases) EXPECT_EQ(FormatReal(c.value), c.text) << c.value;
}

// Each builder must post exactly these fields in this order. Create sends zeros for R04 to R06,
// and a standing save ends with crdvortelR1=0 and crdvortelR2=#. ChangeBalance sends a signed
// amount in R04, and a profile save sends every field, empty ones included.
TEST(ClubRequest, AccountRequestsSendTheirFieldsInOrder) {
  TKovUser u;
  u.Nick = "Ann";
  u.Pw = "pass1";
  u.City = "Riga";
  u.Country1 = "Latvia";
  u.Country2 = "1-026";
  u.Sex = 'W';
  u.EMail = "ann@x.lv";
  u.DateR = "13.12.2026";
  u.R01 = u.R02 = u.R03 = "xxx";
  TKovGame g;
  g.Kon = 21;
  g.Best = 300;
  g.Rating = 12.75;
  g.Sessions = 1;
  g.KonL = 1;
  g.Score = 40;
  TInfo14 info;
  info.Name1 = "Ann";
  info.WebSite = "w";
  info.Skype = "s";
  const struct {
    ClubRequest request;
    const char* body;
  } cases[] = {
      {LogInRequest("Ann", "pass1"), "nick=Ann&pw=pass1&label0=0"},
      {ReadStandingRequest("Ann", "pass1"), "nick=Ann&pw=pass1&crdvortelbest=0"},
      {ReadBalanceRequest("Ann"), "nick=Ann&labelkovread=0"},
      {ReadProfileRequest("Ann"), "nick=Ann&labelinforead=0"},
      {CreateAccountRequest(u),
       "nick=Ann&pw=pass1&city=Riga&country1=Latvia&country2=1-026&sex=W&email=ann@x.lv&dater=13.12.2026&R01=xxx&"
       "R02=xxx&R03=xxx&R04=0&R05=0&R06=0"},
      {SaveStandingRequest("Ann", "pass1", g),
       "nick=Ann&pw=pass1&crdvortelkon=21&crdvortelbest=300&crdvortelrating=12.75&crdvortelses=1&crdvortelkonl=1&"
       "crdvortelscore=40&crdvortelR1=0&crdvortelR2=#"},
      {RatingPlaceRequest(12.75), "crdvortelrating=12.75"},
      {MemberCountRequest(), "label1=0"},
      {ChangeBalanceRequest("Bob", -10), "nick=Bob&labelkovsave=0&R04=-10"},
      {SaveProfileRequest("Ann", "pass1", info),
       "nick=Ann&pw=pass1&labelinfosave=0&namei=Ann&name2=&about=&telephone=&emailo=&website=w&skype=s&ok=&vk=&"
       "telegram=&facebook=&twitter=&instagramm=&youtube="},
  };
  for (const auto& c : cases) EXPECT_EQ(c.request.Body(), c.body);
}

// Text before the first '$' is dropped, and each record runs to the next '$' or to the end. A true
// second argument cuts a trailing '*'. RecordFields splits at every single space, so two spaces
// give an empty field. ReplyNumber reads the digits after '$' up to the first non-digit, and no
// digits means no value.
TEST(ClubReply, RecordsRunFromDollarToDollarStarOrEnd) {
  EXPECT_EQ(ReplyRecords("junk$a b c$d e$"), (std::vector<std::string>{"a b c", "d e"}));
  EXPECT_EQ(ReplyRecords("$1 x*$2 y*", true), (std::vector<std::string>{"1 x", "2 y"}));
  EXPECT_EQ(ReplyRecords("$1 x*$2 y*"), (std::vector<std::string>{"1 x*", "2 y*"}));
  EXPECT_EQ(ReplyRecords("$42"), (std::vector<std::string>{"42"}));
  EXPECT_TRUE(ReplyRecords("no dollar here").empty());
  EXPECT_EQ(RecordFields("a  b"), (std::vector<std::string>{"a", "", "b"})) << "single spaces";
  EXPECT_EQ(ReplyNumber("$123abc"), 123);
  EXPECT_EQ(ReplyNumber("<html>$7</html>"), 7);
  EXPECT_FALSE(ReplyNumber("$abc").has_value());
  EXPECT_FALSE(ReplyNumber("").has_value());
}

// The log-in fields are taken by position: city, two country fields, sex, e-mail, date, three xxx
// fields, then R04 in tenth place. A reply with no record, or an empty one, is refused.
TEST(ClubReply, AccountRepliesAreReadByPosition) {
  TKovUser u;
  u.Nick = "Ann";
  ASSERT_TRUE(ReadLogInReply("$Riga Latvia 1-026 Woman ann@x.lv 01.02.2020 xxx xxx xxx 150 0 0$", u));
  EXPECT_EQ(u.City, "Riga");
  EXPECT_EQ(u.Country2, "1-026");
  EXPECT_EQ(u.Sex, 'W') << "the first character";
  EXPECT_EQ(u.R04, 150);
  EXPECT_EQ(u.Nick, "Ann") << "stays as sent";
  // Refused, also when the letters stand inside a city's name.
  TKovUser v;
  EXPECT_FALSE(ReadLogInReply("no", v));
  EXPECT_FALSE(ReadLogInReply("$Sonora Mexico 3-023 M a@b 01.01.2020 xxx xxx xxx 0 0 0$", v));
  EXPECT_FALSE(ReadLogInReply("", v));

  // The standing fields come in the order Kon, Best, Rating, Sessions, KonL, Score, and an empty
  // reply gives no standing.
  const std::optional<TKovGame> g = ReadStandingReply("$21 300 12.75 1 1 40$");
  ASSERT_TRUE(g);
  EXPECT_EQ(g->Kon, 21);
  EXPECT_DOUBLE_EQ(g->Rating, 12.75);
  EXPECT_EQ(g->Score, 40);
  EXPECT_EQ(g->R2, "#") << "the default where the record is short";
  EXPECT_FALSE(ReadStandingReply("").has_value());

  // "is ok" reads as kNickTaken although it contains "ok", so the nick-taken answer wins over
  // success.
  const struct {
    const char* reply;
    CreateResult result;
  } creates[] = {{"ok", CreateResult::kCreated}, {"is ok", CreateResult::kNickTaken}, {"", CreateResult::kFailed}};
  for (const auto& c : creates) EXPECT_EQ(ReadCreateReply(c.reply), c.result) << c.reply;

  EXPECT_EQ(ReadBalanceReply("$250"), 250);
  EXPECT_FALSE(ReadBalanceReply("no").has_value());

  // The profile fields are split at '~', 14 of them here. Skype is sixth and WebSite seventh, the
  // reverse of their order in the save request's body, and YouTube is last.
  const std::optional<TInfo14> p = ReadProfileReply("$Ann~Lee~I know cards~~~skype1~site~~~~~~~yt");
  ASSERT_TRUE(p);
  EXPECT_EQ(p->About, "I know cards") << "free text may hold the letters of a marker";
  EXPECT_EQ(p->Skype, "skype1");
  EXPECT_EQ(p->WebSite, "site");
  EXPECT_EQ(p->YouTube, "yt");
  EXPECT_FALSE(ReadProfileReply("no").has_value());
}

}  // namespace
}  // namespace vortel::online
