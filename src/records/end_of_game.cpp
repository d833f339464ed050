#include "end_of_game.h"

#include "club_content.h"
#include "fixed_text.h"
#include "rating_formula.h"
#include "rating_text.h"

namespace vortel::records {

namespace {

bool UsesClubFile(GameKind kind) { return kind == GameKind::kLocal || kind == GameKind::kNetwork; }

// The seats as their name plates show them, from seat 3 to seat 1.
std::string SeatsJoined(const GameState& game) {
  std::string joined;
  for (int seat = kSeats; seat >= 1; --seat) {
    if (!joined.empty()) joined += "/";
    joined += TrimRight(NameBytes(game.SeatNames[seat]));
  }
  return joined;
}

}  // namespace

std::string NewMemberLine(const CurrentPlayer& player, int gameNumber, long long currentScore) {
  return MakeMemberLine(player.Name, player.NewRating, gameNumber, currentScore, player.PasswordCode);
}

HisStr HistoryRecord(const CurrentPlayer& player, const GameState& game, GameKind kind, int humanResult) {
  HisStr record;
  record.HName = kind == GameKind::kNetwork || kind == GameKind::kOnlineTable ? SeatsJoined(game) : player.Name;
  record.HName = FitRight(TrimRight(record.HName), kHistoryNameLength);
  record.HKon = 1;
  record.HRes = humanResult;
  record.HRei = player.NewRating;
  record.Ac = kind;
  return record;
}

void EndOfGame(int humanResult, const GameState& game, EndOfGameContext& c) {
  CurrentPlayer& player = c.player;
  EndOfGameState& state = c.state;
  state.TopTenPlace = 0;
  state.TopTenScore = 0;
  state.RewardKovs = 0;
  const long long currentScore = static_cast<long long>(game.StartScore) + humanResult;
  const int gameNumber = game.GameNumber;

  // 1-4: the new rating, behind the wait banner while the server may be asked.
  c.view.ShowWaitBanner(true);
  AccountGameOutcome account;
  if (c.kind == GameKind::kAccount) account = c.online.SendGameToAccount(humanResult, player.Rating);
  if (c.kind == GameKind::kAccount) {
    player.NewRating = account.newRating;
  } else if (c.kind != GameKind::kOnlineTable) {
    player.NewRating = RatingFormula(player.GamesPlayed(), player.Rating, humanResult, gameNumber);
  }
  c.view.ShowWaitBanner(false);

  // 5: the member line.
  const std::string line = NewMemberLine(player, gameNumber, currentScore);

  // 6: the history record.
  HisStr record = HistoryRecord(player, game, c.kind, humanResult);
  if (c.kind == GameKind::kOnlineTable) {
    const TableOutcome table = c.online.TableResult(humanResult, player.Rating);
    record.HRes = table.scoreChange;
    record.HRei = table.rating;
  }
  c.history.AppendHistory({&record, 1});

  // 7: statistics.
  c.online.SendGameStatistics(humanResult);

  // 8: the result's sound, unless a cycle closes (its window has its own).
  if (!CycleComplete(gameNumber)) {
    if (humanResult > 0) c.ui.PlaySound(RecordsSound::WKoGood);
    if (humanResult < 0) c.ui.PlaySound(RecordsSound::WKoBads);
  }

  // 9: the club file.
  if (UsesClubFile(c.kind) && c.club) {
    // Decided by the game number alone, so a flag left from an earlier
    // game can never close a cycle early.
    state.CycleComplete = CycleComplete(gameNumber);
    const StoreOutcome outcome = c.club->StoreGameResult(player.PlayerSlot, player.MemberLine, line, state.CycleComplete);
    if (state.CycleComplete) {
      state.TopTenPlace = outcome.topTenPlace;
      state.TopTenScore = outcome.topTenScore;
    }
  }

  // 10: a network game ends its connection.
  if (c.kind == GameKind::kNetwork) c.view.CloseNetworkConnection();

  // 11: the closed cycle of a local or network game.
  if (UsesClubFile(c.kind) && state.CycleComplete) {
    const EndGameContent content = MakeEndGameContent(state.TopTenPlace, state.TopTenScore, c.kind, 0, c.ui);
    c.ui.PlaySound(content.sound);
    c.view.ShowEndGame(content);
    if (c.kind == GameKind::kLocal) c.online.OfferWorldRanking(currentScore);
  }

  // 12: the closed cycle of an account goes to the server's ranking.
  if (c.kind == GameKind::kAccount && account.cycleCounter == 0) {
    for (;;) {
      const CycleSubmission sent = c.online.SubmitCycleResult(currentScore);
      if (sent.ok) {
        state.TopTenPlace = sent.place;
        state.TopTenScore = currentScore;
        state.RewardKovs = sent.rewardKovs;
        const EndGameContent content =
            MakeEndGameContent(state.TopTenPlace, state.TopTenScore, c.kind, state.RewardKovs, c.ui);
        c.ui.PlaySound(content.sound);
        c.view.ShowEndGame(content);
        break;
      }
      if (!c.ui.AskYesNo(c.ui.Text(RecordsText::kUnableToWriteResult) + " " + c.ui.Text(RecordsText::kRepeat))) break;
    }
  }

  // 13-14: back to the logged-in state and to the main menu.
  if (c.kind == GameKind::kAccount) c.online.ReturnToLoggedIn();
  c.view.ReturnToMenu();
}

}  // namespace vortel::records
