// Drawing the card table: every area repainted from the game's data, the
// window repainted from the area buffers, and one step of a flying card.

#include <QApplication>
#include <benchmark/benchmark.h>

#include "card_flights.h"
#include "painted_pictures.h"
#include "table_surface.h"

namespace {

using namespace vortel;
using namespace vortel::table;

// One offscreen application for the whole run.
void EnsureApp() {
  static QApplication* app = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "vortel-bench";
    static char* argv[] = {name, nullptr};
    return new QApplication(argc, argv);
  }();
  (void)app;
}

struct Table {
  PaintedPictures pictures;
  TableOptions options;
  TableSurface surface{pictures, options};
  Hand hands[4];

  explicit Table(int mode) {
    surface.ApplyLayout(LayoutScale::ForMode(mode, {1920, 1080}));
    surface.ShowTable(true);
    surface.show();
    QApplication::processEvents();  // exposed: repaints reach the backing store
    for (int seat = 1; seat <= 3; ++seat) {
      for (int i = 1; i <= 6; ++i) hands[seat].Put(i, CardFromNumber(seat * 10 + i), 1, 0);
      hands[seat].count = 6;
    }
  }

  void DrawEverything() {
    for (int seat = 1; seat <= 3; ++seat) {
      surface.DrawHand(seat, hands[seat], seat == 3);
      surface.DrawScoreBoard(seat, {.pointer = seat == 1, .paintBackground = true, .points = 12, .taken = 6, .total = 33, .dealScore = 4});
      surface.DrawNamePlate(seat, seat == 3 ? "Player" : "PC");
      surface.DrawTableCard(seat, CardFromNumber(seat));
    }
    surface.DrawDeck(CardFromNumber(36), CardFromNumber(36).suit, 19);
  }
};

// Every area from the game's data, each shown as it is done.
void BM_TableRedraw(benchmark::State& state) {
  EnsureApp();
  Table t(static_cast<int>(state.range(0)));
  t.DrawEverything();  // card pictures prepared once
  for (auto _ : state) t.DrawEverything();
}
BENCHMARK(BM_TableRedraw)->Arg(1)->Arg(5)->ArgName("mode")->Unit(benchmark::kMicrosecond);

// The whole window from the background and the area buffers (a new deal, an expose).
void BM_WindowRepaint(benchmark::State& state) {
  EnsureApp();
  Table t(static_cast<int>(state.range(0)));
  t.DrawEverything();
  for (auto _ : state) t.surface.repaint();
}
BENCHMARK(BM_WindowRepaint)->Arg(1)->Arg(5)->ArgName("mode")->Unit(benchmark::kMicrosecond);

// One flight of 100 steps at the fastest pace; the counter gives one step.
void BM_FlightStep(benchmark::State& state) {
  EnsureApp();
  Table t(static_cast<int>(state.range(0)));
  t.DrawEverything();
  CardFlights flights(t.surface, [] { return 5; });
  int64_t steps = 0;
  for (auto _ : state) {
    flights.FlyCard(100, 300, 40, 200, CardFromNumber(20), true);
    steps += flights.LastSteps();
  }
  state.counters["step_us"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FlightStep)->Arg(1)->Arg(5)->ArgName("mode")->Unit(benchmark::kMillisecond);

}  // namespace
