/*
 * FakeClub stands in for the club service in tests. Post logs each request, then picks an answer
 * by the first marker field it finds, in a fixed order, and builds a reply in the club's text
 * form. Members are keyed by nick and hold a password, a user and a game; log-ins and standing
 * reads and saves must match both nick and pw. Saves and creates change the stored members, so
 * tests can check what the club kept. The fields silent, silentSaves and lostAnswers take answers
 * away, and Last and Value let a test look at the fields that were sent.
 */
#pragma once
// A club service in memory that answers the account's requests as the
// real one does, keeps what is saved, and can be told to stay silent.

#include <map>
#include <string>
#include <vector>

#include "club_reply.h"
#include "club_request.h"
#include "kov_account.h"

namespace vortel::online::testing {

class FakeClub final : public ClubService {
 public:
  struct Member {
    std::string pw;
    TKovUser user;
    TKovGame game;
  };
  // Members are keyed by nick; Create adds to this map and saves change the stored game in place.
  std::map<std::string, Member> members;
  // Every posted request is kept here, also the ones left unanswered, so Last can find them.
  std::vector<ClubRequest> requests;
  int silentSaves = 0;  // so many standing saves go unanswered
  int lostAnswers = 0;  // so many standing saves are kept but their answer is lost
  bool silent = false;  // nothing is answered

  // The order of checks matters. Standing saves also carry crdvortelbest and crdvortelrating, so
  // crdvortelkon must be tested before the read and place checks, or a save would be answered as a
  // read. Requests with no known marker get an empty answer.
  std::optional<std::string> Post(const ClubRequest& r) override {
    requests.push_back(r);
    if (silent) return std::nullopt;
    auto has = [&](const std::string& name) { return !Value(r, name).empty() || HasField(r, name); };
    if (has("label0")) return LogIn(r);
    if (has("label1")) return "$" + std::to_string(members.size());
    if (has("labelinforead")) return "$Ann~Lee~I know~~~~~~~~~~~";
    if (has("crdvortelkon")) return Save(r);
    if (has("crdvortelbest")) return ReadStanding(r);
    if (has("crdvortelrating")) return std::string("$7");
    if (has("dater")) return Create(r);
    return std::string();
  }

  // Last returns the newest request holding the field. When none does, it returns an empty static
  // request, on which Value gives "".
  const ClubRequest& Last(const std::string& field) const {
    for (auto it = requests.rbegin(); it != requests.rend(); ++it)
      if (HasField(*it, field)) return *it;
    static const ClubRequest none;
    return none;
  }
  static bool HasField(const ClubRequest& r, const std::string& name) {
    for (const auto& f : r.fields)
      if (f.first == name) return true;
    return false;
  }
  static std::string Value(const ClubRequest& r, const std::string& name) {
    for (const auto& f : r.fields)
      if (f.first == name) return f.second;
    return {};
  }

 private:
  // Find needs both the nick and pw fields to match a member, and gives nullptr otherwise.
  Member* Find(const ClubRequest& r) {
    auto it = members.find(Value(r, "nick"));
    return it != members.end() && it->second.pw == Value(r, "pw") ? &it->second : nullptr;
  }
  // A wrong login answers "no". A right one answers the user's fields in the reply's order, with
  // xxx in the three R fields, R04, and two zeros.
  std::string LogIn(const ClubRequest& r) {
    const Member* m = Find(r);
    if (!m) return "no";
    const TKovUser& u = m->user;
    return "$" + u.City + " " + u.Country1 + " " + u.Country2 + " " + std::string(1, u.Sex) + " " + u.EMail + " " +
           u.DateR + " xxx xxx xxx " + std::to_string(u.R04) + " 0 0$";
  }
  // An unknown member gets an empty answer rather than none. The record ends with 0 and '#' for R1
  // and R2.
  std::optional<std::string> ReadStanding(const ClubRequest& r) {
    const Member* m = Find(r);
    if (!m) return std::string();
    const TKovGame& g = m->game;
    return "$" + std::to_string(g.Kon) + " " + std::to_string(g.Best) + " " + FormatReal(g.Rating) + " " +
           std::to_string(g.Sessions) + " " + std::to_string(g.KonL) + " " + std::to_string(g.Score) + " 0 #$";
  }
  // A silent save is used up before the member is looked up and leaves the game unchanged. A lost
  // answer is counted down only while it is positive, and the game is still stored. The fields
  // must hold numbers, since std::stoi and std::stod throw otherwise.
  std::optional<std::string> Save(const ClubRequest& r) {
    if (silentSaves > 0) {
      --silentSaves;
      return std::nullopt;
    }
    Member* m = Find(r);
    if (!m) return std::string("no");
    const bool lost = lostAnswers > 0 && lostAnswers-- > 0;
    TKovGame& g = m->game;
    g.Kon = std::stoi(Value(r, "crdvortelkon"));
    g.Best = std::stoi(Value(r, "crdvortelbest"));
    g.Rating = std::stod(Value(r, "crdvortelrating"));
    g.Sessions = std::stoi(Value(r, "crdvortelses"));
    g.KonL = std::stoi(Value(r, "crdvortelkonl"));
    g.Score = std::stoi(Value(r, "crdvortelscore"));
    if (lost) return std::nullopt;
    return std::string("ok");
  }
  // An existing nick answers "is" and changes nothing. An empty sex field is stored as '#', and
  // fields other than these are not kept.
  std::string Create(const ClubRequest& r) {
    const std::string nick = Value(r, "nick");
    if (members.count(nick)) return "is";
    Member m;
    m.pw = Value(r, "pw");
    m.user.Nick = nick;
    m.user.City = Value(r, "city");
    m.user.Country1 = Value(r, "country1");
    m.user.Country2 = Value(r, "country2");
    m.user.Sex = Value(r, "sex").empty() ? '#' : Value(r, "sex")[0];
    m.user.EMail = Value(r, "email");
    m.user.DateR = Value(r, "dater");
    members[nick] = m;
    return "ok";
  }
};

}  // namespace vortel::online::testing
