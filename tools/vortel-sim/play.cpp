// `play`: whole games with the computer in every seat, as a summary or a trace.

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <memory>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "card_notation.h"
#include "self_play.h"
#include "sim.h"

namespace sim {

using namespace vortel;

namespace {

// Shared exit for every play error; returns 2, the bad-input code.
int Fail(const std::string& message) {
  std::fprintf(stderr, "vortel-sim play: %s\n", message.c_str());
  return 2;
}

// Accepts only a whole base-10 number within [lo, hi]. errno catches values strtoll cannot hold
// and *end catches trailing text, so "" and "12x" fail and *out is left untouched.
bool ParseInt(const std::string& text, long long lo, long long hi, long long* out) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  const long long v = std::strtoll(text.c_str(), &end, 10);
  if (errno || *end || v < lo || v > hi) return false;
  *out = v;
  return true;
}

// Prints one line per game event when --trace is given: deal (with the 36-card pack), play, trick,
// end and result. vortel-trace-check reads exactly this format.
class Trace final : public ai::SelfPlayObserver {
 public:
  explicit Trace(int game) : game_(game) {}
  void OnDeal(const GameState& s) override {
    std::printf("deal %d %d cards %d trump %c lead %d pack", game_, s.DealNumber, s.CardsPerHand,
                SuitLetter(s.Trump), s.TurnState);
    // Pack positions run from 1 to kPackSize.
    for (int p = 1; p <= kPackSize; ++p) std::printf(" %s", ToNotation(s.Deck[p]).c_str());
    std::printf("\n");
  }
  void OnCard(const GameState&, int seat, CardCode c) override {
    std::printf("play %d %s\n", seat, ToNotation(c).c_str());
  }
  void OnTrick(const GameState&, int winner, int points) override { std::printf("trick %d %d\n", winner, points); }
  void OnDealEnd(const GameState& s) override {
    std::printf("end %d %d %d totals %d %d %d\n", s.DealScore[1], s.DealScore[2], s.DealScore[3], s.Totals[1],
                s.Totals[2], s.Totals[3]);
  }
  void OnResult(const GameState&, const int (&r)[4]) override { std::printf("result %d %d %d\n", r[1], r[2], r[3]); }

 private:
  int game_;
};

}  // namespace

int Play(const std::vector<std::string>& args) {
  // games starts at -1 so a missing --games can be detected after the loop; cards defaults to 6.
  long long games = -1, seed = 0, cards = 6;
  bool haveSeed = false, trace = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--trace") {
      trace = true;
      continue;
    }
    if (a != "--games" && a != "--seed" && a != "--cards") return Fail("unknown option '" + a + "'");
    if (i + 1 >= args.size()) return Fail("option " + a + " needs a value");
    const std::string& v = args[++i];
    if (a == "--games" && !ParseInt(v, 1, 100000000, &games)) return Fail("--games takes a number from 1");
    if (a == "--seed") {
      if (!ParseInt(v, 0, INT64_MAX, &seed)) return Fail("--seed takes a non-negative number");
      haveSeed = true;
    }
    // ParseInt admits 6..10, and the second test then refuses 7, 8 and 9.
    if (a == "--cards" && (!ParseInt(v, 6, 10, &cards) || (cards != 6 && cards != 10)))
      return Fail("--cards is 6 or 10");
  }
  if (games < 0) return Fail("--games is required");

  std::unique_ptr<Random> random;
  // A given seed makes runs repeatable; without one the clock seeds the generator.
  if (haveSeed) random = std::make_unique<SeededRandom>(static_cast<uint64_t>(seed));
  else random = std::make_unique<ClockRandom>();
  ai::SelfPlay play(*random);

  long long deals = 0;
  long long sums[4] = {}, wins[4] = {};
  const auto start = std::chrono::steady_clock::now();
  for (int g = 1; g <= games; ++g) {
    // A fresh Trace for each game carries the game number, but it is passed to PlayGame only with
    // --trace.
    Trace t(g);
    const ai::GameSummary r = play.PlayGame(g, static_cast<int>(cards), trace ? &t : nullptr);
    deals += r.deals;
    // On equal results the lower seat stays `best`, and the tie is then caught by the atTop count
    // below.
    int best = 1;
    for (int seat = 1; seat <= 3; ++seat) {
      sums[seat] += r.results[seat];
      if (r.results[seat] > r.results[best]) best = seat;
    }
    // A win is the single best result of the game; a shared top counts for nobody.
    int atTop = 0;
    // Example: results 30, 30, -60 give best = 1 and atTop = 2, so no win is counted.
    for (int seat = 1; seat <= 3; ++seat) atTop += r.results[seat] == r.results[best];
    if (atTop == 1) wins[best]++;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // With --trace, stdout carries only trace lines, so the summary is left out.
  if (!trace) {
    std::printf("games %lld\ndeals %lld\n", games, deals);
    for (int seat = 1; seat <= 3; ++seat)
      std::printf("seat %d results %lld wins %lld\n", seat, sums[seat], wins[seat]);
    // Guards against dividing by a zero elapsed time.
    std::printf("deals per second %.0f\n", seconds > 0 ? deals / seconds : 0.0);
  }
  return 0;
}

}  // namespace sim
