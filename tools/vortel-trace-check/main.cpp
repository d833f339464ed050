// vortel-trace-check: replays a `vortel-sim play --trace` card by card with
// its own, independent reading of the rules, and says where it disagrees.
// Standard C++ only: it shares no code with the engine it checks.

#include <algorithm>
#include <array>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A card as read from the trace. rank indexes the list 6 7 8 9 10 J Q K A; the defaults -1 and 0
// mean not yet parsed.
struct Card {
  int rank = -1;  // 0..8 for 6 7 8 9 10 J Q K A
  char suit = 0;  // h d c s
  bool operator==(const Card&) const = default;
};

// The rank is everything before the last character, so "10s" splits into "10" and 's'. Anything
// that is not one of the nine ranks followed by h, d, c or s fails and leaves *c unchanged.
bool ParseCard(const std::string& t, Card* c) {
  static const char* kRanks[] = {"6", "7", "8", "9", "10", "J", "Q", "K", "A"};
  if (t.size() < 2) return false;
  const std::string r = t.substr(0, t.size() - 1);
  const char s = t.back();
  if (std::string("hdcs").find(s) == std::string::npos) return false;
  for (int i = 0; i < 9; ++i)
    if (r == kRanks[i]) {
      *c = {i, s};
      return true;
    }
  return false;
}

// Order within a suit: plain by rank; in trumps the Jack is top and the ten
// sits below the Queen.
int Order(const Card& c, char trump) {
  if (c.suit != trump) return c.rank;
  // Trump Jack (rank 5) maps to 8, above the trump Ace's 7. Queen, King and Ace shift down to 5, 6
  // and 7.
  static const int kTrumpOrder[9] = {0, 1, 2, 3, 4, 8, 5, 6, 7};  // 6 7 8 9 10 J Q K A
  return kTrumpOrder[c.rank];
}

// Only trumps score: Jack 11, ten 10, Ace 4, King 3, Queen 2, the rest 0. The trump suit is
// therefore worth 30 points per deal.
int Points(const Card& c, char trump) {
  if (c.suit != trump) return 0;
  switch (c.rank) {
    case 5: return 11;  // Jack
    case 4: return 10;  // ten
    case 8: return 4;
    case 7: return 3;
    case 6: return 2;
    default: return 0;
  }
}

// Seats cycle 1 → 2 → 3 → 1.
int Next(int seat) { return seat % 3 + 1; }

class Replay {
 public:
  // Dispatches on the first word. Each handler parses its line, checks it against the current
  // phase, and returns false with `error` set on any mismatch.
  bool Line(const std::string& line) {
    std::istringstream in(line);
    std::string word;
    in >> word;
    if (word == "deal") return Deal(in);
    if (word == "play") return Play(in);
    if (word == "trick") return Trick(in);
    if (word == "end") return End(in);
    if (word == "result") return Result(in);
    return Fail("unknown line");
  }

  // Called after the last line: the last game must have ended with a result line, and at least one
  // game must have been seen.
  bool Finish() {
    if (inGame_) return Fail("the trace stops in the middle of a game");
    if (games_ == 0) return Fail("no game in the trace");
    return true;
  }

  std::string error;
  // Public counters that main prints in the final summary.
  int games_ = 0, deals_ = 0, cards_ = 0;

 private:
  bool Fail(const std::string& why) {
    error = why;
    return false;
  }

  // Reads game, deal, hand size, trump, lead seat and 36 cards. A new game must be numbered one
  // past the previous one and start at deal 1, and later deals must count on by one.
  bool Deal(std::istringstream& in) {
    int game = 0, deal = 0, n = 0, lead = 0;
    std::string w1, w2, w3, w4, trumpText;
    in >> game >> deal >> w1 >> n >> w2 >> trumpText >> w3 >> lead >> w4;
    if (!in || w1 != "cards" || w2 != "trump" || w3 != "lead" || w4 != "pack") return Fail("malformed deal line");
    if (phase_ != kWantDeal) return Fail("deal line out of place");
    if (!inGame_) {
      if (game != games_ + 1 || deal != 1) return Fail("games must run 1, 2, ... and start with deal 1");
      inGame_ = true;
      games_++;
      totals_ = {0, 0, 0, 0};
    } else if (game != games_ || deal != dealNo_ + 1) {
      return Fail("deal number out of sequence");
    }
    if (n != 6 && n != 10) return Fail("cards must be 6 or 10");
    dealNo_ = deal;
    perHand_ = n;
    // Indexed by suit position in "hdcs" and by rank. With 36 cards and no repeats, all 4×9 cards
    // are present.
    bool seen[4][9] = {};
    for (int p = 1; p <= 36; ++p) {
      std::string t;
      in >> t;
      if (!ParseCard(t, &pack_[p])) return Fail("bad card in pack: " + t);
      const int s = static_cast<int>(std::string("hdcs").find(pack_[p].suit));
      if (seen[s][pack_[p].rank]) return Fail("card twice in pack: " + t);
      seen[s][pack_[p].rank] = true;
    }
    std::string extra;
    if (in >> extra) return Fail("more than 36 cards in pack");
    trump_ = pack_[36].suit;
    if (trumpText.size() != 1 || trumpText[0] != trump_) return Fail("trump is not the suit of the last card");
    // Example: game 1, deal 1 gives (1+1+1)%3+1 = 1, and deal 2 gives seat 2. The lead moves one
    // seat per deal and per game.
    if (lead != (game + deal + 1) % 3 + 1) return Fail("wrong first seat");
    for (int seat = 1; seat <= 3; ++seat) {
      // Seat s gets pack positions (s-1)*n+1 to s*n; with n = 6, seat 2 holds positions 7 to 12.
      hands_[seat].assign(pack_.begin() + 1 + (seat - 1) * n, pack_.begin() + 1 + seat * n);
      taken_[seat] = points_[seat] = 0;
    }
    // stock_ is the next undealt pack position: 19 for six-card deals and 31 for ten-card deals.
    stock_ = 3 * n + 1;
    leader_ = lead;
    trick_.clear();
    deals_++;
    phase_ = kWantPlay;
    return true;
  }

  bool Play(std::istringstream& in) {
    int seat = 0;
    std::string t;
    Card c;
    in >> seat >> t;
    if (!in || !ParseCard(t, &c)) return Fail("malformed play line");
    if (phase_ != kWantPlay) return Fail("play line out of place");
    // The seat due to play is the leader advanced once for each card already in the trick.
    int expected = leader_;
    for (size_t i = 0; i < trick_.size(); ++i) expected = Next(expected);
    if (seat != expected) return Fail("seat " + std::to_string(seat) + " plays out of turn");
    auto& hand = hands_[seat];
    const auto it = std::find(hand.begin(), hand.end(), c);
    if (it == hand.end()) return Fail(t + " is not in the hand of seat " + std::to_string(seat));
    // A player must follow the led suit if able, and otherwise must trump if holding one. Only
    // with neither may any card be played.
    if (!trick_.empty()) {
      const char led = trick_[0].suit;
      auto holds = [&](char s) { return std::any_of(hand.begin(), hand.end(), [&](const Card& h) { return h.suit == s; }); };
      if (c.suit != led && holds(led)) return Fail(t + " does not follow suit");
      if (c.suit != led && c.suit != trump_ && holds(trump_)) return Fail(t + " should have been a trump");
    }
    hand.erase(it);
    trick_.push_back(c);
    cards_++;
    // After the third card, the next line must be the trick line.
    if (trick_.size() == 3) phase_ = kWantTrick;
    return true;
  }

  bool Trick(std::istringstream& in) {
    int winner = 0, points = 0;
    in >> winner >> points;
    if (!in || phase_ != kWantTrick) return Fail("trick line out of place");
    // The first card starts as best. A later card takes over only by trumping a non-trump or by
    // ranking higher in best's own suit.
    int best = 0;
    for (int k = 1; k < 3; ++k) {
      const Card& c = trick_[k];
      const Card& b = trick_[best];
      const bool cTrump = c.suit == trump_, bTrump = b.suit == trump_;
      if ((cTrump && !bTrump) || (c.suit == b.suit && Order(c, trump_) > Order(b, trump_))) best = k;
    }
    // Turns the index of the winning card into a seat by counting on from the leader.
    int seat = leader_;
    for (int k = 0; k < best; ++k) seat = Next(seat);
    int sum = 0;
    for (const Card& c : trick_) sum += Points(c, trump_);
    if (winner != seat) return Fail("trick won by seat " + std::to_string(seat) + ", not " + std::to_string(winner));
    if (points != sum) return Fail("trick worth " + std::to_string(sum) + " points");
    // taken_ counts cards won, three per trick.
    taken_[seat] += 3;
    points_[seat] += sum;
    leader_ = seat;
    trick_.clear();
    const bool empty = hands_[1].empty() && hands_[2].empty() && hands_[3].empty();
    // In six-card deals, once all hands are empty, 6 more cards go to each seat, one at a time
    // round the table starting with the trick winner. This uses positions 19 to 36 and leaves
    // stock_ at 37, so it happens only once.
    if (empty && perHand_ == 6 && stock_ <= 36) {
      const int order[3] = {seat, Next(seat), Next(Next(seat))};
      for (int r = 0; r < 6; ++r)
        for (int s : order) hands_[s].push_back(pack_[stock_++]);
    }
    // The deal ends when all hands are empty after a trick; in six-card deals that is after the
    // refill has been played.
    phase_ = hands_[1].empty() && hands_[2].empty() && hands_[3].empty() ? kWantEnd : kWantPlay;
    return true;
  }

  bool End(std::istringstream& in) {
    int score[4] = {}, total[4] = {};
    std::string w;
    in >> score[1] >> score[2] >> score[3] >> w >> total[1] >> total[2] >> total[3];
    if (!in || w != "totals" || phase_ != kWantEnd) return Fail("end line out of place or malformed");
    // Each card taken beyond 12 (six-card deals) or 10 adds a point. Example: a seat taking 15
    // cards with 8 trump points in a six-card deal scores 8 + 3 = 11.
    const int quota = perHand_ == 6 ? 12 : 10;
    bool over = false;
    for (int seat = 1; seat <= 3; ++seat) {
      const int expect = points_[seat] + std::max(0, taken_[seat] - quota);
      if (score[seat] != expect) return Fail("deal score of seat " + std::to_string(seat) + " should be " + std::to_string(expect));
      totals_[seat] += expect;
      if (total[seat] != totals_[seat]) return Fail("total of seat " + std::to_string(seat) + " is wrong");
      // The game ends once any total reaches 41; otherwise another deal is expected.
      over = over || totals_[seat] >= 41;
    }
    phase_ = over ? kWantResult : kWantDeal;
    return true;
  }

  bool Result(std::istringstream& in) {
    int r[4] = {};
    in >> r[1] >> r[2] >> r[3];
    if (!in || phase_ != kWantResult) return Fail("result line out of place");
    for (int seat = 1; seat <= 3; ++seat) {
      const int j = Next(seat), k = Next(j);
      // Each result is 10 × (twice own total minus the other two totals), so the three results sum
      // to zero. Example: totals 45, 20, 10 give seat 1 10 × (90 − 30) = 600.
      if (r[seat] != 10 * (2 * totals_[seat] - totals_[j] - totals_[k])) return Fail("wrong result");
    }
    inGame_ = false;
    phase_ = kWantDeal;
    return true;
  }

  enum Phase { kWantDeal, kWantPlay, kWantTrick, kWantEnd, kWantResult };
  Phase phase_ = kWantDeal;
  bool inGame_ = false;
  // stock_ at 37 means nothing is left to deal.
  int dealNo_ = 0, perHand_ = 6, stock_ = 37, leader_ = 1;
  char trump_ = 0;
  std::array<Card, 37> pack_{};
  std::vector<Card> hands_[4];
  std::vector<Card> trick_;
  std::array<int, 4> totals_{}, taken_{}, points_{};
};

}  // namespace

// Reads the trace from stdin and stops at the first line that fails, with exit 1, the line number
// and the line. Otherwise it exits 0 after printing the summary.
int main() {
  Replay replay;
  std::string line;
  long number = 0;
  while (std::getline(std::cin, line)) {
    ++number;
    if (!replay.Line(line)) {
      std::fprintf(stderr, "vortel-trace-check: line %ld: %s\n  %s\n", number, replay.error.c_str(), line.c_str());
      return 1;
    }
  }
  if (!replay.Finish()) {
    std::fprintf(stderr, "vortel-trace-check: %s\n", replay.error.c_str());
    return 1;
  }
  std::printf("ok: %d games, %d deals, %d cards replayed\n", replay.games_, replay.deals_, replay.cards_);
  return 0;
}
