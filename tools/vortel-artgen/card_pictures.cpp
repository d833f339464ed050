// Card faces, suit symbols, backs and table backgrounds, for the program's
// own resources and for the card and background packs.
#include <functional>
#include <vector>

#include "asset_names.h"
#include "backgrounds.h"
#include "card_backs.h"
#include "deck_sources.h"
#include "interface_pictures.h"
#include "jobs.h"

namespace artgen {

namespace {

using namespace vortel::assets;
using K = PictureKind;

// The faces a design draws itself (the borrowed ones are in another
// design's set) and its suit symbols.
void AddFaces(PictureSet& set, int design) {
  DeckRenderer deck(design);
  for (bool large : {false, true}) {
    const Size size = FaceSize(design, large);
    for (int suit = 0; suit < kSuitCount; ++suit)
      for (int rank = 0; rank < kRankCount; ++rank)
        if (OwnsRank(design, rank))
          set.Add(FaceName(design, suit, rank, large), deck.Face(Suit(suit), rank, size.width, size.height), K::Png);
    if (OwnsSuitSymbols(design)) {
      const Size side = SuitSymbolSize(large);
      for (int suit = 0; suit < kSuitCount; ++suit)
        set.Add(SuitSymbolName(design, suit, large), deck.SuitSymbol(Suit(suit), side.width), K::PngAlpha);
    }
  }
}

// Paints each back from 1 to BackCount(design) once, at the form's unturned size, and stores it
// under two names: the upright image with the flag false and its quarter-turned copy with the flag
// true. Both are made from the same painted image, so they always match.
void AddBackForm(PictureSet& set, int design, BackForm form) {
  const Size size = BackSize(form, false);
  // Back numbers start at 1 and include BackCount(design) itself.
  for (int back = 1; back <= BackCount(design); ++back) {
    const QImage upright = PaintBack(design, back, size.width, size.height);
    set.Add(BackName(design, back, form, false), upright, K::Png);
    set.Add(BackName(design, back, form, true), Turned(upright), K::Png);
  }
}

}  // namespace

// Five independent jobs go to RunJobs: design 0's faces, its small and wide backs, and the default
// background in the small and large sizes.
void AddBuiltInCards(PictureSet& set) {
  RunJobs({
      [&] { AddFaces(set, 0); },
      [&] { AddBackForm(set, 0, BackForm::Small); },
      [&] { AddBackForm(set, 0, BackForm::Wide); },
      [&] { set.Add(DefaultBackgroundName(false), PaintBackground(2, 0, kBackgroundSmall.width, kBackgroundSmall.height), K::Jpeg); },
      [&] { set.Add(DefaultBackgroundName(true), PaintBackground(2, 0, kBackgroundLarge.width, kBackgroundLarge.height), K::Jpeg); },
  });
}

void AddCardsPack(PictureSet& set, Pack pack) {
  std::vector<std::function<void()>> jobs;
  // Design 0 is skipped because AddBuiltInCards already adds it. Every other face design joins
  // only the pack that FacePack assigns it to.
  for (int design = 1; design < kFaceDesignCount; ++design)
    if (FacePack(design) == pack) jobs.push_back([&set, design] { AddFaces(set, design); });
  // Only CardsB carries backs. It holds design 0's narrow form, because that design's small and
  // wide forms are built in, plus all three forms of designs 1 to kBackDesignCount - 1.
  if (pack == Pack::CardsB) {
    jobs.push_back([&set] { AddBackForm(set, 0, BackForm::Narrow); });
    for (int design = 1; design < kBackDesignCount; ++design)
      for (BackForm form : {BackForm::Small, BackForm::Wide, BackForm::Narrow})
        jobs.push_back([&set, design, form] { AddBackForm(set, design, form); });
  }
  RunJobs(jobs);
}

// Makes two jobs per background set, one for each size. Each job paints every colour of its set in
// one PaintBackgrounds call and stores them all.
void AddBackgroundPack(PictureSet& set) {
  std::vector<std::function<void()>> jobs;
  for (int bg = 1; bg <= kBackgroundSetCount; ++bg) {
    for (bool large : {false, true}) {
      jobs.push_back([&set, bg, large] {
        const Size size = large ? kBackgroundLarge : kBackgroundSmall;
        const std::vector<QImage> colours = PaintBackgrounds(bg, size.width, size.height);
        // Reads indices 0 to kBackgroundColourCount - 1, so PaintBackgrounds must return at least
        // that many images.
        for (int colour = 0; colour < kBackgroundColourCount; ++colour)
          set.Add(BackgroundName(bg, colour, large), colours[static_cast<size_t>(colour)], K::Jpeg);
      });
    }
  }
  RunJobs(jobs);
}

}  // namespace artgen
