/*
 * Builds the requests of the records, account and statistics services and parses their replies.
 * Each request is a ClubRequest whose style decides the body. Field lists are percent-encoded,
 * while prepared strings join nicks, cities and other values unencoded. Replies are split with
 * ReplyRecords and RecordFields and read at fixed field indices, and each list parser keeps at
 * most kListSize entries.
 */
#include "world_records.h"

#include <cmath>

#include "club_reply.h"

namespace vortel::online {

namespace {

// Channels and game ids go as plain decimal text, so 34 is sent as "34".
std::string ChannelText(int channel) { return std::to_string(channel); }

}  // namespace

ClubRequest ReadListRequest(int channel) {
  return ClubRequest::FieldList(kRecordsTimeoutMs)
      .Add("gid", ChannelText(channel));
}

// This request gets no time-out of its own, unlike the list and statistics reads, which use
// kRecordsTimeoutMs.
ClubRequest GamesCountRequest(int channel) { return ClubRequest::FieldList().Add("rgid", ChannelText(channel)); }

// As a prepared string, the nick and city are joined without percent encoding and reach the
// service byte for byte.
ClubRequest AroundMeRequest(int channel, std::string_view nick, std::string_view city) {
  return ClubRequest::PreparedString(kRecordsTimeoutMs)
      .Add("gid", ChannelText(channel))
      .Add("nick", std::string(nick))
      .Add("city", std::string(city));
}

// R8 is always the built-in kVersionText, whatever the record's R08 holds. Score goes as decimal
// text.
ClubRequest PostRecordRequest(const TKovRecord& r) {
  return ClubRequest::PreparedString()
      .Add("gid", ChannelText(r.GID))
      .Add("nick", r.Nick)
      .Add("city", r.City)
      .Add("country", r.Country)
      .Add("score", std::to_string(r.Score))
      .Add("R7", r.R07)
      .Add("R8", std::string(kVersionText))
      .Add("R9", r.R09)
      .Add("R10", r.R10 + "*");
}

// Entries past the tenth are dropped. Fields 1 and 3 to 10 are read, with "#" given as the
// fallback for the texts. GID is the channel asked for, not anything in the reply.
std::optional<std::vector<TKovRecord>> ReadRecordList(std::string_view reply, int channel) {
  const std::vector<std::string> records = ReplyRecords(reply, true);
  if (records.empty()) return std::nullopt;
  std::vector<TKovRecord> out;
  for (const std::string& record : records) {
    if (out.size() == kListSize) break;
    const std::vector<std::string> f = RecordFields(record);
    TKovRecord r;
    r.GID = channel;
    r.Place = FieldInt(f, 1);
    r.Score = FieldInt(f, 3);
    r.Nick = Field(f, 4, "#");
    r.Country = Field(f, 5, "#");
    r.City = Field(f, 6, "#");
    r.R07 = Field(f, 7, "#");
    r.R08 = Field(f, 8, "#");
    r.R09 = Field(f, 9, "#");
    r.R10 = Field(f, 10, "#");
    out.push_back(r);
  }
  return out;
}

int ReadPostedPlace(std::string_view reply) {
  // For example, a reply ending in "$12" gives 12. A number above INT_MAX, or no number after the
  // last "$", gives -1.
  const size_t at = reply.rfind('$');
  const std::optional<long long> n = at == std::string_view::npos ? std::nullopt : LeadingNumber(reply.substr(at + 1));
  return n && *n <= 2147483647LL ? static_cast<int>(*n) : -1;
}

// The field name is the game code with "kon" appended, that is "crdvortelkon", sent with the value
// 0.
ClubRequest AccountsTopTenRequest() { return ClubRequest::FieldList().Add(std::string(kGameCode) + "kon", "0"); }

std::optional<std::vector<TKovTop10>> ReadAccountsTopTen(std::string_view reply) {
  const std::vector<std::string> records = ReplyRecords(reply, true);
  if (records.empty()) return std::nullopt;
  std::vector<TKovTop10> out;
  for (const std::string& record : records) {
    if (out.size() == kListSize) break;
    const std::vector<std::string> f = RecordFields(record);
    TKovTop10 t;
    t.Nick = Field(f, 2);
    t.City = Field(f, 3);
    // The country comes twice; the second one counts.
    t.Country = Field(f, 5, Field(f, 4));
    const std::string sex = Field(f, 6);
    // An empty sex field counts as 'M', as in the struct's default.
    t.Sex = sex.empty() ? 'M' : sex[0];
    t.Rating = FieldReal(f, 7);
    out.push_back(t);
  }
  return out;
}

ClubRequest TournamentTopRequest(char kind) {
  // For kind 'r' the field name is "top10r34", sent with 0, together with nick "z".
  return ClubRequest::FieldList().Add(std::string("top10") + kind + ChannelText(kGameId), "0").Add("nick", "z");
}

ClubRequest TournamentPlaceRequest(char kind, std::string_view ownValue) {
  // Any kind other than 'r' or 'k' asks with the score field.
  const char* field = kind == 'r' ? "rating1" : kind == 'k' ? "kon1" : "score1";
  return ClubRequest::PreparedString()
      .Add(std::string("place") + kind + ChannelText(kGameId), "0")
      .Add(field, std::string(ownValue));
}

std::optional<std::vector<TournamentEntry>> ReadTournamentTop(std::string_view reply) {
  const std::vector<std::string> records = ReplyRecords(reply, true);
  if (records.empty()) return std::nullopt;
  std::vector<TournamentEntry> out;
  for (const std::string& record : records) {
    if (out.size() == kListSize) break;
    const std::vector<std::string> f = RecordFields(record);
    const std::string sex = Field(f, 4);
    // Fields 1 to 3 fill value, nick and country, and the first character of field 4 gives the
    // sex.
    out.push_back({Field(f, 1), Field(f, 2), Field(f, 3), sex.empty() ? 'M' : sex[0]});
  }
  return out;
}

// stat1 is always 1; stat2 is 1 only when firstStart is set.
ClubRequest StartReportRequest(bool firstStart) {
  return ClubRequest::PreparedString()
      .Add("gid", ChannelText(kGameId))
      .Add("stat1", "1")
      .Add("stat2", firstStart ? "1" : "0");
}

ClubRequest LikeRequest(std::string_view nick) {
  return ClubRequest::PreparedString()
      .Add("gid", ChannelText(kGameId))
      .Add("stat3", "1")
      .Add("stat4", std::string(nick));
}

// Names run from R1 to R12 in array order, so numbers[0] goes as R1.
ClubRequest GameStatisticsRequest(const std::array<int, 12>& numbers) {
  ClubRequest r = ClubRequest::PreparedString().Add("gid", ChannelText(kGameId));
  for (size_t i = 0; i < numbers.size(); ++i) {
    std::string name = "R";
    name += std::to_string(i + 1);
    r.Add(std::move(name), std::to_string(numbers[i]));
  }
  return r;
}

ClubRequest ReadStatisticsRequest() {
  return ClubRequest::FieldList(kRecordsTimeoutMs)
      .Add("gid", ChannelText(kGameId));
}

std::optional<TKovStat> ReadStatistics(std::string_view reply) {
  // Only the first record is read. The counts are at 1 to 3, the last like's nick at 4, the twelve
  // StatX counters at 5 to 16, then fields 17 and 18.
  const std::vector<std::string> records = ReplyRecords(reply);
  if (records.empty()) return std::nullopt;
  const std::vector<std::string> f = RecordFields(records.front());
  TKovStat s;
  s.Stat1 = FieldLong(f, 1);
  s.Stat2 = FieldLong(f, 2);
  s.Stat3 = FieldLong(f, 3);
  s.Stat4 = Field(f, 4);
  for (size_t i = 0; i < s.StatX.size(); ++i) s.StatX[i] = FieldLong(f, 5 + i);
  s.StatY = FieldLong(f, 17);
  s.StatZ = Field(f, 18);
  return s;
}

bool ReadStatisticsDone(std::string_view reply) {
  const size_t at = reply.rfind('$');
  if (at == std::string_view::npos) return false;
  const std::string_view after = reply.substr(at + 1);
  // Only the text between the last "$" and the next "#" (or the end, when there is no "#") is
  // compared with kMarkerDone.
  return after.substr(0, after.find('#')) == kMarkerDone;
}

std::array<int, 12> GameStatisticsNumbers(const FinishedGame& g) {
  // Slots 6 to 11 stay 0. A result of +3 against the computer sets r[2] to 3, and -2 sets r[3] to
  // 2. For a network game r[0] to r[3] stay 0.
  std::array<int, 12> r{};
  r[0] = g.againstComputer ? 1 : 0;
  r[1] = g.againstComputer && g.closedCycle ? 1 : 0;
  r[2] = g.againstComputer && g.result > 0 ? g.result : 0;
  r[3] = g.againstComputer && g.result < 0 ? -g.result : 0;
  r[4] = g.serverSessionGames;
  r[5] = g.onlineSeatOne ? 1 : 0;
  return r;
}

ServiceDirectory ReadServiceDirectory(std::string_view page) {
  ServiceDirectory d;
  d.chatPaused = page.find("CTGamesPause") != std::string_view::npos;
  d.rankingPaused = page.find("WTGamesPause") != std::string_view::npos;
  // An address starts twelve characters after its marker and runs to "#".
  auto address = [&](std::string_view marker) -> std::optional<std::string> {
    const size_t at = page.find(marker);
    // The same twelve-character offset is used for every marker, whatever its length. Only the
    // first occurrence of a marker is looked at, and an empty address counts as none.
    if (at == std::string_view::npos || at + 12 > page.size()) return std::nullopt;
    const size_t end = page.find('#', at + 12);
    if (end == std::string_view::npos) return std::nullopt;
    std::string text(page.substr(at + 12, end - at - 12));
    if (text.empty()) return std::nullopt;
    return text;
  };
  d.recordsAddress = address("WTGamesPatt");
  d.statisticsAddress = address("StatPath");
  d.accountAddress = address("AccPath");
  return d;
}

std::string CounterText(long long value) {
  const char* suffix = "";
  // Divides with truncation, never rounding: 1999 gives "1K" and 2500000 gives "2M". Values under
  // 1000, negative ones included, are shown as they are.
  if (value >= 1000000000LL) value /= 1000000000LL, suffix = "G";
  else if (value >= 1000000LL) value /= 1000000LL, suffix = "M";
  else if (value >= 1000LL) value /= 1000LL, suffix = "K";
  return std::to_string(value) + suffix;
}

int LossPercent(long long wins, long long losses) {
  // With no decided games the result is 0 instead of a division by zero. One loss in 3 games
  // rounds 33.3 to 33, and one in 8 rounds 12.5 up to 13.
  if (wins + losses <= 0) return 0;
  return static_cast<int>(std::lround(100.0 * static_cast<double>(losses) / static_cast<double>(wins + losses)));
}

}  // namespace vortel::online
