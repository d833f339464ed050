// Reading request bodies: both kinds the game sends, and everything else
// a client might send instead.
#include <gtest/gtest.h>

#include "form_body.h"

namespace vortel::club {
namespace {

TEST(FormBody, DecodesOnlyWholePercentEscapes) {
  struct Case {
    const char* text;
    std::string decoded;
  };
  for (const Case& c : {Case{"%41%62", "Ab"}, Case{"%C0%e0", "\xC0\xE0"}, Case{"a+b", "a+b"}, Case{"100%", "100%"},
                        Case{"%4", "%4"}, Case{"%zz%4G", "%zz%4G"}, Case{"%%41", "%A"}, Case{"", ""}}) {
    EXPECT_EQ(PercentDecode(c.text), c.decoded) << c.text;
  }
}

TEST(FormBody, SplitsFieldsAtAmpersandsAndTheFirstEquals) {
  // A prepared string: raw code page 1251 bytes, a "*" and an "=" inside.
  const FormFields f = FormFields::Parse("gid=100&nick=\xC0\xED\xFF&R10=a=b*&&label0&R10=second&city=");
  EXPECT_EQ(f.Value("gid"), "100");
  EXPECT_EQ(f.Value("nick"), "\xC0\xED\xFF");
  EXPECT_EQ(f.Value("R10"), "a=b*");  // the first one given counts
  EXPECT_TRUE(f.Has("label0"));
  EXPECT_EQ(f.Value("label0"), "");
  EXPECT_TRUE(f.Has("city"));
  EXPECT_FALSE(f.Has("pw"));
  EXPECT_EQ(f.Get("pw"), std::nullopt);
  EXPECT_EQ(f.Size(), 6u);

  const FormFields form = FormFields::Parse("nick=Ann%20Lee&pw=p%26w%3D1");
  EXPECT_EQ(form.Value("nick"), "Ann Lee");
  EXPECT_EQ(form.Value("pw"), "p&w=1");
}

TEST(FormBody, ReadsNumbersOnlyWhenWhole) {
  EXPECT_EQ(ParseInt("-12"), -12);
  for (const char* bad : {"", " 1", "1x", "0x10", "99999999999", "+"}) EXPECT_EQ(ParseInt(bad), std::nullopt) << bad;
  EXPECT_EQ(ParseReal("120.05"), 120.05);
  EXPECT_EQ(ParseReal("-999.95"), -999.95);
  for (const char* bad : {"", "1,5", "nan", "inf", "1e5", "1e999", "."}) EXPECT_EQ(ParseReal(bad), std::nullopt) << bad;
}

}  // namespace
}  // namespace vortel::club
