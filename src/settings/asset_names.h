#pragma once
// How a design number, a card and a size become the name of a picture, and
// which pack holds it. Plain data and small functions; the loaders, the
// picture generator and the tests all go through here so that a name is
// spelt in one place only.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace vortel {

class Random;

namespace assets {

// The asset packs, in the order of the options dialog's pack buttons.
enum class Pack { CardsA, CardsB, CardsC, Backgrounds, Graphics, Voice, Calendar, Radio };
inline constexpr int kPackCount = 8;

struct PackInfo {
  Pack pack;
  std::string_view file;  // zip file name, e.g. "KovCards06A.zip"
};
const std::array<PackInfo, kPackCount>& Packs();
std::string_view PackFile(Pack pack);

// Card size classes of the table: the small class draws 69 x 94 bitmaps, the
// other two resample the large faces.
enum class CardClass { Scaled = 0, Native = 1, Large = 2 };

struct Size {
  int width = 0;
  int height = 0;
  constexpr bool operator==(const Size&) const = default;
};

// ---- Faces ---------------------------------------------------------------
inline constexpr int kFaceDesignCount = 48;  // 0 is the built-in classic deck
inline constexpr int kRankCount = 9;         // 6 7 8 9 10 J Q K A
inline constexpr int kSuitCount = 4;         // hearts diamonds clubs spades

bool ValidFaceDesign(int design);
// The design's own three-letter prefix; empty for the classic deck.
std::string_view FacePrefix(int design);
// The prefix the picture of a rank (0..8 = 6..A) is taken from: court cards
// always use the design's own, number cards and aces may be borrowed.
std::string_view RankPrefix(int design, int rank);
std::string_view SuitSymbolPrefix(int design);
// Wide designs have 71-unit cards (large faces 146 x 198), narrow ones 61
// units (126 x 198).
bool WideDesign(int design);
// The pack holding the design's faces; none for the built-in deck.
std::optional<Pack> FacePack(int design);
// Whether the design draws this rank itself (it is then in its pack under
// its own prefix) rather than borrowing it.
bool OwnsRank(int design, int rank);
bool OwnsSuitSymbols(int design);

// "Ch06", "Pi4KModB": suit part + rank part + prefix + size suffix.
std::string FaceName(int design, int suit, int rank, bool large);
Size FaceSize(int design, bool large);
// "Cher" + prefix (20 x 20) or + "B" (40 x 40).
std::string SuitSymbolName(int design, int suit, bool large);
Size SuitSymbolSize(bool large);

// ---- Backs ---------------------------------------------------------------
inline constexpr int kBackDesignCount = 13;  // 0 is the built-in classic set

enum class BackForm { Small, Wide, Narrow };  // suffix "", "B", "U"

bool ValidBackDesign(int design);
std::string_view BackPrefix(int design);
// 7 weekday backs, 10 for the designs 8..11.
int BackCount(int design);
// The form that goes with the card class and the width of the faces.
BackForm BackFormFor(CardClass card_class, bool wide_faces);
// "Ob01Mo" + ("R" when turned) + prefix + suffix; back is 1..BackCount.
std::string BackName(int design, int back, BackForm form, bool turned);
Size BackSize(BackForm form, bool turned);
// Where the backs live: none (built in) for the classic wide and small
// forms, pack B for everything else.
std::optional<Pack> BackPack(int design, BackForm form);

// Picks the back for a new deal. weekday: 1 Monday .. 7 Sunday. A random
// back per deal for the designs 8..11 whatever the other rules say; else
// the Sunday back when always_one_back, else the weekday's back.
int ChooseBack(int weekday, int back_design, bool always_one_back, Random& random);

// ---- Table backgrounds ---------------------------------------------------
inline constexpr int kBackgroundSetCount = 10;    // 1..10; 0 means none
inline constexpr int kBackgroundColourCount = 7;  // 0..6
inline constexpr Size kBackgroundSmall{760, 500};
inline constexpr Size kBackgroundLarge{1920, 922};

// "Fon" + two-digit set + colour code + ("B" for the window modes 2..5).
std::string BackgroundName(int set, int colour, bool large);
// Set 2 colour 0 is built in under this name.
std::string DefaultBackgroundName(bool large);  // "FonG" / "FonGB"
bool BuiltInBackground(int set, int colour);
// The window's plain colour as 0xRRGGBB.
unsigned WindowColour(int set, int colour, bool purple_menu);

// The purple design's table background from the graphics pack. The pack
// also holds a 1920 x 922 copy, "BGLiluB", for the large window modes.
std::string PurpleBackgroundName(bool large);

// ---- Language-specific pictures -------------------------------------------
// Image codes of the languages that have pictures of their own (Japanese and
// Korean use "Eng"); the flags exist for all ten.
inline constexpr std::array<std::string_view, 8> kImageCodes = {"Eng", "Rus", "Deu", "Fra",
                                                                "Spa", "Chi", "Ita", "Cze"};
inline constexpr std::array<std::string_view, 10> kFlagCodes = {
    "Eng", "Rus", "Deu", "Fra", "Spa", "Chi", "Ita", "Cze", "Jap", "Kor"};

// Resource names are matched without regard to case; this is the key the
// caches and the built-in resources use.
std::string NameKey(std::string_view name);

}  // namespace assets
}  // namespace vortel
