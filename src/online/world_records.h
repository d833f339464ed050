#pragma once
// The club's ranked lists and statistics: the records service (cycle
// results per channel, and the club chat), the accounts' top ten, the
// online tournament's top ten and the statistics of all installations.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "club_request.h"

namespace vortel::online {

// Channels of the records service ("gid=").
inline constexpr int kChannelWindows = 34;   // this game against the computer
inline constexpr int kChannelAndroid = 134;  // the same game on phones
inline constexpr int kChannelAccount = 334;  // games under an online account
inline constexpr int kChannelChat = 100;     // the club chat
inline constexpr int kListSize = 10;
inline constexpr int kRecordsTimeoutMs = 3000;
// The version the club's lists show beside a result.
inline constexpr std::string_view kVersionText = "5.7f";

struct TKovRecord {
  int RID = 0, GID = 0, Score = 0;
  std::string Nick = "#", Country = "#", City = "#", R07 = "#", R08 = "#", R09 = "#", R10 = "#*";
  int Place = 0;
};

struct TKovTop10 {
  std::string Nick, City, Country;
  char Sex = 'M';
  double Rating = 0;
};

struct TKovStat {
  int GID = kChannelWindows;
  long long Stat1 = 0, Stat2 = 0, Stat3 = 0;  // starts, unique starts, likes
  std::string Stat4;                          // nickname of the last like
  std::array<long long, 12> StatX{};
  long long StatY = 0;
  std::string StatZ;
};

// Records service.
ClubRequest ReadListRequest(int channel);
ClubRequest GamesCountRequest(int channel);
ClubRequest AroundMeRequest(int channel, std::string_view nick, std::string_view city);
// `r.R10` is sent with the "*" that ends it.
ClubRequest PostRecordRequest(const TKovRecord& r);
// A list reply: at most ten records, each from "$" to "*"; nothing without one.
std::optional<std::vector<TKovRecord>> ReadRecordList(std::string_view reply, int channel);
// The place of a posted result: the number after the last "$"; -1 without one.
int ReadPostedPlace(std::string_view reply);

// The accounts' top ten, from the account service.
ClubRequest AccountsTopTenRequest();
std::optional<std::vector<TKovTop10>> ReadAccountsTopTen(std::string_view reply);

// The online tournament's lists; `kind` is 's' (score), 'r' (rating) or 'k' (games).
struct TournamentEntry {
  std::string value, nick, country;
  char sex = 'M';
};
ClubRequest TournamentTopRequest(char kind);
ClubRequest TournamentPlaceRequest(char kind, std::string_view ownValue);
std::optional<std::vector<TournamentEntry>> ReadTournamentTop(std::string_view reply);

// Statistics service.
ClubRequest StartReportRequest(bool firstStart);
ClubRequest LikeRequest(std::string_view nick);
ClubRequest GameStatisticsRequest(const std::array<int, 12>& numbers);
ClubRequest ReadStatisticsRequest();
std::optional<TKovStat> ReadStatistics(std::string_view reply);
// The statistics service says "ok" after its last "$", up to a "#".
bool ReadStatisticsDone(std::string_view reply);

// What a finished game adds to the statistics.
struct FinishedGame {
  bool againstComputer = false;  // not a network game
  bool closedCycle = false;
  int result = 0;
  int serverSessionGames = 0;    // network games played as the server
  bool onlineSeatOne = false;    // an online table game from seat 1
};
std::array<int, 12> GameStatisticsNumbers(const FinishedGame& g);

// The club's service directory page: pauses and addresses that replace
// the built-in ones.
struct ServiceDirectory {
  bool chatPaused = false;
  bool rankingPaused = false;
  std::optional<std::string> recordsAddress, statisticsAddress, accountAddress;
};
ServiceDirectory ReadServiceDirectory(std::string_view page);

// The main menu's counter: 5000 reads "5K"; more than three, six or nine
// digits are counted in thousands, millions or billions.
std::string CounterText(long long value);
// People's losses in per cent of their decided games against the computer.
int LossPercent(long long wins, long long losses);

}  // namespace vortel::online
