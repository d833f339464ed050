// The word tables against the list of rows the game uses. data/used_words.txt
// is that list as written in the design notes, copied verbatim, so a reviewer
// can hold it against the original; the English cells must match it exactly.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "word_table.h"

using namespace vortel;

namespace {

struct Listed {
  WordList list;
  int row;
  std::string english;
};

std::string ReadText(const std::string& name) {
  std::ifstream in(std::string(VORTEL_TEST_DATA) + "/" + name);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The list writes a line break as the four characters \n\r.
std::string Unescape(std::string text) {
  for (size_t at; (at = text.find("\\n\\r")) != std::string::npos;) text.replace(at, 4, "\n\r");
  return text;
}

WordList ListOf(const std::string& name) { return name == "W1" ? W1 : W2; }

// Bullet lines "- Purpose (N rows): W1 0 "New Player"; ... Also W1 93 (below)."
// and quoted lines "- W1 90: "The file "" (outer quotes only).
std::vector<Listed> UsedRows() {
  std::vector<Listed> rows;
  std::istringstream lines(ReadText("used_words.txt"));
  const std::regex quoted(R"re(^- (W[12]) (\d+): "(.*)"$)re");
  const std::regex group(R"re(^- .*? \((\d+) rows\): )re");
  const std::regex item(R"re((W[12]) (\d+) "([^"]*)")re");
  const std::regex also(R"re((W[12]) (\d+)(?: \(below\)|,|\.|$))re");
  for (std::string line; std::getline(lines, line);) {
    std::smatch m;
    if (std::regex_match(line, m, quoted)) {
      rows.push_back({ListOf(m[1]), std::stoi(m[2]), Unescape(m[3])});
      continue;
    }
    if (!std::regex_search(line, m, group)) continue;
    const int declared = std::stoi(m[1]);
    int counted = 0;
    for (std::sregex_iterator it(line.begin(), line.end(), item), end; it != end; ++it, ++counted)
      rows.push_back({ListOf((*it)[1]), std::stoi((*it)[2]), Unescape((*it)[3])});
    if (const size_t at = line.find(" Also "); at != std::string::npos) {
      const std::string tail = line.substr(at);
      counted += static_cast<int>(std::distance(std::sregex_iterator(tail.begin(), tail.end(), also), {}));
    }
    // Guards the copy of the list itself: each group names its size.
    EXPECT_EQ(counted, declared) << line.substr(0, 60);
  }
  return rows;
}

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
  return n;
}

bool HasCyrillic(const std::string& utf8) {
  // U+0400..U+04FF are encoded with lead bytes D0..D3.
  for (unsigned char c : utf8)
    if (c >= 0xD0 && c <= 0xD3) return true;
  return false;
}

bool HasCjkOrHangul(const std::string& utf8) {
  // Three-byte sequences from U+3000 (kana, CJK, Hangul) up: lead bytes E3..ED.
  for (unsigned char c : utf8)
    if (c >= 0xE3 && c <= 0xED) return true;
  return false;
}

}  // namespace

TEST(WordTable, EveryUsedRowHasTheListedEnglishAndTenCells) {
  const std::vector<Listed> used = UsedRows();
  std::map<std::pair<WordList, int>, std::string> expected;
  for (const Listed& r : used) {
    const auto [it, fresh] = expected.emplace(std::pair{r.list, r.row}, r.english);
    EXPECT_TRUE(fresh || it->second == r.english) << "row " << r.row << " listed with two texts";
  }
  EXPECT_EQ(expected.size(), 404u);
  for (const auto& [key, english] : expected) {
    const auto [list, row] = key;
    SCOPED_TRACE((list == W1 ? "W1 " : "W2 ") + std::to_string(row));
    ASSERT_TRUE(WordTable::HasRow(list, row));
    EXPECT_EQ(WordTable::TextIn(list, row, kEnglish), english);
    for (int lang = 0; lang < kLanguageCount; ++lang) EXPECT_FALSE(WordTable::TextIn(list, row, lang).empty());
  }
  // Nothing beyond the list: a stray row is a typo in a row number.
  std::set<std::pair<WordList, int>> present;
  for (WordList list : {W1, W2})
    for (int row : WordTable::Rows(list)) present.insert({list, row});
  EXPECT_EQ(present.size(), expected.size());
}

TEST(WordTable, TranslationsKeepBreaksQuotesAndEdges) {
  for (WordList list : {W1, W2}) {
    for (int row : WordTable::Rows(list)) {
      const std::string en = WordTable::TextIn(list, row, kEnglish);
      for (int lang = 1; lang < kLanguageCount; ++lang) {
        SCOPED_TRACE((list == W1 ? "W1 " : "W2 ") + std::to_string(row) + " language " + std::to_string(lang));
        const std::string text = WordTable::TextIn(list, row, lang);
        // Messages are glued together from several rows and names, so line
        // breaks, the quotes around a file name and edge spaces must stay.
        EXPECT_EQ(Count(text, "\n\r"), Count(en, "\n\r"));
        EXPECT_EQ(Count(text, "\n"), Count(en, "\n"));
        EXPECT_EQ(Count(text, "\""), Count(en, "\""));
        EXPECT_EQ(text.front() == ' ', en.front() == ' ');
        EXPECT_EQ(text.back() == ' ', en.back() == ' ');
      }
    }
  }
}

TEST(WordTable, TranslationsAreWrittenInTheirOwnScript) {
  // Names a translator keeps in Latin letters.
  const std::set<std::pair<WordList, int>> names = {{W1, 230}, {W1, 310}, {W1, 328}, {W1, 329}, {W2, 646}};
  const std::set<std::pair<WordList, int>> latinInCjk = {{W1, 74}};  // a player name must fit code page 1251
  for (WordList list : {W1, W2}) {
    for (int row : WordTable::Rows(list)) {
      if (names.count({list, row})) continue;
      SCOPED_TRACE((list == W1 ? "W1 " : "W2 ") + std::to_string(row));
      EXPECT_TRUE(HasCyrillic(WordTable::TextIn(list, row, kRussian)));
      if (latinInCjk.count({list, row})) continue;
      for (int lang : {kChinese, kJapanese, kKorean}) EXPECT_TRUE(HasCjkOrHangul(WordTable::TextIn(list, row, lang)));
    }
  }
}

TEST(WordTable, CurrentLanguagePicksTheColumn) {
  WordTable words;
  EXPECT_EQ(words.Text(W1, 21), "Exit to menu");
  EXPECT_EQ(words.Text(W1, 291), "Attention!\n\rThese installations should be changed only in case of incorrect map of "
                                 "fonts!");
  words.SetLanguage(kRussian);
  EXPECT_EQ(words.Text(W1, 96), "Не удаётся сохранить настройки!");
  EXPECT_EQ(words.Text(W2, 8), "Начать");
  words.SetLanguage(kJapanese);
  EXPECT_EQ(words.LanguageCode(), "Eng");  // no pictures of its own
  EXPECT_EQ(words.VoiceCode(), "Jap");
  words.SetLanguage(42);
  EXPECT_EQ(words.Language(), kEnglish);
}

TEST(WordTable, RowNotInTheTablesIsCaught) {
  // Debug builds stop at the assertion; release builds show the number.
  EXPECT_DEBUG_DEATH(EXPECT_EQ(WordTable::TextIn(W1, 9, kEnglish), "9"), "word row");
  EXPECT_DEBUG_DEATH(EXPECT_EQ(WordTable::TextIn(W1, kW1Rows, kRussian), "404"), "word row");
  EXPECT_DEBUG_DEATH(EXPECT_EQ(WordTable::TextIn(W2, -1, kEnglish), "-1"), "word row");
  EXPECT_FALSE(WordTable::HasRow(W2, 653));
}

TEST(WordTable, LanguageListAndCodes) {
  struct Expected {
    const char* name;
    const char* image;
    const char* voice;
  };
  const Expected languages[kLanguageCount] = {
      {"English", "Eng", "Eng"}, {"Русский", "Rus", "Rus"},  {"Deutsche", "Deu", "Deu"}, {"Français", "Fra", "Fra"},
      {"Español", "Spa", "Spa"}, {"中文", "Chi", "Chi"},     {"Italiano", "Ita", "Ita"}, {"Čeština", "Cze", "Cze"},
      {"日本", "Eng", "Jap"},    {"한국인", "Eng", "Kor"},
  };
  for (int lang = 0; lang < kLanguageCount; ++lang) {
    EXPECT_EQ(WordTable::LanguageName(lang), languages[lang].name);
    EXPECT_EQ(WordTable::ImageCodeOf(lang), languages[lang].image);
    EXPECT_EQ(WordTable::VoiceCodeOf(lang), languages[lang].voice);
    const WordTable words(lang);
    EXPECT_EQ(words.ProductName(), "Vortel");
    EXPECT_FALSE(words.ReleaseDate().empty());
  }
  EXPECT_EQ(WordTable(kEnglish).ReleaseDate(), "October 18, 2022");
}

TEST(WordTable, CalendarWordsInEveryLanguage) {
  for (int lang = 0; lang < kLanguageCount; ++lang) {
    const WordTable words(lang);
    for (int i = 1; i <= 12; ++i) {
      EXPECT_FALSE(words.MonthName(i).empty());
      EXPECT_FALSE(words.ZodiacSign(i).empty());
      EXPECT_FALSE(words.ChineseYear(i).empty());
    }
    for (int i = 1; i <= 8; ++i) EXPECT_FALSE(words.HolidayKind(i).empty());
    EXPECT_FALSE(words.AnniversarySuffix().empty());
  }
  const WordTable en(kEnglish);
  EXPECT_EQ(en.ChineseYear(1), "Year Of The Rat");
  EXPECT_EQ(en.ChineseYear(12), "Year Of The Pig");
  const char* holidays[] = {"Holiday UK",      "Russian Festival",      "German holiday",       "French holiday",
                            "Spanish holiday", "Holiday United States", "The Orthodox holiday", "Catholic feast"};
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(en.HolidayKind(i), holidays[i - 1]);
  EXPECT_EQ(en.AnniversarySuffix(), "-th anniversary");
  EXPECT_EQ(WordTable(kChinese).AnniversarySuffix(), " 週年紀念日");
  // Russian and Czech months follow a day number, so they are genitive.
  EXPECT_EQ(WordTable(kRussian).MonthName(10), "октября");
  EXPECT_EQ(WordTable(kCzech).MonthName(10), "října");
}
