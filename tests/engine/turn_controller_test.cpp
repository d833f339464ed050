/*
 * Drives the turn controller with timer ticks, button clicks and mouse events on seat 3's hand,
 * the table and the stock, and checks how computer seats, the human seat and finished tricks take
 * turns. FirstAllowed plays the lowest-numbered slot the engine allows, so computer moves are
 * repeatable. The fixture adds helpers that tick until seat 3 must act and that find a forbidden
 * or an allowed slot in its hand. The tests expect no card to move before "To Begin", one computer
 * card per tick, and a finished trick that waits for OK. The last game test runs a whole game to
 * its final summary and then exits to the menu.
 */
#include <gtest/gtest.h>

#include "engine_fixture.h"

using namespace vortel;
using namespace vortel::testing;

namespace {

// Plays the first allowed card: enough to drive the computer seats here.
class FirstAllowed final : public CardChooser {
 public:
  explicit FirstAllowed(const GameEngine& e) : engine_(e) {}
  // Scans slots 1..kRuleSlots in order and returns the first one the engine allows for the seat;
  // the state argument is ignored, and 0 means no slot was allowed.
  int ChooseSlot(const GameState&, int seat) const override {
    for (int slot = 1; slot <= kRuleSlots; ++slot)
      if (engine_.IsCardAllowed(seat, slot)) return slot;
    return 0;
  }

 private:
  // Held by reference, so the engine must outlive the chooser; in ControllerFixture the inherited
  // engine is built before the chooser member.
  const GameEngine& engine_;
};

struct ControllerFixture : EngineFixture {
  FirstAllowed chooser{engine};
  // Declared after chooser, so members are built in order and the controller gets a chooser that
  // is already constructed.
  TurnController controller{engine, chooser};

  // Ticks the game timer until seat 3 is to play or the trick is complete.
  void TickUntilHumanOrTrick() {
    // At most three ticks are needed: with one card per tick, seats 1 and 2 need two at most, and
    // the loop stops as soon as TurnState leaves 1 and 2, meaning seat 3 is to play or the trick
    // is complete.
    for (int i = 0; i < 3 && (s.TurnState == 1 || s.TurnState == 2); ++i) controller.Timer1Timer();
  }
  // Both slot helpers scan seat 3's occupied slots 1..count with the one-argument IsCardAllowed,
  // used here while seat 3 is to play; 0 means no slot was found.
  int ForbiddenSlot() const {
    for (int slot = 1; slot <= s.HandOf(3).count; ++slot)
      if (!engine.IsCardAllowed(slot)) return slot;
    return 0;
  }
  int AllowedSlot() const {
    for (int slot = 1; slot <= s.HandOf(3).count; ++slot)
      if (engine.IsCardAllowed(slot)) return slot;
    return 0;
  }
};

// Seat 3 is void in hearts and holds trumps; seat 1 leads hearts.
const char* kHands = "Ah Kh Qh Jh 10h 9h 8h 7h 6h 6d  7d 8d 9d 10d Jd Qd Kd Ad 6c 7c  6s 7s 8s 9s 10s Js Qs 8c 9c 10c";

}  // namespace

TEST(TurnController, ToBeginStartsTheTimerAndComputerSeatsPlayOnTicks) {
  ControllerFixture f;
  f.Deal(PackNumbers(kHands, "As"), 10);
  f.controller.Timer1Timer();  // nothing moves before "To Begin"
  EXPECT_EQ(f.s.TableNext, 1);
  f.port.Clear();
  // Clicking "To Begin" moves DealPhase to 2, turns the button into an enabled OK, starts the
  // timer at 200 and shows help 5.
  f.controller.Button7Click();
  EXPECT_EQ(f.s.DealPhase, 2);
  EXPECT_EQ(f.engine.Button(ButtonId::kButton7), (ButtonState{Caption::kOk, true, false}));
  EXPECT_EQ(f.port.With("timer"), std::vector<std::string>{"timer 200 on"});
  EXPECT_EQ(f.port.With("help"), std::vector<std::string>{"help 5"});

  // The first tick plays seat 1's card and starts the timer again at 300.
  f.controller.Timer1Timer();
  EXPECT_EQ(f.s.TableNext, 2);  // one card per tick
  EXPECT_EQ(f.port.With("timer").back(), "timer 300 on");
  f.controller.Timer1Timer();
  EXPECT_EQ(f.s.TurnState, 3);
  f.controller.Timer1Timer();  // the human's turn: the timer waits
  EXPECT_EQ(f.s.TableNext, 3);
}

TEST(TurnController, ForbiddenCardIsRefusedWithASoundAndNothingChanges) {
  ControllerFixture f;
  f.Deal(PackNumbers(kHands, "As"), 10);
  f.controller.Button7Click();
  f.TickUntilHumanOrTrick();
  ASSERT_EQ(f.s.TurnState, 3);
  // Seat 1 leads the 6 of hearts, and seat 3 has no hearts but holds spades, the trumps, so its
  // clubs are forbidden and this slot is not 0.
  const int forbidden = f.ForbiddenSlot();
  ASSERT_NE(forbidden, 0);
  const Hand before = f.s.HandOf(3);
  f.port.Clear();
  // Moving over a slot sets the cursor: an arrow for a forbidden card, a hand for an allowed one.
  f.controller.ImageCards3MouseMove(forbidden);
  // A left click on a forbidden card only plays the wrong-card sound; the hand, the table and the
  // turn stay as they were.
  f.controller.ImageCards3MouseUp(forbidden, MouseButton::kLeft);
  EXPECT_EQ(f.port.With("sound"), std::vector<std::string>{"sound WWrongs"});
  EXPECT_EQ(f.port.With("cursor"), std::vector<std::string>{"cursor arrow"});
  EXPECT_EQ(f.s.HandOf(3), before);
  EXPECT_EQ(f.s.TableNext, 3);
  EXPECT_EQ(f.s.TurnState, 3);

  f.port.Clear();
  const int allowed = f.AllowedSlot();
  f.controller.ImageCards3MouseMove(allowed);
  EXPECT_EQ(f.port.With("cursor"), std::vector<std::string>{"cursor hand"});
  // This is the trick's third card, so the trick completes and Button7 is enabled for OK.
  f.controller.ImageCards3MouseUp(allowed, MouseButton::kLeft);
  EXPECT_EQ(f.s.TurnState, kTrickComplete);
  EXPECT_TRUE(f.engine.Button(ButtonId::kButton7).enabled);
}

TEST(TurnController, RightClickNamesCardsAndNeverPlays) {
  ControllerFixture f;
  f.Deal(PackNumbers(kHands, "As"), 10);
  f.controller.Button7Click();
  f.TickUntilHumanOrTrick();
  f.port.Clear();
  // A right click on a hand slot speaks the card's notation and plays nothing, so TableNext stays
  // 3.
  f.controller.ImageCards3MouseUp(1, MouseButton::kRight);
  EXPECT_EQ(f.port.With("speak"), std::vector<std::string>{"speak " + ToNotation(f.s.HandOf(3).cards[1])});
  EXPECT_EQ(f.s.TableNext, 3);
  // The table: seat 1 led the 6 of hearts; the stock shows its trump card.
  f.port.Clear();
  f.controller.ImageStolMouseUp(1, MouseButton::kRight);
  // After two cards, table position 3 is empty, so this click adds nothing to the spoken list.
  f.controller.ImageStolMouseUp(3, MouseButton::kRight);  // no card there yet
  // A right click on the stock names the trump card, As here.
  f.controller.ImageKolodaMouseUp(MouseButton::kRight);
  EXPECT_EQ(f.port.With("speak"), (std::vector<std::string>{"speak 6h", "speak As"}));
}

TEST(TurnController, CompleteTrickWaitsForOkAndBlocksClicks) {
  ControllerFixture f;
  f.Deal(PackNumbers(kHands, "As"), 10);
  f.controller.Button7Click();
  f.TickUntilHumanOrTrick();
  f.controller.ImageCards3MouseUp(f.AllowedSlot(), MouseButton::kLeft);
  ASSERT_EQ(f.s.TurnState, kTrickComplete);
  const int winner = f.s.TrickLeader;
  // A click on the hand and ticks do nothing while the trick lies there.
  f.controller.ImageCards3MouseUp(1, MouseButton::kLeft);
  f.controller.Timer1Timer();
  EXPECT_EQ(f.s.TurnState, kTrickComplete);
  EXPECT_EQ(f.s.HandOf(3).count, 9);
  // Naming table cards still works by the trick's own leader.
  f.port.Clear();
  f.controller.ImageStolMouseUp(1, MouseButton::kRight);
  EXPECT_EQ(f.port.With("speak"), std::vector<std::string>{"speak 6h"});

  // OK collects the trick: the winner gets the turn and the three table cards move to Played, so
  // PlayedNext goes from 1 to 4.
  f.controller.Button7Click();  // "OK"
  EXPECT_EQ(f.s.TurnState, winner);
  EXPECT_EQ(f.s.PlayedNext, 4);
  EXPECT_FALSE(f.engine.Button(ButtonId::kButton7).enabled);
  f.controller.Button7Click();  // disabled: ignored
  EXPECT_EQ(f.s.PlayedNext, 4);
}

TEST(TurnController, HumanWinnerLeadsAndTheTimerPlaysNothing) {
  ControllerFixture f;
  // Seat 3 trumps the heart lead with the Jack of spades and wins.
  f.Deal(PackNumbers(kHands, "As"), 10);
  f.controller.Button7Click();
  f.TickUntilHumanOrTrick();
  f.controller.ImageCards3MouseUp(f.SlotOf(3, "Js"), MouseButton::kLeft);
  ASSERT_EQ(f.s.TrickLeader, 3);
  f.controller.Button7Click();
  ASSERT_EQ(f.s.TurnState, 3);
  // Seat 3 must lead, so ticks play nothing and TableNext stays 1.
  f.controller.Timer1Timer();
  f.controller.Timer1Timer();
  EXPECT_EQ(f.s.TableNext, 1);
}

TEST(TurnController, WholeGameFromToBeginToExitToMenu) {
  ControllerFixture f;
  // A separate engine with SeededRandom(5) makes the whole game repeatable; it shares the
  // fixture's port and net, and f.engine is not used.
  SeededRandom seeded(5);
  GameEngine engine(f.port, f.net, seeded);
  FirstAllowed chooser(engine);
  TurnController controller(engine, chooser);
  GameState& s = engine.State();
  engine.SetPlayer({"Ann", 0, 0});
  engine.NewDeal(false);

  controller.Button8Click();  // "Exit to menu" before the result: nothing
  EXPECT_TRUE(s.GameActive);
  int deals = 1;
  // The 100000-step cap ends the loop if the game never reaches its result; each step takes one
  // action chosen by the phase and turn.
  for (int step = 0; step < 100000 && !s.ResultShown; ++step) {
    ASSERT_EQ(CheckInvariants(s), "");
    // DealPhase 1 (before "To Begin") and any TurnState at or above kTrickComplete both wait for
    // Button7; kDealOver is handled apart because that click starts the next deal.
    if (s.DealPhase == 1 || s.TurnState >= kTrickComplete) {
      if (s.TurnState == kDealOver) {
        f.port.Clear();
        controller.Button7Click();  // "Next Round" stops the timer before dealing
        EXPECT_EQ(f.port.With("timer").front(), "timer 200 off");
        EXPECT_EQ(engine.Button(ButtonId::kButton7).caption, Caption::kToBegin);
        ++deals;
        continue;
      }
      controller.Button7Click();
    } else if (s.TurnState == 3) {
      int slot = 1;
      while (!controller.CanPlayNow(slot)) ++slot;
      controller.ImageCards3MouseUp(slot, MouseButton::kLeft);
    } else {
      controller.Timer1Timer();
    }
  }
  ASSERT_TRUE(s.ResultShown);
  // deals counts the first deal plus one for each Next Round click, so it must equal DealNumber.
  EXPECT_EQ(s.DealNumber, deals);
  // The three seats' StandingNow values must cancel out at the end of the game.
  EXPECT_EQ(engine.StandingNow(1) + engine.StandingNow(2) + engine.StandingNow(3), 0);
  bool reached = false;
  // At least one seat's total must have reached 41 by the time the result is shown.
  for (int seat = 1; seat <= 3; ++seat) reached = reached || s.Totals[seat] >= 41;
  EXPECT_TRUE(reached);
  f.port.Clear();
  controller.Button8Click();
  // Exit to menu after the result reports HumanResult to the port and ends the game.
  EXPECT_EQ(f.port.With("end of game"), std::vector<std::string>{"end of game " + std::to_string(s.HumanResult)});
  EXPECT_FALSE(s.GameActive);
}

TEST(TurnController, GameCounterCycleOfTwenty) {
  // CyclePlace maps a game count onto 1..20: 21 gives 1 and 40 gives 20, so a multiple of 20 gives
  // 20, not 0.
  EXPECT_EQ(TurnController::CyclePlace(1), 1);
  EXPECT_EQ(TurnController::CyclePlace(19), 19);
  EXPECT_EQ(TurnController::CyclePlace(20), 20);
  EXPECT_EQ(TurnController::CyclePlace(21), 1);
  EXPECT_EQ(TurnController::CyclePlace(40), 20);
}
