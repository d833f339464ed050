#pragma once
// The rating of an online account and the cycle it counts games in.
//
// An account's rating is the mean result per game plus one twentieth of its
// games. A game is booked on the server before it is played, as if it had
// been lost by 1000, so that leaving the table early costs the player; the
// end of the game takes the 1000 back and adds the real result.

namespace vortel::online {

// Games of one session: every booking and every settling counts this many.
inline constexpr int kSessionGames = 1;
// Games of a cycle; the cycle's score is what the rankings compare.
inline constexpr int kCycleGames = 20;

// The part of an account's standing in this game that booking and settling
// change.
struct AccountStanding {
  int kon = 0;        // games played
  int best = 0;       // best score of a closed cycle
  double rating = 0;  // mean result per game + games / 20
  int sessions = 0;   // closed cycles
  int konL = 0;       // games already played in the current cycle
  int score = 0;      // score of the current cycle
};

// The rating to keep while the coming games are played: they count as
// games with a result of -1000 in total. `kon` and `rating` are the standing
// before the booking. A standing with no games to count keeps its rating.
double BookingRating(int kon, double rating, int sessionGames = kSessionGames);

// What is saved on the server before the game: the games counted, the
// provisional rating, and the cycle emptied, so that a game left unfinished
// also loses the cycle played so far.
AccountStanding BookedStanding(const AccountStanding& before, int sessionGames = kSessionGames);

// The rating after the game: `kon` already counts it, `bookedRating` is the
// provisional rating read back, `humanResult` the game's result.
double SettledRating(int kon, double bookedRating, int humanResult);

// The standing to save after the game. `read` is the standing read back
// from the server (the booked one). The booking emptied the cycle on the
// server, so the games of the cycle come from the standing kept from before
// it: `cycleGamesBefore`. `currentScore` is the cycle score including this
// game. When the cycle reaches its length it closes: the best score is
// kept, the cycle count goes up and a new cycle starts.
AccountStanding SettledStanding(const AccountStanding& read, int cycleGamesBefore, int humanResult, int currentScore,
                                int sessionGames = kSessionGames);

}  // namespace vortel::online
