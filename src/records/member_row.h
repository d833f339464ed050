#pragma once
// The rows of the main menu's member list and of the three best-result
// panels, cut to fit their width in the list font.

#include <string>
#include <string_view>

namespace vortel::records {

// Measures text in the list font at height 11. The window gives real font
// metrics; tests give a fixed-width font.
class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  virtual int Width(std::string_view utf8) const = 0;
};

inline constexpr int kMemberRowWidth = 361;
inline constexpr int kBestPanelWidth = 251;

// MenuMode 1: name, games in the cycle, score; MenuMode 2: name, games, rating.
// `line` is a member line of the club file; the row comes back in UTF-8.
std::string MemberRowText(std::string_view line, int menuMode, const TextMeasure& measure);
// One of the three best Top Ten entries (a Top Ten line): name and score.
std::string BestPanelText(std::string_view topTenLine, const TextMeasure& measure);

// The rating as the list shows it: two decimals in 6, "######" for a free place.
std::string RatingShort(std::string_view ratingField);
// Games within the cycle of 20 in 3 characters, "###" for a free place.
std::string GamesInCycle(std::string_view gamesField);

// The fitting rule: while the row is `limit` pixels wide or more, name
// characters go from position 20 leftwards, at most down to position 5;
// when a real character was lost, the last three kept become "...".
// `name` is 20 bytes of 1251, `rest` the row after it; returns UTF-8.
std::string FitRow(std::string_view name, std::string_view rest, int limit, const TextMeasure& measure);

}  // namespace vortel::records
