/*
 * Builds each menu balloon's title and text from rows of the word table, chosen by icon, account
 * state or counter kind, and turns the minute into one of seven counter kinds. Labels lose their
 * trailing colons before they become titles.
 */
#include "menu_hints.h"

#include "word_table.h"

namespace vortel::table {

namespace {

QString W1Text(const WordTable& w, int row) { return QString::fromStdString(w.Text(W1, row)); }
QString W2Text(const WordTable& w, int row) { return QString::fromStdString(w.Text(W2, row)); }

// Rows of the balloon texts.
constexpr int kHelp = 27, kGamesInCycle = 89, kThankYou = 132, kPlayOther = 140, kMoreGames = 141, kSupportUs = 142,
              kDownload = 144, kStatistics = 182, kRatedGame = 190, kNotLoggedIn = 193, kLoggedIn = 194,
              kLogin = 198, kCreateAccount = 222, kKovs = 230, kClubMembers = 209;
constexpr int kRadio = 612, kTakePlace = 641, kTournament = 646;
constexpr int kCounterLabels[] = {626, 627, 628, 629, 630};

QString WithoutColon(QString s) {
  s = s.trimmed();
  while (s.endsWith(':')) s.chop(1);
  return s.trimmed();
}

}  // namespace

BalloonText IconBalloon(MenuIcon icon, const WordTable& w, AccountState account, const QString& nickname) {
  switch (icon) {
    case MenuIcon::kTournament: return {W2Text(w, kTournament), W2Text(w, kTakePlace)};
    case MenuIcon::kHelp: return {W1Text(w, kHelp), "Online-" + W1Text(w, kHelp)};
    case MenuIcon::kAccount:
      // An account value outside the three states breaks out to the empty balloon after the
      // switch.
      switch (account) {
        case AccountState::kNotLoggedIn:
          return {W1Text(w, kNotLoggedIn), W1Text(w, kLogin) + " / " + W1Text(w, kCreateAccount)};
        case AccountState::kLoggedIn: return {W1Text(w, kLoggedIn), nickname};
        case AccountState::kRatedGame: return {W1Text(w, kRatedGame), nickname};
      }
      break;
    case MenuIcon::kSupportUs: return {W1Text(w, kSupportUs), W1Text(w, kThankYou)};
    case MenuIcon::kWorldTop: return {"World Top 10", "Windows / Android / Account"};
    case MenuIcon::kStatistics: return {W1Text(w, kStatistics), "World-" + W1Text(w, kStatistics)};
    case MenuIcon::kOtherGames: return {W1Text(w, kMoreGames), W1Text(w, kPlayOther)};
    case MenuIcon::kMobileApp:
    case MenuIcon::kGooglePlay:
      return {W1Text(w, kDownload), "\"" + QString::fromUtf8(w.ProductName().data(), w.ProductName().size()) + ".apk\""};
  }
  return {};
}

BalloonText TopTenBalloon(const WordTable& w) { return {W1Text(w, kGamesInCycle) + ":", "20"}; }

BalloonText RadioBalloon(const WordTable& w, const QString& station) { return {W2Text(w, kRadio) + ":", station}; }

// Minute 0 gives kind 1, and minute 13 gives 13 % 7 = 6, so kind 7; the double modulo keeps
// negative minutes in range.
int CounterKind(int minute) { return ((minute % kCounterKinds) + kCounterKinds) % kCounterKinds + 1; }

BalloonText CounterBalloon(int kind, const WordTable& w, bool connected, int clubMembers) {
  QString label;
  // Kinds 1..5 take W2 labels, kind 6 a W1 row, and every other value, 7 included, gets the
  // club-members label.
  if (kind >= 1 && kind <= 5) label = W2Text(w, kCounterLabels[kind - 1]);
  else if (kind == 6) label = W1Text(w, kKovs);
  else label = W1Text(w, kClubMembers);
  const QString value = CounterValue(kind, connected, clubMembers);
  // The club's own member count needs no server.
  if (kind == 7) return {WithoutColon(label), value};
  return {WithoutColon(label), connected ? value : value + ": NO CONNECT"};
}

QString CounterValue(int kind, bool connected, int clubMembers) {
  // The count is padded to at least two digits: 5 members give "05" and 123 give "123". Every
  // other kind yields "00".
  if (kind == 7) return QString("%1").arg(clubMembers, 2, 10, QChar('0'));
  (void)connected;  // the club server's values come with the online counter
  return "00";
}

const char* AccountLampPicture(AccountState state) {
  switch (state) {
    case AccountState::kNotLoggedIn: return "LampR24";
    case AccountState::kLoggedIn: return "LampY24";
    case AccountState::kRatedGame: return "LampG24";
  }
  // A value outside the enum gets the red lamp.
  return "LampR24";
}

}  // namespace vortel::table
