#include "main_menu_layout.h"

#include <algorithm>

#include "round_half_even.h"

namespace vortel::table {

namespace {

constexpr QSize kAnimation{160, 200};
constexpr QSize kCandle{100, 200};
constexpr QSize kCalendarPage{60, 100};
constexpr QSize kClock{115, 64};
constexpr int kIcon = 48;
constexpr QSize kRadio{145, 90};
constexpr QSize kNewsPanel{220, 125};
constexpr QSize kSiren{30, 33};

QRect Fixed(const LayoutScale& s, double x, double y, QSize size) {
  return {CentreX(s, x, size.width()), CentreY(s, y, size.height()), size.width(), size.height()};
}

QRect Stretched(const LayoutScale& s, double x, double y, double w, int h) {
  return {s.StretchX(x), s.StretchY(y), RoundHalfEven(s.sx * w), h};
}

// A clock under its candle: centred in the gap down to the animation, 36
// pixels above the gap's middle, but kept clear of the button below it;
// in the bigger windows that button reaches into the gap.
QRect ClockUnder(const QRect& candle, const QRect& animation, const QRect& button) {
  const int gapTop = candle.bottom() + 1;
  const int middle = (gapTop + animation.top()) / 2;
  int top = middle - 36 - kClock.height() / 2;
  if (top + kClock.height() > button.top() - 1) top = button.top() - 1 - kClock.height();
  return {candle.left() - 7, top, kClock.width(), kClock.height()};
}

// `size` centred in the free band between `left` and `right`, from the top
// of the window down to `bottom`.
QRect InCorner(int left, int right, int bottom, QSize size) {
  const int x = left + std::max(0, (right - left - size.width()) / 2);
  const int y = std::max(0, (bottom - size.height()) / 2);
  return {x, y, size.width(), size.height()};
}

}  // namespace

int CentreX(const LayoutScale& s, double x, int w) { return RoundHalfEven((s.sx - 1) * w / 2) + RoundHalfEven(s.sx * x); }
int CentreY(const LayoutScale& s, double y, int h) { return RoundHalfEven((s.sy - 1) * h / 2) + RoundHalfEven(s.sy * y); }

bool MainMenuLayout::BigClocks(const LayoutScale& s) {
  if (s.s < 1.6) return false;
  if (s.mode == 4 || s.mode == 5) return true;
  return s.mode == kFullScreenMode && s.width > 1290 && s.height > 850;
}

MainMenuLayout MainMenuLayout::Compute(const LayoutScale& s, bool calendarShown, bool newButtons) {
  MainMenuLayout l;
  const int R = s.Scale(30);
  l.rowHeight = R;

  l.title = Stretched(s, 230, 90, 300, 3 * R).translated(0, -s.Scale(5));
  l.caption = {s.PlaceX(180, 400), s.PlaceY(12, 70), s.Scale(400), s.Scale(70)};
  l.clubSign = {s.PlaceX(205, 350), s.PlaceY(183, 40), s.Scale(350), s.Scale(40)};
  for (int k = 0; k < kMenuBest; ++k) l.best[k] = Stretched(s, 230, 90, 300, R).translated(0, k * R);
  l.header = Stretched(s, 180, 265, 400, R).translated(0, -R - s.Scale(10));
  for (int k = 0; k < kMenuMembers; ++k) l.member[k] = Stretched(s, 180, 265, 400, R).translated(0, k * R);
  l.newPlayer = Stretched(s, 280, 265, 200, R).translated(0, 5 * R + s.Scale(10));
  l.topTen = Stretched(s, 40, 225, 100, R);
  l.history = Stretched(s, 40, 255, 100, R);
  l.options = Stretched(s, 620, 225, 100, R);
  l.mode = Stretched(s, 620, 255, 100, R);
  l.exit = Stretched(s, 330, 465, 100, R);

  l.leftAnimation = {CentreX(s, 0, kAnimation.width()) + s.StretchX(7), CentreY(s, 290, kAnimation.height()),
                     kAnimation.width(), kAnimation.height()};
  l.rightAnimation = Fixed(s, 592, 290, kAnimation);

  const int Z = calendarShown ? 20 : 0;
  l.leftCandle = Fixed(s, 60 - Z, 30, kCandle);
  l.rightCandle = Fixed(s, 600 + Z, 30, kCandle);
  if (calendarShown) {
    l.leftCalendar = Fixed(s, 150, 95, kCalendarPage);
    l.rightCalendar = Fixed(s, 550, 95, kCalendarPage);
  }
  if (BigClocks(s)) {
    l.clock = ClockUnder(l.leftCandle, l.leftAnimation, l.topTen);
    l.counter = ClockUnder(l.rightCandle, l.rightAnimation, l.options);
  }

  const int left[] = {5, 58, 111, 164, 217};
  const MenuIcon leftIcons[] = {MenuIcon::kOtherGames, MenuIcon::kMobileApp, MenuIcon::kHelp, MenuIcon::kTournament,
                                MenuIcon::kGooglePlay};
  for (int i = 0; i < 5; ++i) {
    if (leftIcons[i] == MenuIcon::kGooglePlay && s.s < 1.3) continue;
    l.icons.push_back({leftIcons[i], QRect(5, left[i], kIcon, kIcon)});
  }
  const MenuIcon rightIcons[] = {MenuIcon::kSupportUs, MenuIcon::kWorldTop, MenuIcon::kStatistics, MenuIcon::kAccount};
  for (int i = 0; i < 4; ++i) l.icons.push_back({rightIcons[i], QRect(s.width - 53, left[i], kIcon, kIcon)});

  if (newButtons && s.s >= 1.6) {
    // The medal stands at the left end of its row, clear of the plaque's rim.
    for (int k = 0; k < kMenuBest; ++k) {
      const QRect& row = l.best[k];
      l.medals[k] = QRect(row.left() + s.Scale(34), row.top() + (row.height() - 28) / 2, 28, 28);
    }
  }

  // Radio and news: in the big windows the radio fills the free corner left
  // of the caption and the news shelf the one right of it; in the smaller
  // ones a half-size radio and the two sirens sit in the bottom strip right
  // of the left animation.
  if (s.s >= 1.6) {
    l.radio = InCorner(58, l.caption.left(), l.leftCandle.top(), kRadio);
    l.newsPanel = InCorner(l.caption.right() + 1, s.width - 58, l.rightCandle.top(), kNewsPanel);
    l.newsSiren = QRect(l.newsPanel.topLeft() + QPoint(50, 55), kSiren);
    l.chatSiren = QRect(l.newsPanel.topLeft() + QPoint(140, 55), kSiren);
  } else {
    const QSize half = kRadio / 2;
    l.radio = QRect(l.leftAnimation.right() + 1 + s.Scale(10), s.height - 2 - half.height(), half.width(), half.height());
    const int sirenTop = l.radio.top() + (l.radio.height() - kSiren.height()) / 2;
    l.newsSiren = QRect(l.radio.right() + 1 + 5, sirenTop, kSiren.width(), kSiren.height());
    l.chatSiren = l.newsSiren.translated(kSiren.width() + 4, 0);
  }
  return l;
}

}  // namespace vortel::table
