/*
 * Small functions that take Settings values or a screen size and work out which Options controls
 * are enabled and what a choice implies. They hold no state of their own and read only the
 * constant tables in options_rules.h. The tabs call them from their Sync and change handlers.
 */
#include "options_rules.h"

#include <algorithm>

namespace vortel::options {

int WindowSizeItemCount(int screenWidth, int screenHeight) {
  // Items leave from the end, so the indices of those left stay the modes.
  struct Limit {
    int width, height;
  };
  static constexpr Limit kNeeds[] = {{1520, 1020}, {1290, 870}, {990, 670}};
  int count = static_cast<int>(kWindowSizeItems.size());
  for (const Limit& l : kNeeds)
    if (screenWidth < l.width || screenHeight < l.height) --count;
  return count;
}

namespace {
bool RandomBacks(int backDesign) { return backDesign >= 8 && backDesign <= 11; }
}  // namespace

ModificationState ModificationFor(int backDesign, bool alwaysOneBack) {
  // Random designs force the Random choice and disable the other two options. All other designs
  // enable only ChangeDecks and AlwaysOne.
  if (RandomBacks(backDesign)) return {false, false, true, Modification::Random};
  return {true, true, false, alwaysOneBack ? Modification::AlwaysOne : Modification::ChangeDecks};
}

bool AlwaysOneBackFor(Modification choice) { return choice == Modification::AlwaysOne; }

BackgroundState BackgroundFor(const Settings& s) {
  const bool bothPurple = s.MenuDesign == 1 && s.TableDesign == 1;
  // The fields are, in order: whether a set can be chosen (not while both designs are purple),
  // whether a colour can be chosen (also needs a set other than 0), and whether to apply at once
  // (not while the menu is purple).
  return {!bothPurple, !bothPurple && s.BackgroundSet != 0, s.MenuDesign != 1};
}

RecordingState RecordingFor(const Settings& s) {
  // Deals are recorded only in the small window.
  const bool small = s.WindowSizeMode == 1;
  const bool on = small && s.RecordGames;
  return {small, on, on};
}

void RestoreDefaultFonts(Settings& s) {
  const Settings fresh;
  s.FontName = fresh.FontName;
  s.FontPercent = fresh.FontPercent;
}

int AuxDesignItemOf(const Settings& s) {
  // The pack design takes precedence and maps to item 3. An AuxWindowDesign matching none of the
  // three grey items maps to item 0.
  if (s.AuxWindowPackDesign) return 3;
  for (int i = 0; i < 3; ++i)
    if (kAuxDesignItems[i].design == s.AuxWindowDesign) return i;
  return 0;
}

void SetAuxDesignItem(Settings& s, int item) {
  // The item is clamped to 0..3, so an out-of-range index selects the first or the last entry of
  // the table.
  const AuxDesignItem& d = kAuxDesignItems[std::clamp(item, 0, 3)];
  s.AuxWindowPackDesign = d.packDesign;
  // The purple look keeps the grey look it falls back to.
  if (!d.packDesign) s.AuxWindowDesign = d.design;
}

bool NeedsGraphicsPack(const Settings& s) {
  return s.MenuDesign == 1 || s.TableDesign == 1 || s.AuxWindowPackDesign;
}

void ResetDesigns(Settings& s) {
  s.MenuDesign = 0;
  s.TableDesign = 0;
  SetAuxDesignItem(s, 0);
}

int SpeedPreviewInterval(int speed) {
  static constexpr int kIntervals[] = {110, 95, 80, 65, 40, 25};
  // The speed is clamped to 1..6, and 1 is subtracted to index the table. For example, speed 4
  // gives 65 and speed 9 is treated as 6, giving 25.
  return kIntervals[std::clamp(speed, kMinFlightSpeed, kMaxFlightSpeed) - 1];
}

}  // namespace vortel::options
