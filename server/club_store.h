#pragma once
// The club's database file: opened (and made on first start), its schema
// brought up to date, and the few settings kept beside the data.

#include <filesystem>
#include <memory>

#include "sqlite_db.h"

namespace vortel::club {

inline constexpr int kSchemaVersion = 1;

class ClubStore {
 public:
  // Throws DbError when the file cannot be opened or was made by a newer
  // version of this server.
  explicit ClubStore(const std::filesystem::path& file);

  Db& Database() { return *db_; }

  // The number on the news page; 0 until one is set.
  int NewsNumber();
  void SetNewsNumber(int number);

 private:
  void CreateSchema();
  std::unique_ptr<Db> db_;
};

}  // namespace vortel::club
