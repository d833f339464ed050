// vortel-contact-sheet: draws every card design, back, background and
// interface picture into a few PNG sheets, through the same loaders the
// program uses, so that a person can look at them all at once.
//
//   vortel-contact-sheet [--packs DIR] OUTDIR
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <cstdio>
#include <optional>

#include "asset_messages.h"
#include "asset_names.h"
#include "card_images.h"
#include "pack_library.h"
#include "picture_cache.h"
#include "picture_catalog.h"
#include "table_background.h"

using namespace vortel::assets;

namespace {

// Reports each pack problem as one line on stderr, using the same texts the program builds.
class PrintedMessages : public AssetMessages {
 public:
  void PackMissing(std::string_view file) override { std::fprintf(stderr, "%s\n", MissingPackText(file).c_str()); }
  void PackIncorrect(std::string_view file) override {
    std::fprintf(stderr, "%s\n", IncorrectPackText(file).c_str());
  }
};

const QColor kFelt(0x1E, 0x6B, 0x35);

// RGB32 has no alpha, so the felt colour shows wherever nothing is drawn.
QImage Sheet(int w, int h) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(kFelt);
  return img;
}

void Label(QPainter& p, int x, int y, const QString& text) {
  p.setPen(QColor(0xF6, 0xE8, 0xB0));
  p.setFont(QFont("DejaVu Sans", 9));
  p.drawText(x, y, text);
}

// Prints each written file on stdout, so a run lists its sheets. On failure it prints to stderr
// and returns false.
bool Save(const QImage& img, const QString& file) {
  if (!img.save(file)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
    return false;
  }
  std::printf("%s\n", qPrintable(file));
  return true;
}

// Per design one row: the hearts 6..A, then jack of clubs, queen of
// diamonds, king of spades and the large suit symbols.
bool Faces(CardImages& cards, const QString& out, bool large) {
  // Large cards go 8 designs to a sheet at 0.6 scale, and native cards 16 at full size. Sheets are
  // numbered from 1 in the file name.
  const int per_sheet = large ? 8 : 16;
  const double scale = large ? 0.6 : 1.0;
  const int cw = large ? 88 : 69, ch = large ? 119 : 94;
  for (int first = 0; first < kFaceDesignCount; first += per_sheet) {
    // A 150 px label column, twelve card slots of cw + 4 px each, and 90 px for the suit symbols.
    QImage sheet = Sheet(150 + 12 * (cw + 4) + 90, per_sheet * (ch + 8) + 8);
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int i = 0; i < per_sheet && first + i < kFaceDesignCount; ++i) {
      const int design = first + i;
      // A design that fails to load still gets its row, labelled (missing), and shows whatever
      // Face then returns.
      const bool ok = cards.LoadFaces(design, large ? CardClass::Large : CardClass::Native);
      const int y = 8 + i * (ch + 8);
      Label(p, 8, y + 16, QString("%1 %2%3").arg(design).arg(QString::fromLatin1(FacePrefix(design).data(), FacePrefix(design).size()), ok ? "" : " (missing)"));
      Label(p, 8, y + 32, WideDesign(design) ? "wide" : "narrow");
      int x = 150;
      // Draws one card centred in a cw-wide slot, scaled first when scale is not 1, then moves x
      // to the next slot.
      auto put = [&](const QImage& img) {
        const QImage shown = scale == 1.0 ? img : Resampled(img, QSize(int(img.width() * scale), int(img.height() * scale)));
        p.drawImage(x + (cw - shown.width()) / 2, y, shown);
        x += cw + 4;
      };
      for (int rank = 0; rank < kRankCount; ++rank) put(cards.Face(0, rank));
      put(cards.Face(2, 5));
      put(cards.Face(1, 6));
      put(cards.Face(3, 7));
      // The four symbols sit in a 2 by 2 grid, 42 px apart.
      for (int suit = 0; suit < 4; ++suit) p.drawImage(x + (suit % 2) * 42, y + (suit / 2) * 42, cards.SuitSymbol(suit, true));
    }
    p.end();
    if (!Save(sheet, QString("%1/faces-%2-%3.png").arg(out, large ? "large" : "small").arg(first / per_sheet + 1)))
      return false;
  }
  return true;
}

bool Backs(CardImages& cards, const QString& out) {
  // Three forms: small, wide and narrow (narrow faces of design 28).
  const struct { const char* name; int face; CardClass cls; double scale; } forms[] = {
      {"small", 0, CardClass::Native, 1.0}, {"wide", 0, CardClass::Large, 0.5}, {"narrow", 28, CardClass::Large, 0.5}};
  for (const auto& form : forms) {
    const int cw = form.cls == CardClass::Native ? 69 : 73, ch = form.cls == CardClass::Native ? 94 : 99;
    QImage sheet = Sheet(150 + 10 * (cw + 4) + 60, kBackDesignCount * (ch + 8) + 8);
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int design = 0; design < kBackDesignCount; ++design) {
      // LoadFaces runs on every row, just before LoadBacks, with the face design and class of the
      // form.
      cards.LoadFaces(form.face, form.cls);
      const bool ok = cards.LoadBacks(design);
      const int y = 8 + design * (ch + 8);
      Label(p, 8, y + 16, QString("%1 %2%3").arg(design).arg(QString::fromLatin1(BackPrefix(design).data(), BackPrefix(design).size()), ok ? "" : " (missing)"));
      // Back numbers run from 1 to back_count. The small form is drawn unscaled.
      for (int back = 1; back <= cards.back_count(); ++back) {
        const QImage& img = cards.Back(back, false);
        p.drawImage(150 + (back - 1) * (cw + 4), y, form.scale == 1.0 ? img : Resampled(img, QSize(cw * img.width() / 146, ch)));
      }
      const QImage turned = cards.Back(1, true);
      // The turned first back goes after ten slots, shrunk to 56 px wide with its aspect kept.
      p.drawImage(150 + 10 * (cw + 4), y, Resampled(turned, QSize(56, 56 * turned.height() / turned.width())));
    }
    p.end();
    if (!Save(sheet, QString("%1/backs-%2.png").arg(out, form.name))) return false;
  }
  return true;
}

bool Backgrounds(PictureCache& cache, AssetMessages& messages, const QString& out) {
  const int tw = 190, th = 125;
  // Room for ten rows of sets, then a label line and one more row for the large and purple
  // pictures.
  QImage sheet = Sheet(120 + 7 * (tw + 6), 10 * (th + 6) + 30 + th);
  QPainter p(&sheet);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  const char* sets[] = {"Sun", "Felt", "Gradient", "Cloth", "Carpet", "Tree", "Casino", "Pattern", "Silk", "Ornament"};
  for (int set = 1; set <= kBackgroundSetCount; ++set) {
    const int y = 6 + (set - 1) * (th + 6);
    Label(p, 8, y + 16, QString("%1 %2").arg(set).arg(sets[set - 1]));
    for (int colour = 0; colour < kBackgroundColourCount; ++colour) {
      // Every colour of every set goes through the program's own loader and is shown at thumbnail
      // size.
      const TableBackground bg = LoadBackground({set, colour, false, false, {}}, cache, messages);
      p.drawImage(120 + colour * (tw + 6), y, Resampled(bg.image, QSize(tw, th)));
    }
  }
  const int y = 10 * (th + 6) + 24;
  Label(p, 8, y + 16, "large, purple");
  // The large default and a large pack background, then the purple design.
  BackgroundRequest large;
  large.large = true;
  p.drawImage(120, y, Resampled(LoadBackground(large, cache, messages).image, QSize(tw * 2, th)));
  // The same request is used again with set 7 and colour 5 for the large pack background.
  large.set = 7;
  large.colour = 5;
  p.drawImage(120 + 2 * (tw + 6), y, Resampled(LoadBackground(large, cache, messages).image, QSize(tw * 2, th)));
  BackgroundRequest purple;
  purple.purple = true;
  p.drawImage(120 + 4 * (tw + 6), y, Resampled(LoadBackground(purple, cache, messages).image, QSize(tw * 2, th)));
  p.end();
  return Save(sheet, out + "/backgrounds.png");
}

// Every picture of a home that is not a card, back or background, packed
// into rows with its name under it.
bool Pictures(PictureCache& cache, std::optional<Pack> pack, const QString& file) {
  // Without a pack, the interface pictures built into the program are listed and loaded instead.
  std::vector<PictureEntry> list = pack ? PicturesIn(pack) : InterfacePictures();
  const int width = 1400;
  int x = 8, y = 8, row_h = 0;
  struct Placed { QImage img; QString name; int x, y; };
  std::vector<Placed> placed;
  for (const PictureEntry& e : list) {
    // JPEGs wider than 800 px are left off the sheet.
    if (e.kind == PictureKind::Jpeg && e.size.width > 800) continue;
    QImage img = pack ? cache.FromPack(*pack, e.name) : cache.BuiltIn(e.name);
    if (img.isNull()) {
      std::fprintf(stderr, "missing %s\n", e.name.c_str());
      continue;
    }
    // Big pictures are shown smaller; strips show their first frames.
    const bool strip = e.name.rfind("GIcon48", 0) == 0 || e.name == "GTouch";
    // A strip wider than eight squares is cut to its first eight, so a strip 48 px high keeps 384
    // px.
    if (strip && img.width() > 8 * img.height()) img = img.copy(0, 0, 8 * img.height(), img.height());
    // Anything wider than 420 px is scaled down to 420 px with its aspect kept.
    if (img.width() > 420) img = Resampled(img, QSize(420, img.height() * 420 / img.width()));
    const int w = std::max(img.width(), 60);
    // Slots are at least 60 px wide so short names fit. A picture that would pass the right margin
    // starts a new row, placed 22 px below the tallest picture of the last row to leave room for
    // names.
    if (x + w > width - 8) {
      x = 8;
      y += row_h + 22;
      row_h = 0;
    }
    placed.push_back({img, QString::fromStdString(e.name), x, y});
    x += w + 10;
    row_h = std::max(row_h, img.height());
  }
  // Layout runs first, so the sheet's height is known before the sheet is created.
  QImage sheet = Sheet(width, y + row_h + 30);
  QPainter p(&sheet);
  // A checkerboard under transparent pictures shows their edges.
  for (const Placed& pl : placed) {
    // Squares of 8 px alternate by ((cx + cy) / 8) % 2. The last row and column of squares are
    // clipped to the picture's size.
    for (int cy = 0; cy < pl.img.height(); cy += 8)
      for (int cx = 0; cx < pl.img.width(); cx += 8)
        p.fillRect(pl.x + cx, pl.y + cy, std::min(8, pl.img.width() - cx), std::min(8, pl.img.height() - cy),
                   ((cx + cy) / 8) % 2 ? QColor(0x2A, 0x7A, 0x45) : QColor(0x1A, 0x5A, 0x30));
    p.drawImage(pl.x, pl.y, pl.img);
    p.setFont(QFont("DejaVu Sans", 7));
    p.setPen(QColor(0xF6, 0xE8, 0xB0));
    // The name goes 11 px below the picture, inside the 22 px gap between rows.
    p.drawText(pl.x, pl.y + pl.img.height() + 11, pl.name);
  }
  p.end();
  return Save(sheet, file);
}

}  // namespace

int main(int argc, char** argv) {
  // The offscreen platform lets the tool run without a display, unless the caller has already
  // chosen a platform.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QStringList args = app.arguments();
  args.removeFirst();
  std::vector<std::filesystem::path> folders = PackLibrary::ProgramDataFolders();
  // --packs is recognised only as the first argument, and it replaces the default data folders
  // with the one folder given.
  if (args.size() >= 2 && args[0] == "--packs") {
    folders = {args[1].toStdString()};
    args = args.mid(2);
  }
  if (args.size() != 1) {
    std::fprintf(stderr, "usage: vortel-contact-sheet [--packs DIR] OUTDIR\n");
    return 2;
  }
  const QString out = args[0];
  QDir().mkpath(out);
  // The cache and the card loader are built from packs and messages, so those are declared first.
  PackLibrary packs(folders);
  PrintedMessages messages;
  PictureCache cache(packs);
  CardImages cards(packs, messages);
  // The && chain stops at the first sheet that fails to save, and the exit code is then 1.
  const bool ok = Faces(cards, out, true) && Faces(cards, out, false) && Backs(cards, out) &&
                  Backgrounds(cache, messages, out) && Pictures(cache, std::nullopt, out + "/interface.png") &&
                  Pictures(cache, Pack::Graphics, out + "/graphics.png");
  return ok ? 0 : 1;
}
