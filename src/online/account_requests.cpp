/*
 * Builds each request the account sends to the club service and reads each reply back into
 * TKovUser, TKovGame, TInfo14 or a plain result. Log-in and reads go as field lists and writes as
 * prepared strings, each a chain of name and value pairs in the service's order. Replies are read
 * by position: FirstRecord splits the first "$" record into fields, and each reader maps field k
 * to a member, with a fallback where the record is short.
 */
#include "account_requests.h"

#include <array>

#include "club_reply.h"

namespace vortel::online {

namespace {

// The standing's server names are kGameCode followed by the column, as in GameField("kon").
// Saving, reading and rating-place requests all name their fields this way.
std::string GameField(std::string_view name) { return std::string(kGameCode) + std::string(name); }

// The profile's fields in the order of the record and of the structure.
std::array<std::string TInfo14::*, 14> InfoFields() {
  // These member pointers let ReadProfileReply store field k + 1 in element k. The record puts
  // Skype before WebSite, unlike the save order below, so this array must follow the record.
  return {&TInfo14::Name1,    &TInfo14::Name2, &TInfo14::About,    &TInfo14::Telephone, &TInfo14::EMailO,
          &TInfo14::Skype,    &TInfo14::WebSite, &TInfo14::OK,     &TInfo14::VK,        &TInfo14::Telegram,
          &TInfo14::FaceBook, &TInfo14::Twitter, &TInfo14::Instagramm, &TInfo14::YouTube};
}

// Returns nothing when the reply holds no "$". Otherwise it returns the first record split at
// `separator`, which the profile reply sets to "~" because its texts hold spaces.
std::optional<std::vector<std::string>> FirstRecord(std::string_view reply, char separator = ' ') {
  const std::vector<std::string> records = ReplyRecords(reply);
  if (records.empty()) return std::nullopt;
  return RecordFields(records.front(), separator);
}

}  // namespace

ClubRequest LogInRequest(std::string_view nick, std::string_view pw) {
  return ClubRequest::FieldList().Add("nick", std::string(nick)).Add("pw", std::string(pw)).Add("label0", "0");
}

ClubRequest ReadStandingRequest(std::string_view nick, std::string_view pw) {
  return ClubRequest::FieldList()
      .Add("nick", std::string(nick))
      .Add("pw", std::string(pw))
      .Add(GameField("best"), "0");
}

ClubRequest ReadBalanceRequest(std::string_view nick) {
  return ClubRequest::FieldList().Add("nick", std::string(nick)).Add("labelkovread", "0");
}

ClubRequest ReadProfileRequest(std::string_view nick) {
  return ClubRequest::FieldList().Add("nick", std::string(nick)).Add("labelinforead", "0");
}

// Sex goes as a one-character string and R04 to R06 as decimal numbers; ReadLogInReply reads the
// same values back from fields 4 and 10 to 12.
ClubRequest CreateAccountRequest(const TKovUser& u) {
  return ClubRequest::PreparedString()
      .Add("nick", u.Nick)
      .Add("pw", u.Pw)
      .Add("city", u.City)
      .Add("country1", u.Country1)
      .Add("country2", u.Country2)
      .Add("sex", std::string(1, u.Sex))
      .Add("email", u.EMail)
      .Add("dater", u.DateR)
      .Add("R01", u.R01)
      .Add("R02", u.R02)
      .Add("R03", u.R03)
      .Add("R04", std::to_string(u.R04))
      .Add("R05", std::to_string(u.R05))
      .Add("R06", std::to_string(u.R06));
}

ClubRequest SaveStandingRequest(std::string_view nick, std::string_view pw, const TKovGame& g) {
  return ClubRequest::PreparedString()
      .Add("nick", std::string(nick))
      .Add("pw", std::string(pw))
      .Add(GameField("kon"), std::to_string(g.Kon))
      .Add(GameField("best"), std::to_string(g.Best))
      .Add(GameField("rating"), FormatReal(g.Rating))
      .Add(GameField("ses"), std::to_string(g.Sessions))
      .Add(GameField("konl"), std::to_string(g.KonL))
      .Add(GameField("score"), std::to_string(g.Score))
      .Add(GameField("R1"), std::to_string(g.R1))
      .Add(GameField("R2"), g.R2);
}

ClubRequest RatingPlaceRequest(double rating) {
  return ClubRequest::PreparedString()
      .Add(GameField("rating"), FormatReal(rating));
}

ClubRequest MemberCountRequest() { return ClubRequest::PreparedString().Add("label1", "0"); }

ClubRequest ChangeBalanceRequest(std::string_view nick, int amount) {
  return ClubRequest::PreparedString()
      .Add("nick", std::string(nick))
      .Add("labelkovsave", "0")
      .Add("R04", std::to_string(amount));
}

ClubRequest SaveProfileRequest(std::string_view nick, std::string_view pw, const TInfo14& i) {
  // The service's field names, in its order (the web site before Skype).
  return ClubRequest::PreparedString()
      .Add("nick", std::string(nick))
      .Add("pw", std::string(pw))
      .Add("labelinfosave", "0")
      .Add("namei", i.Name1)
      .Add("name2", i.Name2)
      .Add("about", i.About)
      .Add("telephone", i.Telephone)
      .Add("emailo", i.EMailO)
      .Add("website", i.WebSite)
      .Add("skype", i.Skype)
      .Add("ok", i.OK)
      .Add("vk", i.VK)
      .Add("telegram", i.Telegram)
      .Add("facebook", i.FaceBook)
      .Add("twitter", i.Twitter)
      .Add("instagramm", i.Instagramm)
      .Add("youtube", i.YouTube);
}

// "is" is tested first, so a reply holding both "is" and "ok" reads as kNickTaken; a reply with
// neither is kFailed.
CreateResult ReadCreateReply(std::string_view reply) {
  if (HasMarker(reply, kMarkerExists)) return CreateResult::kNickTaken;
  if (HasMarker(reply, kMarkerDone)) return CreateResult::kCreated;
  return CreateResult::kFailed;
}

bool ReadLogInReply(std::string_view reply, TKovUser& user) {
  // A "no" anywhere in the reply refuses before any record is looked at.
  if (HasMarker(reply, kMarkerRefused)) return false;
  const auto f = FirstRecord(reply);
  if (!f) return false;
  user.City = Field(*f, 1, "#");
  user.Country1 = Field(*f, 2, "#");
  user.Country2 = Field(*f, 3, "#");
  const std::string sex = Field(*f, 4);
  // An empty sex field becomes '#'; of a longer one, only the first character is kept.
  user.Sex = sex.empty() ? '#' : sex[0];
  user.EMail = Field(*f, 5);
  user.DateR = Field(*f, 6, "00.00.0000");
  user.R01 = Field(*f, 7, "#");
  user.R02 = Field(*f, 8, "#");
  user.R03 = Field(*f, 9, "#");
  user.R04 = FieldInt(*f, 10);
  user.R05 = FieldInt(*f, 11);
  user.R06 = FieldInt(*f, 12);
  return true;
}

// No marker is checked here: any reply with a "$" record yields a standing, with 0 for each
// missing number and "#" for a missing R2.
std::optional<TKovGame> ReadStandingReply(std::string_view reply) {
  const auto f = FirstRecord(reply);
  if (!f) return std::nullopt;
  TKovGame g;
  g.Kon = FieldInt(*f, 1);
  g.Best = FieldInt(*f, 2);
  g.Rating = FieldReal(*f, 3);
  g.Sessions = FieldInt(*f, 4);
  g.KonL = FieldInt(*f, 5);
  g.Score = FieldInt(*f, 6);
  g.R1 = FieldInt(*f, 7);
  g.R2 = Field(*f, 8, "#");
  return g;
}

std::optional<int> ReadBalanceReply(std::string_view reply) {
  if (HasMarker(reply, kMarkerRefused)) return std::nullopt;
  const std::optional<long long> n = ReplyNumber(reply);
  // ReplyNumber reads at most 18 digits and no sign, so the value is never negative. Above
  // INT_MAX, as with 2147483648, nothing is returned rather than a wrapped int.
  if (!n || *n > 2147483647LL) return std::nullopt;
  return static_cast<int>(*n);
}

std::optional<TInfo14> ReadProfileReply(std::string_view reply) {
  // A profile is free text ("I know...", "Nordic"): the refusal is looked
  // for only in front of the record, or a profile holding "no" could never
  // be read.
  if (HasMarker(reply.substr(0, reply.find('$')), kMarkerRefused)) return std::nullopt;
  // Without a "$", find gives npos and the substr above keeps the whole reply for the refusal
  // check.
  const auto f = FirstRecord(reply, '~');
  if (!f) return std::nullopt;
  TInfo14 info;
  const auto fields = InfoFields();
  // Missing trailing fields become empty strings, not "#".
  for (size_t k = 0; k < fields.size(); ++k) info.*fields[k] = Field(*f, k + 1);
  return info;
}

bool ReadDoneReply(std::string_view reply) { return HasMarker(reply, kMarkerDone); }

}  // namespace vortel::online
