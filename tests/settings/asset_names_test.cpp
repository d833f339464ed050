/*
 * Checks the functions that turn card designs, suits, ranks, backs and background sets into
 * picture names, sizes and packs, and the picture catalog that those names must be found in.
 * ScriptedRandom hands ChooseBack a fixed list of numbers and records the range it asked for, so
 * random back choices can be checked exactly. The catalog test ties the two together: every face
 * and suit symbol that FaceName and SuitSymbolName produce for a design must exist in the pack
 * that FacePack gives for that design. It also pins the sizes of pictures named elsewhere in the
 * program.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "asset_names.h"
#include "dialog_pictures.h"
#include "picture_catalog.h"
#include "random.h"

using namespace vortel;
using namespace vortel::assets;

namespace {

// As the cases show, suits 0 to 3 appear in names as "Ch", "Bu", "Kr" and "Pi".
constexpr int H = 0, D = 1, C = 2, S = 3;            // suits
// Nine ranks run from 0 to 8; the number cards show their value ("06", "10"), while J, Q, K and A
// show as "2J", "3Q", "4K" and "5A".
constexpr int R6 = 0, R10 = 4, J = 5, Q = 6, K = 7, A = 8;  // ranks

// Plays back a fixed list of numbers.
class ScriptedRandom : public Random {
 public:
  explicit ScriptedRandom(std::vector<int> values) : values_(std::move(values)) {}
  // at() throws once the script runs out, so a ChooseBack call on an empty script fails the test
  // instead of reading past the end.
  int Uniform(int lo, int hi) override {
    last_lo = lo;
    last_hi = hi;
    return values_.at(next_++);
  }
  int last_lo = 0, last_hi = 0;

 private:
  std::vector<int> values_;
  size_t next_ = 0;
};

}  // namespace

// A large face gets a trailing "B"; designs after 0 add their own suffix, or the suffix of the
// design whose number cards or aces they borrow, as the paired cases show.
TEST(FaceNames, PrefixesBorrowingAndSizeSuffix) {
  struct Case {
    int design, suit, rank;
    bool large;
    const char* name;
  };
  const Case cases[] = {
      {0, H, R6, false, "Ch06"},       {0, S, A, true, "Pi5AB"},         // classic, built in
      {2, S, K, true, "Pi4KModB"},     {1, D, R10, false, "Bu10Med"},    // own prefix
      {6, H, R6, false, "Ch06Mod"},    {6, H, A, false, "Ch5ACor"},      // numbers borrowed, own aces
      {6, C, J, true, "Kr2JCorB"},                                       // court cards always own
      {7, S, A, false, "Pi5AMod"},     {10, H, R10, true, "Ch10ModB"},   // numbers and aces borrowed
      {13, D, Q, false, "Bu3QPar"},    {19, C, A, true, "Kr5ASeaB"},
      {20, H, R6, false, "Ch06Sea"},   {20, H, K, false, "Ch4KHea"},
      {25, S, R6, false, "Pi06Rhi"},   {25, S, A, false, "Pi5ABoy"},
      {27, D, R10, true, "Bu10BigB"},  {27, D, A, true, "Bu5AUSRB"},
      {17, H, Q, false, "Ch3Q004"},    {40, C, K, true, "Kr4KFraB"},     // same prefix as design 9, other pack
      {47, S, J, false, "Pi2JCze"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FaceName(c.design, c.suit, c.rank, c.large), c.name) << "design " << c.design;
}

// A suit symbol carries the same suffix as the design's number cards, so design 7 shows "Mod";
// design 11 also shows "Mod" yet is reported as not owning its symbols.
TEST(FaceNames, SuitSymbolsFollowTheNumberCardsExceptDesign11) {
  EXPECT_EQ(SuitSymbolName(0, H, false), "Cher");
  EXPECT_EQ(SuitSymbolName(0, S, true), "PikiB");
  EXPECT_EQ(SuitSymbolName(2, D, false), "BubiMod");
  EXPECT_EQ(SuitSymbolName(7, C, true), "KresModB");  // borrowed number cards
  EXPECT_EQ(SuitSymbolName(11, H, false), "CherMod");  // the exception
  EXPECT_EQ(SuitSymbolName(25, H, false), "CherRhi");
  EXPECT_EQ(SuitSymbolName(46, S, true), "PikiBItB");
  EXPECT_TRUE(OwnsSuitSymbols(2));
  EXPECT_FALSE(OwnsSuitSymbols(11));
  EXPECT_FALSE(OwnsSuitSymbols(19));
}

TEST(FaceNames, WidthsSizesAndPacks) {
  // Designs 0 to 27 are all wide, plus 40 and 45.
  for (int d = 0; d <= 27; ++d) EXPECT_TRUE(WideDesign(d)) << d;
  for (int d : {40, 45}) EXPECT_TRUE(WideDesign(d)) << d;
  for (int d : {28, 33, 39, 41, 44, 46, 47}) EXPECT_FALSE(WideDesign(d)) << d;
  EXPECT_EQ(FaceSize(28, true), (Size{126, 198}));
  EXPECT_EQ(FaceSize(28, false), (Size{69, 94}));
  EXPECT_EQ(FaceSize(45, true), (Size{146, 198}));
  // Design 0 is in no pack; 1 to 31 are in CardsA, 32 to 39 in CardsB, and 40 to 47 in CardsC.
  EXPECT_EQ(FacePack(0), std::nullopt);
  EXPECT_EQ(FacePack(1), Pack::CardsA);
  EXPECT_EQ(FacePack(31), Pack::CardsA);
  EXPECT_EQ(FacePack(32), Pack::CardsB);
  EXPECT_EQ(FacePack(39), Pack::CardsB);
  EXPECT_EQ(FacePack(40), Pack::CardsC);
  EXPECT_EQ(FacePack(47), Pack::CardsC);
  EXPECT_EQ(PackFile(Pack::CardsA), "KovCards06A.zip");
  EXPECT_EQ(PackFile(Pack::Voice), "KovCVoice3.zip");
}

// A back name is "Ob", the two-digit back, two letters, then any design suffix, with "R" for
// turned and "B" or "U" for the Wide or Narrow form.
TEST(BackNames, WeekdaysFormsAndTurnedCopies) {
  struct Case {
    int design, back;
    BackForm form;
    bool turned;
    const char* name;
  };
  const Case cases[] = {
      {0, 1, BackForm::Small, false, "Ob01Mo"},     {0, 1, BackForm::Small, true, "Ob01MoR"},
      {0, 7, BackForm::Wide, false, "Ob07SuB"},     {0, 7, BackForm::Wide, true, "Ob07SuRB"},
      {0, 6, BackForm::Narrow, false, "Ob06SuU"},   {0, 3, BackForm::Narrow, true, "Ob03WeRU"},
      {1, 2, BackForm::Small, false, "Ob02TuCl1"},  {5, 4, BackForm::Wide, true, "Ob04ThRCheB"},
      {9, 10, BackForm::Narrow, false, "Ob10XXFloU"}, {8, 8, BackForm::Small, true, "Ob08XXRAni"},
      {12, 5, BackForm::Wide, false, "Ob05FrRusB"},
  };
  for (const Case& c : cases) EXPECT_EQ(BackName(c.design, c.back, c.form, c.turned), c.name);
  // Designs 8 to 11 have ten backs and every other design has seven.
  for (int d = 0; d < kBackDesignCount; ++d) EXPECT_EQ(BackCount(d), d >= 8 && d <= 11 ? 10 : 7) << d;
  EXPECT_EQ(BackSize(BackForm::Small, true), (Size{94, 69}));
  EXPECT_EQ(BackSize(BackForm::Narrow, false), (Size{126, 198}));
  EXPECT_EQ(BackSize(BackForm::Wide, true), (Size{198, 146}));
  EXPECT_EQ(BackFormFor(CardClass::Native, false), BackForm::Small);
  EXPECT_EQ(BackFormFor(CardClass::Large, true), BackForm::Wide);
  EXPECT_EQ(BackFormFor(CardClass::Scaled, false), BackForm::Narrow);
  // Design 0's Small and Wide backs are built in, while its Narrow backs are in CardsB.
  EXPECT_EQ(BackPack(0, BackForm::Small), std::nullopt);
  EXPECT_EQ(BackPack(0, BackForm::Wide), std::nullopt);
  EXPECT_EQ(BackPack(0, BackForm::Narrow), Pack::CardsB);
  EXPECT_EQ(BackPack(3, BackForm::Small), Pack::CardsB);
}

// With design 0, the back is the weekday; with the "always one" flag it is 7 for any day or
// design.
TEST(ChooseBack, WeekdayAlwaysOneAndRandomDesigns) {
  ScriptedRandom unused({});
  for (int day = 1; day <= 7; ++day) EXPECT_EQ(ChooseBack(day, 0, false, unused), day);
  EXPECT_EQ(ChooseBack(7, 0, false, unused), 7);  // Sunday: "Ob07Su"
  EXPECT_EQ(ChooseBack(1, 3, true, unused), 7);   // always one: Sunday's back on a Monday
  EXPECT_EQ(ChooseBack(4, 12, true, unused), 7);
  // Designs 8..11 draw a back 1..10 at every deal whatever else is set, and
  // may draw the same one twice in a row.
  ScriptedRandom random({3, 3, 10});
  // Designs 8 and 9 draw from 1 to 10 whatever the day or flag, and the second call repeats 3
  // because the script repeats it.
  EXPECT_EQ(ChooseBack(2, 9, false, random), 3);
  EXPECT_EQ(random.last_lo, 1);
  EXPECT_EQ(random.last_hi, 10);
  EXPECT_EQ(ChooseBack(2, 9, true, random), 3);
  EXPECT_EQ(ChooseBack(5, 8, false, random), 10);
}

// A background name is "Fon", the two-digit set, a colour suffix from the second argument, and "B"
// when the last argument is true.
TEST(BackgroundNames, SetColourSuffixAndWindowColour) {
  EXPECT_EQ(BackgroundName(1, 0, false), "Fon01Gr");
  EXPECT_EQ(BackgroundName(10, 6, true), "Fon10FiB");
  EXPECT_EQ(BackgroundName(4, 4, false), "Fon04B1");
  EXPECT_EQ(BackgroundName(7, 5, true), "Fon07B2B");
  EXPECT_TRUE(BuiltInBackground(2, 0));
  EXPECT_FALSE(BuiltInBackground(2, 1));
  EXPECT_EQ(DefaultBackgroundName(true), "FonGB");
  const unsigned colours[] = {0x008000, 0x800000, 0x804000, 0x808000, 0x008080, 0x000080, 0x800080};
  // For set 3, each colour index picks its own window colour.
  for (int c = 0; c < 7; ++c) EXPECT_EQ(WindowColour(3, c, false), colours[c]);
  // Set 0 ignores the colour index, and with the last argument true both set 0 and set 5 give
  // 0x7800C8.
  EXPECT_EQ(WindowColour(0, 3, false), 0x008000u);
  EXPECT_EQ(WindowColour(0, 3, true), 0x7800C8u);
  EXPECT_EQ(WindowColour(5, 1, true), 0x7800C8u);
}

TEST(PictureCatalog, NamesAreUniqueInEachHomeAndFacesCoverEveryDesign) {
  std::map<std::optional<Pack>, std::set<std::string>> seen;
  for (const PictureEntry& e : PictureCatalog()) {
    // A name may appear only once per pack after NameKey, and every picture must have a positive
    // width.
    EXPECT_TRUE(seen[e.pack].insert(NameKey(e.name)).second) << "twice: " << e.name;
    EXPECT_GT(e.size.width, 0) << e.name;
  }
  // Every face of every design is somewhere: its own or the one it borrows.
  for (int design = 0; design < kFaceDesignCount; ++design) {
    for (int suit = 0; suit < 4; ++suit) {
      for (int rank = 0; rank < 9; ++rank) {
        for (bool large : {false, true}) {
          const std::string name = NameKey(FaceName(design, suit, rank, large));
          // operator[] creates an empty set for a missing pack, so a face without a picture counts
          // 0 and fails.
          EXPECT_TRUE(seen[FacePack(design)].count(name)) << name << " of design " << design;
        }
      }
      EXPECT_TRUE(seen[FacePack(design)].count(NameKey(SuitSymbolName(design, suit, true)))) << design;
    }
  }
  // The pictures other parts of the program name, with their sizes.
  const std::map<std::string, Size> named = {
      {"TABLOSM", {155, 95}},  {"TABLOBG", {310, 190}}, {"SPYELLOW", {160, 20}},  {"SPFIOLETB", {320, 40}},
      {"GTIMERR", {50, 50}},   {"RAMKAERBG", {260, 180}}, {"GKOLODASMALL", {58, 25}}, {"GKOLODALARGE", {60, 60}},
      {"GFREE", {10, 10}},     {"GIFBACKGR", {760, 500}}, {"ADVBAR3", {350, 80}},  {"LOGO", {64, 64}},
      {"GTITLE", {600, 160}},  {"CAPRUS", {800, 140}},  {"GMEDAL02", {28, 28}},   {"GIFMENU1", {160, 200}},
      {"GCLOCKBG", {115, 64}}, {"GBCLOCK7", {18, 40}},  {"GNCLOCKM", {18, 40}},   {"GBCLOCKP", {3, 27}},
      {"R29_L", {8, 29}},      {"Q44_2", {2, 44}},      {"R59_T", {1, 59}},       {"GCAP610", {610, 64}},
      {"GLENTA280X090", {280, 90}}, {"FONGB", {1920, 922}}, {"OB01MORB", {198, 146}}, {"FLAGOKOR", {14, 12}},
      {"EARTH48", {48, 48}},   {"MP_VOLUME", {60, 60}}, {"GSIRENAR", {30, 33}},   {"GCANDLE", {100, 200}},
      {"GFLAME5", {20, 30}}};
  // The built-in pictures are the ones PicturesIn lists for no pack.
  std::map<std::string, Size> built_in;
  for (const PictureEntry& e : PicturesIn(std::nullopt)) built_in[NameKey(e.name)] = e.size;
  for (const auto& [name, size] : named) {
    // The name must exist before its size is compared, because operator[] on the map below would
    // add a missing name.
    ASSERT_TRUE(built_in.count(name)) << name;
    EXPECT_EQ(built_in[name], size) << name;
  }
  std::map<std::string, PictureEntry> graphics;
  for (const PictureEntry& e : PicturesIn(Pack::Graphics)) graphics.emplace(NameKey(e.name), e);
  EXPECT_EQ(graphics.at("GTOUCH").size, (Size{3000, 100}));
  // The icon strips are 48 pixels high with icons side by side: 31 of them in GICON48PASS and 60
  // in GICON48COUNT.
  EXPECT_EQ(graphics.at("GICON48PASS").size, (Size{48 * 31, 48}));
  EXPECT_EQ(graphics.at("GICON48COUNT").size, (Size{48 * 60, 48}));
  EXPECT_EQ(graphics.at("GFORMOPT").kind, PictureKind::Jpeg);       // purple background
  EXPECT_EQ(graphics.at("GFORMOPTCHI").kind, PictureKind::PngAlpha);  // its header
  EXPECT_EQ(graphics.at("GFORMSERVERWL").size, (Size{380, 120}));
  EXPECT_EQ(graphics.at("OPTIONSDEU").size.height, 48);
  EXPECT_EQ(graphics.at("BGLILU").size, (Size{760, 500}));
  // 140 pictures: ten sets, seven colours and two sizes, matching BackgroundName's three
  // arguments.
  EXPECT_EQ(PicturesIn(Pack::Backgrounds).size(), 10u * 7u * 2u);
}
