/*
 * Keeps every posted result in the records table and reads ranked lists back from it. kRanked is a
 * shared query prefix: it reduces a channel to one row per player, ranks those rows and numbers
 * them. Ranked and Around build on it. Post counts the place a new result will have and inserts it
 * inside one transaction. The message channel set at construction skips ranking: its posts are
 * numbered one past the highest score and listed newest first.
 */
#include "records_store.h"

#include <algorithm>

namespace vortel::club {

namespace {

// Each player's best result (the earliest of equal ones), ranked; `pos`
// is the row's position, `place` its place with ties shared.
constexpr const char* kRanked = R"sql(
WITH best AS (
  SELECT *, ROW_NUMBER() OVER (PARTITION BY nick, city ORDER BY score DESC, id) AS k
  FROM records WHERE gid = ?1),
ranked AS (
  SELECT *, RANK() OVER (ORDER BY score DESC) AS place,
            ROW_NUMBER() OVER (ORDER BY score DESC, id) AS pos
  FROM best WHERE k = 1)
)sql";

constexpr const char* kColumns = "place, score, nick, country, city, r07, r08, r09, r10";

// Column order must match kColumns and the message-channel select in List, indexes 0 to 8.
ClubRecord ReadRecord(const Statement& s) {
  ClubRecord r;
  r.place = static_cast<int>(s.Int(0));
  r.score = static_cast<int>(s.Int(1));
  r.nick = s.Text(2);
  r.country = s.Text(3);
  r.city = s.Text(4);
  r.r07 = s.Text(5);
  r.r08 = s.Text(6);
  r.r09 = s.Text(7);
  r.r10 = s.Text(8);
  return r;
}

}  // namespace

int RecordsStore::Post(int channel, ClubRecord r) {
  Transaction t(db_);
  int place = 1;
  if (channel == messageChannel_) {
    Statement newest(db_, "SELECT COALESCE(MAX(score), 0) FROM records WHERE gid = ?1");
    newest.Bind(1, channel);
    // If the newest message is 41, this one becomes 42. An empty channel gives COALESCE 0, so the
    // first message is 1. The cap keeps the number within int, and the place stays 1.
    r.score = static_cast<int>(std::min<int64_t>(newest.Step() ? newest.Int(0) + 1 : 1, INT32_MAX));
  } else {
    // This counts players whose best is strictly above the new score. With bests 900, 800, 800 and
    // 500, a score of 800 finds one better player, giving place 2, shared with the tie as RANK
    // does.
    Statement better(db_,
                     "SELECT COUNT(*) FROM (SELECT MAX(score) AS m FROM records WHERE gid = ?1 GROUP BY nick, city)"
                     " WHERE m > ?2");
    better.Bind(1, channel).Bind(2, r.score);
    if (better.Step()) place += static_cast<int>(better.Int(0));
  }
  Statement insert(db_,
                   "INSERT INTO records(gid, score, nick, country, city, r07, r08, r09, r10)"
                   " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
  insert.Bind(1, channel).Bind(2, r.score).Bind(3, r.nick).Bind(4, r.country).Bind(5, r.city);
  insert.Bind(6, r.r07).Bind(7, r.r08).Bind(8, r.r09).Bind(9, r.r10);
  insert.Run();
  // Counting and inserting in one transaction ties the place to the rows the insert joins.
  t.Commit();
  return place;
}

std::vector<ClubRecord> RecordsStore::Ranked(int channel, int64_t from, int64_t count) {
  // pos is 1-based. Rows from `from` onward are returned in order, at most `count` of them.
  Statement s(db_, std::string(kRanked) + "SELECT " + kColumns + " FROM ranked WHERE pos >= ?2 ORDER BY pos LIMIT ?3");
  s.Bind(1, channel).Bind(2, from).Bind(3, count);
  std::vector<ClubRecord> out;
  while (s.Step()) out.push_back(ReadRecord(s));
  return out;
}

std::vector<ClubRecord> RecordsStore::List(int channel) {
  // Ranked channels show the top ten from position 1.
  if (channel != messageChannel_) return Ranked(channel, 1, 10);
  Statement s(db_,
              "SELECT ROW_NUMBER() OVER (ORDER BY score DESC, id DESC), score, nick, country, city, r07, r08, r09, r10"
              " FROM records WHERE gid = ?1 ORDER BY score DESC, id DESC LIMIT 10");
  s.Bind(1, channel);
  std::vector<ClubRecord> out;
  while (s.Step()) out.push_back(ReadRecord(s));
  return out;
}

std::vector<ClubRecord> RecordsStore::Around(int channel, std::string_view nick, std::string_view city) {
  // Messages have no player standing, so the message channel gives nothing here.
  if (channel == messageChannel_) return {};
  Statement find(db_, std::string(kRanked) +
                          "SELECT pos, (SELECT COUNT(*) FROM ranked) FROM ranked WHERE nick = ?2 AND city = ?3");
  find.Bind(1, channel).Bind(2, nick).Bind(3, city);
  if (!find.Step()) return {};
  const int64_t pos = find.Int(0);
  const int64_t total = find.Int(1);
  // Four above the player where there are, the rest below; a player near
  // the end sees ten all the same.
  const int64_t from = std::max<int64_t>(1, std::min(pos - 4, total - 9));
  return Ranked(channel, from, 10);
}

int64_t RecordsStore::Count(int channel) {
  Statement s(db_, "SELECT COUNT(*) FROM records WHERE gid = ?1");
  s.Bind(1, channel);
  // This counts every posted row, including several from one player, not distinct players.
  return s.Step() ? s.Int(0) : 0;
}

}  // namespace vortel::club
