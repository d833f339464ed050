/*
 * Builds and parses the fixed layout of history lines. A record body is time 5, date 10, name 51,
 * games 3, result 10, rating 10, the kind letter and nine '#' bytes, 99 bytes in all, to which
 * WithLineCheck appends its 15 check digits. ParseRecordLine reads the same offsets back.
 */
#include "history_line.h"

#include "club_content.h"
#include "codepage.h"
#include "fixed_text.h"

namespace vortel::records {

namespace {

constexpr size_t kLineCheckDigits = 5;
constexpr size_t kTotalsDigits = 10;
// What the result and rating fields of 10 characters can hold.
constexpr long long kMaxResult = 9'999'999'999;
// Clamping keeps each field at its full width so the offsets stay fixed: -999999999 and
// "-999999,99" are exactly 10 characters each.
constexpr long long kMinResult = -999'999'999;
constexpr double kMaxHistoryRating = 9'999'999.99;
constexpr double kMinHistoryRating = -999'999.99;

}  // namespace

char KindLetter(GameKind kind) {
  switch (kind) {
    case GameKind::kLocal: return 'L';
    case GameKind::kAccount: return 'A';
    case GameKind::kOnlineTable: return 'T';
    case GameKind::kNetwork: return 'N';
  }
  // Reached only for a value outside the enum; such a record is written as Local.
  return 'L';
}

const char* KindWord(char letter) {
  switch (letter) {
    case 'N': return "Net";
    case 'A': return "Account";
    case 'T': return "Tourney";
    // Any other letter, including a damaged one, reads as Local.
    default: return "Local";
  }
}

std::string RecordBody(const HisStr& record, std::string_view time, std::string_view date) {
  std::string name = record.HName;
  // Control bytes become spaces so that a name cannot break the line; FitRight then pads or cuts
  // it to 51 bytes.
  for (char& c : name)
    if (static_cast<unsigned char>(c) < 0x20) c = ' ';
  // The games are clamped to 0..999 to fit three characters.
  const int games = record.HKon < 0 ? 0 : record.HKon > 999 ? 999 : record.HKon;
  const long long result = record.HRes < kMinResult ? kMinResult : record.HRes > kMaxResult ? kMaxResult : record.HRes;
  const double rating = record.HRei < kMinHistoryRating   ? kMinHistoryRating
                        : record.HRei > kMaxHistoryRating ? kMaxHistoryRating
                                                          : record.HRei;
  // Time and date go through NameBytes so that the locale's UTF-8 becomes 1251 bytes without
  // control characters; FitLeft keeps the first bytes of an over-long value.
  return FitLeft(NameBytes(time), 5) + FitLeft(NameBytes(date), 10) + FitRight(name, kHistoryNameLength) +
         RightAligned(games, 3) + RightAligned(result, 10) + PadLeft(TwoDecimals(rating), 10) +
         KindLetter(record.Ac) + std::string(9, '#');
}

std::string SignatureBody() { return PadRight(std::string{'$', kSignatureByte, '}'}, kHistoryBodyLength, '#'); }

// Only the body is summed, so the check digits appended to a line never enter the file totals.
TripleSum LineSums(std::string_view line) { return ComputeTripleSum(line.substr(0, kHistoryBodyLength)); }

std::string WithLineCheck(std::string_view body) {
  return std::string(body) + ComputeTripleSum(body).Text(kLineCheckDigits);
}

std::string TotalsLine(const TripleSum& totals) { return totals.Text(kTotalsDigits); }

HistoryRow ParseRecordLine(std::string_view line) {
  // Padding a short line to 114 bytes lets every fixed offset be read; the part that was missing
  // reads as blanks.
  const std::string full = PadRight(line, kHistoryLineLength);
  const auto field = [&](size_t from, size_t length) {
    return Cp1251ToUtf8(Trim(std::string_view(full).substr(from, length)));
  };
  HistoryRow row;
  row.time = field(0, 5);
  row.date = field(5, 10);
  row.player = field(15, kHistoryNameLength);
  row.games = field(66, 3);
  row.result = field(69, 10);
  row.rating = field(79, 10);
  // Offset 89 is the kind letter after the rating; a space left by padding shows as Local.
  row.kind = full[89];
  row.type = KindWord(row.kind);
  return row;
}

}  // namespace vortel::records
