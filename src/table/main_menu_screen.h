#pragma once
// The main menu as one widget that covers the main window's client area:
// background, title with the club's best three, caption and club sign,
// member rows and command buttons, the two menu animations, candles with
// flickering flames, the desk calendar, the clocks of the big windows, the
// icon columns with their balloons, and the radio, news and chat
// indicators (in their offline state until the club services exist).
//
// The window hosts it: it shows it with the layout of the current window
// size, feeds it the member rows and the best three, calls MenuTick from
// its 20 ms timer and answers the signals.

#include <QDateTime>
#include <QMovie>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "calendar_pages.h"
#include "kov_cards_button.h"
#include "main_menu_layout.h"
#include "menu_balloon.h"
#include "menu_hints.h"
#include "picture_lookup.h"

class QBuffer;

namespace vortel {
struct Settings;
class WordTable;
namespace assets {
class AssetMessages;
class PictureCache;
}  // namespace assets
}  // namespace vortel

namespace vortel::table {

enum class MenuCommand { kNewPlayer, kTopTen, kHistory, kOptions, kMode, kExit };

class MainMenuScreen : public QWidget {
  Q_OBJECT

 public:
  // `settings` is the window's own record: the caption click and a missing
  // pack's fallbacks change it. All references must outlive the screen.
  MainMenuScreen(Settings& settings, const WordTable& words, assets::PictureCache& pictures,
                 assets::AssetMessages& messages, QWidget* parent);
  ~MainMenuScreen() override;

  // Lays out and draws every element for the window size and shows the
  // screen over the whole client area. Call it when the menu appears, after
  // a window size, design, language or club change.
  void ShowMainMenu(const LayoutScale& scale);
  // Leaving the menu for a game: everything of the menu disappears.
  void HideMainMenu();
  bool Shown() const { return shown_; }

  // One animation step: flames, the clock and the counter. The window's
  // Timer1 calls it every 20 ms while the menu is shown.
  void MenuTick();

  // Redraw one element after a change (language, caption colour, club).
  void RedrawCaption();
  void RedrawClubSign();
  // The next caption colour (after 7 comes 1), as a click on the caption.
  void CaptionClick();
  // The list header follows MenuMode (score or rating).
  void ApplyMenuMode();
  // Re-lays and redraws the calendar (and the candles beside it); whether
  // it is shown.
  bool RedrawCalendar();
  // The animations follow the MenuAnimation setting at once.
  void ApplyMenuAnimation();

  // The club: the texts of Button1..Button5 (empty: a free place) and of
  // the three best players, and how many members the club has.
  void SetMemberRows(const std::array<QString, kMenuMembers>& rows);
  void SetBestRows(const std::array<QString, kMenuBest>& rows);
  void SetClubMemberCount(int members);
  // The fonts the rows are drawn in, for fitting the texts to the rows.
  QFont MemberRowFont() const;
  QFont BestRowFont() const;

  // The account icon's lamp and balloon.
  void SetAccountState(AccountState state, const QString& nickname = {});

  // For tests and tools.
  const MainMenuLayout& Layout() const { return layout_; }
  const LayoutScale& Scale() const { return scale_; }
  TKovCardsButton& MemberButton(int slot);  // 1..5
  TKovCardsButton& CommandButton(MenuCommand command);
  TKovCardsButton& HeaderPanel() { return *header_; }
  const DeskCalendar& Calendar() const { return calendar_; }
  MenuBalloon& Balloon() { return *balloon_; }
  int FlamePhase() const { return flamePhase_; }
  bool AnimationsRunning() const;
  // The time the clocks and the calendar go by (the system clock by default).
  void SetNow(std::function<QDateTime()> now) { now_ = std::move(now); }
  // Where the calendar pages come from (the calendar pack by default).
  void SetCalendarPictures(PictureLookup lookup) { calendarPictures_ = std::move(lookup); }
  // The next right calendar page, as the 10-second timer does it.
  void CalendarTick();
  // The balloon of whatever lies under this point, as a mouse move opens it.
  void HoverAt(QPoint pos);

 signals:
  void MemberClicked(int slot);  // 1..5
  void CommandClicked(MenuCommand command);
  void HelpClicked();
  void AboutClicked();                 // the title plaque
  void IconClicked(MenuIcon icon);     // every icon but help
  void CaptionColourChanged(int variant);
  void RadioClicked(Qt::MouseButton button);
  void NewsClicked();
  void ChatClicked();
  void CounterClicked();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void leaveEvent(QEvent* e) override;

 private:
  enum class Spot { kNone, kCaption, kTitle, kIcon, kLeftPage, kRightPage, kCounter, kRadio, kNews, kChat };
  struct Hit {
    Spot spot = Spot::kNone;
    MenuIcon icon = MenuIcon::kHelp;
    QRect rect;
  };

  QImage BuiltIn(std::string_view name);
  QImage BuiltIn(std::string_view name, QSize size);
  void LoadBackground();
  void MakeCaption();
  void MakeClubSign();
  void StyleButtons();
  void PlaceButtons();
  void ComposeStill();
  void PaintBestRows(QPainter& p);
  void PaintIndicators(QPainter& p);
  void StartAnimations();
  void UpdateClocks(bool force);
  Hit HitAt(QPoint pos) const;
  void OpenBalloon(const Hit& hit);
  QFont CommandFont() const;
  QFont BalloonFont() const;
  QString FontFace(int kind) const;
  int FontSize(int size, int kind) const;
  QString W1Text(int row) const;

  Settings& settings_;
  const WordTable& words_;
  assets::PictureCache& pictures_;
  assets::AssetMessages& messages_;

  LayoutScale scale_;
  MainMenuLayout layout_;
  bool shown_ = false;
  QImage background_;
  QColor windowColour_;
  QImage still_;  // everything that does not move
  QImage caption_, clubSign_;
  std::array<QString, kMenuBest> best_;
  int clubMembers_ = 0;
  AccountState account_ = AccountState::kNotLoggedIn;
  QString nickname_;

  std::array<TKovCardsButton*, kMenuMembers> members_{};
  std::array<TKovCardsButton*, 6> commands_{};
  TKovCardsButton* header_ = nullptr;
  MenuBalloon* balloon_ = nullptr;

  // The two animations play from the built-in GIFs; a stopped one keeps the
  // frame it stood on.
  struct Animation {
    std::unique_ptr<QBuffer> data;
    std::unique_ptr<QMovie> movie;
    int stillFrame = 0;
  };
  std::array<Animation, 2> animations_;

  int flamePhase_ = 0;
  std::array<QImage, 6> flames_;
  QImage clock_, counter_;
  int clockState_ = -1, counterMinute_ = -1;

  DeskCalendar calendar_;
  QTimer calendarTimer_;
  PictureLookup calendarPictures_;
  std::function<QDateTime()> now_;
  Hit hover_;
};

}  // namespace vortel::table
