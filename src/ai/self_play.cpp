/*
 * Plays one whole game with the computer choosing for all three seats. A loop reads the engine's
 * state and either plays the computer's chosen card or presses Button7 through the controller, as
 * a user at the window would. The observer hears of each deal, choice, card, trick, deal end and
 * the result; a null observer becomes a base instance that does nothing.
 */
#include "self_play.h"

namespace vortel::ai {

// Members are built in declaration order, so the ports and computer_ exist before engine_, and
// engine_ exists before controller_ takes it.
SelfPlay::SelfPlay(Random& random, TablePort* port)
    : engine_(port ? *port : quietPort_, noNetwork_, random), controller_(engine_, computer_) {}

GameSummary SelfPlay::PlayGame(int gameNumber, int cardsPerHand, SelfPlayObserver* observer) {
  GameState& s = engine_.State();
  SelfPlayObserver none;
  SelfPlayObserver& obs = observer ? *observer : none;
  GameSummary summary;

  engine_.SetCardsPerHand(cardsPerHand);
  engine_.SetPlayer({"", gameNumber - 1, 0});
  engine_.NewDeal(false);
  for (;;) {
    // DealPhase is tested before TurnState, so a fresh deal is counted and reported once, then
    // begun.
    if (s.DealPhase == 1) {
      summary.deals++;
      obs.OnDeal(s);
      controller_.Button7Click();  // "To Begin"
      continue;
    }
    switch (s.TurnState) {
      case 1:
      case 2:
      case 3: {
        const int seat = s.TurnState;
        const int slot = computer_.ChooseSlot(s, seat);
        const CardCode card = s.HandOf(seat).cards[slot];
        obs.OnChoice(s, seat, slot);
        engine_.PlayCard(seat, slot, true);
        obs.OnCard(s, seat, card);
        // The three table cards are scored with the current trump; TrickLeader is passed as the
        // winner.
        if (s.TurnState == kTrickComplete) {
          int points = 0;
          for (int k = 1; k <= 3; ++k) points += CardPoints(s.Table[k], s.Trump);
          obs.OnTrick(s, s.TrickLeader, points);
        }
        break;
      }
      case kTrickComplete:
        controller_.Button7Click();  // "OK"
        // After OK the new state tells whether the trick ended the deal or the game; OnDealEnd
        // fires for both.
        if (s.TurnState == kGameOverState || s.TurnState == kDealOver) obs.OnDealEnd(s);
        break;
      case kDealOver:
        controller_.Button7Click();  // "Next Round"
        break;
      case kGameOverState: {
        controller_.Button7Click();  // "To sum up of game"
        int results[4] = {};
        // Standings are read before GameActive is cleared; index 0 stays 0.
        for (int seat = 1; seat <= kSeats; ++seat) results[seat] = engine_.StandingNow(seat);
        for (int seat = 1; seat <= kSeats; ++seat) summary.results[seat] = results[seat];
        obs.OnResult(s, results);
        s.GameActive = false;
        return summary;
      }
      default:
        return summary;  // cannot happen: every state above moves on
    }
  }
}

}  // namespace vortel::ai
