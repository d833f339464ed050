// vortel-artgen: draws the program's built-in pictures and the asset packs.
//
//   vortel-artgen builtin DIR QRC   pictures into DIR and a resource list QRC
//   vortel-artgen pack NAME ZIP     one pack: cards-a, cards-b, cards-c,
//                                   backgrounds, graphics or calendar
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPainter>
#include <cstdio>
#include <exception>
#include <map>
#include <optional>

#include "deck_sources.h"
#include "interface_pictures.h"
#include "jobs.h"
#include "paint_kit.h"

using namespace artgen;
using vortel::assets::Pack;

namespace {

// Runs the eight built-in generators as parallel jobs that all fill one PictureSet. RunJobs
// returns only after every job has ended and rethrows the first failure, so a failing generator
// stops the run before anything is verified or written.
int BuiltIn(const QString& dir, const QString& qrc) {
  PictureSet set;
  RunJobs({
      [&] { AddBuiltInCards(set); },
      [&] { AddTablePictures(set); },
      [&] { AddMenuPictures(set); },
      [&] { AddMenuIcons(set); },
      [&] { AddClockPictures(set); },
      [&] { AddMenuAnimations(set); },
      [&] { AddButtonSkins(set); },
      [&] { AddDialogFrames(set); },
  });
  // Checked against the built-in catalogue (no pack) before any file is written.
  set.Verify(vortel::assets::PicturesIn(std::nullopt));
  set.WriteResources(dir, qrc);
  return 0;
}

int MakePack(const QString& name, const QString& zip) {
  // Maps the command-line pack names to Pack values; an unknown name throws, and main reports it
  // with exit code 1.
  static const std::map<QString, Pack> packs = {{"cards-a", Pack::CardsA},
                                                {"cards-b", Pack::CardsB},
                                                {"cards-c", Pack::CardsC},
                                                {"backgrounds", Pack::Backgrounds},
                                                {"graphics", Pack::Graphics},
                                                {"calendar", Pack::Calendar}};
  const auto it = packs.find(name);
  if (it == packs.end()) throw std::runtime_error("no pack called " + name.toStdString());
  PictureSet set;
  switch (it->second) {
    case Pack::Backgrounds: AddBackgroundPack(set); break;
    case Pack::Graphics: AddGraphicsPack(set); break;
    case Pack::Calendar: AddCalendarPack(set); break;
    // The three card packs share one generator that is told which pack to draw.
    default: AddCardsPack(set, it->second); break;
  }
  // Verified against that pack's catalogue before the zip is written.
  set.Verify(vortel::assets::PicturesIn(it->second));
  set.WriteZip(zip);
  return 0;
}

// A development aid: one design's hearts, its court cards and its small faces.
int Preview(int design, const QString& out) {
  DeckRenderer deck(design);
  const bool wide = vortel::assets::WideDesign(design);
  // Wide designs get 146-pixel faces, others 126, all 198 high. For W = 126 the sheet is 9 * 132 +
  // 6 = 1194 wide and 2 * 204 + 400 + 12 = 820 high.
  const int W = wide ? 146 : 126, H = 198;
  QImage sheet = NewImage(9 * (W + 6) + 6, 2 * (H + 6) + 4 * 100 + 12, QColor(0, 100, 0));
  QPainter p(&sheet);
  for (int r = 0; r < 9; ++r) p.drawImage(6 + r * (W + 6), 6, deck.Face(Suit::Hearts, r, W, H));
  // Ranks 5 to 7 of each suit go in one row of twelve, 112 apart, scaled to 149 high with the
  // face's proportions: 126 * 149 / 198 gives 94 pixels wide.
  for (int s = 0; s < 4; ++s)
    for (int r = 5; r < 8; ++r)
      p.drawImage(6 + (s * 3 + r - 5) * 112, H + 12,
                  deck.Face(Suit(s), r, W, H).scaled(W * 149 / H, 149, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  // Every suit and rank at 69 x 94, one row per suit, 100 pixels apart.
  for (int s = 0; s < 4; ++s)
    for (int r = 0; r < 9; ++r) p.drawImage(6 + r * 75, H + 170 + s * 100, deck.Face(Suit(s), r, 69, 94));
  p.end();
  // QImage::save picks the format from the file suffix; the exit code is 1 when saving fails.
  return sheet.save(out) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // The offscreen platform lets the tool run without a display unless the caller chose a platform;
  // QGuiApplication is needed for fonts and text drawing.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  // Some of the SVG decks refer to elements Qt does not know; the faces
  // render correctly all the same.
  QLoggingCategory::setFilterRules("qt.svg.warning=false\nqt.svg=false");
  const QStringList args = app.arguments();
  QElapsedTimer clock;
  clock.start();
  try {
    // 2 means no command matched; both commands return 0 or throw.
    int rc = 2;
    if (args.size() == 4 && args[1] == "builtin") rc = BuiltIn(args[2], args[3]);
    else if (args.size() == 4 && args[1] == "pack") rc = MakePack(args[2], args[3]);
    else if (args.size() == 4 && args[1] == "preview") return Preview(args[2].toInt(), args[3]);
    if (rc != 2) {
      // Elapsed time in seconds with one decimal: 12345 ms prints as 12.3 s.
      std::printf("vortel-artgen %s %s: %.1f s\n", qPrintable(args[1]), qPrintable(args[2]), clock.elapsed() / 1000.0);
      return rc;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vortel-artgen: %s\n", e.what());
    return 1;
  }
  // Reached on a wrong argument count or an unknown command.
  std::fprintf(stderr, "usage: vortel-artgen builtin DIR QRC | pack NAME ZIP\n");
  return 2;
}
