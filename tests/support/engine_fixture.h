#pragma once
// Shared helpers for engine and computer-player tests: cards from the
// command-line notation, a pack in a chosen order, and a port that keeps a
// log of what the engine asked the window to do.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "card_notation.h"
#include "game_engine.h"
#include "turn_controller.h"

namespace vortel::testing {

inline std::vector<CardCode> Cards(const std::string& text) {
  std::string error;
  auto cards = ParseCardList(text, &error);
  EXPECT_TRUE(cards.has_value()) << error;
  return cards.value_or(std::vector<CardCode>{});
}

inline CardCode Card(const std::string& text) { return Cards(text).at(0); }

// Hands out a fixed sequence of numbers over and over: a pack's card
// numbers give that pack at every shuffle.
class ScriptedRandom final : public Random {
 public:
  explicit ScriptedRandom(std::vector<int> numbers) : numbers_(std::move(numbers)) {}
  int Uniform(int lo, int) override { return numbers_.empty() ? lo : numbers_[next_++ % numbers_.size()]; }
  void Reset(std::vector<int> numbers) {
    numbers_ = std::move(numbers);
    next_ = 0;
  }

 private:
  std::vector<int> numbers_;
  size_t next_ = 0;
};

// Card numbers of a pack that starts with `front`, ends with `back` (its
// last card at position 36) and has every other card in number order between.
inline std::vector<int> PackNumbers(const std::string& front, const std::string& back = "") {
  std::vector<int> head, tail, pack;
  bool used[37] = {};
  for (CardCode c : Cards(front)) head.push_back(CardNumber(c)), used[CardNumber(c)] = true;
  for (CardCode c : Cards(back)) tail.push_back(CardNumber(c)), used[CardNumber(c)] = true;
  pack = head;
  for (int n = 1; n <= 36; ++n)
    if (!used[n]) pack.push_back(n);
  pack.insert(pack.end(), tail.begin(), tail.end());
  EXPECT_EQ(pack.size(), 36u);
  return pack;
}

class RecordingPort : public TablePort {
 public:
  bool flying = false;
  std::vector<std::string> log;

  bool FlyingCards() const override { return flying; }
  void DrawHand(int seat) override { Add("hand " + std::to_string(seat)); }
  void DrawDeck(int stockNext) override { Add("deck " + std::to_string(stockNext)); }
  void DrawTableCard(int seat, CardCode c) override { Add("table " + std::to_string(seat) + " " + ToNotation(c)); }
  void ClearTableArea() override { Add("clear table"); }
  void FlyCardToTable(int seat, int slot, int countBefore, CardCode c) override {
    Add("fly " + std::to_string(seat) + " slot " + std::to_string(slot) + "/" + std::to_string(countBefore) + " " +
        ToNotation(c));
  }
  void FlyCardFromStock(int seat, CardCode c) override {
    Add("deal " + std::to_string(seat) + " " + (c == kBackCard ? std::string("back") : ToNotation(c)));
  }
  void FlyTrickAway(int winner) override { Add("trick away " + std::to_string(winner)); }
  void Pause(int ms) override { Add("pause " + std::to_string(ms)); }
  void PlaySound(Sound s, bool wait) override { Add(std::string("sound ") + SoundName(s) + (wait ? " wait" : "")); }
  void SpeakCard(CardCode c) override { Add("speak " + ToNotation(c)); }
  void ClickEffect(ButtonId) override { Add("click effect"); }
  void SetTimer(int ms, bool enabled) override {
    Add("timer " + std::to_string(ms) + (enabled ? " on" : " off"));
  }
  void SetHelpContext(int c) override { Add("help " + std::to_string(c)); }
  void SetHandCursor(bool hand) override { Add(hand ? "cursor hand" : "cursor arrow"); }
  void ShowGeneralScore(bool final) override { Add(final ? "general score final" : "general score"); }
  void EndOfGame(int result) override { Add("end of game " + std::to_string(result)); }

  // Entries that start with `prefix`, in order.
  std::vector<std::string> With(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& e : log)
      if (e.rfind(prefix, 0) == 0) out.push_back(e);
    return out;
  }
  void Clear() { log.clear(); }

 private:
  void Add(std::string e) { log.push_back(std::move(e)); }
};

// An engine over a recording port and a scripted pack.
struct EngineFixture {
  RecordingPort port;
  NoNetwork net;
  ScriptedRandom random{{1}};
  GameEngine engine{port, net, random};
  GameState& s = engine.State();

  // Starts game `game` of a player with the given pack (card numbers 1..36).
  void Deal(const std::vector<int>& pack, int cardsPerHand = 10, int game = 1) {
    random.Reset(pack);
    engine.SetCardsPerHand(cardsPerHand);
    engine.SetPlayer({"Ann  ", game - 1, 0});
    engine.NewDeal(false);
  }
  // Plays the card `text` from `seat`'s hand.
  void Play(int seat, const std::string& text) {
    const CardCode c = Card(text);
    int slot = 0;
    for (int i = 1; i <= kRuleSlots; ++i)
      if (s.HandOf(seat).cards[i] == c) slot = i;
    ASSERT_NE(slot, 0) << text << " is not in the hand of seat " << seat;
    engine.PlayCard(seat, slot, true);
  }
  int SlotOf(int seat, const std::string& text) const {
    const CardCode c = Card(text);
    for (int i = 1; i <= kRuleSlots; ++i)
      if (s.HandOf(seat).cards[i] == c) return i;
    return 0;
  }
  std::string HandText(int seat) const {
    std::string out;
    const Hand& h = s.HandOf(seat);
    for (int i = 1; i <= h.count; ++i) {
      if (i > 1) out += ' ';
      out += ToNotation(h.cards[i]);
    }
    return out;
  }
};

}  // namespace vortel::testing
