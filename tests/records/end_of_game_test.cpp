// The end of a game: twenty real games of one player through the engine
// and the end-of-game procedure, and the rules of its single steps.

#include <gtest/gtest.h>

#include <cmath>

#include "atomic_file.h"
#include "computer_player.h"
#include "end_of_game.h"
#include "fixed_text.h"
#include "member_row.h"
#include "player_records.h"
#include "rating_text.h"
#include "records_fixture.h"
#include "turn_controller.h"

using namespace vortel;
using namespace vortel::records;
using namespace records_test;

namespace {

class RecordingView : public EndOfGameView {
 public:
  void ShowWaitBanner(bool shown) override { steps.push_back(shown ? "banner" : "no banner"); }
  void ShowEndGame(const EndGameContent& c) override {
    steps.push_back("end window");
    shown.push_back(c);
  }
  void CloseNetworkConnection() override { steps.push_back("close network"); }
  void ReturnToMenu() override { steps.push_back("menu"); }

  std::vector<std::string> steps;
  std::vector<EndGameContent> shown;
};

// The table as the window will wire it: "Exit to menu" goes to the records.
class TableToRecords : public TablePort {
 public:
  explicit TableToRecords(PlayerRecords& records) : records_(records) {}
  GameEngine* engine = nullptr;
  void EndOfGame(int humanResult) override { records_.EndOfGame(humanResult, engine->State(), GameKind::kLocal); }

 private:
  PlayerRecords& records_;
};

// One whole game at the table, every card chosen by the computer player,
// seat 3's cards played through the click handler. Returns HumanResult.
int PlayOneGame(GameEngine& engine, TurnController& controller, const ai::ComputerPlayer& chooser) {
  GameState& s = engine.State();
  engine.NewDeal(false);
  for (int steps = 0; steps < 10000; ++steps) {
    if (s.DealPhase == 1) {
      controller.Button7Click();  // "To Begin"
    } else if (s.TurnState == 1 || s.TurnState == 2) {
      controller.Timer1Timer();
    } else if (s.TurnState == kHumanSeat) {
      controller.ImageCards3MouseUp(chooser.ChooseSlot(s, kHumanSeat), MouseButton::kLeft);
    } else if (s.TurnState == kGameOverState && !s.ResultShown) {
      controller.Button7Click();  // "To sum up of game"
      const int result = s.HumanResult;
      controller.Button8Click();  // "Exit to menu"
      return result;
    } else {
      controller.Button7Click();  // "OK", "Next Round"
    }
  }
  ADD_FAILURE() << "the game did not end";
  return 0;
}

GameState StateOf(int gameNumber, int startScore, int humanResult) {
  GameState s;
  s.GameNumber = gameNumber;
  s.StartScore = startScore;
  s.HumanResult = humanResult;
  s.CurrentScore = startScore + humanResult;
  s.SeatNames[1] = "Al";
  s.SeatNames[2] = "Bob";
  s.SeatNames[3] = "Me";
  return s;
}

}  // namespace

TEST(EndOfGameEndToEnd, TwentyGamesOfOnePlayer) {
  const fs::path home = ScratchDir("twenty");
  RecordingUi ui;
  RecordingView view;
  OnlineRecords online;
  FixedClock clock;
  PlayerRecords records(home, ui, view, online, clock);
  ASSERT_TRUE(records.StartUp());

  TableToRecords table(records);
  NoNetwork noNetwork;
  SeededRandom random(2024);
  GameEngine engine(table, noNetwork, random);
  table.engine = &engine;
  ai::ComputerPlayer chooser;
  TurnController controller(engine, chooser);

  // Game 1 as a new player; then always as the member, chosen by place.
  records.SelectNewPlayer("Анна", "pw");
  std::vector<int> results;
  long long sum = 0;
  for (int game = 1; game <= 20; ++game) {
    if (game > 1) {
      ASSERT_TRUE(records.PasswordAccepted(1, false, "pw"));
      ASSERT_TRUE(records.SelectMember(1, false));
    }
    records.GameStarting(engine);
    results.push_back(PlayOneGame(engine, controller, chooser));
    ASSERT_EQ(engine.State().GameNumber, game);
    sum += results.back();
    ASSERT_EQ(records.LastGame().CycleComplete, game == 20);
  }
  EXPECT_TRUE(ui.messages.empty());

  // The club file: still good; the member with 20 games, a new cycle at 0
  // and the mean result as rating; the cycle score at the top of the Top Ten.
  RecordingUi checkUi;
  ClubFile club(home / kClubFileName, checkUi);
  ASSERT_EQ(club.CheckClubFile(), ClubCheckOutcome::kGood);
  const ClubContent content = *club.Read();
  const std::string member = content.Member(1);
  EXPECT_EQ(MemberName(member), FitRight(NameBytes("Анна"), 20));
  EXPECT_EQ(MemberGamesText(member), "     20");
  EXPECT_EQ(MemberScoreText(member), "     0");
  EXPECT_NEAR(*ParseNumber(MemberRatingText(member)), sum / 100.0 / 20.0, 2e-6);
  EXPECT_TRUE(content.Free(2));
  EXPECT_EQ(content.TopTen(1), FitRight(NameBytes("Анна"), 20) + RightAligned(sum, 6));
  EXPECT_EQ(content.TopTen(2), std::string(26, ' '));
  EXPECT_EQ(records.LastGame().TopTenPlace, 1);
  EXPECT_EQ(records.LastGame().TopTenScore, sum);

  // One window, at the end of the cycle, with its sound; a result sound for
  // every other game that was not a draw.
  ASSERT_EQ(view.shown.size(), 1u);
  EXPECT_EQ(view.shown[0].lines[2].text, "Result: " + std::to_string(sum));
  EXPECT_EQ(view.shown[0].lines[3].text, "You become a Master of the Order!");
  std::vector<std::string> sounds;
  for (int game = 1; game < 20; ++game) {
    if (results[game - 1] > 0) sounds.push_back("WKoGood");
    if (results[game - 1] < 0) sounds.push_back("WKoBads");
  }
  sounds.push_back("WFiBest");
  EXPECT_EQ(ui.sounds, sounds);

  // The history: twenty local records with the results and ratings.
  const auto rows = records.Games().ReadRecords(1);
  ASSERT_EQ(rows.size(), 20u);
  for (int game = 1; game <= 20; ++game) {
    EXPECT_EQ(rows[game - 1].player, "Анна");
    EXPECT_EQ(rows[game - 1].result, std::to_string(results[game - 1]));
    EXPECT_EQ(rows[game - 1].type, "Local");
  }
  EXPECT_EQ(rows[19].rating, Trim(RatingShort(MemberRatingText(member))));

  // Game 21: no window, and its score starts from the new cycle's 0.
  ASSERT_TRUE(records.SelectMember(1, false));
  records.GameStarting(engine);
  const int result21 = PlayOneGame(engine, controller, chooser);
  EXPECT_EQ(view.shown.size(), 1u);
  EXPECT_EQ(MemberScoreText(*club.ReadMember(1)), RightAligned(result21, 6));
  EXPECT_EQ(records.Games().ReadRecords(1).size(), 21u);
}

TEST(EndOfGameSteps, OrderAndSoundsOfALocalGame) {
  const fs::path home = ScratchDir("steps");
  RecordingUi ui;
  RecordingView view;
  OnlineRecords online;
  FixedClock clock;
  PlayerRecords records(home, ui, view, online, clock);
  ASSERT_TRUE(records.StartUp());

  // A new player's first game at -35: rating -0,350000, no cycle, a sound.
  records.SelectNewPlayer("Newbie", "");
  records.EndOfGame(-35, StateOf(1, 0, -35), GameKind::kLocal);
  EXPECT_EQ(MemberRatingText(*records.Club(false).ReadMember(1)), " -0,350000");
  EXPECT_EQ(view.steps, (std::vector<std::string>{"banner", "no banner", "menu"}));
  EXPECT_EQ(ui.sounds, (std::vector<std::string>{"WKoBads"}));

  // A draw outside a cycle end plays nothing.
  ui.sounds.clear();
  records.SelectMember(1, false);
  records.EndOfGame(0, StateOf(2, -35, 0), GameKind::kLocal);
  EXPECT_TRUE(ui.sounds.empty());
  EXPECT_EQ(MemberGamesText(*records.Club(false).ReadMember(1)), "      2");
}

TEST(EndOfGameSteps, NetworkGameBooksInTheNetworkClubAndNamesAllSeats) {
  const fs::path home = ScratchDir("network");
  RecordingUi ui;
  RecordingView view;
  OnlineRecords online;
  FixedClock clock;
  PlayerRecords records(home, ui, view, online, clock);
  ASSERT_TRUE(records.StartUp());
  records.SelectNewPlayer("Me", "");
  records.EndOfGame(120, StateOf(1, 0, 120), GameKind::kNetwork);

  EXPECT_FALSE(records.Club(true).ReadMember(1)->starts_with("#"));
  EXPECT_TRUE(records.Club(false).Read()->Free(1));
  const auto rows = records.Games().ReadRecords(1);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].player, "Me/Bob/Al");
  EXPECT_EQ(rows[0].type, "Net");
  EXPECT_EQ(view.steps, (std::vector<std::string>{"banner", "no banner", "close network", "menu"}));
}

TEST(EndOfGameSteps, AccountCycleIsSubmittedUntilThePlayerGivesUp) {
  class Server : public OnlineRecords {
   public:
    AccountGameOutcome SendGameToAccount(int, double) override { return {12.5, 0}; }
    CycleSubmission SubmitCycleResult(long long) override {
      return ++tries < 3 ? CycleSubmission{} : CycleSubmission{true, 15, 0};
    }
    int tries = 0;
  };
  const fs::path home = ScratchDir("account");
  RecordingUi ui;
  ui.yesAnswers = 5;
  RecordingView view;
  Server server;
  FixedClock clock;
  PlayerRecords records(home, ui, view, server, clock);
  ASSERT_TRUE(records.StartUp());
  const std::string clubBefore = *vortel::ReadWholeFile(home / kClubFileName);

  records.SelectNewPlayer("Online", "");
  records.Player().PlayerSlot = kAccountSlot;
  records.EndOfGame(70, StateOf(40, 300, 70), GameKind::kAccount);
  EXPECT_EQ(server.tries, 3);
  EXPECT_EQ(ui.questions.size(), 2u);
  EXPECT_EQ(ui.questions[0], "Unable to write the result of the game! Repeat?");
  ASSERT_EQ(view.shown.size(), 1u);
  EXPECT_EQ(view.shown[0].lines[2].text, "Result: 370 ; Place: 15");
  EXPECT_EQ(records.LastGame().TopTenPlace, 15);
  EXPECT_DOUBLE_EQ(records.Player().NewRating, 12.5);
  // The local club is not touched; the history keeps the account's game.
  EXPECT_EQ(*vortel::ReadWholeFile(home / kClubFileName), clubBefore);
  EXPECT_EQ(records.Games().ReadRecords(1).at(0).type, "Account");
  EXPECT_EQ(records.Games().ReadRecords(1).at(0).rating, "12,50");
}

TEST(EndOfGameSteps, AFailedClubWriteKeepsTheMembersOldLine) {
  const fs::path home = ScratchDir("keepline");
  RecordingUi ui;
  RecordingView view;
  OnlineRecords online;
  FixedClock clock;
  PlayerRecords records(home, ui, view, online, clock);
  ASSERT_TRUE(records.StartUp());
  records.SelectNewPlayer("Anna", "");
  records.EndOfGame(50, StateOf(1, 0, 50), GameKind::kLocal);
  const std::string line = *records.Club(false).ReadMember(1);

  records.SelectMember(1, false);
  records.Club(false).SetWriter([](const fs::path&, std::string_view, std::string*) { return false; });
  records.EndOfGame(-500, StateOf(2, 50, -500), GameKind::kLocal);
  EXPECT_EQ(*records.Club(false).ReadMember(1), line);
  EXPECT_EQ(ui.messages.back().text, "Error of disk writing!");
}
