/*
 * Keeps the statistics table's counters per game number. Each add runs in its own transaction that
 * first makes sure the game's row exists and then adds to its columns, so a failure leaves the row
 * as it was. Read gives zeros and empty texts for a game that has no row.
 */
#include "stat_store.h"

namespace vortel::club {

namespace {

void EnsureRow(Db& db, int game) {
  // ON CONFLICT leaves an existing row untouched, so this can run before every update.
  Statement(db, "INSERT INTO statistics(gid) VALUES(?1) ON CONFLICT(gid) DO NOTHING").Bind(1, game).Run();
}

}  // namespace

void StatStore::AddStart(int game, int64_t starts, int64_t uniqueStarts) {
  Transaction t(db_);
  EnsureRow(db_, game);
  Statement(db_, "UPDATE statistics SET stat1 = stat1 + ?2, stat2 = stat2 + ?3 WHERE gid = ?1")
      .Bind(1, game)
      .Bind(2, starts)
      .Bind(3, uniqueStarts)
      .Run();
  t.Commit();
}

void StatStore::AddLike(int game, std::string_view nick) {
  Transaction t(db_);
  EnsureRow(db_, game);
  // stat4 keeps only the nick of the latest like and is replaced each time.
  Statement(db_, "UPDATE statistics SET stat3 = stat3 + 1, stat4 = ?2 WHERE gid = ?1").Bind(1, game).Bind(2, nick).Run();
  t.Commit();
}

void StatStore::AddGame(int game, const std::array<int64_t, 12>& n) {
  Transaction t(db_);
  EnsureRow(db_, game);
  Statement s(db_,
              "UPDATE statistics SET x1 = x1 + ?2, x2 = x2 + ?3, x3 = x3 + ?4, x4 = x4 + ?5, x5 = x5 + ?6,"
              " x6 = x6 + ?7, x7 = x7 + ?8, x8 = x8 + ?9, x9 = x9 + ?10, x10 = x10 + ?11, x11 = x11 + ?12,"
              " x12 = x12 + ?13 WHERE gid = ?1");
  s.Bind(1, game);
  // ?1 is the game, so numbers[i] binds to ?(i+2): numbers[0] to ?2 for x1, numbers[11] to ?13 for
  // x12.
  for (size_t i = 0; i < n.size(); ++i) s.Bind(static_cast<int>(i) + 2, n[i]);
  s.Run();
  t.Commit();
}

GameStats StatStore::Read(int game) {
  Statement s(db_,
              "SELECT stat1, stat2, stat3, stat4, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, staty, statz"
              " FROM statistics WHERE gid = ?1");
  s.Bind(1, game);
  GameStats g;
  // No row: the game was never counted.
  if (!s.Step()) return g;
  g.starts = s.Int(0);
  g.uniqueStarts = s.Int(1);
  g.likes = s.Int(2);
  g.lastLike = s.Text(3);
  for (size_t i = 0; i < g.x.size(); ++i) g.x[i] = s.Int(4 + static_cast<int>(i));
  // Columns 0..3 are stat1..stat4, 4..15 are x1..x12, and 16 and 17 are staty and statz.
  g.y = s.Int(16);
  g.z = s.Text(17);
  return g;
}

}  // namespace vortel::club
