// Complete computer-vs-computer deals on one thread, nothing shown.

#include <benchmark/benchmark.h>

#include "self_play.h"

namespace {

using namespace vortel;

class CountDeals final : public ai::SelfPlayObserver {};

void BM_Deals(benchmark::State& state) {
  SeededRandom random(12345);
  ai::SelfPlay play(random);
  const int cards = static_cast<int>(state.range(0));
  int64_t deals = 0;
  int game = 1;
  for (auto _ : state) {
    deals += play.PlayGame(game++, cards).deals;
  }
  // The kIsRate flag makes the library divide the summed deal count by the elapsed time, giving
  // deals per second.
  state.counters["deals/s"] = benchmark::Counter(static_cast<double>(deals), benchmark::Counter::kIsRate);
  // game starts at 1 and is bumped once per iteration, so game - 1 is the number of games played;
  // after 200 iterations game is 201 and the divisor is 200.
  state.counters["deals/game"] = static_cast<double>(deals) / static_cast<double>(game - 1);
}
BENCHMARK(BM_Deals)->Arg(6)->Arg(10)->Unit(benchmark::kMicrosecond);

void BM_Shuffle(benchmark::State& state) {
  SeededRandom random(1);
  TablePort port;
  NoNetwork net;
  GameEngine engine(port, net, random);
  for (auto _ : state) {
    engine.Shuffle();
    // Keeps the shuffled deck observable, so the compiler cannot drop the Shuffle call as dead
    // work.
    benchmark::DoNotOptimize(engine.State().Deck);
  }
}
BENCHMARK(BM_Shuffle);

}  // namespace
