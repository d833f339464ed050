#pragma once
// The seventeen lines of a club file in memory: five member places, the Top
// Ten, the signature line and the checksum line. All text is 1251 bytes.
// This file knows the layout and the rules for changing it; club_file.h
// reads and writes it.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace vortel::records {

inline constexpr int kMemberPlaces = 5;
inline constexpr int kTopTenPlaces = 10;
inline constexpr int kClubLines = 17;
inline constexpr int kSignatureLine = 16;
inline constexpr int kChecksumLine = 17;
inline constexpr size_t kMemberLineLength = 59;
inline constexpr size_t kTopTenLineLength = 26;
inline constexpr size_t kSignatureLineLength = 28;
inline constexpr size_t kChecksumLineLength = 28;
inline constexpr size_t kNameLength = 20;
// The game identifier 34 + 100 opens the signature line.
inline constexpr char kSignatureByte = static_cast<char>(134);

// The fields are fixed-width, so the values stop where their fields do:
// games in 7 characters, scores in 6 (the minus sign included).
inline constexpr long long kMaxGames = 9'999'999;
inline constexpr long long kMinScore = -99'999;
inline constexpr long long kMaxScore = 999'999;

// A free member place.
inline constexpr std::string_view kEmptyMemberLine =
    "##################################### #####################";

// Why a club file is refused, or kNone.
enum class ClubProblem { kNone, kMissing, kUnreadable, kLineCount, kLineLength, kSums, kSignature };

struct ClubCheck {
  ClubProblem problem = ClubProblem::kNone;
  int lines = 0;        // lines read (kLineCount: stops at 18)
  int line = 0;         // kLineLength: the first line of the wrong length
  size_t length = 0;    // its length
  size_t expected = 0;  // the length it should have

  bool Good() const { return problem == ClubProblem::kNone; }
  // One line of English for the records tool.
  std::string Describe() const;
};

// The expected length of line n (1..17).
size_t ClubLineLength(int n);

// Fields of a member line.
std::string_view MemberName(std::string_view line);         // 1..20
std::string_view MemberRatingText(std::string_view line);   // 21..30
std::string_view MemberGamesText(std::string_view line);    // 31..37
std::string_view MemberScoreText(std::string_view line);    // 39..44
std::string_view MemberPasswordCode(std::string_view line); // 45..59
bool MemberLineFree(std::string_view line);
// A member line from its values; every value is held to its field.
std::string MakeMemberLine(std::string_view nameBytes, double rating, long long games, long long score,
                           std::string_view passwordCode);
long long LimitScore(long long score);

// Fields of a Top Ten line; an empty entry is all spaces.
std::string_view TopTenName(std::string_view line);       // 1..20
std::string_view TopTenScoreText(std::string_view line);  // 21..26

// What StoreResult did.
struct StoreOutcome {
  int topTenPlace = 0;  // 1..10, 0 when the cycle score did not enter (or no cycle closed)
  long long topTenScore = 0;
  int memberSlot = 0;   // 1..5 where the line went, 0 when it found no place
  bool saved = false;   // the file on disk holds the change
};

class ClubContent {
 public:
  // A new club: five free places, an empty Top Ten that any cycle result enters.
  static ClubContent Empty();
  // Reads the bytes of a file. The layout must hold for the content to be
  // filled; sums and signature are checked as well and reported, but a
  // layout-good file is filled even when they fail (the records tool shows it).
  static ClubCheck Parse(std::string_view bytes, ClubContent& out);

  // Lines 1..17.
  const std::string& Line(int n) const { return lines_[static_cast<size_t>(n - 1)]; }
  const std::string& Member(int slot) const { return Line(slot); }
  const std::string& TopTen(int place) const { return Line(kMemberPlaces + place); }
  bool Free(int slot) const { return MemberLineFree(Member(slot)); }

  // The checksum line's flag for a Russian interface.
  bool RussianFlag() const { return Line(kChecksumLine)[0] == '1'; }
  std::string InstallCode() const { return Line(kChecksumLine).substr(6, 3); }

  // The sums and the signature; the layout is already known to hold.
  ClubCheck CheckSums() const;
  // Writes the sums of lines 1..16 into the checksum line.
  void UpdateSums();
  // The 17 lines, each ended by CR LF.
  std::string Bytes() const;

  // Deletes member place `slot` (1..5): the places below move up and the
  // last place becomes free.
  void RemoveMember(int slot);
  // The place holding exactly `line`: `hint` when it does, else the first
  // that does, else 0.
  int FindMember(std::string_view line, int hint) const;
  // Enters the cycle score in the Top Ten when the cycle is complete (and
  // then starts the line's new cycle at 0), then puts the line among the
  // members by rating. Ties go above the entry already there.
  StoreOutcome StoreResult(std::string line, bool cycleComplete);

 private:
  std::array<std::string, kClubLines> lines_;
  std::string& MutableLine(int n) { return lines_[static_cast<size_t>(n - 1)]; }
};

}  // namespace vortel::records
