#pragma once
// The balloons of the main menu: title and text of every control that has
// one, in the current language.

#include <QString>

#include "main_menu_layout.h"

namespace vortel {
class WordTable;
}

namespace vortel::table {

struct BalloonText {
  QString title;
  QString text;
};

// The account's state decides the account icon's balloon.
enum class AccountState { kNotLoggedIn, kLoggedIn, kRatedGame };
// The lamp on the account icon: red logged out, yellow logged in, green
// with a game on the rating.
const char* AccountLampPicture(AccountState state);

BalloonText IconBalloon(MenuIcon icon, const WordTable& words, AccountState account = AccountState::kNotLoggedIn,
                        const QString& nickname = {});
BalloonText TopTenBalloon(const WordTable& words);
BalloonText RadioBalloon(const WordTable& words, const QString& station);

// The counter of the big windows shows one of seven club values, chosen by
// the minute; without the club server it shows "00".
inline constexpr int kCounterKinds = 7;
int CounterKind(int minute);  // 1..7
BalloonText CounterBalloon(int kind, const WordTable& words, bool connected, int clubMembers);
QString CounterValue(int kind, bool connected, int clubMembers);

}  // namespace vortel::table
