#pragma once
// One line of a history file: a 99-byte body and its 15-digit line check.
// Record lines, the signature line and the totals line.

#include <string>
#include <string_view>

#include "triple_sum.h"

namespace vortel::records {

inline constexpr size_t kHistoryBodyLength = 99;
inline constexpr size_t kHistoryLineLength = 114;
inline constexpr size_t kHistoryTotalsLength = 30;
inline constexpr size_t kHistoryNameLength = 51;

// Kind of game, as `Ac` and as the letter of the kind field.
enum class GameKind : int { kLocal = 0, kAccount = 1, kOnlineTable = 2, kNetwork = 3 };
char KindLetter(GameKind kind);
// "Local", "Net", "Account", "Tourney" from the kind letter; these words
// are the same in every language.
const char* KindWord(char letter);

// One history record.
struct HisStr {
  std::string HName;  // 1251 bytes: the player, or the seats joined with "/"
  int HKon = 1;       // games the record stands for
  long long HRes = 0; // the result
  double HRei = 0;    // the rating after the game
  GameKind Ac = GameKind::kLocal;
};

// The record's body; `time` and `date` come in UTF-8 from the locale.
std::string RecordBody(const HisStr& record, std::string_view time, std::string_view date);
// "$", the signature byte, "}", then "#" to the body's length.
std::string SignatureBody();
// A body with its line check appended.
std::string WithLineCheck(std::string_view body);
// The sums of a line's first 99 bytes.
TripleSum LineSums(std::string_view line);
// The totals line.
std::string TotalsLine(const TripleSum& totals);

// A record line split into the window's seven columns, UTF-8, trimmed.
struct HistoryRow {
  std::string time, date, player, games, result, rating, type;
  char kind = 'L';  // the kind letter: the row's colour
};
HistoryRow ParseRecordLine(std::string_view line);

}  // namespace vortel::records
