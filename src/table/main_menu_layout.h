#pragma once
// Where every element of the main menu lies for one window size. Lists and
// command buttons stretch with the window; caption and club sign keep their
// proportions; candles, calendar, animations, clocks and icons keep their
// pixel size and only their centres follow the stretch.

#include <QRect>
#include <array>
#include <vector>

#include "layout_scale.h"

namespace vortel::table {

inline constexpr int kMenuMembers = 5;
inline constexpr int kMenuBest = 3;

// The round icons of the two side columns.
enum class MenuIcon {
  kOtherGames,  // ImageAdvL1
  kMobileApp,   // ImageAdvL2
  kHelp,        // ImHp
  kTournament,  // ImTR
  kGooglePlay,  // ImageAdvL3, only from s 1.3
  kSupportUs,   // ImageAdvR1
  kWorldTop,    // ImageAdvR2
  kStatistics,  // ImageAdvR3
  kAccount,     // ImAc
};

struct MenuIconPlace {
  MenuIcon icon;
  QRect rect;
};

struct MainMenuLayout {
  int rowHeight = 30;  // R
  QRect title, caption, clubSign, header;
  std::array<QRect, kMenuBest> best;
  std::array<QRect, kMenuMembers> member;
  QRect newPlayer, topTen, history, options, mode, exit;
  QRect leftAnimation, rightAnimation;
  QRect leftCandle, rightCandle;
  QRect leftCalendar, rightCalendar;  // empty when the calendar is hidden
  QRect clock, counter;               // empty outside the big windows
  std::vector<MenuIconPlace> icons;
  std::array<QRect, kMenuBest> medals;  // empty unless medals are shown
  QRect radio;                          // the radio indicator
  QRect newsPanel;                      // empty in the smaller windows
  QRect newsSiren, chatSiren;

  // `calendarShown` moves the candles 20 units outwards to make room.
  static MainMenuLayout Compute(const LayoutScale& s, bool calendarShown, bool newButtons);

  // The clock and counter belong to the big windows only.
  static bool BigClocks(const LayoutScale& s);
};

// A picture of fixed pixel size whose centre follows the stretch of a
// design-space element at x (or y) of that same size.
int CentreX(const LayoutScale& s, double x, int w);
int CentreY(const LayoutScale& s, double y, int h);

// The flames of the two candles: offsets from the candle's top-left corner.
inline constexpr std::array<QPoint, 3> kFlameOffsets = {QPoint(16, 15), QPoint(41, 1), QPoint(66, 15)};
inline constexpr QSize kFlameSize{20, 30};

}  // namespace vortel::table
