/*
 * Opens the club database, turns on foreign keys and brings the schema to kSchemaVersion inside
 * one transaction. The constructor does all of this, so a ClubStore is ready once built. The
 * schema script creates only what is missing, so it runs safely on every start. Settings such as
 * the news number are text rows of name and value in the settings table. Other stores reach the
 * remaining tables through Database().
 */
#include "club_store.h"

#include <string>

namespace vortel::club {

namespace {

// Every statement is IF NOT EXISTS, so running the script on a database that already has these
// tables changes nothing. Standings and profile rows cascade away with their account, which needs
// foreign keys on.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS settings (
  name  TEXT PRIMARY KEY,
  value TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS accounts (
  id       INTEGER PRIMARY KEY,
  nick     TEXT NOT NULL UNIQUE COLLATE NOCASE,
  password TEXT NOT NULL,
  city     TEXT NOT NULL,
  country1 TEXT NOT NULL,
  country2 TEXT NOT NULL,
  sex      TEXT NOT NULL,
  email    TEXT NOT NULL,
  dater    TEXT NOT NULL,
  r01      TEXT NOT NULL,
  r02      TEXT NOT NULL,
  r03      TEXT NOT NULL,
  kovs     INTEGER NOT NULL DEFAULT 0,
  r05      INTEGER NOT NULL DEFAULT 0,
  r06      INTEGER NOT NULL DEFAULT 0,
  created  TEXT NOT NULL DEFAULT (datetime('now'))
);
CREATE TABLE IF NOT EXISTS standings (
  account  INTEGER PRIMARY KEY REFERENCES accounts(id) ON DELETE CASCADE,
  kon      INTEGER NOT NULL DEFAULT 0,
  best     INTEGER NOT NULL DEFAULT 0,
  rating   REAL NOT NULL DEFAULT 0,
  sessions INTEGER NOT NULL DEFAULT 0,
  konl     INTEGER NOT NULL DEFAULT 0,
  score    INTEGER NOT NULL DEFAULT 0,
  r1       INTEGER NOT NULL DEFAULT 0,
  r2       TEXT NOT NULL DEFAULT '#'
);
CREATE INDEX IF NOT EXISTS standings_rating ON standings(rating);
CREATE TABLE IF NOT EXISTS profiles (
  account    INTEGER PRIMARY KEY REFERENCES accounts(id) ON DELETE CASCADE,
  name1      TEXT NOT NULL DEFAULT '',
  name2      TEXT NOT NULL DEFAULT '',
  about      TEXT NOT NULL DEFAULT '',
  telephone  TEXT NOT NULL DEFAULT '',
  emailo     TEXT NOT NULL DEFAULT '',
  skype      TEXT NOT NULL DEFAULT '',
  website    TEXT NOT NULL DEFAULT '',
  ok         TEXT NOT NULL DEFAULT '',
  vk         TEXT NOT NULL DEFAULT '',
  telegram   TEXT NOT NULL DEFAULT '',
  facebook   TEXT NOT NULL DEFAULT '',
  twitter    TEXT NOT NULL DEFAULT '',
  instagramm TEXT NOT NULL DEFAULT '',
  youtube    TEXT NOT NULL DEFAULT ''
);
CREATE TABLE IF NOT EXISTS records (
  id      INTEGER PRIMARY KEY,
  gid     INTEGER NOT NULL,
  score   INTEGER NOT NULL,
  nick    TEXT NOT NULL,
  country TEXT NOT NULL,
  city    TEXT NOT NULL,
  r07     TEXT NOT NULL,
  r08     TEXT NOT NULL,
  r09     TEXT NOT NULL,
  r10     TEXT NOT NULL,
  posted  TEXT NOT NULL DEFAULT (datetime('now'))
);
CREATE INDEX IF NOT EXISTS records_by_channel ON records(gid, score);
CREATE TABLE IF NOT EXISTS statistics (
  gid   INTEGER PRIMARY KEY,
  stat1 INTEGER NOT NULL DEFAULT 0,
  stat2 INTEGER NOT NULL DEFAULT 0,
  stat3 INTEGER NOT NULL DEFAULT 0,
  stat4 TEXT NOT NULL DEFAULT '',
  x1 INTEGER NOT NULL DEFAULT 0, x2 INTEGER NOT NULL DEFAULT 0, x3 INTEGER NOT NULL DEFAULT 0,
  x4 INTEGER NOT NULL DEFAULT 0, x5 INTEGER NOT NULL DEFAULT 0, x6 INTEGER NOT NULL DEFAULT 0,
  x7 INTEGER NOT NULL DEFAULT 0, x8 INTEGER NOT NULL DEFAULT 0, x9 INTEGER NOT NULL DEFAULT 0,
  x10 INTEGER NOT NULL DEFAULT 0, x11 INTEGER NOT NULL DEFAULT 0, x12 INTEGER NOT NULL DEFAULT 0,
  staty INTEGER NOT NULL DEFAULT 0,
  statz TEXT NOT NULL DEFAULT ''
);
)sql";

}  // namespace

ClubStore::ClubStore(const std::filesystem::path& file) : db_(std::make_unique<Db>(file)) {
  // SQLite keeps this setting per connection and has it off by default, so it is set on each open
  // before any cascade can be needed.
  db_->Exec("PRAGMA foreign_keys = ON");
  CreateSchema();
}

void ClubStore::CreateSchema() {
  // The version check, the schema and the version stamp share one transaction. A throw before
  // Commit leaves nothing committed.
  Transaction t(*db_);
  int64_t found = 0;
  {
    Statement version(*db_, "PRAGMA user_version");
    // A new file reports user_version 0, so it gets the whole script and is stamped 1.
    if (version.Step()) found = version.Int(0);
  }
  // A file stamped higher than this server knows is refused before the script runs.
  if (found > kSchemaVersion)
    throw DbError("the database was made by a newer club server (schema " + std::to_string(found) + ")");
  db_->Exec(kSchema);
  // Later versions add their changes here, each from the version before.
  db_->Exec("PRAGMA user_version = " + std::to_string(kSchemaVersion));
  t.Commit();
}

int ClubStore::NewsNumber() {
  Statement s(*db_, "SELECT value FROM settings WHERE name = 'news'");
  // When no news row exists yet, the number is 0.
  if (!s.Step()) return 0;
  try {
    // std::stoi reads leading digits, so "12abc" gives 12. A value with no digits, or one out of
    // int range, throws and gives 0.
    return std::stoi(s.Text(0));
  } catch (const std::exception&) {
    return 0;
  }
}

void ClubStore::SetNewsNumber(int number) {
  Transaction t(*db_);
  // The first call inserts the row and later calls replace its value. ?1 is bound once and serves
  // both places.
  Statement(*db_, "INSERT INTO settings(name, value) VALUES('news', ?1) ON CONFLICT(name) DO UPDATE SET value = ?1")
      .Bind(1, std::to_string(number))
      .Run();
  t.Commit();
}

}  // namespace vortel::club
