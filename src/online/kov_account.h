#pragma once
// The logged-in player's account at the online club, its profile, and its
// standing in this game. Texts are code page 1251 bytes, as the club
// service sends and stores them; "#" marks what is unknown.

#include <string>

namespace vortel::online {

struct TInfo14 {
  std::string Name1, Name2, About, Telephone, EMailO, Skype, WebSite, OK, VK, Telegram, FaceBook, Twitter, Instagramm,
      YouTube;
};

struct TKovUser {
  std::string Nick;
  std::string Pw;  // plain while the program runs
  std::string City = "#";
  std::string Country1 = "#";  // the country's code name
  std::string Country2 = "#";  // continent digit, "-", the country's index in three digits
  char Sex = '#';              // 'M', 'W' or '#'
  std::string EMail;
  std::string DateR = "00.00.0000";
  std::string R01 = "#", R02 = "#", R03 = "#";
  int R04 = 0;  // the Kovs balance
  int R05 = 0, R06 = 0;
  std::string PwC;  // the password as the user file keeps it
  TInfo14 Info;
};

struct TKovGame {
  int Kon = 0;       // games played
  int Score = 0;     // score of the current cycle
  int Sessions = 0;  // completed cycles
  double Rating = 0;
  char PlayNow = 'N';
  int R1 = 0;
  std::string R2 = "#";
  int Place = 0;  // in the rating list
  int Best = 0;   // best cycle score
  int KonL = 0;   // games already played in the current cycle
};

// Logged out, logged in, and logged in with the next games counting for
// the account.
enum class AccountState : unsigned char { kLoggedOut = 1, kLoggedIn = 2, kPlayingOnRating = 3 };

}  // namespace vortel::online
