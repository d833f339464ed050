#pragma once
// The club-server steps of the end of a game: games under an online
// account, online tables, statistics and the world ranking. They belong to
// the online part of the program; until it plugs in, these defaults do
// nothing and keep the local records working on their own.

namespace vortel::records {

struct AccountGameOutcome {
  double newRating = 0;  // the account's rating after the game
  int cycleCounter = 1;  // the account's games in the cycle after this one; 0: the cycle closed
};

struct TableOutcome {
  long long scoreChange = 0;  // as the table server reports it
  double rating = 0;
};

struct CycleSubmission {
  bool ok = false;
  int place = 0;       // in the server's ranking; may exceed 10
  int rewardKovs = 0;  // 25, 10 or 0; -1 when the reward could not be booked
};

class OnlineRecords {
 public:
  virtual ~OnlineRecords() = default;
  // A game under an online account is sent to the account.
  virtual AccountGameOutcome SendGameToAccount(int /*humanResult*/, double rating) { return {rating, 1}; }
  // The score change and rating of an online table game.
  virtual TableOutcome TableResult(int humanResult, double rating) { return {humanResult, rating}; }
  // The anonymous game statistics.
  virtual void SendGameStatistics(int /*humanResult*/) {}
  // After a closed cycle against the computer: offer the score to the world ranking.
  virtual void OfferWorldRanking(long long /*cycleScore*/) {}
  // The closed cycle of an account to the server's ranking.
  virtual CycleSubmission SubmitCycleResult(long long /*cycleScore*/) { return {}; }
  // Back to the logged-in state after a game under the account.
  virtual void ReturnToLoggedIn() {}
};

}  // namespace vortel::records
