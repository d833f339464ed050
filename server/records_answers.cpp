/*
 * Turns records service forms into reply texts. Answer chooses the request from the fields
 * present. "rgid" asks for a count. "gid" with "score" posts a result. "gid" with "nick" asks for
 * the list around a player, and "gid" alone asks for the top list. A form with neither "rgid" nor
 * "gid" gets no answer. Post checks every field before anything is written to the store.
 */
#include "records_answers.h"

#include "reply_text.h"

namespace vortel::club {

namespace {

// Byte limits per field, enforced through FitsRecord in Post.
constexpr size_t kNameBytes = 32;
constexpr size_t kShortBytes = 64;
constexpr size_t kMessageBytes = 256;
// A list with nobody in it yet.
constexpr std::string_view kEmptyList = "$0 x 0 # # # # # # #";

// Channels run 1 to 999999, so "0", "-3" and "abc" are refused.
std::optional<int> Channel(const std::string& text) {
  const std::optional<int> n = ParseInt(text);
  if (!n || *n < 1 || *n > 999999) return std::nullopt;
  return n;
}

std::string ListReplyOf(const std::vector<ClubRecord>& list) {
  std::vector<std::string> records;
  // A list with no records becomes kEmptyList.
  for (const ClubRecord& r : list) records.push_back(ListRecord(r));
  return ListReply(records, kEmptyList);
}

}  // namespace

std::string ListRecord(const ClubRecord& r) {
  return Record({std::to_string(r.place), "x", std::to_string(r.score), Shown(r.nick), Shown(r.country),
                 Shown(r.city), Shown(r.r07), Shown(r.r08), Shown(r.r09), Shown(r.r10)});
}

std::optional<std::string> RecordsAnswers::Answer(const FormFields& f) {
  // "rgid" is checked first, so a form carrying both "rgid" and "gid" is a count request.
  if (f.Has("rgid")) {
    const std::optional<int> channel = Channel(f.Value("rgid"));
    return channel ? NumberReply(store_.Count(*channel)) : std::string(kRefused);
  }
  if (!f.Has("gid")) return std::nullopt;
  const std::optional<int> channel = Channel(f.Value("gid"));
  if (!channel) return std::string(kRefused);
  // "score" wins over "nick", so a post, which also carries a nick, is never taken for a list
  // request.
  if (f.Has("score")) return Post(*channel, f);
  if (f.Has("nick")) return ListReplyOf(store_.Around(*channel, f.Value("nick"), f.Value("city")));
  return ListReplyOf(store_.List(*channel));
}

std::string RecordsAnswers::Post(int channel, const FormFields& f) {
  ClubRecord r;
  const std::optional<int> score = ParseInt(f.Value("score"));
  r.nick = f.Value("nick");
  r.city = f.Value("city");
  r.country = f.Value("country");
  r.r07 = f.Value("R7");
  r.r08 = f.Value("R8");
  r.r09 = f.Value("R9");
  r.r10 = f.Value("R10");
  // The game ends the last field with the "*" that closes a list record
  // (after a text of "#*" where nothing was filled in).
  while (!r.r10.empty() && r.r10.back() == '*') r.r10.pop_back();
  // The score must parse, the nick must be neither empty nor "#", and the city must not be empty.
  // Country and the R fields may be empty. Any failure refuses the post before the store is
  // touched.
  const bool fits = score && !r.nick.empty() && r.nick != "#" && !r.city.empty() && FitsRecord(r.nick, kNameBytes) &&
                    FitsRecord(r.city, kNameBytes) && FitsRecord(r.country, kShortBytes) &&
                    FitsRecord(r.r07, kShortBytes) && FitsRecord(r.r08, kShortBytes) &&
                    FitsRecord(r.r09, kShortBytes) && FitsRecord(r.r10, kMessageBytes);
  if (!fits) return std::string(kRefused);
  r.score = *score;
  // The reply is the place the store reports for the new result.
  return NumberReply(store_.Post(channel, r));
}

}  // namespace vortel::club
