#pragma once
// The club's ranked lists in the database. Every posted result is kept;
// a list shows each player's best result once (a player is a nickname in
// a city), best first, with equal scores sharing a place and the earlier
// result ahead. A message channel (the club chat) instead lists every
// message, newest first, and numbers the messages itself.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "sqlite_db.h"

namespace vortel::club {

struct ClubRecord {
  int place = 0;
  int score = 0;
  std::string nick, country, city, r07, r08, r09, r10;
};

class RecordsStore {
 public:
  RecordsStore(Db& db, int messageChannel) : db_(db), messageChannel_(messageChannel) {}

  // Keeps the result and gives its place. In the message channel the
  // message gets the number after the newest one, whatever was asked, so
  // that two messages sent at once do not share one.
  int Post(int channel, ClubRecord record);
  std::vector<ClubRecord> List(int channel);
  // Up to ten entries around the player's best; none when the player has
  // no result in the channel.
  std::vector<ClubRecord> Around(int channel, std::string_view nick, std::string_view city);
  int64_t Count(int channel);

 private:
  std::vector<ClubRecord> Ranked(int channel, int64_t from, int64_t count);
  Db& db_;
  int messageChannel_;
};

}  // namespace vortel::club
