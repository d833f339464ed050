/*
 * Spells every picture and pack name from design numbers by joining tables of prefixes, suit, rank
 * and weekday parts. A borrowing table sends the number cards, aces and suit symbols of some
 * designs to another design's pictures. Sizes and packs follow from the same numbers, and NameKey
 * gives the case-free lookup key.
 */
#include "asset_names.h"

#include <cctype>

#include "random.h"

namespace vortel::assets {

namespace {

// Listed in enum order, because PackFile indexes this array by the Pack value.
constexpr std::array<PackInfo, kPackCount> kPacks = {{
    {Pack::CardsA, "KovCards06A.zip"},
    {Pack::CardsB, "KovCards06B.zip"},
    {Pack::CardsC, "KovCards06C.zip"},
    {Pack::Backgrounds, "KovBackG03.zip"},
    {Pack::Graphics, "KovCGraph1.zip"},
    {Pack::Voice, "KovCVoice3.zip"},
    {Pack::Calendar, "KovCalendar01.zip"},
    {Pack::Radio, "KovRadio02.zip"},
}};

// Face design prefixes, index = design number.
constexpr std::array<std::string_view, kFaceDesignCount> kFacePrefixes = {
    "",    "Med", "Mod", "Anc", "Bar", "Cel", "Cor", "Cro", "Eng", "Fra",  // 0..9
    "His", "Nat", "Old", "Par", "Roy", "Sha", "Big", "004", "Lon", "Cl2",  // 10..19
    "Hea", "Sea", "Rhi", "Me2", "Doo", "Boy", "Epi", "USR", "Pla", "SkN",  // 20..29
    "SkT", "SkF", "Bel", "Dia", "Kny", "Pas", "Rus", "Sla", "May", "Lub",  // 30..39
    "Fra", "Mus", "BS1", "BS2", "BS3", "Chi", "BIt", "Cze",                // 40..47
};

// Designs that take their number cards (6..10) and perhaps their aces from
// another design; the court cards are always their own.
struct Borrowing {
  int design;
  std::string_view numbers;
  std::string_view aces;  // empty: own aces
};
// Design 6 borrows only its number cards: its six comes from Mod, but its ace stays its own.
// Design 7 also takes its ace from Mod.
constexpr std::array<Borrowing, 8> kBorrowing = {{
    {6, "Mod", ""},
    {7, "Mod", "Mod"},
    {10, "Mod", "Mod"},
    {13, "Mod", "Mod"},
    {19, "Sea", "Sea"},
    {20, "Sea", "Sea"},
    {25, "Rhi", ""},
    {27, "Big", ""},
}};

// A design absent from the table gets nullptr and keeps all its own pictures.
const Borrowing* BorrowingOf(int design) {
  for (const Borrowing& b : kBorrowing)
    if (b.design == design) return &b;
  return nullptr;
}

// Indexed by suit 0..3 and rank 0..8 with no range check, so callers must stay inside those
// ranges.
constexpr std::array<std::string_view, 4> kSuitParts = {"Ch", "Bu", "Kr", "Pi"};
constexpr std::array<std::string_view, 9> kRankParts = {"06", "07", "08", "09", "10",
                                                        "2J", "3Q", "4K", "5A"};
constexpr std::array<std::string_view, 4> kSymbolParts = {"Cher", "Bubi", "Kres", "Piki"};

// Indexes into kRankParts: 5 is the jack, the first court card, and 8 is the ace.
constexpr int kJack = 5;
constexpr int kAce = 8;

constexpr std::array<std::string_view, kBackDesignCount> kBackPrefixes = {
    "", "Cl1", "Cl2", "Car", "Cro", "Che", "Dia", "Kni", "Ani", "Flo", "Pla", "Oth", "Rus"};

// Weekday names of the backs; Saturday's back is spelt "Ob06Su" by the
// packs, and so it stays.
constexpr std::array<std::string_view, 10> kBackBases = {
    "Ob01Mo", "Ob02Tu", "Ob03We", "Ob04Th", "Ob05Fr", "Ob06Su", "Ob07Su", "Ob08XX", "Ob09XX", "Ob10XX"};

constexpr std::array<std::string_view, kBackgroundColourCount> kColourCodes = {"Gr", "Re", "Or", "Ye",
                                                                              "B1", "B2", "Fi"};
constexpr std::array<unsigned, kBackgroundColourCount> kWindowColours = {
    0x008000, 0x800000, 0x804000, 0x808000, 0x008080, 0x000080, 0x800080};

std::string TwoDigits(int n) {
  // Only the last two digits are kept: 5 gives 05, and 112 gives 12.
  return std::string{static_cast<char>('0' + n / 10 % 10), static_cast<char>('0' + n % 10)};
}

}  // namespace

const std::array<PackInfo, kPackCount>& Packs() { return kPacks; }

std::string_view PackFile(Pack pack) { return kPacks[static_cast<size_t>(pack)].file; }

bool ValidFaceDesign(int design) { return design >= 0 && design < kFaceDesignCount; }

std::string_view FacePrefix(int design) {
  return ValidFaceDesign(design) ? kFacePrefixes[static_cast<size_t>(design)] : std::string_view{};
}

std::string_view RankPrefix(int design, int rank) {
  const Borrowing* b = BorrowingOf(design);
  if (b && rank < kJack) return b->numbers;
  // An empty aces entry means the design draws its own ace, so the lookup falls through to
  // FacePrefix.
  if (b && rank == kAce && !b->aces.empty()) return b->aces;
  return FacePrefix(design);
}

std::string_view SuitSymbolPrefix(int design) {
  // The symbols follow the number cards, except that design 11 uses "Mod".
  if (design == 11) return "Mod";
  // Rank 0 is the six, so the symbols come from wherever the design's number cards come from.
  return RankPrefix(design, 0);
}

bool WideDesign(int design) {
  return (design >= 0 && design <= 27) || design == 40 || design == 45;
}

std::optional<Pack> FacePack(int design) {
  if (design >= 1 && design <= 31) return Pack::CardsA;
  if (design >= 32 && design <= 39) return Pack::CardsB;
  if (design >= 40 && design <= 47) return Pack::CardsC;
  return std::nullopt;
}

// Design 7's ace has the prefix Mod, not its own Cro, so OwnsRank(7, 8) is false.
bool OwnsRank(int design, int rank) { return RankPrefix(design, rank) == FacePrefix(design); }

bool OwnsSuitSymbols(int design) { return SuitSymbolPrefix(design) == FacePrefix(design); }

std::string FaceName(int design, int suit, int rank, bool large) {
  // Design 13, spades (3), king (7), large: Pi + 4K + Par + B = Pi4KParB. The king is a court
  // card, so it keeps the design's own prefix.
  std::string name{kSuitParts[static_cast<size_t>(suit)]};
  name += kRankParts[static_cast<size_t>(rank)];
  name += RankPrefix(design, rank);
  if (large) name += 'B';
  return name;
}

Size FaceSize(int design, bool large) {
  if (!large) return {69, 94};
  return WideDesign(design) ? Size{146, 198} : Size{126, 198};
}

std::string SuitSymbolName(int design, int suit, bool large) {
  std::string name{kSymbolParts[static_cast<size_t>(suit)]};
  name += SuitSymbolPrefix(design);
  if (large) name += 'B';
  return name;
}

Size SuitSymbolSize(bool large) { return large ? Size{40, 40} : Size{20, 20}; }

bool ValidBackDesign(int design) { return design >= 0 && design < kBackDesignCount; }

std::string_view BackPrefix(int design) {
  return ValidBackDesign(design) ? kBackPrefixes[static_cast<size_t>(design)] : std::string_view{};
}

int BackCount(int design) { return design >= 8 && design <= 11 ? 10 : 7; }

BackForm BackFormFor(CardClass card_class, bool wide_faces) {
  if (card_class == CardClass::Native) return BackForm::Small;
  return wide_faces ? BackForm::Wide : BackForm::Narrow;
}

std::string BackName(int design, int back, BackForm form, bool turned) {
  // back must be 1..BackCount(design), since back 1 is kBackBases[0]. Design 1, back 3, narrow,
  // turned gives Ob03We + R + Cl1 + U = Ob03WeRCl1U.
  std::string name{kBackBases[static_cast<size_t>(back - 1)]};
  if (turned) name += 'R';
  name += BackPrefix(design);
  if (form == BackForm::Wide) name += 'B';
  if (form == BackForm::Narrow) name += 'U';
  return name;
}

Size BackSize(BackForm form, bool turned) {
  Size s = form == BackForm::Small ? Size{69, 94} : form == BackForm::Wide ? Size{146, 198} : Size{126, 198};
  // A turned back swaps width and height: a wide 146 x 198 back becomes 198 x 146.
  return turned ? Size{s.height, s.width} : s;
}

std::optional<Pack> BackPack(int design, BackForm form) {
  // Design 0 is built in only in the small and wide forms; its narrow backs come from pack B, like
  // every other design.
  if (design == 0 && form != BackForm::Narrow) return std::nullopt;
  return Pack::CardsB;
}

int ChooseBack(int weekday, int back_design, bool always_one_back, Random& random) {
  // These designs draw a new back from random for every deal, ahead of always_one_back and the
  // weekday.
  if (back_design >= 8 && back_design <= 11) return random.Uniform(1, 10);
  if (always_one_back) return 7;
  // A weekday outside 1..7 falls back to the Sunday back, 7.
  return weekday >= 1 && weekday <= 7 ? weekday : 7;
}

std::string BackgroundName(int set, int colour, bool large) {
  std::string name = "Fon" + TwoDigits(set);
  name += kColourCodes[static_cast<size_t>(colour)];
  if (large) name += 'B';
  return name;
}

std::string DefaultBackgroundName(bool large) { return large ? "FonGB" : "FonG"; }

bool BuiltInBackground(int set, int colour) { return set == 2 && colour == 0; }

unsigned WindowColour(int set, int colour, bool purple_menu) {
  if (purple_menu) return 0x7800C8;
  // The purple menu overrides everything else; set 0 (no background) or a colour outside 0..6
  // gives the first colour of the table.
  if (set == 0 || colour < 0 || colour >= kBackgroundColourCount) return 0x008000;
  return kWindowColours[static_cast<size_t>(colour)];
}

std::string PurpleBackgroundName(bool large) { return large ? "BGLiluB" : "BGLilu"; }

std::string NameKey(std::string_view name) {
  std::string key(name);
  // The cast to unsigned char keeps bytes above 127 valid input for std::toupper; which of them
  // change depends on the C locale.
  for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return key;
}

}  // namespace vortel::assets
