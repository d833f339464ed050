#pragma once
// The counters of all installations of a game, kept per game number.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "sqlite_db.h"

namespace vortel::club {

struct GameStats {
  int64_t starts = 0, uniqueStarts = 0, likes = 0;
  std::string lastLike;
  std::array<int64_t, 12> x{};
  int64_t y = 0;
  std::string z;
};

class StatStore {
 public:
  explicit StatStore(Db& db) : db_(db) {}

  void AddStart(int game, int64_t starts, int64_t uniqueStarts);
  void AddLike(int game, std::string_view nick);
  void AddGame(int game, const std::array<int64_t, 12>& numbers);
  GameStats Read(int game);

 private:
  Db& db_;
};

}  // namespace vortel::club
