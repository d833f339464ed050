// The country table against data/countries.txt, the six continent lists as
// written in the design notes: "Name" or "Name ("Code")" in index order.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "countries.h"

using namespace vortel;

TEST(Countries, SixContinentsAsListed) {
  std::ifstream in(std::string(VORTEL_TEST_DATA) + "/countries.txt");
  const std::regex head(R"re(^- (.*?) \((\d+)\): (.*?)\.?$)re");
  const std::regex coded(R"re(^(.*) \((?:code )?"([^"]+)"\)$)re");
  int continent = 0;
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    ASSERT_TRUE(std::regex_match(line, m, head)) << line;
    ++continent;
    SCOPED_TRACE(m[1].str());
    const std::span<const Country> countries = CountriesOf(continent);
    ASSERT_EQ(static_cast<int>(countries.size()), std::stoi(m[2]) + 1);
    EXPECT_STREQ(countries[0].english, "Unknown");

    const std::string list = m[3];
    size_t index = 1, start = 0;
    for (;; ++index) {
      const size_t comma = list.find(", ", start);
      const std::string item = list.substr(start, comma == std::string::npos ? comma : comma - start);
      std::smatch c;
      const bool hasCode = std::regex_match(item, c, coded);
      ASSERT_LT(index, countries.size());
      EXPECT_EQ(countries[index].english, hasCode ? c[1].str() : item);
      // A code name travels in space-separated server replies, so the one
      // listed name with a space and no code of its own gets an underscore.
      const std::string code = hasCode ? c[2].str() : item == "Congo Republic" ? "Congo_Republic" : item;
      EXPECT_EQ(countries[index].code, code);
      if (comma == std::string::npos) break;
      start = comma + 2;
    }
    EXPECT_EQ(index + 1, countries.size());
    for (const Country& country : countries) {
      EXPECT_EQ(std::string(country.code).find(' '), std::string::npos) << country.code;
      EXPECT_GE(static_cast<unsigned char>(country.russian[0]), 0xD0) << country.english;  // Cyrillic
    }
  }
  EXPECT_EQ(continent, kContinentCount);
  EXPECT_TRUE(CountriesOf(0).empty());
  EXPECT_TRUE(CountriesOf(7).empty());
}

TEST(Countries, RegionCodes) {
  EXPECT_STREQ(CountryOf("1-001")->english, "Russia");
  EXPECT_STREQ(CountryOf("1-048")->code, "United_Kingdom");
  EXPECT_STREQ(CountryOf("6-054")->english, "Zimbabwe");
  EXPECT_STREQ(CountryOf("3-000")->english, "Unknown");
  for (const char* bad : {"7-001", "1-049", "1x010", "0-001", "1-01", "1-0010", "2-05a", "", "#"})
    EXPECT_EQ(CountryOf(bad), nullptr) << bad;
  EXPECT_EQ(RegionCode({4, 7}), "4-007");
}
