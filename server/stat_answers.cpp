/*
 * Answers the statistics service's form requests for one game number. The fields present choose
 * whether starts are counted, a like is recorded, a finished game's twelve numbers are added, or
 * the totals are read back. Every value is checked before anything is stored, so a refused request
 * changes nothing. Writes go through StatStore. The replies are the fixed done and refused markers
 * or, for a read, one record built with the reply_text helpers.
 */
#include "stat_answers.h"

#include <array>

#include "reply_text.h"

namespace vortel::club {

namespace {

constexpr size_t kNickBytes = 32;
// One game adds at most this much to a counter: a game's result is a few
// hundred points, a session a few dozen games.
constexpr int kMaxGameNumber = 1000000;

// A counter's step: `name` absent counts as 0; anything but a number
// from 0 to `max` refuses the request.
std::optional<int64_t> Step(const FormFields& f, std::string_view name, int max) {
  const std::optional<std::string> text = f.Get(name);
  // A missing field adds nothing: a start without stat2 counts 0 unique starts.
  if (!text) return 0;
  const std::optional<int> n = ParseInt(*text);
  if (!n || *n < 0 || *n > max) return std::nullopt;
  return *n;
}

}  // namespace

std::optional<std::string> StatAnswers::Answer(const FormFields& f) {
  // A form without gid belongs to another service.
  if (!f.Has("gid")) return std::nullopt;
  const std::optional<int> game = ParseInt(f.Value("gid"));
  if (!game || *game < 1 || *game > 999999) return std::string(kStatRefused);
  // Checked in this order, so a form carrying both stat1 and R1 counts only as a start.
  if (f.Has("stat1")) return Start(*game, f);
  if (f.Has("stat3")) return Like(*game, f);
  if (f.Has("R1")) return Game(*game, f);
  return Read(*game);
}

std::string StatAnswers::Start(int game, const FormFields& f) {
  const std::optional<int64_t> starts = Step(f, "stat1", 1);
  // Each start step is 0 or 1, so stat1=1 with stat2=5 is refused.
  const std::optional<int64_t> unique = Step(f, "stat2", 1);
  if (!starts || !unique) return std::string(kStatRefused);
  store_.AddStart(game, *starts, *unique);
  return std::string(kStatDone);
}

std::string StatAnswers::Like(int game, const FormFields& f) {
  const std::string nick = f.Value("stat4");
  // The nick becomes one field of the read record, so it must fit one: non-empty, at most 32
  // bytes, no space or marker.
  if (nick.empty() || !FitsRecord(nick, kNickBytes)) return std::string(kStatRefused);
  store_.AddLike(game, nick);
  return std::string(kStatDone);
}

std::string StatAnswers::Game(int game, const FormFields& f) {
  std::array<int64_t, 12> numbers{};
  for (size_t i = 0; i < numbers.size(); ++i) {
    // Builds the names R1 through R12.
    std::string name = "R";
    name += std::to_string(i + 1);
    const std::optional<int64_t> n = Step(f, name, kMaxGameNumber);
    // One bad number refuses the whole game before any number is stored.
    if (!n) return std::string(kStatRefused);
    numbers[i] = *n;
  }
  store_.AddGame(game, numbers);
  return std::string(kStatDone);
}

std::string StatAnswers::Read(int game) {
  const GameStats s = store_.Read(game);
  std::vector<std::string> fields = {std::to_string(s.starts), std::to_string(s.uniqueStarts),
                                     std::to_string(s.likes), Shown(s.lastLike)};
  for (const int64_t x : s.x) fields.push_back(std::to_string(x));
  fields.push_back(std::to_string(s.y));
  fields.push_back(Shown(s.z));
  // 4 + 12 + 2 = 18 fields with a "$" after them; an unknown game reads as zeros, with "#" for
  // both texts.
  return Record(fields) + "$";
}

}  // namespace vortel::club
