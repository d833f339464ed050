// The member rows of the main menu and the best-result panels.

#include <gtest/gtest.h>

#include "club_content.h"
#include "codepage.h"
#include "member_row.h"
#include "password_code.h"
#include "records_fixture.h"

using namespace vortel::records;
using namespace records_test;

TEST(MemberRow, ColumnsOfBothMenuModes) {
  const FixedWidth narrow(1);  // everything fits
  const std::string line = MakeMemberLine("Anna", 1.254999, 45, -120, EncodePassword(""));
  EXPECT_EQ(MemberRowText(line, 1, narrow), "Anna                      5      -120");
  EXPECT_EQ(MemberRowText(line, 2, narrow), "Anna                       45    1,25");
  EXPECT_EQ(MemberRowText(kEmptyMemberLine, 1, narrow), "####################    ###    ######");
  EXPECT_EQ(MemberRowText(kEmptyMemberLine, 2, narrow), "####################  #######  ######");
  EXPECT_EQ(RatingShort("  0,000000"), "  0,00");
  EXPECT_EQ(RatingShort("-99,990000"), "-99,99");
  EXPECT_EQ(GamesInCycle("     40"), "  0");
  // Names come back in UTF-8.
  const std::string cyrillic = MakeMemberLine(vortel::Utf8ToCp1251("Иван"), 0, 1, 0, EncodePassword(""));
  EXPECT_EQ(MemberRowText(cyrillic, 1, narrow).substr(0, 8), "Иван");
}

TEST(MemberRow, LongRowsLoseNameCharactersFromTheRight) {
  const struct {
    const char* name;
    int pixels;
    const char* expected;
  } cases[] = {
      // 37 characters at 10 px = 370 >= 361: one character goes. A space: no dots.
      {"Anna", 10, "Anna                     5      -120"},
      // A letter goes: the three characters before the cut become "...".
      {"ABCDEFGHIJKLMNOPQRST", 10, "ABCDEFGHIJKLMNOP...      5      -120"},
      // Never below four characters of the name.
      {"ABCDEFGHIJKLMNOPQRST", 100, "A...      5      -120"},
      {"Anna", 100, "Anna      5      -120"},
  };
  for (const auto& c : cases) {
    const std::string line = MakeMemberLine(c.name, 0, 45, -120, EncodePassword(""));
    EXPECT_EQ(MemberRowText(line, 1, FixedWidth(c.pixels)), c.expected) << c.name << " at " << c.pixels;
  }
  // The panels of the three best use 251 pixels: 28 characters at 10 px.
  const std::string topTen = std::string("ABCDEFGHIJKLMNOPQRST") + "   950";
  EXPECT_EQ(BestPanelText(topTen, FixedWidth(10)), "ABCDEFGHIJKLMN...     950");
  EXPECT_EQ(BestPanelText(std::string(26, ' '), FixedWidth(1)), std::string(28, ' '));  // an empty entry is blank
}
