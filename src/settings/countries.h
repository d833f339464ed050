#pragma once
// The country table of the club services: six continents, each a list of
// countries whose entry 0 is "Unknown". A player's region is written
// "C-NNN": continent digit 1..6, "-", the entry's index with three digits.

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vortel {

struct Country {
  const char* english;  // display name as stored (its odd spellings included)
  const char* code;     // name without spaces, as the club server keeps it
  const char* russian;  // display name for the Russian interface
};

inline constexpr int kContinentCount = 6;  // 1 Europe, 2 Asia, 3 North America,
                                           // 4 South America, 5 Oceania, 6 Africa

// Entries 0..n of a continent; empty for a number outside 1..6.
std::span<const Country> CountriesOf(int continent);

struct Region {
  int continent = 1;
  int index = 1;
};
// "1-001" → {1, 1}; nullopt unless the text has exactly that shape and the
// index exists in the continent's list.
std::optional<Region> ParseRegionCode(std::string_view code);
std::string RegionCode(Region region);
// The entry a region code names, or nullptr when the code is not valid.
const Country* CountryOf(std::string_view regionCode);

}  // namespace vortel
