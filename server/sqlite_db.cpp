/*
 * Wraps SQLite's C interface in owning objects that turn every failed call into a DbError carrying
 * SQLite's message. Db opens or creates the file and closes it when destroyed. Statement prepares
 * SQL against a Db's raw handle, binds parameters, steps through rows and reads columns of the
 * current row, so it must not outlive its Db. Transaction begins on construction and rolls back in
 * its destructor unless Commit succeeded.
 */
#include "sqlite_db.h"

namespace vortel::club {

namespace {

[[noreturn]] void Fail(sqlite3* db, std::string_view what) {
  // A null handle means SQLite could not allocate one, so there is no message to ask it for.
  throw DbError(std::string(what) + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
}

}  // namespace

Db::Db(const std::filesystem::path& file) {
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  // NOMUTEX gives the connection no lock of its own, so one Db must be used by one thread at a
  // time.
  if (sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
    const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
    // The open may hand back a handle even when it fails; that handle must still be closed.
    sqlite3_close(db_);
    db_ = nullptr;
    throw DbError("cannot open " + file.string() + ": " + message);
  }
  // A locked database is retried for up to 2000 ms before a call fails as busy.
  sqlite3_busy_timeout(db_, 2000);
  sqlite3_extended_result_codes(db_, 1);
}

Db::~Db() { sqlite3_close(db_); }

void Db::Exec(std::string_view sql) {
  char* message = nullptr;
  if (sqlite3_exec(db_, std::string(sql).c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
    // The message is copied before sqlite3_free, since the exception outlives it.
    const std::string text = message ? message : "error";
    sqlite3_free(message);
    throw DbError(text);
  }
}

Statement::Statement(Db& db, std::string_view sql) : db_(db.Handle()) {
  if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr) != SQLITE_OK)
    Fail(db_, "prepare");
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

Statement& Statement::Bind(int index, std::string_view text) {
  // An empty view may have no data pointer; SQLite would store NULL then.
  static constexpr char kEmpty[] = "";
  const char* data = text.empty() ? kEmpty : text.data();
  // SQLITE_TRANSIENT makes SQLite copy the bytes now, so the viewed text may end once Bind
  // returns.
  if (sqlite3_bind_text(stmt_, index, data, static_cast<int>(text.size()), SQLITE_TRANSIENT) != SQLITE_OK)
    Fail(db_, "bind");
  return *this;
}

Statement& Statement::Bind(int index, int64_t value) {
  if (sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) Fail(db_, "bind");
  return *this;
}

Statement& Statement::Bind(int index, double value) {
  if (sqlite3_bind_double(stmt_, index, value) != SQLITE_OK) Fail(db_, "bind");
  return *this;
}

bool Statement::Step() {
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  // Any other code, such as a busy or constraint error, throws; Fail never returns, so no value is
  // needed after it.
  Fail(db_, "step");
}

void Statement::Run() {
  // Any rows are stepped over and dropped.
  while (Step()) {
  }
}

int64_t Statement::Int(int column) const { return sqlite3_column_int64(stmt_, column); }

double Statement::Real(int column) const { return sqlite3_column_double(stmt_, column); }

std::string Statement::Text(int column) const {
  // The text is fetched before its byte count, so the count is for the converted text.
  const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
  const int size = sqlite3_column_bytes(stmt_, column);
  // A NULL column reads as an empty string.
  return data ? std::string(data, static_cast<size_t>(size)) : std::string();
}

// IMMEDIATE takes the write lock at the start, so a busy database fails here rather than partway
// through the updates.
Transaction::Transaction(Db& db) : db_(db) { db_.Exec("BEGIN IMMEDIATE"); }

Transaction::~Transaction() {
  if (done_) return;
  try {
    db_.Exec("ROLLBACK");
  } catch (const DbError&) {
    // Nothing more can be done here; SQLite has rolled back already when
    // the statement that failed ended the transaction.
  }
}

void Transaction::Commit() {
  db_.Exec("COMMIT");
  // Set only after COMMIT succeeds; if COMMIT throws, the destructor still tries a rollback.
  done_ = true;
}

}  // namespace vortel::club
