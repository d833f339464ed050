/*
 * Builds the list of every named picture the program uses, each with its size, kind and home,
 * which is either built in or one pack. A constant table of interface rows is expanded through
 * Add, where each coded row becomes one entry per code. Helper functions append card faces, backs,
 * backgrounds and the graphics and calendar pack entries from counts and name functions declared
 * elsewhere. PicturesIn assembles one home's list, and PictureCatalog joins the built-in list with
 * each picture pack in a fixed order.
 */
#include "picture_catalog.h"

#include <array>
#include <set>
#include <stdexcept>

#include "calendar_pack_names.h"
#include "dialog_pictures.h"

namespace vortel::assets {

namespace {

// How a table row expands: None gives one entry, Image gives one per image code, and Flag gives
// one per flag code.
enum class Codes { None, Image, Flag };

// One line of the interface table; codes defaults to None, so most rows give only four fields.
struct Row {
  std::string_view name;
  int width, height;
  PictureKind kind;
  Codes codes = Codes::None;
};

using K = PictureKind;

// The named interface pictures of the program's own resources. Sizes the
// table code relies on are the ones it names; where it names none, the
// picture is made at twice the size it is shown at in the small window, so
// that it stays crisp when stretched.
constexpr Row kInterface[] = {
    // Table: score boards, turn pointers, name plates, move timers, chat frame, deck.
    {"TabloSm", 155, 95, K::PngAlpha},
    {"TabloBg", 310, 190, K::PngAlpha},
    {"Hand_UpSm", 20, 30, K::PngAlpha},  // the pointer of the small window
    {"Hand_DownSm", 20, 30, K::PngAlpha},
    {"Hand_Up", 40, 60, K::PngAlpha},
    {"Hand_Down", 40, 60, K::PngAlpha},
    {"SPBlue", 160, 20, K::PngAlpha},
    {"SPGreen", 160, 20, K::PngAlpha},
    {"SPRed", 160, 20, K::PngAlpha},
    {"SPYellow", 160, 20, K::PngAlpha},
    {"SPFiolet", 160, 20, K::PngAlpha},
    {"SPBlueB", 320, 40, K::PngAlpha},
    {"SPGreenB", 320, 40, K::PngAlpha},
    {"SPRedB", 320, 40, K::PngAlpha},
    {"SPYellowB", 320, 40, K::PngAlpha},
    {"SPFioletB", 320, 40, K::PngAlpha},
    {"GTimerR", 50, 50, K::PngAlpha},
    {"GTimerY", 50, 50, K::PngAlpha},
    {"RamkaERSm", 130, 90, K::PngAlpha},
    {"RamkaERBg", 260, 180, K::PngAlpha},
    {"GKolodaSmall", 58, 25, K::PngAlpha},
    {"GKolodaSmallB", 116, 50, K::PngAlpha},
    {"GKolodaLarge", 60, 60, K::PngAlpha},
    {"GKolodaLargeB", 120, 120, K::PngAlpha},
    {"GFree", 10, 10, K::PngAlpha},
    // Recording.
    {"GIFBackGr", 760, 500, K::Png},
    {"AdvBar3", 350, 80, K::PngAlpha},
    // Opening picture and main menu.
    {"Logo", 64, 64, K::PngAlpha},
    {"GRunner1", 60, 70, K::PngAlpha},
    {"GRunner2", 60, 70, K::PngAlpha},
    {"GRunner3", 60, 70, K::PngAlpha},
    {"GRunner4", 60, 70, K::PngAlpha},
    {"GTitle", 600, 160, K::PngAlpha},
    {"Cap", 800, 140, K::PngAlpha, Codes::Image},
    {"Elite", 700, 80, K::PngAlpha, Codes::Image},
    {"Net__", 700, 80, K::PngAlpha, Codes::Image},
    {"FlagO", 14, 12, K::Png, Codes::Flag},
    {"GMEDAL01", 28, 28, K::PngAlpha},
    {"GMEDAL02", 28, 28, K::PngAlpha},
    {"GMEDAL03", 28, 28, K::PngAlpha},
    {"PngMenu1", 160, 200, K::PngAlpha},
    {"PngMenu2", 160, 200, K::PngAlpha},
    {"GifMenu1", 160, 200, K::Gif},
    {"GifMenu2", 160, 200, K::Gif},
    {"GCandle", 100, 200, K::PngAlpha},
    {"GClockBG", 115, 64, K::PngAlpha},
    {"GBClockP", 3, 27, K::PngAlpha},
    {"AdvGiftR", 48, 48, K::PngAlpha},
    {"Android", 48, 48, K::PngAlpha},
    {"GooglePlay", 48, 48, K::PngAlpha},
    {"Help48", 48, 48, K::PngAlpha},
    {"Tour48", 48, 48, K::PngAlpha},
    {"AdvGiftG", 48, 48, K::PngAlpha},
    {"Earth48", 48, 48, K::PngAlpha},
    {"Stats", 48, 48, K::PngAlpha},
    {"Account48", 48, 48, K::PngAlpha},
    {"LampR24", 24, 24, K::PngAlpha},
    {"LampY24", 24, 24, K::PngAlpha},
    {"LampG24", 24, 24, K::PngAlpha},
    {"GRadioA", 145, 90, K::PngAlpha},
    {"GRadioB", 145, 90, K::PngAlpha},
    {"GRadioR", 145, 90, K::PngAlpha},
    {"GRadioG", 145, 90, K::PngAlpha},
    {"GPolkaNw", 220, 125, K::PngAlpha},
    {"GNews072", 72, 36, K::PngAlpha},
    {"GChat072", 72, 36, K::PngAlpha},
    {"GSirenaB", 30, 33, K::Gif},
    {"GSirenaR", 30, 33, K::Gif},
    {"MP_Play", 60, 60, K::PngAlpha},
    {"MP_Pause", 60, 60, K::PngAlpha},
    {"MP_Next", 60, 60, K::PngAlpha},
    {"MP_Volume", 60, 60, K::PngAlpha},
    // Button skins: caps C wide, middle strip 2 wide, the unused 1-wide strip;
    // one row shorter than the reference height.
    {"R29_L", 8, 29, K::PngAlpha},  {"R29_R", 8, 29, K::PngAlpha},
    {"R29_2", 2, 29, K::PngAlpha},  {"R29_T", 1, 29, K::PngAlpha},
    {"Q29_L", 8, 29, K::PngAlpha},  {"Q29_R", 8, 29, K::PngAlpha},
    {"Q29_2", 2, 29, K::PngAlpha},  {"Q29_T", 1, 29, K::PngAlpha},
    {"R44_L", 13, 44, K::PngAlpha}, {"R44_R", 13, 44, K::PngAlpha},
    {"R44_2", 2, 44, K::PngAlpha},  {"R44_T", 1, 44, K::PngAlpha},
    {"Q44_L", 13, 44, K::PngAlpha}, {"Q44_R", 13, 44, K::PngAlpha},
    {"Q44_2", 2, 44, K::PngAlpha},  {"Q44_T", 1, 44, K::PngAlpha},
    {"R59_L", 17, 59, K::PngAlpha}, {"R59_R", 17, 59, K::PngAlpha},
    {"R59_2", 2, 59, K::PngAlpha},  {"R59_T", 1, 59, K::PngAlpha},
    {"Q59_L", 17, 59, K::PngAlpha}, {"Q59_R", 17, 59, K::PngAlpha},
    {"Q59_2", 2, 59, K::PngAlpha},  {"Q59_T", 1, 59, K::PngAlpha},
    // Dialog caps (look 2) and ribbons (look 3).
    {"GCap150", 150, 64, K::Png},
    {"GCap280", 280, 64, K::Png},
    {"GCap300", 300, 64, K::Png},
    {"GCap430", 430, 64, K::Png},
    {"GCap550", 550, 64, K::Png},
    {"GCap610", 610, 64, K::Png},
    {"GLenta200x100", 200, 100, K::PngAlpha},
    {"GLenta280x090", 280, 90, K::PngAlpha},
    {"GLenta360x100", 360, 100, K::PngAlpha},
    {"GLenta380x120", 380, 120, K::PngAlpha},
    {"GLenta590x116", 590, 116, K::PngAlpha},
};

// Each expanded entry keeps the row's size and kind, and only the name gains the code as a suffix,
// so "Cap" becomes "Cap" followed by each code in kImageCodes.
void Add(std::vector<PictureEntry>& out, const Row& row, std::optional<Pack> pack) {
  const Size size{row.width, row.height};
  switch (row.codes) {
    case Codes::None:
      out.push_back({std::string(row.name), size, row.kind, pack});
      break;
    case Codes::Image:
      for (std::string_view code : kImageCodes)
        out.push_back({std::string(row.name) + std::string(code), size, row.kind, pack});
      break;
    case Codes::Flag:
      for (std::string_view code : kFlagCodes)
        out.push_back({std::string(row.name) + std::string(code), size, row.kind, pack});
      break;
  }
}

void AddCardFaces(std::vector<PictureEntry>& out, int design, std::optional<Pack> pack) {
  // large runs 0 then 1, so a design contributes its small faces and suit symbols first and then
  // the large ones, with sizes from FaceSize and SuitSymbolSize.
  for (int large = 0; large < 2; ++large) {
    for (int suit = 0; suit < kSuitCount; ++suit) {
      for (int rank = 0; rank < kRankCount; ++rank) {
        // Ranks the design does not own get no entry.
        if (!OwnsRank(design, rank)) continue;
        // The classic small faces are bitmaps in the original program:
        // opaque. The pack faces are opaque too; corners are cut at drawing.
        out.push_back({FaceName(design, suit, rank, large), FaceSize(design, large), K::Png, pack});
      }
    }
    // Suit symbols are listed only for designs that own them, once per suit and size.
    if (OwnsSuitSymbols(design))
      for (int suit = 0; suit < kSuitCount; ++suit)
        out.push_back({SuitSymbolName(design, suit, large), SuitSymbolSize(large), K::PngAlpha, pack});
  }
}

void AddBacks(std::vector<PictureEntry>& out, int design, BackForm form, std::optional<Pack> pack) {
  // Backs are numbered from 1 to BackCount inclusive, and each gives a plain and a turned picture,
  // so a design with 4 backs yields 8 entries per form.
  for (int back = 1; back <= BackCount(design); ++back)
    for (bool turned : {false, true})
      out.push_back({BackName(design, back, form, turned), BackSize(form, turned), K::Png, pack});
}

void AddGraphicsPack(std::vector<PictureEntry>& out) {
  const Pack g = Pack::Graphics;
  out.push_back({PurpleBackgroundName(false), kBackgroundSmall, K::Jpeg, g});
  out.push_back({PurpleBackgroundName(true), kBackgroundLarge, K::Jpeg, g});
  // The click effect is one strip of kTouchFrames frames of 100 by 100, so with 30 frames it is
  // 3000 wide and 100 high.
  out.push_back({"GTouch", {100 * kTouchFrames, 100}, K::PngAlpha, g});

  // Names already listed are skipped by their NameKey, so a picture that several dialog rows share
  // appears only once.
  std::set<std::string> seen;
  auto add = [&](std::string name, Size size, PictureKind kind, bool coded) {
    // Rows that leave a header, ribbon header, background or icon empty add nothing for it.
    if (name.empty()) return;
    if (!coded) {
      if (seen.insert(NameKey(name)).second) out.push_back({name, size, kind, g});
      return;
    }
    // A coded name is listed once per image code, and each suffixed name is checked against seen
    // on its own.
    for (std::string_view code : kImageCodes) {
      std::string full = name + std::string(code);
      if (seen.insert(NameKey(full)).second) out.push_back({full, size, kind, g});
    }
  };
  for (const DialogPictures& d : DialogPictureTable()) {
    // Headers of the TFormRadio window are 30 narrower than the window, so a width of 400 gives a
    // header of 370 by 48.
    const int header_width = d.window == "TFormRadio" ? d.width - 30 : d.width;
    add(std::string(d.header), {header_width, 48}, K::PngAlpha, d.header_coded);
    // The ribbon header takes the ribbon's size; without a ribbon, no ribbon header is listed.
    if (!d.ribbon.empty()) {
      // "GLenta280x090": the ribbon's name carries its size.
      const std::string_view dims = d.ribbon.substr(6);
      const size_t x = dims.find('x');
      // Dropping the six letters of "GLenta" leaves "280x090"; splitting at the x gives 280 and
      // 90, since stoi ignores the leading zero.
      const Size ribbon{std::stoi(std::string(dims.substr(0, x))), std::stoi(std::string(dims.substr(x + 1)))};
      add(std::string(d.ribbon_header), ribbon, K::PngAlpha, d.ribbon_header_coded);
    }
    // Backgrounds take the window's full size and are never coded.
    add(std::string(d.background), {d.width, d.height}, K::Jpeg, false);
    // Icons are strips of 48 by 48 frames, so an icon with 3 frames is 144 by 48.
    add(std::string(d.icon), {48 * d.icon_frames, 48}, K::PngAlpha, false);
  }
}

void AddCalendarPack(std::vector<PictureEntry>& out) {
  const Pack c = Pack::Calendar;
  for (std::string_view sheet : kCalendarSheets)
    out.push_back({std::string(sheet), {kCalendarSheetWidth, kCalendarSheetHeight}, K::PngAlpha, c});
  // Eight emblem kinds, then twelve signs each from CalendarZodiacName and CalendarChinaName,
  // interleaved, all of one square size.
  for (int kind = 1; kind <= 8; ++kind)
    out.push_back({CalendarEmblemName(kind), {kCalendarEmblemWidth, kCalendarEmblemHeight}, K::PngAlpha, c});
  for (int n = 1; n <= 12; ++n) {
    out.push_back({CalendarZodiacName(n), {kCalendarSign, kCalendarSign}, K::PngAlpha, c});
    out.push_back({CalendarChinaName(n), {kCalendarSign, kCalendarSign}, K::PngAlpha, c});
  }
}

}  // namespace

// Png and PngAlpha share the png extension through the default case.
const char* Extension(PictureKind kind) {
  switch (kind) {
    case PictureKind::Jpeg: return "jpg";
    case PictureKind::Gif: return "gif";
    default: return "png";
  }
}

std::vector<PictureEntry> InterfacePictures() {
  std::vector<PictureEntry> out;
  // Table rows belong to no pack, so every entry here is built in.
  for (const Row& row : kInterface) Add(out, row, std::nullopt);
  // With kFlameFrames at 6 this gives GFlame0 to GFlame5, each 20 by 30.
  for (int frame = 0; frame < kFlameFrames; ++frame)
    out.push_back({"GFlame" + std::to_string(frame), {20, 30}, K::PngAlpha, std::nullopt});
  for (int digit = 0; digit <= 9; ++digit)
    out.push_back({"GBClock" + std::to_string(digit), {18, 40}, K::PngAlpha, std::nullopt});
  for (std::string_view set : kCounterDigitSets) {
    // Each digit set has eleven pictures, 0 to 9 and "M" for 10, so the seven sets give 77 entries
    // of 18 by 40.
    for (int digit = 0; digit <= 10; ++digit) {
      const std::string suffix = digit == 10 ? "M" : std::to_string(digit);
      out.push_back({std::string(set) + suffix, {18, 40}, K::PngAlpha, std::nullopt});
    }
  }
  return out;
}

std::vector<PictureEntry> PicturesIn(std::optional<Pack> pack) {
  std::vector<PictureEntry> out;
  // The built-in home holds design 0's faces, its small and wide backs, the default backgrounds
  // and the interface pictures.
  if (!pack) {
    AddCardFaces(out, 0, std::nullopt);
    AddBacks(out, 0, BackForm::Small, std::nullopt);
    AddBacks(out, 0, BackForm::Wide, std::nullopt);
    out.push_back({DefaultBackgroundName(false), kBackgroundSmall, K::Jpeg, std::nullopt});
    out.push_back({DefaultBackgroundName(true), kBackgroundLarge, K::Jpeg, std::nullopt});
    std::vector<PictureEntry> ui = InterfacePictures();
    out.insert(out.end(), ui.begin(), ui.end());
    return out;
  }
  switch (*pack) {
    case Pack::CardsA:
    case Pack::CardsC:
      // Design 0 is built in, so pack designs start at 1, and each face design lands only in the
      // pack that FacePack names for it.
      for (int design = 1; design < kFaceDesignCount; ++design)
        if (FacePack(design) == pack) AddCardFaces(out, design, pack);
      break;
    case Pack::CardsB:
      for (int design = 1; design < kFaceDesignCount; ++design)
        if (FacePack(design) == pack) AddCardFaces(out, design, pack);
      // The narrow form of design 0's backs lives in CardsB, while its small and wide forms are
      // built in; back designs from 1 come in all three forms.
      AddBacks(out, 0, BackForm::Narrow, pack);
      for (int design = 1; design < kBackDesignCount; ++design)
        for (BackForm form : {BackForm::Small, BackForm::Wide, BackForm::Narrow})
          AddBacks(out, design, form, pack);
      break;
    case Pack::Backgrounds:
      // Every set, colour and size gets its own entry: kBackgroundSetCount times
      // kBackgroundColourCount times 2 pictures.
      for (int set = 1; set <= kBackgroundSetCount; ++set)
        for (int colour = 0; colour < kBackgroundColourCount; ++colour)
          for (bool large : {false, true})
            out.push_back({BackgroundName(set, colour, large), large ? kBackgroundLarge : kBackgroundSmall,
                           K::Jpeg, pack});
      break;
    case Pack::Graphics:
      AddGraphicsPack(out);
      break;
    case Pack::Calendar:
      AddCalendarPack(out);
      break;
    default:
      // Any other pack yields an empty list.
      break;  // the voice and radio packs are not pictures of ours
  }
  return out;
}

std::vector<PictureEntry> PictureCatalog() {
  std::vector<PictureEntry> out = PicturesIn(std::nullopt);
  // Built-in pictures come first, then the six picture packs in this fixed order; packs not named
  // here contribute nothing.
  for (Pack p : {Pack::CardsA, Pack::CardsB, Pack::CardsC, Pack::Backgrounds, Pack::Graphics, Pack::Calendar}) {
    std::vector<PictureEntry> more = PicturesIn(p);
    out.insert(out.end(), more.begin(), more.end());
  }
  return out;
}

}  // namespace vortel::assets
