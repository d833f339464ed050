/*
 * Maps each face design number to where its art comes from, either a style of our own from
 * OwnDeckStyle or an SVG deck from a fixed table, and draws faces and suit symbols through
 * DeckRenderer. The constructor resolves the design once. It opens the SVG file under /usr/share
 * when the design has one, and throws if the design has no source or the file cannot be read. Face
 * and SuitSymbol then use that resolved state, and an own style takes precedence over an SVG deck
 * for faces. SVG faces are found by element ids built from rank and suit names, in the order the
 * deck uses.
 */
#include "deck_sources.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <map>
#include <stdexcept>

#include "own_decks.h"
#include "paint_kit.h"

namespace artgen {

namespace {

constexpr const char* kKde = "kdegames-card-data-kf5";
constexpr const char* kGnome = "gnome-cards-data";

// Design number -> SVG deck. Designs not listed are drawn by us.
const std::map<int, SvgDeck>& SvgDecks() {
  // A function-local static, so the table is built on the first call and shared by every later
  // lookup.
  static const std::map<int, SvgDeck> decks = {
      {3, {"carddecks/svg-ancient-egyptians/Ancient_Egyptians.svgz", kKde, "GPL-2+", true}},
      {6, {"carddecks/svg-oxygen/oxygen.svgz", kKde, "GPL-2+", true}},
      {7, {"carddecks/svg-oxygen-white/oxygen-white.svgz", kKde, "GPL-2+", true}},
      {8, {"carddecks/svg-standard/standard.svgz", kKde, "GPL-2+", true}},
      {9, {"aisleriot/cards/dondorf.svgz", kGnome, "GPL-3+", false}},
      {10, {"aisleriot/cards/orell.svgz", kGnome, "GPL-3+", false}},
      {14, {"aisleriot/cards/guyenne-classic.svgz", kGnome, "GPL-3+", false}},
      {17, {"aisleriot/cards/anglo.svgz", kGnome, "GPL-3+", false}},
      {22, {"aisleriot/cards/rheinland.svgz", kGnome, "GPL-3+", false}},
      {23, {"aisleriot/cards/tarocco.svgz", kGnome, "GPL-3+", false}},
      {24, {"carddecks/svg-nicu-ornamental/ornamental.svgz", kKde, "GPL-2+", true}},
      {26, {"carddecks/svg-konqi-modern/konqi.svgz", kKde, "Expat-like (KDE Konqi SDK)", true}},
      {28, {"aisleriot/cards/plastic.svgz", kGnome, "GPL-3+", false}},
      {29, {"carddecks/svg-xskat-german/german.svgz", kKde, "GPL-2+", true}},
      {30, {"aisleriot/cards/neoclassical_4_color.svgz", kGnome, "GPL-3+", false}},
      {31, {"carddecks/svg-xskat-french/french.svgz", kKde, "GPL-2+", true}},
      {33, {"aisleriot/cards/lattmann.svgz", kGnome, "GPL-3+", false}},
      {34, {"aisleriot/cards/berlin.svgz", kGnome, "GPL-3+", false}},
      {35, {"aisleriot/cards/gnomangelo.svgz", kGnome, "GPL-3+", false}},
      {36, {"aisleriot/cards/Атласные.svgz", kGnome, "GPL-3+", false}},
      {37, {"aisleriot/cards/slavic_costumes.svgz", kGnome, "GPL-3+", false}},
      {40, {"aisleriot/cards/ancient_french.svgz", kGnome, "GPL-3+", false}},
      {42, {"aisleriot/cards/anglo_modern.svgz", kGnome, "GPL-3+", false}},
      {43, {"aisleriot/cards/paris.svgz", kGnome, "GPL-3+", false}},
      {44, {"aisleriot/cards/tango.svgz", kGnome, "GPL-3+", false}},
      {46, {"aisleriot/cards/tigullio.svgz", kGnome, "GPL-3+", false}},
  };
  return decks;
}

// The skat deck with German suits gets German suit symbols.
constexpr int kGermanSuits = 29;

// Indexed by rank 0..8 (six up to ace, so rank 8 gives "1"), and kSuitIds by
// static_cast<int>(suit); the order of each array must follow the ranks and the Suit enumerators,
// and ranks outside 0..8 have no entry.
const char* kRankIds[9] = {"6", "7", "8", "9", "10", "jack", "queen", "king", "1"};
const char* kSuitIds[4] = {"heart", "diamond", "club", "spade"};

// The neutral look used for the suit symbols of SVG designs.
const DeckStyle& SymbolStyle() {
  // Built once with DeckStyle's defaults, and used for the suit symbols of designs that have no
  // style of their own.
  static const DeckStyle style;
  return style;
}

}  // namespace

// The pointer refers into the static table, so it stays valid for the whole run; unknown designs
// give nullptr.
const SvgDeck* SvgDeckOf(int design) {
  auto it = SvgDecks().find(design);
  return it == SvgDecks().end() ? nullptr : &it->second;
}

// For example, design 8 gives "/usr/share/carddecks/svg-standard/standard.svgz".
QString SvgDeckPath(const SvgDeck& deck) { return "/usr/share/" + QString::fromUtf8(deck.file); }

DeckRenderer::DeckRenderer(int design) : design_(design) {
  style_ = OwnDeckStyle(design);
  svg_ = SvgDeckOf(design);
  // A design must have at least one source; if it has both, the SVG file is still opened and
  // checked below.
  if (!style_ && !svg_) throw std::runtime_error("face design without a source: " + std::to_string(design));
  if (svg_) {
    const QString path = SvgDeckPath(*svg_);
    // The renderer stays open for the object's lifetime, so each Face call reuses the parsed
    // document; the destructor is defaulted in this file, where QSvgRenderer is a complete type,
    // as unique_ptr requires.
    renderer_ = std::make_unique<QSvgRenderer>(path);
    if (!renderer_->isValid())
      throw std::runtime_error("cannot read " + path.toStdString() + " (package " + svg_->package + ")");
  }
}

DeckRenderer::~DeckRenderer() = default;

QImage DeckRenderer::Face(Suit suit, int rank, int width, int height) {
  if (style_) return PaintFace(*style_, suit, rank, width, height);
  // For example, rank 7 with suit index 0 gives "king_heart" when rank_first is set and
  // "heart_king" otherwise.
  const QString id = svg_->rank_first
                         ? QString("%1_%2").arg(kRankIds[rank], kSuitIds[static_cast<int>(suit)])
                         : QString("%1_%2").arg(kSuitIds[static_cast<int>(suit)], kRankIds[rank]);
  // A missing element throws instead of producing a blank face.
  if (!renderer_->elementExists(id))
    throw std::runtime_error("no element " + id.toStdString() + " in " + SvgDeckPath(*svg_).toStdString());
  // The deck's own rounded outline is cut away a little: the table draws its
  // own outline and corners. What shows through is the card's paper.
  QImage art = NewImage(width, height);
  {
    QPainter p(&art);
    Smooth(p);
    // The target rectangle grows by 1.8% of the width and 1.4% of the height on each side, so the
    // deck's edges fall outside the image; at 200x280 it becomes (-3.6, -3.92, 207.2, 287.84).
    const double cx = width * 0.018, cy = height * 0.014;
    renderer_->render(&p, id, QRectF(-cx, -cy, width + 2 * cx, height + 2 * cy));
  }
  // Samples the top middle, 3% down, as the card's paper colour; a mostly transparent pixel (alpha
  // 200 or less) falls back to white.
  const QColor paper = art.pixelColor(width / 2, static_cast<int>(height * 0.03));
  // The paper colour is laid under the art, so transparent parts of the SVG show paper rather than
  // an empty background.
  QImage face = NewImage(width, height, paper.alpha() > 200 ? QColor(paper.rgb()) : QColor(Qt::white));
  QPainter p(&face);
  p.drawImage(0, 0, art);
  // Ends painting before the image is returned.
  p.end();
  return face;
}

QImage DeckRenderer::SuitSymbol(Suit suit, int side) {
  // Design 29 gets painted German suit signs whatever its face source.
  if (design_ == kGermanSuits) {
    QImage img = NewImage(side, side);
    QPainter p(&img);
    Smooth(p);
    // A 4% inset on every side; side 100 gives the rectangle (4, 4, 92, 92).
    PaintGermanSuit(p, suit, QRectF(0, 0, side, side).adjusted(side * 0.04, side * 0.04, -side * 0.04, -side * 0.04));
    return img;
  }
  return PaintSuitSymbol(style_ ? *style_ : SymbolStyle(), suit, side);
}

}  // namespace artgen
