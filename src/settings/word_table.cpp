/*
 * Resolves the game's texts from the compiled word_data files through an index built on first use.
 * Numbered rows of W1 and W2 go into fixed arrays by row number, and the keyed language and
 * calendar entries go into one map. Each WordTable lookup resolves a row or key, then picks the
 * cell of a language, and any language outside 0..9 reads English. A missing row or key stops
 * debug builds on an assertion. Release builds instead give the row number as text, or an empty
 * view for keyed words.
 */
#include "word_table.h"

#include <array>
#include <cassert>
#include <charconv>
#include <map>

#include "word_data.h"

namespace vortel {

namespace {

using word_data::Entry;
using word_data::File;

// Row number → entry, built once from the compiled files.
struct Index {
  // Slots whose row number no entry carries stay null, which is how HasRow tells rows apart.
  std::array<const Entry*, kW1Rows> w1{};
  std::array<const Entry*, kW2Rows> w2{};
  // The keys view the compiled key strings, which live for the whole program.
  std::map<std::string_view, const Entry*> named;

  Index() {
    Fill(word_data::kW1, w1.data(), w1.size());
    Fill(word_data::kW2, w2.data(), w2.size());
    // The language and calendar files share one map; a repeated key keeps the entry read last.
    for (const File* f : {&word_data::kLanguages, &word_data::kCalendar})
      for (size_t i = 0; i < f->count; ++i) named[f->entries[i].key] = &f->entries[i];
  }

  // A key that is not a decimal number, or that is not below `size`, is skipped. A repeated row
  // keeps the last entry.
  static void Fill(const File& file, const Entry** rows, size_t size) {
    for (size_t i = 0; i < file.count; ++i) {
      const std::string_view key = file.entries[i].key;
      size_t row = 0;
      // The generator has checked the keys; the test is a second guard.
      if (std::from_chars(key.data(), key.data() + key.size(), row).ec == std::errc() && row < size)
        rows[row] = &file.entries[i];
    }
  }

  // Negative rows and rows past the table size give nullptr rather than an out-of-range index.
  const Entry* Row(WordList list, int row) const {
    if (row < 0) return nullptr;
    if (list == W1) return row < kW1Rows ? w1[static_cast<size_t>(row)] : nullptr;
    return row < kW2Rows ? w2[static_cast<size_t>(row)] : nullptr;
  }
};

const Index& TheIndex() {
  // A function-local static, so the index is built on the first call and only once, with
  // initialisation that is thread-safe under C++11.
  static const Index index;
  return index;
}

int ValidLanguage(int language) { return language >= 0 && language < kLanguageCount ? language : kEnglish; }

std::string_view Named(const std::string& key, int language) {
  const auto& named = TheIndex().named;
  const auto it = named.find(key);
  assert(it != named.end() && "calendar or language word missing from data/words");
  // In release builds a missing key gives an empty view instead of dereferencing end().
  if (it == named.end()) return {};
  return it->second->cells[ValidLanguage(language)];
}

// Builds keys such as "month" + "3" → "month3"; numbers outside 1..count give an empty view in
// release builds.
std::string_view Numbered(const char* prefix, int number, int count, int language) {
  assert(number >= 1 && number <= count);
  if (number < 1 || number > count) return {};
  return Named(prefix + std::to_string(number), language);
}

}  // namespace

void WordTable::SetLanguage(int language) { language_ = ValidLanguage(language); }

std::string WordTable::TextIn(WordList list, int row, int language) {
  const Entry* entry = TheIndex().Row(list, row);
  assert(entry && "word row not in data/words");
  // Release builds show the row number so that a missing text is visible without a crash.
  if (!entry) return std::to_string(row);
  return entry->cells[ValidLanguage(language)];
}

bool WordTable::HasRow(WordList list, int row) { return TheIndex().Row(list, row) != nullptr; }

std::vector<int> WordTable::Rows(WordList list) {
  std::vector<int> rows;
  // Every index below the table size is tested, so the result comes out ascending.
  const int count = list == W1 ? kW1Rows : kW2Rows;
  for (int row = 0; row < count; ++row)
    if (HasRow(list, row)) rows.push_back(row);
  return rows;
}

std::string_view WordTable::ImageCodeOf(int language) { return Named("image", language); }
std::string_view WordTable::VoiceCodeOf(int language) { return Named("voice", language); }
std::string_view WordTable::LanguageName(int language) { return Named("name", language); }
std::string_view WordTable::ProductName() const { return Named("product", language_); }
std::string_view WordTable::ReleaseDate() const { return Named("release", language_); }

std::string_view WordTable::MonthName(int month) const { return Numbered("month", month, 12, language_); }
std::string_view WordTable::ZodiacSign(int sign) const { return Numbered("zodiac", sign, 12, language_); }
std::string_view WordTable::ChineseYear(int year) const { return Numbered("chinese_year", year, 12, language_); }
std::string_view WordTable::HolidayKind(int kind) const { return Numbered("holiday", kind, 8, language_); }
std::string_view WordTable::AnniversarySuffix() const { return Named("anniversary", language_); }

}  // namespace vortel
