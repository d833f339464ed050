/*
 * Answers the club's account requests, posted as forms. Answer picks a handler by the first marker
 * field it finds in a fixed order. The handlers validate sizes and numbers, check the password
 * against the stored hash where they need to, and call AccountStore. They reply with kDone,
 * kRefused, kExists, a number, or records built with Record and ListReply. Each write goes to the
 * store only after every check has passed.
 */
#include "account_answers.h"

#include <array>
#include <string_view>

#include "club_request.h"
#include "password_hash.h"
#include "reply_text.h"

namespace vortel::club {

namespace {

// Upper limits in bytes on the nick, the password, each short account text and each profile text.
constexpr size_t kNickBytes = 32;
constexpr size_t kPasswordBytes = 64;
constexpr size_t kTextBytes = 64;
constexpr size_t kProfileBytes = 1000;

// The standing's fields carry the game's code in front of their names.
std::string GameField(std::string_view name) { return std::string(online::kGameCode) + std::string(name); }

// The profile's field names in the order of the record.
constexpr std::array<std::string_view, 14> kProfileFields = {
    "namei", "name2", "about", "telephone", "emailo", "skype", "website",
    "ok",    "vk",    "telegram", "facebook", "twitter", "instagramm", "youtube"};

}  // namespace

std::string LogInRecord(const AccountData& a) {
  // The fields follow a fixed order: texts through Shown, then the three numbers in decimal, with
  // a closing "$".
  return Record({Shown(a.city), Shown(a.country1), Shown(a.country2), Shown(a.sex), Shown(a.email), Shown(a.dater),
                 Shown(a.r01), Shown(a.r02), Shown(a.r03), std::to_string(a.kovs), std::to_string(a.r05),
                 std::to_string(a.r06)}) +
         "$";
}

// The first matching field wins, so a form that carries both "dater" and "label0" is handled as a
// Create.
std::optional<std::string> AccountAnswers::Answer(const FormFields& f) {
  if (f.Has("dater")) return Create(f);
  if (f.Has("label0")) return LogIn(f);
  if (f.Has("label1")) return NumberReply(store_.Members());
  if (f.Has("labelkovread")) return ReadBalance(f);
  if (f.Has("labelkovsave")) return ChangeBalance(f);
  if (f.Has("labelinforead")) return ReadProfile(f);
  if (f.Has("labelinfosave")) return SaveProfile(f);
  // Saving the standing sends all its fields; the top ten only the games.
  if (f.Has(GameField("kon"))) return f.Has("nick") ? SaveStanding(f) : TopTen();
  if (f.Has(GameField("best"))) return ReadStanding(f);
  if (f.Has(GameField("rating"))) return Place(f);
  return std::nullopt;
}

std::optional<std::string> AccountAnswers::Authenticated(const FormFields& f) {
  const std::string nick = f.Value("nick");
  // An empty nick is refused before any store lookup is made.
  if (nick.empty()) return std::nullopt;
  const std::optional<std::string> stored = store_.Password(nick);
  if (!stored || !CheckPassword(f.Value("pw"), *stored)) return std::nullopt;
  const std::optional<AccountData> a = store_.Find(nick);
  if (!a) return std::nullopt;
  // Returns the nick from the stored record, not the one that was sent, so later store calls use
  // the stored spelling.
  return a->nick;
}

std::string AccountAnswers::Create(const FormFields& f) {
  AccountData a;
  a.nick = f.Value("nick");
  const std::string pw = f.Value("pw");
  a.city = f.Value("city");
  a.country1 = f.Value("country1");
  a.country2 = f.Value("country2");
  a.sex = f.Value("sex");
  a.email = f.Value("email");
  a.dater = f.Value("dater");
  a.r01 = f.Value("R01");
  a.r02 = f.Value("R02");
  a.r03 = f.Value("R03");
  // The balance and the reserve numbers start at 0 whatever is sent.
  // "#" is what the game shows for nobody.
  if (a.nick.empty() || a.nick == "#" || !FitsRecord(a.nick, kNickBytes) || pw.empty() || pw.size() > kPasswordBytes)
    return std::string(kRefused);
  if (store_.Password(a.nick)) return std::string(kExists);
  for (const std::string* text : {&a.city, &a.country1, &a.country2, &a.sex, &a.email, &a.dater, &a.r01, &a.r02,
                                  &a.r03})
    if (!FitsRecord(*text, kTextBytes)) return std::string(kRefused);
  // The game takes a log-in reply holding "no" anywhere for a refusal: an
  // account whose own data spell it could never log in.
  if (LogInRecord(a).find(kRefused) != std::string::npos) return std::string(kRefused);
  // The store can still refuse if the nick was taken after the Password check; that also answers
  // kExists.
  if (!store_.Create(a, HashPassword(pw))) return std::string(kExists);
  return std::string(kDone);
}

std::string AccountAnswers::LogIn(const FormFields& f) {
  const std::optional<std::string> nick = Authenticated(f);
  if (!nick) return std::string(kRefused);
  const std::optional<AccountData> a = store_.Find(*nick);
  return a ? LogInRecord(*a) : std::string(kRefused);
}

std::string AccountAnswers::ReadStanding(const FormFields& f) {
  const std::optional<std::string> nick = Authenticated(f);
  // A failed password and a missing standing both give kRefused.
  const std::optional<Standing> g = nick ? store_.ReadStanding(*nick) : std::nullopt;
  if (!g) return std::string(kRefused);
  return Record({std::to_string(g->kon), std::to_string(g->best), online::FormatReal(g->rating),
                 std::to_string(g->sessions), std::to_string(g->konl), std::to_string(g->score),
                 std::to_string(g->r1), Shown(g->r2)}) +
         "$";
}

std::string AccountAnswers::SaveStanding(const FormFields& f) {
  const std::optional<std::string> nick = Authenticated(f);
  if (!nick) return std::string(kRefused);
  Standing g;
  // The helper writes to out only when the field parses, and reports whether it did.
  const auto number = [&](std::string_view name, int& out) {
    const std::optional<int> n = ParseInt(f.Value(GameField(name)));
    if (n) out = *n;
    return n.has_value();
  };
  const std::optional<double> rating = ParseReal(f.Value(GameField("rating")));
  g.r2 = f.Value(GameField("R2"));
  // Every number, the rating and the size of R2 must all pass, or nothing is saved; && stops at
  // the first field that fails.
  const bool whole = number("kon", g.kon) && number("best", g.best) && number("ses", g.sessions) &&
                     number("konl", g.konl) && number("score", g.score) && number("R1", g.r1) && rating &&
                     FitsRecord(g.r2, kTextBytes);
  if (!whole) return std::string(kRefused);
  g.rating = *rating;
  return std::string(store_.SaveStanding(*nick, g) ? kDone : kRefused);
}

std::string AccountAnswers::Place(const FormFields& f) {
  const std::optional<double> rating = ParseReal(f.Value(GameField("rating")));
  // Place needs only a rating that parses; any other value answers kRefused.
  if (!rating) return std::string(kRefused);
  return NumberReply(store_.Place(*rating));
}

std::string AccountAnswers::ReadBalance(const FormFields& f) {
  const std::optional<int> balance = store_.Balance(f.Value("nick"));
  return balance ? NumberReply(*balance) : std::string(kRefused);
}

std::string AccountAnswers::ChangeBalance(const FormFields& f) {
  // R04 is a signed amount. An unparsable amount, an unknown nick, or a result outside 0..INT_MAX
  // all give kRefused.
  const std::optional<int> amount = ParseInt(f.Value("R04"));
  if (!amount) return std::string(kRefused);
  const AccountStore::Change c = store_.ChangeBalance(f.Value("nick"), *amount);
  return std::string(c == AccountStore::Change::kDone ? kDone : kRefused);
}

std::string AccountAnswers::ReadProfile(const FormFields& f) {
  const std::optional<Profile> p = store_.ReadProfile(f.Value("nick"));
  if (!p) return std::string(kRefused);
  // The profile texts are joined with '~' instead of Record's default separator.
  return Record(std::vector<std::string>(p->begin(), p->end()), '~');
}

std::string AccountAnswers::SaveProfile(const FormFields& f) {
  const std::optional<std::string> nick = Authenticated(f);
  if (!nick) return std::string(kRefused);
  Profile p;
  // Reads each of the fourteen texts by its field name in kProfileFields; any text over 1000 bytes
  // refuses the whole save.
  for (size_t i = 0; i < p.size(); ++i) {
    const std::string text = f.Value(kProfileFields[i]);
    if (text.size() > kProfileBytes) return std::string(kRefused);
    p[i] = MakeProfileText(text);
  }
  return std::string(store_.SaveProfile(*nick, p) ? kDone : kRefused);
}

std::string AccountAnswers::TopTen() {
  std::vector<std::string> records;
  for (const TopEntry& t : store_.TopTen()) {
    const std::string region = Shown(t.region);
    // The region is placed in two consecutive fields of each record.
    records.push_back(Record({std::to_string(t.place), t.nick, Shown(t.city), region, region, Shown(t.sex),
                              online::FormatReal(t.rating)}));
  }
  return ListReply(records, "$0 # # # # # 0");
}

}  // namespace vortel::club
