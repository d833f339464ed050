// The rules of the main menu that are tables: caption colours, candle
// flames, the clocks, and where every element lies.
#include <gtest/gtest.h>

#include <QPainter>
#include <map>
#include <set>
#include <string>

#include "candle_flames.h"
#include "caption_variants.h"
#include "main_menu_layout.h"
#include "menu_clock.h"
#include "menu_hints.h"
#include "word_table.h"

namespace vortel::table {
namespace {

// Pure red shows each variant's target hue; the 10,20,30 rows show the channel moves: variant 3
// copies red into green, 4 swaps red and green, 5 gives blue,red,red, and 6 swaps red and blue.
TEST(CaptionVariantTest, EachVariantRecoloursAsItsRuleSays) {
  const struct {
    QRgb in;
    int variant;
    QRgb out;
  } cases[] = {
      {qRgb(255, 0, 0), 1, qRgb(255, 0, 0)},
      {qRgb(255, 0, 0), 2, qRgb(255, 102, 0)},
      {qRgb(255, 0, 0), 3, qRgb(255, 255, 0)},
      {qRgb(255, 0, 0), 4, qRgb(0, 255, 0)},
      {qRgb(255, 0, 0), 5, qRgb(0, 255, 255)},
      {qRgb(255, 0, 0), 6, qRgb(0, 0, 255)},
      {qRgb(255, 0, 0), 7, qRgb(255, 0, 255)},
      // Variant 2 halves go to even: min(5, 9) * 0.7 = 3.5 -> 4; |200 - 4| * 0.4 = 78.4 -> 78.
      {qRgb(200, 9, 5), 2, qRgb(200, 82, 4)},
      // Variant 2 leaves pixels alone that are not reddish.
      {qRgb(100, 150, 50), 2, qRgb(100, 150, 50)},
      {qRgb(100, 50, 100), 2, qRgb(100, 50, 100)},
      {qRgb(10, 20, 30), 4, qRgb(20, 10, 30)},
      {qRgb(10, 20, 30), 5, qRgb(30, 10, 10)},
      {qRgb(10, 20, 30), 6, qRgb(30, 20, 10)},
      {qRgb(10, 20, 30), 3, qRgb(10, 10, 30)},
      {qRgb(10, 20, 30), 9, qRgb(10, 20, 30)},  // out of range: as variant 1
  };
  // On failure the message names the variant and the input colour in hex.
  for (const auto& c : cases)
    EXPECT_EQ(CaptionVariantPixel(c.in, c.variant), c.out) << "variant " << c.variant << " of " << std::hex << c.in;
}

// Recolouring keeps each pixel's alpha, so a fully transparent pixel stays transparent;
// NextCaptionVariant counts 2 to 7 and then wraps to 1.
TEST(CaptionVariantTest, ThePictureKeepsItsTransparencyAndSevenClicksComeBack) {
  QImage red(2, 1, QImage::Format_ARGB32);
  red.setPixel(0, 0, qRgba(255, 0, 0, 255));
  red.setPixel(1, 0, qRgba(200, 0, 0, 0));
  const QImage magenta = CaptionVariant(red, 7);
  EXPECT_EQ(magenta.pixel(0, 0), qRgba(255, 0, 255, 255));
  EXPECT_EQ(qAlpha(magenta.pixel(1, 0)), 0);

  int v = 1;
  std::vector<int> seen;
  for (int click = 0; click < 7; ++click) seen.push_back(v = NextCaptionVariant(v));
  EXPECT_EQ(seen, (std::vector<int>{2, 3, 4, 5, 6, 7, 1}));
}

// For the left candle the frame is (phase + flame) mod 6, so phase 5, flame 2 gives 7 mod 6 = 1;
// the right candle's flames follow their own orders, flame 3 counting down from 2.
TEST(CandleFlameTest, FramesFollowThePhaseTable) {
  // Left candle (16,15), (41,1), (66,15), then the right candle.
  const int expected[6][6] = {{0, 1, 2, 2, 0, 3}, {1, 2, 3, 1, 5, 0}, {2, 3, 4, 0, 1, 4},
                              {3, 4, 5, 5, 4, 1}, {4, 5, 0, 4, 2, 5}, {5, 0, 1, 3, 3, 2}};
  for (int phase = 0; phase < 6; ++phase)
    for (int flame = 0; flame < 6; ++flame)
      EXPECT_EQ(FlameFrame(phase, flame), expected[phase][flame]) << "phase " << phase << " flame " << flame;
  // Six steps from phase 0 return to 0.
  int phase = 0;
  for (int tick = 0; tick < 6; ++tick) phase = NextFlamePhase(phase);
  EXPECT_EQ(phase, 0) << "after 5 comes 0";
  EXPECT_EQ(kFlameOffsets[0], QPoint(16, 15));
  EXPECT_EQ(kFlameOffsets[1], QPoint(41, 1));
  EXPECT_EQ(kFlameOffsets[2], QPoint(66, 15));
}

// Stand-in pictures: each name gets its own flat colour, and every request
// is remembered.
struct FlatPictures {
  // Every name the lookup is asked for, in order, duplicates included.
  std::vector<std::string> asked;
  // Gives the clock background 115x64 in black, the colon 3x27 in yellow, and any other name an
  // 18x40 red digit, so the colour of a pixel shows which picture covers it.
  PictureLookup Lookup() {
    return [this](std::string_view name) {
      asked.emplace_back(name);
      // 115x64 is also the size of the clock area in the large layout.
      const QSize size = name == "GClockBG" ? QSize(115, 64) : name == "GBClockP" ? QSize(3, 27) : QSize(18, 40);
      QImage img(size, QImage::Format_ARGB32_Premultiplied);
      img.fill(name == "GClockBG" ? Qt::black : name == "GBClockP" ? Qt::yellow : Qt::red);
      return img;
    };
  }
  // True if the lookup was ever asked for this exact name.
  bool Asked(const std::string& name) const { return std::find(asked.begin(), asked.end(), name) != asked.end(); }
};

// Digit pictures are 18x40 and sampled at their middle, x + 9 and 15 + 20; at 9:05 the hour has
// one digit, so the first place still shows the black background.
TEST(MenuClockTest, DigitsSitInTheirPlacesAndTheColonBlinks) {
  FlatPictures pictures;
  const QImage at905 = DrawMenuClock(QTime(9, 5, 0, 400), pictures.Lookup());
  EXPECT_EQ(at905.pixel(14 + 9, 15 + 20), qRgb(0, 0, 0)) << "the hour's leading zero is left out";
  // Digit places start at 14, 34, 61 and 81; the colon at x 56 falls in the gap between 34 + 18 =
  // 52 and 61.
  for (int x : {34, 61, 81}) EXPECT_EQ(at905.pixel(x + 9, 15 + 20), qRgb(255, 0, 0)) << x;
  EXPECT_EQ(at905.pixel(56, 30), qRgb(0, 0, 0)) << "no colon in the first half of the second";
  const QImage at2147 = DrawMenuClock(QTime(21, 47, 0, 501), pictures.Lookup());
  EXPECT_EQ(at2147.pixel(14 + 9, 15 + 20), qRgb(255, 0, 0));
  EXPECT_EQ(at2147.pixel(56, 30), qRgb(255, 255, 0));
  // The colon shows only past the first 500 milliseconds of a second: 500 hides it, 501 shows it.
  EXPECT_FALSE(ClockColonShown(QTime(0, 0, 0, 500)));
  EXPECT_TRUE(ClockColonShown(QTime(0, 0, 0, 501)));
}

// The digit colour set cycles every seven minutes through R, A, G, Y, V, L, N; minute 7 is R again
// and minute 59 gives 59 mod 7 = 3, the Y set.
TEST(MenuClockTest, CounterColourSetFollowsTheMinute) {
  const struct {
    int minute;
    const char* digit;
  } cases[] = {{0, "GRClock0"}, {1, "GAClock0"}, {2, "GGClock0"}, {3, "GYClock0"},
               {4, "GVClock0"}, {5, "GLClock0"}, {6, "GNClock0"}, {7, "GRClock0"}, {59, "GYClock0"}};
  for (const auto& c : cases) {
    FlatPictures pictures;
    DrawMenuCounter("00", c.minute, pictures.Lookup());
    EXPECT_TRUE(pictures.Asked(c.digit)) << c.minute;
  }
  // A minus sign has its own picture in the same colour set, M instead of a digit.
  FlatPictures minus;
  DrawMenuCounter("-5", 3, minus.Lookup());
  EXPECT_TRUE(minus.Asked("GYClockM"));
  EXPECT_TRUE(minus.Asked("GYClock5"));
}

// Without the club server, kinds 1 to 6 have nothing to count: the value is "00" and the balloon
// ends in NO CONNECT.
TEST(MenuHintTest, CounterWithoutTheClubServerSaysNoConnect) {
  const WordTable words(kEnglish);
  for (int kind = 1; kind <= 6; ++kind) {
    const BalloonText b = CounterBalloon(kind, words, false, 3);
    EXPECT_TRUE(b.text.endsWith(": NO CONNECT")) << kind << " " << b.text.toStdString();
    EXPECT_EQ(CounterValue(kind, false, 3), "00");
  }
  // The club's own member count needs no server.
  EXPECT_EQ(CounterValue(7, false, 3), "03");
  EXPECT_EQ(CounterBalloon(7, words, false, 3).text, "03");
  // Kind numbers below and above the range map to 1 and 7.
  EXPECT_EQ(CounterKind(0), 1);
  EXPECT_EQ(CounterKind(13), 7);
}

// Balloon titles and texts come from the word table of the chosen language; the account icon also
// depends on the login state and the nick.
TEST(MenuHintTest, BalloonsCarryTheTextsOfTheirControls) {
  const WordTable words(kEnglish);
  EXPECT_EQ(IconBalloon(MenuIcon::kHelp, words).title, "Help");
  EXPECT_EQ(IconBalloon(MenuIcon::kHelp, words).text, "Online-Help");
  EXPECT_EQ(IconBalloon(MenuIcon::kStatistics, words).text, "World-Statistics");
  EXPECT_EQ(IconBalloon(MenuIcon::kWorldTop, words).title, "World Top 10");
  EXPECT_EQ(IconBalloon(MenuIcon::kAccount, words).text, "Login to account / Create an account");
  // Once logged in, the account balloon's text is the nick itself.
  EXPECT_EQ(IconBalloon(MenuIcon::kAccount, words, AccountState::kLoggedIn, "Nick").text, "Nick");
  EXPECT_EQ(IconBalloon(MenuIcon::kSupportUs, words).title, "Support us!");
  EXPECT_EQ(IconBalloon(MenuIcon::kTournament, words).title, "Online-Tournament");
  EXPECT_EQ(TopTenBalloon(words).title, "Games in cycle:");
  EXPECT_EQ(TopTenBalloon(words).text, "20");
  const WordTable russian(kRussian);
  EXPECT_EQ(IconBalloon(MenuIcon::kHelp, russian).title, QString::fromUtf8("Справка"));

  // The account icon's lamp and title go together, state by state.
  const struct {
    AccountState state;
    const char* lamp;
    const char* title;
  } accounts[] = {
      {AccountState::kNotLoggedIn, "LampR24", "You are not logged in to your account!"},
      {AccountState::kLoggedIn, "LampY24", "You are logged in to your account!"},
      {AccountState::kRatedGame, "LampG24", "There is a game on the rating!"},
  };
  // Each state names both its lamp picture and its balloon title, so the two cannot drift apart.
  for (const auto& a : accounts) {
    EXPECT_STREQ(AccountLampPicture(a.state), a.lamp);
    EXPECT_EQ(IconBalloon(MenuIcon::kAccount, words, a.state, "Nick").title, a.title);
  }
}

// Shorthand that keeps the expected rectangles on one line.
QRect R(int x, int y, int w, int h) { return QRect(x, y, w, h); }

// In mode 1 rows are 30 high and stack without gaps: member[0] at 265, member[4] at 265 + 4 * 30 =
// 385, new player 10 below that at 425, exit 10 lower at 465.
TEST(MainMenuLayoutTest, SmallWindowPutsEveryElementAtItsDesignPlace) {
  const LayoutScale s = LayoutScale::ForMode(1, {});
  const MainMenuLayout l = MainMenuLayout::Compute(s, true, true);
  EXPECT_EQ(l.rowHeight, 30);
  EXPECT_EQ(l.title, R(230, 85, 300, 90));
  EXPECT_EQ(l.caption, R(180, 12, 400, 70));
  EXPECT_EQ(l.clubSign, R(205, 183, 350, 40));
  EXPECT_EQ(l.best[2], R(230, 150, 300, 30));
  EXPECT_EQ(l.header, R(180, 225, 400, 30));
  EXPECT_EQ(l.member[0], R(180, 265, 400, 30));
  EXPECT_EQ(l.member[4], R(180, 385, 400, 30));
  EXPECT_EQ(l.newPlayer, R(280, 425, 200, 30));
  EXPECT_EQ(l.topTen, R(40, 225, 100, 30));
  EXPECT_EQ(l.history, R(40, 255, 100, 30));
  EXPECT_EQ(l.options, R(620, 225, 100, 30));
  EXPECT_EQ(l.mode, R(620, 255, 100, 30));
  EXPECT_EQ(l.exit, R(330, 465, 100, 30));
  EXPECT_EQ(l.leftAnimation, R(7, 290, 160, 200));
  EXPECT_EQ(l.rightAnimation, R(592, 290, 160, 200));
  EXPECT_EQ(l.leftCandle, R(40, 30, 100, 200));
  EXPECT_EQ(l.rightCandle, R(620, 30, 100, 200));
  EXPECT_EQ(l.leftCalendar, R(150, 95, 60, 100));
  EXPECT_EQ(l.rightCalendar, R(550, 95, 60, 100));
  // The small window has no clocks, no news shelf, no medals and no Google Play icon.
  EXPECT_TRUE(l.clock.isEmpty());
  EXPECT_TRUE(l.counter.isEmpty());
  EXPECT_TRUE(l.newsPanel.isEmpty());
  EXPECT_TRUE(l.medals[0].isEmpty());
  ASSERT_EQ(l.icons.size(), 8u);
  EXPECT_EQ(l.icons[3].icon, MenuIcon::kTournament);
  EXPECT_EQ(l.icons[3].rect, R(5, 164, 48, 48));
  EXPECT_EQ(l.icons[4].icon, MenuIcon::kSupportUs);
  // The support icon keeps a 5 pixel margin from the right edge: 760 - 48 - 5 = 707.
  EXPECT_EQ(l.icons[4].rect, R(707, 5, 48, 48));
  EXPECT_EQ(l.icons[7].rect, R(707, 164, 48, 48));
  // Without the calendar the candles stand 20 units further in.
  const MainMenuLayout bare = MainMenuLayout::Compute(s, false, false);
  EXPECT_EQ(bare.leftCandle, R(60, 30, 100, 200));
  EXPECT_EQ(bare.rightCandle, R(600, 30, 100, 200));
  EXPECT_TRUE(bare.leftCalendar.isEmpty());
}

// Buttons and lists double from mode 1, while pictures keep their pixel size and only their
// centres double: the left animation's centre 87,390 becomes 174,780, and less half of 160x200
// gives 94,680.
TEST(MainMenuLayoutTest, LargeWindowScalesListsAndCentresThePictures) {
  const LayoutScale s = LayoutScale::ForMode(5, {});
  const MainMenuLayout l = MainMenuLayout::Compute(s, true, true);
  EXPECT_EQ(l.rowHeight, 60);
  EXPECT_EQ(l.title, R(460, 170, 600, 180));
  EXPECT_EQ(l.caption, R(360, 24, 800, 140));
  EXPECT_EQ(l.clubSign, R(410, 366, 700, 80));
  EXPECT_EQ(l.header, R(360, 450, 800, 60));
  EXPECT_EQ(l.member[1], R(360, 590, 800, 60));
  EXPECT_EQ(l.newPlayer, R(560, 850, 400, 60));
  EXPECT_EQ(l.topTen, R(80, 450, 200, 60));
  EXPECT_EQ(l.mode, R(1240, 510, 200, 60));
  EXPECT_EQ(l.exit, R(660, 930, 200, 60));
  // Pictures keep their pixel size; their centres follow the stretch.
  EXPECT_EQ(l.leftAnimation, R(94, 680, 160, 200));
  EXPECT_EQ(l.rightAnimation, R(1264, 680, 160, 200));
  EXPECT_EQ(l.leftCandle, R(130, 160, 100, 200));
  EXPECT_EQ(l.rightCandle, R(1290, 160, 100, 200));
  EXPECT_EQ(l.leftCalendar, R(330, 240, 60, 100));
  EXPECT_EQ(l.rightCalendar, R(1130, 240, 60, 100));
  // The clocks stand under the candles, clear of the buttons below.
  EXPECT_EQ(l.clock, R(123, 385, 115, 64));
  EXPECT_EQ(l.counter, R(1283, 385, 115, 64));
  EXPECT_FALSE(l.clock.intersects(l.topTen));
  EXPECT_FALSE(l.clock.intersects(l.leftCandle));
  ASSERT_EQ(l.icons.size(), 9u);
  EXPECT_EQ(l.icons[4].icon, MenuIcon::kGooglePlay);
  // Google Play takes the place under the tournament icon: 164 + 48 + 5 = 217.
  EXPECT_EQ(l.icons[4].rect, R(5, 217, 48, 48));
  // 1467 = 1520 - 48 - 5: in mode 5 the window is 1520 wide.
  EXPECT_EQ(l.icons[8].rect, R(1467, 164, 48, 48));
  EXPECT_FALSE(l.medals[0].isEmpty());
  EXPECT_TRUE(l.best[0].contains(l.medals[0]));
  EXPECT_FALSE(l.newsPanel.isEmpty());
  EXPECT_EQ(l.newsSiren.topLeft(), l.newsPanel.topLeft() + QPoint(50, 55));
  EXPECT_EQ(l.chatSiren.topLeft(), l.newsPanel.topLeft() + QPoint(140, 55));
  // The third argument switches the new buttons; without them the best rows carry no medals.
  EXPECT_TRUE(MainMenuLayout::Compute(s, true, false).medals[0].isEmpty()) << "medals only with the new buttons";
  const MainMenuLayout bare = MainMenuLayout::Compute(s, false, true);
  // Without the calendar the candles move in 40 units here, the 20 units of mode 1 doubled.
  EXPECT_EQ(bare.leftCandle.left(), 170);
  EXPECT_EQ(bare.rightCandle.left(), 1250);
}

// Modes 4 and 5 always get clocks and modes 1 and 3 never; in mode 2 it depends on the screen size
// passed in.
TEST(MainMenuLayoutTest, ClocksOnlyInTheBigWindows) {
  const struct {
    int mode;
    QSize screen;
    bool clocks;
  } cases[] = {{1, {}, false},          {3, {}, false},           {4, {}, true},           {5, {}, true},
               {2, {1920, 1080}, true}, {2, {1366, 740}, false},  {2, {1290, 850}, false}};
  for (const auto& c : cases) {
    const LayoutScale s = LayoutScale::ForMode(c.mode, c.screen);
    EXPECT_EQ(MainMenuLayout::BigClocks(s), c.clocks) << c.mode << " " << c.screen.width();
    EXPECT_EQ(MainMenuLayout::Compute(s, true, false).clock.isEmpty(), !c.clocks) << c.mode;
  }
}

// For every mode on a 1920x1050 screen, each element lies inside the window and no two overlap;
// empty rectangles have no pixels, so elements missing in a mode pass both checks.
TEST(MainMenuLayoutTest, NothingOverlapsInAnyWindow) {
  for (int mode = 1; mode <= 5; ++mode) {
    const LayoutScale s = LayoutScale::ForMode(mode, {1920, 1050});
    const MainMenuLayout l = MainMenuLayout::Compute(s, true, true);
    std::vector<std::pair<const char*, QRect>> parts = {
        {"caption", l.caption},     {"header", l.header},       {"new player", l.newPlayer}, {"top ten", l.topTen},
        {"history", l.history},     {"options", l.options},     {"mode", l.mode},            {"exit", l.exit},
        {"left anim", l.leftAnimation}, {"right anim", l.rightAnimation}, {"left cal", l.leftCalendar},
        {"right cal", l.rightCalendar}, {"radio", l.radio},     {"news", l.newsSiren},       {"chat", l.chatSiren},
        {"clock", l.clock},         {"counter", l.counter},     {"title", l.title},          {"club", l.clubSign}};
    // Every member row joins the check, so the rows must not touch one another either.
    for (int k = 0; k < kMenuMembers; ++k) parts.push_back({"member", l.member[k]});
    for (const MenuIconPlace& icon : l.icons) parts.push_back({"icon", icon.rect});
    // The club sign's transparent end reaches under a corner of each
    // calendar page in the small window; the pages are drawn over it.
    auto allowed = [](const char* a, const char* b) {
      // Calendars come before the club sign in the list, so only the pair in that order, calendar
      // first, is excused.
      return std::string(b) == "club" && (std::string(a) == "left cal" || std::string(a) == "right cal");
    };
    for (size_t i = 0; i < parts.size(); ++i) {
      EXPECT_TRUE(QRect(0, 0, s.width, s.height).contains(parts[i].second) || parts[i].second.isEmpty())
          << "mode " << mode << ": " << parts[i].first << " leaves the window";
      for (size_t j = i + 1; j < parts.size(); ++j)
        EXPECT_TRUE(allowed(parts[i].first, parts[j].first) || !parts[i].second.intersects(parts[j].second))
            << "mode " << mode << ": " << parts[i].first << " overlaps " << parts[j].first;
    }
  }
}

}  // namespace
}  // namespace vortel::table
