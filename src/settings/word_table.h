#pragma once
// Every text the game shows, in ten languages. A use site names its row
// (`Text(W1, 21)` is "Exit to menu" in English); the cell comes from the
// current language. The tables hold only the rows the game uses.

#include <string>
#include <string_view>
#include <vector>

namespace vortel {

// Column order of every table, the order of the language list and the
// value of the Language setting.
enum Language : int {
  kEnglish = 0,
  kRussian,
  kGerman,
  kFrench,
  kSpanish,
  kChinese,
  kItalian,
  kCzech,
  kJapanese,
  kKorean,
};
inline constexpr int kLanguageCount = 10;

enum class WordList { W1, W2 };
inline constexpr WordList W1 = WordList::W1;
inline constexpr WordList W2 = WordList::W2;
inline constexpr int kW1Rows = 404;
inline constexpr int kW2Rows = 653;

class WordTable {
 public:
  explicit WordTable(int language = kEnglish) { SetLanguage(language); }

  int Language() const { return language_; }
  // A language outside 0..9 falls back to English.
  void SetLanguage(int language);

  // The cell (row, current language). A row the tables do not hold is a
  // programming error: debug builds stop on an assertion, release builds
  // show the row number instead of crashing.
  std::string Text(WordList list, int row) const { return TextIn(list, row, language_); }
  static std::string TextIn(WordList list, int row, int language);
  static bool HasRow(WordList list, int row);
  // The rows present, ascending.
  static std::vector<int> Rows(WordList list);

  // Three-letter codes that pick language-specific pictures ("Eng" for
  // Japanese and Korean, which have none of their own) and voice recordings.
  std::string_view LanguageCode() const { return ImageCodeOf(language_); }
  std::string_view VoiceCode() const { return VoiceCodeOf(language_); }
  static std::string_view ImageCodeOf(int language);
  static std::string_view VoiceCodeOf(int language);
  // The entry of the language list, written in that language's own script.
  static std::string_view LanguageName(int language);

  std::string_view ProductName() const;  // the main window's title
  std::string_view ReleaseDate() const;  // shown on the opening picture

  // Calendar words of the main menu, all in the current language.
  std::string_view MonthName(int month) const;     // 1..12, as written after a day number
  std::string_view ZodiacSign(int sign) const;     // 1 Aries .. 12 Pisces
  std::string_view ChineseYear(int year) const;    // 1 Rat .. 12 Pig
  std::string_view HolidayKind(int kind) const;    // 1..8, see HolidayKinds below
  std::string_view AnniversarySuffix() const;      // follows the number: "25" + "-th anniversary"

 private:
  int language_ = kEnglish;
};

// The holiday kinds in the order HolidayKind numbers them.
enum HolidayKinds : int {
  kHolidayUk = 1,
  kHolidayRussia,
  kHolidayGermany,
  kHolidayFrance,
  kHolidaySpain,
  kHolidayUsa,
  kHolidayOrthodox,
  kHolidayCatholic,
};

}  // namespace vortel
