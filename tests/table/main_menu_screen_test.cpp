// The main menu widget as the window hosts it: buttons in their places and
// colours, clicks turned into signals, balloons, the calendar and the
// animations.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "asset_messages.h"
#include "main_menu_screen.h"
#include "pack_library.h"
#include "picture_cache.h"
#include "settings.h"
#include "word_table.h"

namespace vortel::table {
namespace {

// Builds a MainMenuScreen over the program-data packs, English words and a silent message sink,
// parented to a plain host window, with the clock pinned to now_.
class MenuScreenTest : public ::testing::Test {
 protected:
  // Members are initialised in declaration order, so packs_ must stay declared above cache_, which
  // is built from it.
  MenuScreenTest()
      : packs_(assets::PackLibrary::ProgramDataFolders()), cache_(packs_), words_(kEnglish) {
    settings_.MenuAnimation = false;  // no timers running behind the test's back
    window_.resize(760, 500);
    // menu_ is declared after everything it is given, so it is destroyed before settings_, words_,
    // cache_, messages_ and window_.
    menu_ = std::make_unique<MainMenuScreen>(settings_, words_, cache_, messages_, &window_);
    // The lambda reads now_ on every call, so a test moves the menu's time just by assigning now_,
    // as the calendar test does with addDays.
    menu_->SetNow([this] { return now_; });
  }

  // Computes the scale for the window mode on a 1920x1080 screen, sizes the host window to match,
  // then shows the menu at that scale.
  void Show(int mode = 1) {
    scale_ = LayoutScale::ForMode(mode, {1920, 1080});
    window_.resize(scale_.width, scale_.height);
    menu_->ShowMainMenu(scale_);
  }

  Settings settings_;
  assets::PackLibrary packs_;
  assets::PictureCache cache_;
  assets::SilentMessages messages_;
  WordTable words_;
  QWidget window_;
  std::unique_ptr<MainMenuScreen> menu_;
  LayoutScale scale_;
  // A fixed moment, so the calendar and clocks depend only on what each test sets.
  QDateTime now_{QDate(2025, 12, 25), QTime(21, 47, 10, 700)};
};

// First the default design in mode 1, then design 1 with the new buttons in mode 5, where buttons,
// header light and header text all change together.
TEST_F(MenuScreenTest, ButtonsTakeTheirPlacesAndTheColoursOfTheDesign) {
  settings_.MenuMode = 2;
  Show(1);
  const MainMenuLayout& l = menu_->Layout();
  EXPECT_EQ(menu_->geometry(), QRect(0, 0, 760, 500));
  // Member buttons are numbered from 1 while Layout().member is indexed from 0, so button 3 sits
  // at member[2].
  EXPECT_EQ(menu_->MemberButton(3).geometry(), l.member[2]);
  EXPECT_EQ(menu_->CommandButton(MenuCommand::kExit).geometry(), QRect(330, 465, 100, 30));
  EXPECT_EQ(menu_->CommandButton(MenuCommand::kExit).text(), "Exit");
  EXPECT_EQ(menu_->CommandButton(MenuCommand::kTopTen).text(), "Top Ten");
  EXPECT_EQ(menu_->HeaderPanel().text(), QString::fromStdString(words_.Text(W1, 8)));
  EXPECT_EQ(menu_->MemberButton(1).ColorSB(), TColorSB::DNavy);
  EXPECT_EQ(menu_->MemberButton(1).FontColor(), QColor(0, 255, 255));
  EXPECT_EQ(menu_->MemberButton(1).ColorMouse(), QColor(255, 255, 0));
  EXPECT_EQ(menu_->CommandButton(MenuCommand::kOptions).ColorSB(), TColorSB::DRed);
  EXPECT_EQ(menu_->CommandButton(MenuCommand::kOptions).FontColor(), QColor(Qt::white));
  EXPECT_EQ(menu_->HeaderPanel().ColorSB(), TColorSB::DBlue);
  EXPECT_EQ(menu_->HeaderPanel().KLightSB(), 0);
  EXPECT_EQ(menu_->HeaderPanel().FontColor(), QColor(0xC8, 0xFF, 0xFF));

  settings_.MenuDesign = 1;
  settings_.TableDesign = 1;
  settings_.NewButtons = true;
  settings_.MenuMode = 1;
  Show(5);
  // Mode 5 doubles the mode 1 geometry: the mode button at 620,255 100x30 becomes 1240,510 200x60.
  EXPECT_EQ(menu_->CommandButton(MenuCommand::kMode).geometry(), QRect(1240, 510, 200, 60));
  for (TKovCardsButton* b : {&menu_->MemberButton(1), &menu_->CommandButton(MenuCommand::kNewPlayer)}) {
    EXPECT_EQ(b->ColorSB(), TColorSB::DCards);
    EXPECT_EQ(b->FontColor(), QColor(0xC8, 0xAF, 0x32));
    EXPECT_TRUE(b->NewLook);
  }
  EXPECT_EQ(menu_->HeaderPanel().KLightSB(), 50);
  EXPECT_EQ(menu_->HeaderPanel().FontColor(), QColor(0x80, 0x32, 0x32));
  EXPECT_EQ(menu_->HeaderPanel().text(), QString::fromStdString(words_.Text(W1, 7)));
}

// Each click on the caption advances Settings::CaptionColour and emits CaptionColourChanged; seven
// clicks run 2 through 7 and back to 1.
TEST_F(MenuScreenTest, CaptionClicksCycleItsColours) {
  Show(1);
  QSignalSpy changed(menu_.get(), &MainMenuScreen::CaptionColourChanged);
  const QPoint caption = menu_->Layout().caption.center();
  const QImage before = menu_->grab(menu_->Layout().caption).toImage();
  QTest::mouseClick(menu_.get(), Qt::LeftButton, {}, caption);
  EXPECT_EQ(settings_.CaptionColour, 2);
  // Compares the grabbed caption area, not the settings, so this proves the picture itself was
  // redrawn.
  EXPECT_NE(menu_->grab(menu_->Layout().caption).toImage(), before) << "the caption is redrawn";
  for (int click = 0; click < 6; ++click) QTest::mouseClick(menu_.get(), Qt::LeftButton, {}, caption);
  EXPECT_EQ(settings_.CaptionColour, 1);
  // One signal per click, the last one carrying the wrapped value 1, and the caption then matches
  // its first picture again.
  ASSERT_EQ(changed.count(), 7);
  EXPECT_EQ(changed.last().at(0).toInt(), 1);
  EXPECT_EQ(menu_->grab(menu_->Layout().caption).toImage(), before);
}

// Each kind of click reaches its own signal: member buttons carry their 1-based number and command
// buttons their MenuCommand.
TEST_F(MenuScreenTest, ClicksBecomeSignals) {
  Show(3);
  QSignalSpy members(menu_.get(), &MainMenuScreen::MemberClicked);
  QSignalSpy commands(menu_.get(), &MainMenuScreen::CommandClicked);
  QSignalSpy help(menu_.get(), &MainMenuScreen::HelpClicked);
  QSignalSpy icons(menu_.get(), &MainMenuScreen::IconClicked);
  QSignalSpy about(menu_.get(), &MainMenuScreen::AboutClicked);
  QTest::mouseClick(&menu_->MemberButton(4), Qt::LeftButton);
  QTest::mouseClick(&menu_->CommandButton(MenuCommand::kHistory), Qt::LeftButton);
  // Clicks the centre of every icon; the help icon is expected to raise HelpClicked and the other
  // eight IconClicked.
  for (const MenuIconPlace& icon : menu_->Layout().icons)
    QTest::mouseClick(menu_.get(), Qt::LeftButton, {}, icon.rect.center());
  // A point 4,4 inside the title's corner counts as a click on the title, which opens About.
  QTest::mouseClick(menu_.get(), Qt::LeftButton, {}, menu_->Layout().title.topLeft() + QPoint(4, 4));
  ASSERT_EQ(members.count(), 1);
  EXPECT_EQ(members[0][0].toInt(), 4);
  ASSERT_EQ(commands.count(), 1);
  EXPECT_EQ(commands[0][0].value<MenuCommand>(), MenuCommand::kHistory);
  EXPECT_EQ(help.count(), 1);
  EXPECT_EQ(icons.count(), 8) << "every icon but help";
  EXPECT_EQ(about.count(), 1);
}

// Hovering over a control opens a balloon with that control's title and text; hovering over empty
// background closes it.
TEST_F(MenuScreenTest, HoverOpensTheBalloonOfTheControl) {
  Show(1);
  // In mode 1 the third icon is expected to be help; the ASSERT stops the test if the layout order
  // changes.
  const MenuIconPlace& help = menu_->Layout().icons[2];
  ASSERT_EQ(help.icon, MenuIcon::kHelp);
  menu_->HoverAt(help.rect.center());
  EXPECT_TRUE(menu_->Balloon().IsOpen());
  EXPECT_EQ(menu_->Balloon().Title(), "Help");
  EXPECT_EQ(menu_->Balloon().Text(), "Online-Help");
  EXPECT_TRUE(menu_->rect().contains(menu_->Balloon().geometry())) << "the balloon stays inside the window";
  menu_->HoverAt(menu_->Layout().rightCalendar.center());
  // The calendar's balloon title is the first line of the right page's hint.
  EXPECT_EQ(menu_->Balloon().Title(), menu_->Calendar().RightHint().section('\n', 0, 0));
  // In mode 1 the point 500,430 lies right of the new player button and below the last member row,
  // outside every element.
  menu_->HoverAt(QPoint(700, 480) - QPoint(200, 50));  // plain background
  EXPECT_FALSE(menu_->Balloon().IsOpen());
}

// With empty calendar pictures the calendar is not shown and the candles stand 20 units further
// in; once real pages exist, RedrawCalendar brings them back to 40 and 620.
TEST_F(MenuScreenTest, CalendarMovesTheCandlesWhenItCannotBeShown) {
  menu_->SetCalendarPictures([](std::string_view) { return QImage(); });
  Show(1);
  EXPECT_FALSE(menu_->Calendar().Shown());
  EXPECT_EQ(menu_->Layout().leftCandle.left(), 60);
  EXPECT_EQ(menu_->Layout().rightCandle.left(), 600);
  menu_->SetCalendarPictures([](std::string_view name) {
    QImage img(name.substr(0, 8) == "CalSheet" ? QSize(60, 100) : QSize(40, 40), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    return img;
  });
  EXPECT_TRUE(menu_->RedrawCalendar());
  EXPECT_EQ(menu_->Layout().leftCandle.left(), 40);
  EXPECT_EQ(menu_->Layout().rightCandle.left(), 620);
  const int right = menu_->Calendar().RightIndex();
  // A tick while the calendar is shown is expected to change the right page's index.
  menu_->CalendarTick();
  EXPECT_NE(menu_->Calendar().RightIndex(), right);
  // A new day brings new pages.
  now_ = now_.addDays(1);
  // The tick reads the advanced now_ and switches the calendar to the next day.
  menu_->CalendarTick();
  EXPECT_EQ(menu_->Calendar().Day(), QDate(2025, 12, 26));
}

// MenuTick moves the flame phase on by one, modulo 6, while the menu is shown; the timers follow
// Settings::MenuAnimation only after ApplyMenuAnimation, and hiding stops both.
TEST_F(MenuScreenTest, TicksMoveTheFlamesOnlyWhileShownAndAnimationsFollowTheSetting) {
  Show(4);
  const int phase = menu_->FlamePhase();
  menu_->MenuTick();
  EXPECT_EQ(menu_->FlamePhase(), (phase + 1) % 6);
  EXPECT_FALSE(menu_->AnimationsRunning());
  settings_.MenuAnimation = true;
  menu_->ApplyMenuAnimation();
  EXPECT_TRUE(menu_->AnimationsRunning());
  menu_->HideMainMenu();
  EXPECT_TRUE(menu_->isHidden());
  EXPECT_FALSE(menu_->AnimationsRunning());
  menu_->MenuTick();
  // Hidden, the tick leaves the phase where the first tick put it.
  EXPECT_EQ(menu_->FlamePhase(), (phase + 1) % 6);
}

}  // namespace
}  // namespace vortel::table
