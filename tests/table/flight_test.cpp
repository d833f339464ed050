// The path of a flying card, the pacing of its steps, and what a flight
// copies to the screen.
#include <gtest/gtest.h>

#include <cmath>

#include "card_flights.h"
#include "painted_pictures.h"
#include "round_half_even.h"
#include "table_surface.h"

namespace vortel::table {
namespace {

// Calls FlightStep from each point to the next until the target. The path holds every point after
// the start, and the 10000 cap ends the loop if a step never reaches the target.
std::vector<QPoint> Path(QPoint from, QPoint to) {
  std::vector<QPoint> path;
  // at is assigned inside push_back, so each entry is the new position and the start itself is
  // never pushed.
  for (QPoint at = from; at != to && path.size() < 10000;) path.push_back(at = FlightStep(from, to, at));
  return path;
}

TEST(FlightPathTest, StraightLinesMoveOneAxis) {
  const auto h = Path({10, 50}, {0, 50});
  ASSERT_EQ(h.size(), 10u);
  for (size_t i = 0; i < h.size(); ++i) EXPECT_EQ(h[i], QPoint(9 - int(i), 50));
  const auto v = Path({5, 5}, {5, 9});
  EXPECT_EQ(v, (std::vector<QPoint>{{5, 6}, {5, 7}, {5, 8}, {5, 9}}));
  // With |dx| = |dy| = 3 the tie goes to x, which moves one pixel per step while y follows.
  EXPECT_EQ(Path({0, 0}, {3, -3}), (std::vector<QPoint>{{1, -1}, {2, -2}, {3, -3}})) << "a diagonal is driven by x";
}

TEST(FlightPathTest, LongerAxisDrivesAndTheOtherIsRounded) {
  // |dx| = 60 < |dy| = 100: y falls by one, x = Round(100 - 0.6 * (300 - y)).
  const auto p = Path({100, 300}, {40, 200});
  ASSERT_EQ(p.size(), 100u);
  EXPECT_EQ(FlightSteps({100, 300}, {40, 200}), 100);
  for (size_t i = 0; i < p.size(); ++i) {
    const int y = 299 - int(i);
    EXPECT_EQ(p[i], QPoint(RoundHalfEven(100 - 0.6 * (300 - y)), y)) << i;
  }
  // For i = 4, y = 295 and x = Round(100 - 0.6 * 5) = 97.
  EXPECT_EQ(p[4], QPoint(97, 295));
}

// Speed 1 sleeps 2 ms after every step and speed 2 sleeps 1 ms. Speed 3 sleeps every second step
// and speed 4 every third. Speeds 5 and 6 never sleep. counter holds the place in the cycle.
TEST(FlightPacerTest, SleepScheduleBySpeed) {
  auto schedule = [](int speed, int counter, int steps) {
    FlightPacer pacer;
    pacer.counter = counter;
    std::vector<int> s;
    for (int i = 0; i < steps; ++i) s.push_back(pacer.SleepAfterStep(speed));
    return s;
  };
  EXPECT_EQ(schedule(1, 0, 3), (std::vector<int>{2, 2, 2}));
  EXPECT_EQ(schedule(2, 0, 3), (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(schedule(3, 1, 3), (std::vector<int>{1, 0, 1})) << "counter at 1: sleeps after the first and third steps";
  EXPECT_EQ(schedule(3, 0, 4), (std::vector<int>{0, 1, 0, 1}));
  EXPECT_EQ(schedule(4, 0, 6), (std::vector<int>{0, 0, 1, 0, 0, 1}));
  EXPECT_EQ(schedule(5, 0, 3), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(schedule(6, 0, 3), (std::vector<int>{0, 0, 0}));
}

class FlightTest : public ::testing::Test {
 protected:
  // The members are declared as pictures, options, surface, then flights, so each is built before
  // it is passed on. The speed lambda reads the field at call time, so a test can change speed
  // before a flight.
  FlightTest() : surface(pictures, options), flights(surface, [this] { return speed; }) {
    surface.ShowTable(true);
    surface.show();
    flights.SetPacer(&pacer);
    // Sleeps are recorded instead of waited, so tests run without delay and can check the
    // schedule.
    flights.SetSleeper([this](int ms) { sleeps.push_back(ms); });
    flights.RecordCopies(true);
  }

  PaintedPictures pictures;
  TableOptions options;
  TableSurface surface;
  CardFlights flights;
  FlightPacer pacer;
  int speed = 4;
  std::vector<int> sleeps;
};

TEST_F(FlightTest, OneCardCopiesOnlyTheRectangleAroundItPerStep) {
  const CardCode card{rank::kAce, suit::kHearts};
  flights.FlyCard(100, 300, 40, 200, card, true);
  EXPECT_EQ(flights.LastSteps(), 100);
  const auto& copies = flights.LastCopies();
  ASSERT_EQ(copies.size(), 1u + 100u + 1u) << "the start, every step, the erase";
  // The start copy is the 71 by 96 card at 100,300 grown by 2 pixels on every side.
  EXPECT_EQ(copies.front(), QRect(98, 298, 75, 100));
  for (size_t i = 1; i + 1 < copies.size(); ++i) EXPECT_EQ(copies[i].size(), QSize(71 + 4, 96 + 4));
  EXPECT_EQ(copies.back(), QRect(38, 198, 73, 98));
  // 100 steps at speed 4 from counter 0 sleep after steps 3, 6, and so on up to 99: 33 sleeps.
  EXPECT_EQ(sleeps.size(), 33u) << "speed 4 sleeps after every third step";
  EXPECT_FALSE(flights.InFlight());
  EXPECT_FALSE(surface.FlightLayer().isVisible());
}

TEST_F(FlightTest, FastestSpeedSkipsTheFirstFrameAndNeverSleeps) {
  speed = 6;
  flights.FlyCard(0, 0, 50, 0, {rank::kSix, suit::kClubs}, false);
  EXPECT_EQ(flights.LastSteps(), 50);
  // At speed 6 the 50 steps leave 49 step copies plus one more.
  EXPECT_EQ(flights.LastCopies().size(), 1u + 49u);
  EXPECT_TRUE(sleeps.empty());
  flights.FlyCard(0, 0, 0, 0, {rank::kSix, suit::kClubs}, false);
  EXPECT_EQ(flights.LastSteps(), 0) << "start equal to target is no flight";
}

TEST_F(FlightTest, PacingCounterRunsOnAcrossFlights) {
  speed = 3;
  pacer.counter = 1;
  flights.FlyCard(0, 0, 3, 0, {rank::kSix, suit::kClubs}, false);
  // From counter 1 at speed 3, three steps follow the 1, 0, 1 schedule, so the next flight's
  // single step falls on a no-sleep place.
  EXPECT_EQ(sleeps, (std::vector<int>{1, 1}));
  flights.FlyCard(0, 0, 1, 0, {rank::kSix, suit::kClubs}, false);
  EXPECT_EQ(sleeps.size(), 2u) << "the counter stood at 0: no sleep after this single step";
}

TEST_F(FlightTest, CollectedTrickLeavesThroughTheBottomEdge) {
  speed = 5;
  const TableLayout& l = surface.Layout();
  flights.SnapshotForCollect();
  std::vector<GroupCard> cards;
  // The target's y is the window height, the bottom edge of the layout.
  const QPoint target(345, l.scale.height);
  for (int seat = 1; seat <= 3; ++seat) {
    const QPoint at = l.TableSlotInWindow(seat);
    cards.push_back({{rank::kNine, suit::kDiamonds}, at, at, target});
  }
  flights.FlyCards(cards);
  // A group flight lasts as many steps as the longest path among its cards.
  const int longest = std::max({FlightSteps(cards[0].start, target), FlightSteps(cards[1].start, target), FlightSteps(cards[2].start, target)});
  EXPECT_EQ(flights.LastSteps(), longest);
  // Each copy must stay under half the 760 by 500 window.
  for (const QRect& r : flights.LastCopies()) EXPECT_LT(r.width() * r.height(), 760 * 500 / 2) << "never the whole window";
  EXPECT_FALSE(flights.InFlight());
}

TEST_F(FlightTest, ClickEffectShowsThirtyFramesAndRestores) {
  flights.ClickEffect({200, 200});
  EXPECT_EQ(sleeps, std::vector<int>(30, 12));
  EXPECT_FALSE(surface.EffectLayer().isVisible());
}

}  // namespace
}  // namespace vortel::table
