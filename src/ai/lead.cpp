#include "computer_player.h"
#include "hand_queries.h"
#include "lead_tables.h"

namespace vortel::ai {

namespace {

constexpr char kPlainOrder[4] = {suit::kHearts, suit::kDiamonds, suit::kClubs, suit::kSpades};

// The lead of the first rule that applies, for every set of held and
// played honours (0 where none applies): the rules in their order, read
// once into a look-up.
struct HonourLeads {
  uint8_t lead[32][32];
};

const HonourLeads& LeadByHonours() {
  static const HonourLeads table = [] {
    HonourLeads t{};
    for (int held = 0; held < 32; ++held)
      for (int played = 0; played < 32; ++played)
        for (const HonourRule& rule : HonourRules())
          if ((held & rule.held) == rule.held && (played & rule.played) == rule.played) {
            t.lead[held][played] = rule.lead;
            break;
          }
    return t;
  }();
  return table;
}

int HonourLead(const SeatView& v) {
  constexpr Honour kHonours[5] = {kT10, kTQ, kTK, kTA, kTJ};
  uint8_t held = 0, played = 0;
  for (Honour honour : kHonours)
    if (v.Held({HonourRank(honour), v.trump})) held |= honour;
  if (held == 0) return 0;
  for (Honour honour : kHonours)
    if (v.Played({HonourRank(honour), v.trump})) played |= honour;
  const uint8_t lead = LeadByHonours().lead[held][played];
  return lead ? v.CardSlot({HonourRank(static_cast<Honour>(lead)), v.trump}) : 0;
}

bool AllPlayed(const SeatView& v, const char* ranks, char suit) {
  for (const char* r = ranks; *r; ++r)
    if (!v.Played(CardCode{*r, suit})) return false;
  return true;
}

// In a plain suit the strength is the rank index + 1.
char PlainRank(int strength) { return kRanks[strength - 1]; }

// The sure holdings by their top card and second card (index 9: none),
// each entry the first holding of that shape in table order and a chain
// to the next one of the same shape, so that they are tried in the order
// of the tables.
struct SureShapes {
  int8_t first[2][9][10];  // by number of cards - 1, high rank index, low rank index
  int8_t next[2][32];  // by number of cards - 1, holding (the tables hold 8 and 20)
};

const SureShapes& SureHoldingsByShape() {
  static const SureShapes shapes = [] {
    SureShapes t;
    for (auto& byCount : t.first)
      for (auto& byHigh : byCount)
        for (int8_t& i : byHigh) i = -1;
    for (auto& byCount : t.next)
      for (int8_t& i : byCount) i = -1;
    for (int count = 0; count < 2; ++count) {
      const auto holdings = count == 0 ? SureSingles() : SureDoubletons();
      for (int i = static_cast<int>(holdings.size()) - 1; i >= 0; --i) {
        const SureHolding& h = holdings[i];
        const int low = h.low ? RankIndex(h.low) : 9;
        int8_t& head = t.first[count][RankIndex(h.high)][low];
        t.next[count][i] = head;
        head = static_cast<int8_t>(i);
      }
    }
    return t;
  }();
  return shapes;
}

int SureWinner(const SeatView& v) {
  const SureShapes& shapes = SureHoldingsByShape();
  for (char suit : kPlainOrder) {
    if (suit == v.trump) continue;
    const int n = v.SuitCount(suit);
    if (n != 1 && n != 2) continue;
    const char high = PlainRank(v.TopStrength(suit));
    const char low = n == 2 ? PlainRank(v.BottomStrength(suit)) : 0;
    const auto holdings = n == 1 ? SureSingles() : SureDoubletons();
    for (int i = shapes.first[n - 1][RankIndex(high)][low ? RankIndex(low) : 9]; i >= 0; i = shapes.next[n - 1][i])
      if (AllPlayed(v, holdings[i].mustBePlayed, suit)) return v.CardSlot({high, suit});
  }
  return 0;
}

// The shortest plain suit whose held cards are consecutive in rank; on
// equal length the first in suit order.
int UnbrokenSuit(const SeatView& v) {
  char best = 0;
  int bestCount = 10;
  for (char suit : kPlainOrder) {
    const int n = v.SuitCount(suit);
    if (suit == v.trump || n == 0 || n >= bestCount) continue;
    if (v.TopStrength(suit) - v.BottomStrength(suit) == n - 1) {
      best = suit;
      bestCount = n;
    }
  }
  return best ? v.LowestOfSuit(best) : 0;
}

// The strongest card of the plain suits (or of the trump suit); on equal
// strength the highest slot, i.e. the suit the arranged hand shows last.
int StrongestSlot(const Hand& h, char trump, bool ofTrump) {
  int best = 0, bestSlot = 0;
  for (int slot = 1; slot <= kRuleSlots; ++slot) {
    const CardCode c = h.cards[slot];
    if (IsEmpty(c) || (c.suit == trump) != ofTrump) continue;
    if (h.strength[slot] >= best) {
      best = h.strength[slot];
      bestSlot = slot;
    }
  }
  return bestSlot;
}

}  // namespace

int ChooseLead(const GameState& s, int seat) {
  const SeatView v(s, seat);
  const Hand& h = v.hand;
  if (int slot = HonourLead(v)) return slot;
  if (int slot = SureWinner(v)) return slot;
  if (int slot = UnbrokenSuit(v)) return slot;
  if (int slot = StrongestSlot(h, s.Trump, false)) return slot;
  return StrongestSlot(h, s.Trump, true);
}

int ChooseCard(const GameState& s, int seat) {
  switch (s.TableNext) {
    case 1: return ChooseLead(s, seat);
    case 2: return ChooseSecondCard(s, seat);
    default: return ChooseThirdCard(s, seat);
  }
}

}  // namespace vortel::ai
