/*
 * Turns member lines of the club file and Top Ten lines into UTF-8 rows for the menu list and the
 * best-result panels. The fields are formatted in 1251, then FitRow drops name bytes until the
 * measured row fits and marks the cut with "...".
 */
#include "member_row.h"

#include "club_content.h"
#include "codepage.h"
#include "fixed_text.h"
#include "rating_text.h"

namespace vortel::records {

std::string RatingShort(std::string_view ratingField) {
  // A field shorter than 10 bytes, or with '#' as its tenth byte, marks a free place.
  if (ratingField.size() < 10 || ratingField[9] == '#') return "######";
  const auto rating = ParseNumber(ratingField);
  return PadLeft(rating ? TwoDecimals(*rating) : "######", 6);
}

std::string GamesInCycle(std::string_view gamesField) {
  if (gamesField == "#######") return "###";
  const auto games = ParseInteger(gamesField);
  if (!games) return "###";
  // Only the place within the cycle of 20 is shown: 47 games give "  7".
  return RightAligned(*games % 20, 3);
}

std::string FitRow(std::string_view name, std::string_view rest, int limit, const TextMeasure& measure) {
  std::string kept(name.substr(0, kNameLength));
  const std::string restUtf8 = Cp1251ToUtf8(rest);
  bool lostLetter = false;
  // Removes only while 5 or more bytes remain, so at least 4 are kept; each step measures the
  // whole converted row again.
  while (kept.size() >= 5 && measure.Width(Cp1251ToUtf8(kept) + restUtf8) >= limit) {
    const char gone = kept.back();
    // Trailing spaces and '#' padding may go without marking, so a name that fits once its padding
    // is gone gets no dots.
    lostLetter = lostLetter || (gone != ' ' && gone != '#');
    kept.pop_back();
  }
  // Example: "Alexandrovich" cut to the 8 bytes "Alexandr" is shown as "Alexa...".
  if (lostLetter && kept.size() >= 3) kept.replace(kept.size() - 3, 3, "...");
  return Cp1251ToUtf8(kept) + restUtf8;
}

std::string MemberRowText(std::string_view line, int menuMode, const TextMeasure& measure) {
  const std::string full = FitRight(line, kMemberLineLength);
  const std::string_view name = MemberName(full);
  // Mode 2 shows games and rating; any other mode shows games in the cycle and score.
  const std::string rest =
      menuMode == 2 ? "  " + std::string(MemberGamesText(full)) + "  " + RatingShort(MemberRatingText(full))
                    : "    " + GamesInCycle(MemberGamesText(full)) + "    " + std::string(MemberScoreText(full));
  return FitRow(name, rest, kMemberRowWidth, measure);
}

std::string BestPanelText(std::string_view topTenLine, const TextMeasure& measure) {
  const std::string full = FitRight(topTenLine, kTopTenLineLength);
  return FitRow(TopTenName(full), "  " + std::string(TopTenScoreText(full)), kBestPanelWidth, measure);
}

}  // namespace vortel::records
