#include "club_content.h"

#include <limits>
#include <vector>

#include "fixed_text.h"
#include "password_code.h"
#include "rating_text.h"
#include "triple_sum.h"

namespace vortel::records {

namespace {

// The three sums are six digits each, at zero-based offsets 10, 16 and 22, so the last ends
// exactly at the line's 28 characters.
constexpr size_t kSumsStart = 10;  // positions 11..28 of the checksum line
constexpr size_t kSumDigits = 6;

std::string JoinedBody(const std::array<std::string, kClubLines>& lines) {
  std::string body;
  for (int n = 1; n <= kSignatureLine; ++n) body += lines[static_cast<size_t>(n - 1)];
  return body;
}

// Scores compare as whole numbers; a blank or broken entry ranks below all.
long long ScoreRank(std::string_view text) {
  return ParseInteger(text).value_or(std::numeric_limits<long long>::min());
}

// Unreadable ratings rank below every readable one, the same rule ScoreRank applies to scores.
long long RatingRank(std::string_view text) {
  const auto r = ParseNumber(text);
  return r ? RatingMicros(*r) : std::numeric_limits<long long>::min();
}

}  // namespace

std::string ClubCheck::Describe() const {
  switch (problem) {
    case ClubProblem::kNone: return "ok";
    case ClubProblem::kMissing: return "missing";
    case ClubProblem::kUnreadable: return "cannot be read";
    case ClubProblem::kLineCount:
      // Parse stops collecting at the 18th line, so an over-long file has no true count to show; a
      // short one does, for example "16 lines instead of 17".
      return lines > kClubLines ? "incorrect layout: more than 17 lines"
                                : "incorrect layout: " + std::to_string(lines) + " lines instead of 17";
    case ClubProblem::kLineLength:
      return "incorrect layout: line " + std::to_string(line) + " has " + std::to_string(length) +
             " characters instead of " + std::to_string(expected);
    case ClubProblem::kSums: return "wrong sums";
    case ClubProblem::kSignature: return "wrong signature";
  }
  return "";
}

size_t ClubLineLength(int n) {
  if (n <= kMemberPlaces) return kMemberLineLength;
  if (n <= kMemberPlaces + kTopTenPlaces) return kTopTenLineLength;
  return n == kSignatureLine ? kSignatureLineLength : kChecksumLineLength;
}

std::string_view MemberName(std::string_view line) { return line.substr(0, 20); }
std::string_view MemberRatingText(std::string_view line) { return line.substr(20, 10); }
std::string_view MemberGamesText(std::string_view line) { return line.substr(30, 7); }
// Zero-based offset 37 is skipped: it is the single space between the games and score fields.
std::string_view MemberScoreText(std::string_view line) { return line.substr(38, 6); }
std::string_view MemberPasswordCode(std::string_view line) { return line.substr(44, 15); }
// Offset 36 is the last character of the right-aligned games field, so a stored line has a digit
// there while the free-place pattern has '#'. A line too short to reach it also counts as free.
bool MemberLineFree(std::string_view line) { return line.size() < 37 || line[36] == '#'; }

std::string_view TopTenName(std::string_view line) { return line.substr(0, 20); }
std::string_view TopTenScoreText(std::string_view line) { return line.substr(20, 6); }

// Clamps to the six-character field, for example -150000 becomes -99999 and 1234567 becomes
// 999999.
long long LimitScore(long long score) { return score < kMinScore ? kMinScore : score > kMaxScore ? kMaxScore : score; }

std::string MakeMemberLine(std::string_view nameBytes, double rating, long long games, long long score,
                           std::string_view passwordCode) {
  if (games < 0) games = 0;
  if (games > kMaxGames) games = kMaxGames;
  std::string code(passwordCode);
  // A code that DecodePassword rejects is replaced by the code of an empty password.
  if (!DecodePassword(code)) code = EncodePassword("");
  std::string name = FitRight(nameBytes, kNameLength);
  for (char& c : name)
    if (static_cast<unsigned char>(c) < 0x20) c = ' ';  // a line break would break the layout
  return name + FormatRating(rating) + RightAligned(games, 7) + " " +
         RightAligned(LimitScore(score), 6) + code;
}

ClubContent ClubContent::Empty() {
  ClubContent c;
  // Free places use the '#' pattern, and the Top Ten lines are all spaces, so their blank scores
  // rank below any result.
  for (int slot = 1; slot <= kMemberPlaces; ++slot) c.MutableLine(slot) = std::string(kEmptyMemberLine);
  for (int place = 1; place <= kTopTenPlaces; ++place)
    c.MutableLine(kMemberPlaces + place) = std::string(kTopTenLineLength, ' ');
  c.MutableLine(kSignatureLine) = std::string{kSignatureByte, '}'} + std::string(26, '#');
  // Interface flag "0", five unexamined characters, install code "vrt",
  // one unexamined character, then the sums.
  c.MutableLine(kChecksumLine) = "000000vrt0" + std::string(18, '0');
  // Overwrites the 18 placeholder zeros with the real sums of the new body.
  c.UpdateSums();
  return c;
}

ClubCheck ClubContent::Parse(std::string_view bytes, ClubContent& out) {
  ClubCheck check;
  std::vector<std::string> lines;
  // Returning false from the callback stops the split, so at most 18 lines are ever kept.
  SplitLines(bytes, [&](std::string_view line) {
    lines.emplace_back(line);
    return lines.size() <= static_cast<size_t>(kClubLines);  // the 18th line already tells
  });
  check.lines = static_cast<int>(lines.size());
  if (lines.size() != static_cast<size_t>(kClubLines)) {
    check.problem = ClubProblem::kLineCount;
    return check;
  }
  for (int n = 1; n <= kClubLines; ++n) {
    const std::string& line = lines[static_cast<size_t>(n - 1)];
    if (line.size() != ClubLineLength(n)) {
      check.problem = ClubProblem::kLineLength;
      check.line = n;
      check.length = line.size();
      check.expected = ClubLineLength(n);
      return check;
    }
  }
  // The lines are copied only after count and length pass; from here on `out` is filled even if
  // the sums or signature then fail.
  for (int n = 1; n <= kClubLines; ++n) out.MutableLine(n) = lines[static_cast<size_t>(n - 1)];
  return out.CheckSums();
}

ClubCheck ClubContent::CheckSums() const {
  ClubCheck check;
  check.lines = kClubLines;
  const std::string& sumsLine = Line(kChecksumLine);
  const TripleSum sum = ComputeTripleSum(JoinedBody(lines_));
  const uint64_t expected[3] = {sum.s1, sum.s2, sum.s3};
  // Sum k is read at 10 + 6k; a missing or negative value fails before the unsigned comparison, so
  // a negative number cannot wrap into a match.
  for (size_t k = 0; k < 3; ++k) {
    const auto stored = ParseInteger(std::string_view(sumsLine).substr(kSumsStart + k * kSumDigits, kSumDigits));
    if (!stored || *stored < 0 || static_cast<uint64_t>(*stored) != expected[k]) {
      check.problem = ClubProblem::kSums;
      return check;
    }
  }
  // The signature is checked only after all sums match, so a file failing both reports kSums.
  const std::string& signature = Line(kSignatureLine);
  if (signature[0] != kSignatureByte || signature[1] != '}') check.problem = ClubProblem::kSignature;
  return check;
}

void ClubContent::UpdateSums() {
  const std::string sums = ComputeTripleSum(JoinedBody(lines_)).Text(kSumDigits);
  // Only sums.size() characters from offset 10 are replaced; the flag, install code and other
  // leading characters stay as they were.
  MutableLine(kChecksumLine).replace(kSumsStart, sums.size(), sums);
}

std::string ClubContent::Bytes() const {
  std::string out;
  for (const std::string& line : lines_) out += line + "\r\n";
  return out;
}

void ClubContent::RemoveMember(int slot) {
  if (slot < 1 || slot > kMemberPlaces) return;
  // For slot 2, places 3, 4 and 5 each move up one, then place 5 becomes free.
  for (int n = slot; n < kMemberPlaces; ++n) MutableLine(n) = Line(n + 1);
  MutableLine(kMemberPlaces) = std::string(kEmptyMemberLine);
  UpdateSums();
}

int ClubContent::FindMember(std::string_view line, int hint) const {
  // The hint is tried even when that place is free; the scan below skips free places.
  if (hint >= 1 && hint <= kMemberPlaces && Member(hint) == line) return hint;
  for (int slot = 1; slot <= kMemberPlaces; ++slot)
    if (!Free(slot) && Member(slot) == line) return slot;
  return 0;
}

StoreOutcome ClubContent::StoreResult(std::string line, bool cycleComplete) {
  StoreOutcome outcome;
  // The line is padded or cut to 59 so the fixed offsets used below are valid.
  line = FitRight(line, kMemberLineLength);

  if (cycleComplete) {
    // An unreadable score is entered as 0.
    const long long score = ParseInteger(MemberScoreText(line)).value_or(0);
    outcome.topTenScore = score;
    for (int place = 1; place <= kTopTenPlaces; ++place) {
      // The first place whose score is not higher takes the entry, so an equal score goes above
      // the older one. When every place scores higher, topTenPlace stays 0.
      if (ScoreRank(TopTenScoreText(TopTen(place))) > score) continue;
      // Places from the insertion point down shift one step, and place 10 falls off.
      for (int p = kTopTenPlaces; p > place; --p) MutableLine(kMemberPlaces + p) = TopTen(p - 1);
      // A Top Ten entry is the 20-character name followed by the 6-character score, 26 in all.
      MutableLine(kMemberPlaces + place) = std::string(MemberName(line)) + std::string(MemberScoreText(line));
      outcome.topTenPlace = place;
      break;
    }
    // Overwrites the whole six-character score field with "     0".
    line.replace(38, 6, "     0");  // the next cycle starts from nothing
  }

  const long long rating = RatingRank(MemberRatingText(line));
  for (int slot = 1; slot <= kMemberPlaces; ++slot) {
    // The first free place, or the first whose rating is not higher, takes the line. If all five
    // members rate higher, memberSlot stays 0 and the line is not stored.
    if (!Free(slot) && RatingRank(MemberRatingText(Member(slot))) > rating) continue;
    // Make room by dropping the first free place at or below the new one;
    // only when there is none does the last member fall out.
    int drop = kMemberPlaces;
    // For example, with ratings 5, 4 and 3 in places 1..3 and places 4 and 5 free, a new 4 lands
    // in place 2. The drop point is then 4, so places 2 and 3 move down to 3 and 4, and no member
    // is lost.
    for (int n = slot; n <= kMemberPlaces; ++n) {
      if (Free(n)) {
        drop = n;
        break;
      }
    }
    for (int n = drop; n > slot; --n) MutableLine(n) = Line(n - 1);
    MutableLine(slot) = line;
    outcome.memberSlot = slot;
    break;
  }
  UpdateSums();
  return outcome;
}

}  // namespace vortel::records
