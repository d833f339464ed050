#pragma once
// The compiled form of the files in data/words (see tools/wordgen). Only the
// word table reads this; everyone else goes through word_table.h.

#include <cstddef>

namespace vortel::word_data {

struct Entry {
  const char* key;        // row number, or a name such as "month1"
  const char* cells[10];  // one per language, UTF-8
};

struct File {
  const Entry* entries;
  size_t count;
};

extern const File kW1;
extern const File kW2;
extern const File kLanguages;
extern const File kCalendar;

}  // namespace vortel::word_data
