// Changing the club file: removing members, storing results in the Top
// Ten and among the members, ties, and failures that must lose nothing.

#include <gtest/gtest.h>

#include <vector>

#include "atomic_file.h"
#include "club_file.h"
#include "current_player.h"
#include "fixed_text.h"
#include "password_code.h"
#include "records_fixture.h"

using namespace vortel::records;
using namespace records_test;

namespace {

// "M3" and the like. (Built by hand: GCC 12 warns falsely about "M" + to_string.)
std::string Named(char prefix, int i) {
  std::string name(1, prefix);
  name += std::to_string(i);
  return name;
}

std::string Member(const std::string& name, double rating, int games = 10, int score = 0) {
  return MakeMemberLine(name, rating, games, score, EncodePassword(""));
}

// Members M1..M5 rated 5..1; Top Ten scores 1000, 900, ..., 100 by T1..T10.
ClubContent FullClub() {
  ClubContent c = ClubContent::Empty();
  for (int i = 10; i >= 1; --i)  // each better than the last, so each enters at the top
    c.StoreResult(MakeMemberLine(Named('T', i), 0, 20, 1100 - 100 * i, EncodePassword("")), true);
  for (int slot = 1; slot <= kMemberPlaces; ++slot) c.RemoveMember(1);
  for (int i = 1; i <= 5; ++i) c.StoreResult(Member(Named('M', i), 6 - i), false);
  return c;
}

std::vector<std::string> Names(const ClubContent& c) {
  std::vector<std::string> names;
  for (int slot = 1; slot <= kMemberPlaces; ++slot)
    names.push_back(c.Free(slot) ? "-" : TrimRight(MemberName(c.Member(slot))));
  return names;
}

std::vector<std::string> TopTen(const ClubContent& c) {
  std::vector<std::string> entries;
  for (int place = 1; place <= kTopTenPlaces; ++place)
    entries.push_back(TrimRight(TopTenName(c.TopTen(place))) + ":" + Trim(TopTenScoreText(c.TopTen(place))));
  return entries;
}

using Strings = std::vector<std::string>;

}  // namespace

TEST(ClubUpdate, RemoveMemberMovesTheOthersUp) {
  const struct {
    int slot;
    Strings names;
  } cases[] = {
      {3, {"M1", "M2", "M4", "M5", "-"}},
      {5, {"M1", "M2", "M3", "M4", "-"}},
      {1, {"M2", "M3", "M4", "M5", "-"}},
      {6, {"M1", "M2", "M3", "M4", "M5"}},  // a new player has no line
  };
  const fs::path dir = ScratchDir("remove");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slot);
    ASSERT_TRUE(vortel::WriteFileAtomic(dir / kClubFileName, FullClub().Bytes()));
    RecordingUi ui;
    ClubFile file(dir / kClubFileName, ui);
    file.RemoveMember(c.slot);
    const auto after = file.Read();  // passes its check: the sums were rewritten
    ASSERT_TRUE(after);
    EXPECT_EQ(Names(*after), c.names);
    EXPECT_EQ(TopTen(*after), TopTen(FullClub()));
    EXPECT_TRUE(ui.messages.empty());
  }
}

TEST(ClubUpdate, MembersGoInByRatingWithTiesAbove) {
  ClubContent three = ClubContent::Empty();
  for (int i = 1; i <= 3; ++i) three.StoreResult(Member(Named('M', i), 6 - i), false);
  // A hand-edited file with a free place in the middle.
  std::string bytes = FullClub().Bytes();
  bytes.replace(61, kMemberLineLength, kEmptyMemberLine);
  ClubContent gap;
  ClubContent::Parse(bytes, gap);
  gap.UpdateSums();

  const struct {
    const char* what;
    ClubContent club;
    double rating;
    int slot;
    Strings names;
  } cases[] = {
      {"same rating as member 2", FullClub(), 4.0, 2, {"M1", "new", "M2", "M3", "M4"}},
      {"best of all", FullClub(), 9.5, 1, {"new", "M1", "M2", "M3", "M4"}},
      {"below all five", FullClub(), 0.5, 0, {"M1", "M2", "M3", "M4", "M5"}},
      {"below all three", three, -1.0, 4, {"M1", "M2", "M3", "new", "-"}},
      {"free place in the middle", gap, 0.5, 2, {"M1", "new", "M3", "M4", "M5"}},
  };
  for (auto c : cases) {
    SCOPED_TRACE(c.what);
    const StoreOutcome outcome = c.club.StoreResult(Member("new", c.rating), false);
    EXPECT_EQ(outcome.memberSlot, c.slot);
    EXPECT_EQ(outcome.topTenPlace, 0);
    EXPECT_EQ(Names(c.club), c.names);
    EXPECT_TRUE(c.club.CheckSums().Good());
  }
}

TEST(ClubUpdate, CycleScoreEntersTheTopTenWithTiesAbove) {
  const Strings full = TopTen(FullClub());
  const struct {
    long long score;
    int place;
    Strings entries;
  } cases[] = {
      {100, 10, {"T1:1000", "T2:900", "T3:800", "T4:700", "T5:600", "T6:500", "T7:400", "T8:300", "T9:200", "new:100"}},
      {950, 2, {"T1:1000", "new:950", "T2:900", "T3:800", "T4:700", "T5:600", "T6:500", "T7:400", "T8:300", "T9:200"}},
      {1000, 1, {"new:1000", "T1:1000", "T2:900", "T3:800", "T4:700", "T5:600", "T6:500", "T7:400", "T8:300", "T9:200"}},
      {99, 0, full},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.score);
    ClubContent club = FullClub();
    const StoreOutcome outcome = club.StoreResult(Member("new", 9.0, 20, static_cast<int>(c.score)), true);
    EXPECT_EQ(outcome.topTenPlace, c.place);
    EXPECT_EQ(outcome.topTenScore, c.score);
    EXPECT_EQ(TopTen(club), c.entries);
    // The member goes on into a new cycle with score 0.
    ASSERT_EQ(outcome.memberSlot, 1);
    EXPECT_EQ(MemberScoreText(club.Member(1)), "     0");
  }
  // Outside a cycle end the Top Ten stays and the score is kept.
  ClubContent club = FullClub();
  EXPECT_EQ(club.StoreResult(Member("new", 9.0, 19, 5000), false).topTenPlace, 0);
  EXPECT_EQ(TopTen(club), full);
  EXPECT_EQ(MemberScoreText(club.Member(1)), "  5000");
}

TEST(ClubUpdate, AFailedWriteLeavesTheFileAsItWas) {
  const fs::path dir = ScratchDir("writefail");
  const fs::path path = dir / kClubFileName;
  const std::string before = FullClub().Bytes();
  ASSERT_TRUE(vortel::WriteFileAtomic(path, before));
  RecordingUi ui;
  ClubFile file(path, ui);
  file.SetWriter([](const fs::path&, std::string_view, std::string*) { return false; });
  const StoreOutcome outcome = file.StoreGameResult(2, FullClub().Member(2), Member("M2", 9.0, 20, 300), true);
  EXPECT_FALSE(outcome.saved);
  EXPECT_EQ(outcome.topTenPlace, 8);  // still worked out for the end-of-game window
  EXPECT_EQ(vortel::ReadWholeFile(path), before);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Error of disk writing!");
}

TEST(ClubUpdate, AFileThatFailsItsCheckIsNotOverwritten) {
  const fs::path dir = ScratchDir("nochange");
  const fs::path path = dir / kClubFileName;
  std::string damaged = FullClub().Bytes();
  damaged[5] = 'Z';
  ASSERT_TRUE(vortel::WriteFileAtomic(path, damaged));
  RecordingUi ui;
  ClubFile file(path, ui);
  EXPECT_FALSE(file.StoreResult(Member("new", 9.0), false).saved);
  file.RemoveMember(1);
  EXPECT_EQ(vortel::ReadWholeFile(path), damaged);
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_NE(ui.messages[0].text.find("The incorrect file"), std::string::npos);
}

TEST(ClubUpdate, ANameChangeThatMovesTheMemberCostsNobodyTheirRecord) {
  // M2 shares M1's rating; after the name change the line goes back above
  // M1 (ties go above), so place 2 is now M1's.
  const fs::path dir = ScratchDir("rename");
  ClubContent club = ClubContent::Empty();
  club.StoreResult(Member("M1", 2.0), false);
  club.StoreResult(Member("M2", 2.0), false);  // above M1
  ASSERT_TRUE(vortel::WriteFileAtomic(dir / kClubFileName, club.Bytes()));
  RecordingUi ui;
  ClubFile file(dir / kClubFileName, ui);
  ASSERT_EQ(Names(*file.Read()), (Strings{"M2", "M1", "-", "-", "-"}));

  CurrentPlayer player = CurrentPlayer::FromMemberLine(*file.ReadMember(2), 2);  // M1 at place 2
  ChangeName(player, file, "Renamed", "pw");
  EXPECT_EQ(Names(*file.Read()), (Strings{"Renamed", "M2", "-", "-", "-"}));
  EXPECT_EQ(player.PlayerSlot, 1);
  EXPECT_TRUE(PasswordMatches("pw", MemberPasswordCode(*file.ReadMember(1))));

  // The end of the game replaces the renamed line, not M2's.
  file.StoreGameResult(player.PlayerSlot, player.MemberLine, Member("Renamed", 1.0, 11), false);
  EXPECT_EQ(Names(*file.Read()), (Strings{"M2", "Renamed", "-", "-", "-"}));
  // Leaving early also finds the member by the line.
  file.RemoveMember(1, *file.ReadMember(2));
  EXPECT_EQ(Names(*file.Read()), (Strings{"M2", "-", "-", "-", "-"}));
}
