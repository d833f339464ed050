// The rules of the Options dialog, as tables of cases.
#include <gtest/gtest.h>

#include "options_rules.h"

namespace vortel::options {
namespace {

TEST(OptionsRules, BackModificationFollowsTheDesign) {
  struct Case {
    int design;
    bool alwaysOne;
    bool change, always, random;
    Modification selected;
  };
  // Designs 8, 9 and 11 are random: only Random is enabled and selected, whatever alwaysOne says.
  // Every other design enables ChangeDecks and AlwaysOne, disables Random, and selects according
  // to alwaysOne.
  const Case cases[] = {
      {0, false, true, true, false, Modification::ChangeDecks},
      {0, true, true, true, false, Modification::AlwaysOne},
      {3, false, true, true, false, Modification::ChangeDecks},
      {7, true, true, true, false, Modification::AlwaysOne},
      {8, false, false, false, true, Modification::Random},
      {9, true, false, false, true, Modification::Random},  // random backs ignore "Always one"
      {11, false, false, false, true, Modification::Random},
      {12, false, true, true, false, Modification::ChangeDecks},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.design);
    const ModificationState m = ModificationFor(c.design, c.alwaysOne);
    EXPECT_EQ(m.changeEnabled, c.change);
    EXPECT_EQ(m.alwaysEnabled, c.always);
    EXPECT_EQ(m.randomEnabled, c.random);
    EXPECT_EQ(m.selected, c.selected);
  }
  // Only AlwaysOne maps to AlwaysOneBack being true.
  EXPECT_TRUE(AlwaysOneBackFor(Modification::AlwaysOne));
  EXPECT_FALSE(AlwaysOneBackFor(Modification::ChangeDecks));
  EXPECT_FALSE(AlwaysOneBackFor(Modification::Random));
}

TEST(OptionsRules, BackgroundListsFollowTheDesigns) {
  struct Case {
    int menu, table, set;
    bool setEnabled, colourEnabled, applyAtOnce;
  };
  // Set 0 disables only the colour list, the purple menu alone keeps both lists but only stores
  // the choice, a table design of 1 alone still applies at once, and both designs at 1 disable
  // everything.
  const Case cases[] = {
      {0, 0, 2, true, true, true},
      {0, 0, 0, true, false, true},  // no background: no colour to choose
      {1, 0, 4, true, true, false},  // purple menu: the choice is only stored
      {0, 1, 4, true, true, true},
      {1, 1, 4, false, false, false},
  };
  for (const Case& c : cases) {
    Settings s;
    s.MenuDesign = c.menu;
    s.TableDesign = c.table;
    s.BackgroundSet = c.set;
    const BackgroundState bg = BackgroundFor(s);
    // The trace concatenates the three values without separators, so menu 1, table 0, set 4 reads
    // "104".
    SCOPED_TRACE(testing::Message() << c.menu << c.table << c.set);
    EXPECT_EQ(bg.setEnabled, c.setEnabled);
    EXPECT_EQ(bg.colourEnabled, c.colourEnabled);
    EXPECT_EQ(bg.applyAtOnce, c.applyAtOnce);
  }
}

TEST(OptionsRules, RecordingOnlyInTheSmallWindow) {
  struct Case {
    int mode;
    bool record;
    bool recordEnabled, others;
  };
  // Only mode 1 enables the switch; the area and delay controls also need recording on, and in
  // mode 2 all three stay disabled even with recording on.
  const Case cases[] = {{1, false, true, false}, {1, true, true, true}, {3, false, false, false}, {2, true, false, false}};
  for (const Case& c : cases) {
    Settings s;
    s.WindowSizeMode = c.mode;
    s.RecordGames = c.record;
    const RecordingState r = RecordingFor(s);
    SCOPED_TRACE(testing::Message() << c.mode << c.record);
    EXPECT_EQ(r.recordEnabled, c.recordEnabled);
    EXPECT_EQ(r.areaEnabled, c.others);
    EXPECT_EQ(r.delayEnabled, c.others);
  }
}

TEST(OptionsRules, WindowSizesAScreenCanHold) {
  struct Case {
    int w, h, items;
  };
  // Five items need a width of at least 1520 and a height of at least 1020 (1519 or 1019 drops to
  // four); 1280 x 1024 gives three while 1290 x 870 gives four; 990 x 670 keeps three but 989 wide
  // drops to two.
  const Case cases[] = {
      {1920, 1080, 5}, {1520, 1020, 5}, {1519, 1200, 4}, {1920, 1019, 4}, {1280, 1024, 3},
      {1290, 870, 4},  {1024, 768, 3},  {990, 670, 3},   {989, 800, 2},   {800, 600, 2},
  };
  for (const Case& c : cases) EXPECT_EQ(WindowSizeItemCount(c.w, c.h), c.items) << c.w << " x " << c.h;
  // Item 2 carries the fixed size "990 x 650" as its hint.
  EXPECT_EQ(kWindowSizeItems[2].hint, "990 x 650");
  EXPECT_EQ(kWindowSizeItems[1].hint, "");  // full screen has no fixed size
}

TEST(OptionsRules, DialogDesignItems) {
  struct Case {
    int item;
    int design;
    bool pack;
  };
  // Items map to (design, pack) as 0 to (2, no), 1 to (1, no), 2 to (3, no) and 3 to (2, yes), and
  // AuxDesignItemOf maps each result back to its item.
  const Case cases[] = {{0, 2, false}, {1, 1, false}, {2, 3, false}, {3, 2, true}};
  for (const Case& c : cases) {
    Settings s;
    SetAuxDesignItem(s, c.item);
    EXPECT_EQ(s.AuxWindowDesign, c.design) << c.item;
    EXPECT_EQ(s.AuxWindowPackDesign, c.pack) << c.item;
    EXPECT_EQ(AuxDesignItemOf(s), c.item);
  }
  // The purple look keeps the grey look it falls back to.
  Settings s;
  SetAuxDesignItem(s, 2);
  // On a fresh Settings item 3 gave design 2, but after item 2 it keeps design 3 and only sets the
  // pack flag.
  SetAuxDesignItem(s, 3);
  EXPECT_EQ(s.AuxWindowDesign, 3);
  // The pack flag is what makes the graphics pack necessary.
  EXPECT_TRUE(NeedsGraphicsPack(s));
  // Resetting clears the pack flag and returns the list to item 0.
  ResetDesigns(s);
  EXPECT_EQ(AuxDesignItemOf(s), 0);
  EXPECT_FALSE(NeedsGraphicsPack(s));
}

TEST(OptionsRules, SpeedPreviewRunsFasterWithTheSpeed) {
  // Preview interval in milliseconds for speeds 1 to 6; the interval falls as the speed rises.
  const int expected[] = {110, 95, 80, 65, 40, 25};
  for (int speed = 1; speed <= 6; ++speed) EXPECT_EQ(SpeedPreviewInterval(speed), expected[speed - 1]);
  EXPECT_EQ(SpeedPreviewInterval(9), 25);  // a value out of range never indexes past the table
  // A speed below the range takes the first entry.
  EXPECT_EQ(SpeedPreviewInterval(0), 110);
}

}  // namespace
}  // namespace vortel::options
