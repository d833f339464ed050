/*
 * Holds the fixed look of each card design drawn in code, keyed by design number. MakeStyles fills
 * a map with one block per design: each block takes a default-constructed DeckStyle through
 * operator[] and overwrites only the fields that set that design apart. Anything a block leaves
 * unassigned keeps DeckStyle's default. OwnDeckStyle builds the map on its first call, keeps it
 * for the rest of the run and hands out pointers into it. C, P and SuitColours only shorten the
 * colour literals.
 */
#include "own_decks.h"

#include <map>

namespace artgen {

namespace {

// Takes 0xRRGGBB. QColor::fromRgb sets alpha to 255 whatever the top byte holds, so every colour
// here is opaque and C(0) is opaque black.
QColor C(unsigned rgb) { return QColor::fromRgb(rgb); }

// Passes the four colours to FigurePalette's brace initialiser in the order robe, trim, second,
// hair.
FigurePalette P(unsigned robe, unsigned trim, unsigned second, unsigned hair) {
  return {C(robe), C(trim), C(second), C(hair)};
}

// Fills suit_colours as red, red, black, black. The first two suit slots take the red value and
// the last two the black, which relies on suit_colours listing its two red suits first.
void SuitColours(DeckStyle& s, unsigned red, unsigned black) {
  s.suit_colours = {C(red), C(red), C(black), C(black)};
}

// Each design has its own paper, index lettering, pips, ace, court frame and
// figures; the numbers are the whole of the design's look.
std::map<int, DeckStyle> MakeStyles() {
  // std::map::operator[] default-constructs each DeckStyle on first use, so every block starts
  // from defaults. If a design number were used twice, the second block would be applied on top of
  // the first rather than replacing it.
  std::map<int, DeckStyle> m;

  {  // 0 Classical-1: the built-in deck.
    // Design 0 changes only the figure palettes, so its paper, indices, pips, ace and frame are
    // all DeckStyle defaults. Designs 13, 19 and 20 likewise keep the default paper, suit colours
    // and pips, and set only their frame and figures.
    DeckStyle& s = m[0];
    // Every design in this map supplies four palettes.
    s.figure.palettes = {P(0xB8202C, 0xE3B23C, 0x27479A, 0x6B4226), P(0xD9A420, 0xB8202C, 0x27479A, 0xC9A050),
                         P(0x27479A, 0xE3B23C, 0xB8202C, 0x3E2A1A), P(0x2D2D35, 0xE3B23C, 0xB8202C, 0x8F8F8F)};
  }
  {  // 1 Medieval-1: stained glass.
    DeckStyle& s = m[1];
    s.paper = C(0xF6F0E2);
    s.paper_shade = C(0xE4D8BC);
    s.border = C(0x5A4A30);
    SuitColours(s, 0xA3162B, 0x1E1A16);
    s.pip_outline = true;
    s.ace = AceOrnament::Frame;
    s.frame = CourtFrame::Arch;
    // frame_line and figure.line share one colour, the same value as the black suit colour, so the
    // figure outlines match the arch frame.
    s.frame_line = C(0x1E1A16);
    s.frame_ground = C(0xECE2CA);
    s.accent = C(0x8A6A2A);
    s.glass_ground = true;
    s.figure.line_width = 1.9;
    s.figure.gradients = false;
    s.figure.line = C(0x1E1A16);
    s.figure.palettes = {P(0xA3162B, 0xE0B040, 0x23508F, 0x4A2E1C), P(0xD08A1C, 0x7A1A6A, 0x23508F, 0xA87A3A),
                         P(0x1F6E4A, 0xE0B040, 0xA3162B, 0x3A2616), P(0x3A2F6E, 0xE0B040, 0x1F6E4A, 0x707070)};
  }
  {  // 2 Modern: flat shapes, no outlines.
    DeckStyle& s = m[2];
    s.paper = C(0xFFFFFF);
    s.paper_shade = C(0xF0F2F5);
    s.border = C(0xC8CCD0);
    SuitColours(s, 0xE03A3A, 0x2A2E36);
    // Only designs that set index_family change the index face; the others keep the default one.
    s.index_family = "DejaVu Sans";
    s.pip_gradient = false;
    s.ace = AceOrnament::Plain;
    s.frame = CourtFrame::Rounded;
    s.frame_line = C(0x9AA0A8);
    s.frame_ground = C(0xF3F5F8);
    s.accent = C(0x9AA0A8);
    s.figure.kind = FigureKind::Geometric;
    s.figure.line_width = 0;
    s.figure.gradients = false;
    s.figure.metal = C(0xFFC940);
    s.figure.palettes = {P(0xE04848, 0xFFC940, 0x2E6FD8, 0x3A2A22), P(0xFF9A3C, 0x2E6FD8, 0xE04848, 0xE8C070),
                         P(0x2E6FD8, 0xFFC940, 0x3CB878, 0x2A2A2A), P(0x3A3F4A, 0xFFC940, 0xE04848, 0x9AA0A8)};
  }
  {  // 4 Baronesse: cameos in a gilt border.
    DeckStyle& s = m[4];
    s.paper = C(0xFBF5E9);
    s.paper_shade = C(0xEADCC0);
    s.pattern = PaperPattern::Border;
    s.accent = C(0xB8862B);
    s.border = C(0x8A6A3A);
    SuitColours(s, 0x9E1B32, 0x1E1E24);
    s.ace = AceOrnament::Wreath;
    s.frame = CourtFrame::Arch;
    s.frame_ground = C(0xF6EEDC);
    s.frame_line = C(0x8A6A3A);
    s.figure.kind = FigureKind::Cameo;
    s.figure.cameo_ground = C(0xF3E6C8);
    // Cameo designs fill only the robe slot of each palette. The other three are 0, which C turns
    // into opaque black. Designs 12 and 18 follow the same pattern.
    s.figure.palettes = {P(0x8E1B2C, 0, 0, 0), P(0xB0502A, 0, 0, 0), P(0x24406E, 0, 0, 0), P(0x2A2A30, 0, 0, 0)};
  }
  {  // 5 Celtic: greens and gold.
    DeckStyle& s = m[5];
    s.paper = C(0xF7F4EA);
    s.paper_shade = C(0xE2E4CC);
    s.pattern = PaperPattern::Border;
    s.accent = C(0x2E7D4F);
    s.border = C(0x6A7A4A);
    SuitColours(s, 0xB81D2A, 0x1B2A22);
    s.frame = CourtFrame::Rounded;
    s.frame_ground = C(0xEEF3E6);
    s.frame_line = C(0x2A3A2A);
    s.figure.palettes = {P(0x2E7D4F, 0xD4A63A, 0xB81D2A, 0xB5651D), P(0xD4A63A, 0x2E7D4F, 0x6B3A7A, 0xC98A3A),
                         P(0x1E5C3A, 0xE8D8A0, 0x8A2A2A, 0x4A2A1A), P(0x3B4A3A, 0xD4A63A, 0x2E7D4F, 0x8A8A7A)};
  }
  {  // 11 Native Americans: feathers, turquoise and terracotta.
    DeckStyle& s = m[11];
    s.paper = C(0xF6EBD6);
    s.paper_shade = C(0xE6D4B0);
    s.pattern = PaperPattern::Dots;
    s.accent = C(0x2A8C8C);
    s.border = C(0x8A6A4A);
    SuitColours(s, 0xB8401E, 0x2A2420);
    s.index_family = "DejaVu Sans";
    s.ace = AceOrnament::Sunburst;
    s.frame_ground = C(0xF2E2C4);
    s.figure.headgear = Headgear::Feathers;
    // Designs 11 and 38 set both skin and headgear. Designs 27 and 45 set headgear alone and keep
    // the default skin, and 15 sets skin without headgear.
    s.figure.skin = C(0xC98E62);
    // All four palettes share the hair value 0x1E1612, so the figures differ only in robe, trim
    // and second colour.
    s.figure.palettes = {P(0xB8401E, 0x2A8C8C, 0xE0B050, 0x1E1612), P(0xE0A040, 0xB8401E, 0x2A8C8C, 0x1E1612),
                         P(0x2A8C8C, 0xE0B050, 0xB8401E, 0x1E1612), P(0x5A4030, 0x2A8C8C, 0xE0B050, 0x1E1612)};
  }
  {  // 12 Old Garden Roses: rose-coloured cameos.
    DeckStyle& s = m[12];
    s.paper = C(0xFFF8F6);
    s.paper_shade = C(0xF2DEDC);
    s.accent = C(0xB84A6A);
    s.border = C(0xB88A8A);
    SuitColours(s, 0xC0284A, 0x2A2028);
    s.ace = AceOrnament::Wreath;
    s.frame = CourtFrame::Arch;
    s.frame_ground = C(0xFCEEEE);
    s.frame_line = C(0x8A4A5A);
    s.figure.kind = FigureKind::Cameo;
    s.figure.cameo_ground = C(0xF8E4E4);
    s.figure.metal = C(0xD8A8B0);
    s.figure.palettes = {P(0xA8244A, 0, 0, 0), P(0xC0507A, 0, 0, 0), P(0x3A5A3A, 0, 0, 0), P(0x4A3A4A, 0, 0, 0)};
  }
  {  // 13 Parrots: court cards only.
    DeckStyle& s = m[13];
    s.frame = CourtFrame::Rounded;
    s.frame_ground = C(0xE6F4EE);
    s.frame_line = C(0x2A6A5A);
    s.figure.kind = FigureKind::Parrot;
    // Parrot palettes fill only the first three slots; the fourth is 0.
    s.figure.palettes = {P(0xD8262C, 0xF6C81E, 0x2A6BD0, 0), P(0x2A6BD0, 0xF6C81E, 0x1E9A5A, 0),
                         P(0x3AA048, 0xF0D020, 0xD8262C, 0), P(0x8A9098, 0xE8E8E8, 0xC8282C, 0)};
  }
  {  // 15 Shakespeare: an engraving on old paper.
    DeckStyle& s = m[15];
    s.paper = C(0xF5EEDC);
    s.paper_shade = C(0xE2D6B8);
    s.pattern = PaperPattern::Linen;
    s.border = C(0x6A5A40);
    SuitColours(s, 0x9A2A1E, 0x2A2420);
    s.index_bold = false;
    s.pip_gradient = false;
    s.ace = AceOrnament::Frame;
    s.accent = C(0x6A5A40);
    s.frame_ground = C(0xF1E8D2);
    s.figure.hatching = true;
    s.figure.gradients = false;
    s.figure.line_width = 1.1;
    s.figure.skin = C(0xF2E6CE);
    s.figure.metal = C(0xC8B080);
    // The four palettes share the trim 0xA88858 and the second colour 0xD8CCB0, so the figures
    // differ only in robe and hair, all in pale tints.
    s.figure.palettes = {P(0xE2C8B8, 0xA88858, 0xD8CCB0, 0x5A4630), P(0xE8D8B0, 0xA88858, 0xD8CCB0, 0x8A7048),
                         P(0xC8D0C0, 0xA88858, 0xD8CCB0, 0x3A3020), P(0xC8C8C8, 0xA88858, 0xD8CCB0, 0x9A9A90)};
  }
  {  // 16 Big Ben: London red and navy, plain figures.
    DeckStyle& s = m[16];
    s.paper = C(0xFFFFFF);
    s.paper_shade = C(0xEEF0F4);
    // border, accent and frame_line all take 0x0E1A3A, which is also the black suit colour.
    s.border = C(0x0E1A3A);
    SuitColours(s, 0xC8102E, 0x0E1A3A);
    s.index_family = "DejaVu Sans";
    s.pip_outline = true;
    s.ace = AceOrnament::Frame;
    s.accent = C(0x0E1A3A);
    s.frame_ground = C(0xEEF2F8);
    s.frame_line = C(0x0E1A3A);
    s.figure.kind = FigureKind::Geometric;
    s.figure.line_width = 0.7;
    s.figure.gradients = false;
    s.figure.metal = C(0xF2C230);
    s.figure.palettes = {P(0xC8102E, 0xF2C230, 0x0E1A3A, 0x2A1A12), P(0x0E1A3A, 0xF2C230, 0xC8102E, 0xC8A060),
                         P(0x2A5A3A, 0xF2C230, 0x0E1A3A, 0x3A2A1A), P(0x1A1A1A, 0xC8C8C8, 0xC8102E, 0x8A8A8A)};
  }
  {  // 18 Large Print London: big indices.
    DeckStyle& s = m[18];
    s.paper = C(0xFFFFFF);
    s.paper_shade = C(0xF4F4F4);
    s.border = C(0x808080);
    SuitColours(s, 0xD0101A, 0x000000);
    s.index_family = "DejaVu Sans";
    // This is the only design that sets index_scale; every other design keeps the default size.
    s.index_scale = 1.5;
    s.pip_gradient = false;
    s.ace = AceOrnament::Plain;
    s.frame = CourtFrame::Rounded;
    s.frame_ground = C(0xF6F6F6);
    s.frame_line = C(0x404040);
    s.figure.kind = FigureKind::Cameo;
    s.figure.cameo_ground = C(0xFFFFFF);
    // The palettes come in pairs: the first two share 0xB0101A and the last two share 0x1A1A1A.
    s.figure.palettes = {P(0xB0101A, 0, 0, 0), P(0xB0101A, 0, 0, 0), P(0x1A1A1A, 0, 0, 0), P(0x1A1A1A, 0, 0, 0)};
  }
  {  // 19 Classical-2: court cards only, deep blue and silver.
    DeckStyle& s = m[19];
    s.frame = CourtFrame::Arch;
    s.frame_ground = C(0xF2F4FA);
    s.frame_line = C(0x1E2A5A);
    s.accent = C(0x6A7AA8);
    s.figure.metal = C(0xC8CCD8);
    s.figure.palettes = {P(0x1E3A8A, 0xC8CCD8, 0xA8202C, 0x5A3A20), P(0xA8202C, 0xC8CCD8, 0x1E3A8A, 0xB89050),
                         P(0x2A2A3A, 0xC8CCD8, 0x1E3A8A, 0x2A1A10), P(0x4A5A7A, 0xC8CCD8, 0xA8202C, 0xA0A0A8)};
  }
  {  // 20 Hearts: court cards only, in pinks and purples.
    DeckStyle& s = m[20];
    s.frame = CourtFrame::Arch;
    s.frame_ground = C(0xFDEAF0);
    s.frame_line = C(0x8A2A4A);
    s.accent = C(0xD86A8A);
    s.figure.palettes = {P(0xC8284A, 0xF4B8C8, 0x7A2A6A, 0x8A4A2A), P(0xE86A8A, 0x7A2A6A, 0xF4D8E0, 0xD8A860),
                         P(0x7A2A6A, 0xF4B8C8, 0xC8284A, 0x4A2A1A), P(0x4A2A4A, 0xF4B8C8, 0xC8284A, 0xA09098)};
  }
  {  // 21 Seasons: summer, autumn, spring and winter.
    DeckStyle& s = m[21];
    s.paper = C(0xFFFDF5);
    s.paper_shade = C(0xECE8D4);
    SuitColours(s, 0xC0302A, 0x22302A);
    s.ace = AceOrnament::Wreath;
    s.accent = C(0x6A9A3A);
    s.frame = CourtFrame::Rounded;
    s.frame_ground = C(0xF6F8EC);
    s.frame_line = C(0x3A4A2A);
    s.figure.palettes = {P(0xE05A2A, 0xF2C84A, 0x3A8A3A, 0x8A5A2A), P(0xC87820, 0x8A2A1A, 0xD8A830, 0xA0502A),
                         P(0x5AA84A, 0xF0A8C0, 0xF2E070, 0xC8A060), P(0x3A6AA8, 0xE8F0F8, 0x8AB0D8, 0xE8E8F0)};
  }
  {  // 25 Playboy: art deco, black and gold.
    DeckStyle& s = m[25];
    s.paper = C(0xFBF7EE);
    s.paper_shade = C(0xECE2CC);
    s.pattern = PaperPattern::Border;
    // accent and figure.metal share 0xC89B3C, while border, frame_line and the black suit colour
    // share 0x141414.
    s.accent = C(0xC89B3C);
    s.border = C(0x141414);
    SuitColours(s, 0xB0182A, 0x141414);
    s.index_family = "DejaVu Sans";
    s.ace = AceOrnament::Sunburst;
    s.frame = CourtFrame::Arch;
    s.frame_line = C(0x141414);
    s.frame_ground = C(0xF4ECDA);
    s.figure.kind = FigureKind::Geometric;
    s.figure.line_width = 0.6;
    s.figure.gradients = false;
    s.figure.metal = C(0xC89B3C);
    s.figure.palettes = {P(0x141414, 0xC89B3C, 0xB0182A, 0x141414), P(0xB0182A, 0xC89B3C, 0x141414, 0x3A2A1A),
                         P(0x1F4A4A, 0xC89B3C, 0x141414, 0x141414), P(0x2A2A2A, 0xC89B3C, 0x6A6A6A, 0x6A6A6A)};
  }
  {  // 27 USSR: constructivist posters.
    DeckStyle& s = m[27];
    s.paper = C(0xF2E8D5);
    s.paper_shade = C(0xE0D0B0);
    s.border = C(0x1A1A1A);
    SuitColours(s, 0xC8201E, 0x1A1A1A);
    s.index_family = "DejaVu Sans";
    s.pip_gradient = false;
    s.ace = AceOrnament::Frame;
    s.accent = C(0xC8201E);
    s.frame_line = C(0x1A1A1A);
    s.frame_ground = C(0xEDE0C8);
    s.figure.kind = FigureKind::Geometric;
    s.figure.headgear = Headgear::Soviet;
    s.figure.line_width = 0.5;
    s.figure.gradients = false;
    // The figures' metal is set to the same value as the red suit colour.
    s.figure.metal = C(0xC8201E);
    s.figure.palettes = {P(0xC8201E, 0xF2E8D5, 0x1A1A1A, 0x1A1A1A), P(0x1A1A1A, 0xC8201E, 0x8A8A8A, 0x3A2A1A),
                         P(0x5A6A4A, 0xC8201E, 0x1A1A1A, 0x2A2A2A), P(0x3A3A3A, 0xC8201E, 0xC8201E, 0x6A6A6A)};
  }
  {  // 32 White palekh: gold ornaments on white, Russian letters.
    DeckStyle& s = m[32];
    s.paper = C(0xFFFFFF);
    s.paper_shade = C(0xF6F0E4);
    s.pattern = PaperPattern::Border;
    s.accent = C(0xC8942A);
    s.border = C(0x8A6A2A);
    SuitColours(s, 0xC8102E, 0x101010);
    // QString::fromUtf8 decodes the four Cyrillic letters from the UTF-8 bytes of the source.
    // Design 39 uses the same string.
    s.rank_letters = QString::fromUtf8("ВДКТ");
    s.ace = AceOrnament::Wreath;
    s.frame = CourtFrame::Arch;
    s.frame_ground = C(0xFFFFFF);
    s.frame_line = C(0x8A6A2A);
    s.figure.line_width = 0.8;
    s.figure.palettes = {P(0xC8102E, 0xE8B030, 0x1A1A1A, 0x3A2A1A), P(0xE8B030, 0xC8102E, 0x2A5A2A, 0x8A6A3A),
                         P(0x2A5A2A, 0xE8B030, 0xC8102E, 0x2A1A10), P(0x1A1A1A, 0xE8B030, 0xC8102E, 0x6A6A6A)};
  }
  {  // 38 Maya: stone, jade and plumes.
    DeckStyle& s = m[38];
    s.paper = C(0xEDE6D6);
    s.paper_shade = C(0xD8CCB0);
    s.pattern = PaperPattern::Dots;
    s.accent = C(0x2E8A7A);
    s.border = C(0x5A5040);
    SuitColours(s, 0xA83A24, 0x2A2A24);
    s.index_family = "DejaVu Sans";
    s.ace = AceOrnament::Frame;
    s.frame_line = C(0x3A3228);
    s.frame_ground = C(0xE4D8BE);
    s.figure.headgear = Headgear::Maya;
    s.figure.skin = C(0xB07A50);
    // As in design 11, all four palettes share a single hair value, here 0x1A1410. Design 45 does
    // the same with 0x141010.
    s.figure.palettes = {P(0xA83A24, 0x2E8A7A, 0xE0B040, 0x1A1410), P(0xE0B040, 0xA83A24, 0x2E8A7A, 0x1A1410),
                         P(0x2E8A7A, 0xE0B040, 0xA83A24, 0x1A1410), P(0x4A4036, 0x2E8A7A, 0xE0B040, 0x1A1410)};
  }
  {  // 39 Bast: a folk woodblock print, Russian letters.
    DeckStyle& s = m[39];
    s.paper = C(0xFFF6E0);
    s.paper_shade = C(0xF0DEB8);
    s.accent = C(0xD03A20);
    s.border = C(0x8A5A2A);
    SuitColours(s, 0xD8281E, 0x1A1A1A);
    s.rank_letters = QString::fromUtf8("ВДКТ");
    s.pip_gradient = false;
    s.pip_outline = true;
    s.ace = AceOrnament::Wreath;
    s.frame = CourtFrame::Rounded;
    s.frame_ground = C(0xFFF2D8);
    s.frame_line = C(0x3A2010);
    s.figure.line_width = 1.5;
    s.figure.gradients = false;
    s.figure.palettes = {P(0xD8281E, 0xF0C020, 0x2A6AB8, 0xC8A040), P(0xF0C020, 0xD8281E, 0x3A9A3A, 0x8A5A2A),
                         P(0x3A9A3A, 0xF0C020, 0xD8281E, 0x3A2010), P(0x2A6AB8, 0xF0C020, 0xD8281E, 0xA0A0A0)};
  }
  {  // 41 Spanish 1: red, gold and black.
    DeckStyle& s = m[41];
    s.paper = C(0xFFF9EC);
    s.paper_shade = C(0xF0E0C0);
    s.pattern = PaperPattern::Border;
    s.accent = C(0xC8281E);
    s.border = C(0x8A4A2A);
    SuitColours(s, 0xB8141E, 0x181818);
    s.ace = AceOrnament::Sunburst;
    s.frame = CourtFrame::Arch;
    s.frame_ground = C(0xFBF0DA);
    s.figure.palettes = {P(0xB8141E, 0xF0C030, 0x1A1A1A, 0x1A120E), P(0xF0C030, 0xB8141E, 0x1A1A1A, 0x3A2414),
                         P(0x1A1A1A, 0xF0C030, 0xB8141E, 0x1A120E), P(0x6A1A3A, 0xF0C030, 0x1A1A1A, 0x5A5A5A)};
  }
  {  // 45 Chinese: red and gold, court hats.
    DeckStyle& s = m[45];
    s.paper = C(0xFFF8EA);
    s.paper_shade = C(0xF2E2C4);
    s.accent = C(0xC8201E);
    s.border = C(0xA8402A);
    SuitColours(s, 0xC8201E, 0x1A1A1A);
    s.frame = CourtFrame::Rounded;
    s.frame_ground = C(0xFCEFD8);
    s.frame_line = C(0x8A1A14);
    s.figure.headgear = Headgear::Chinese;
    s.figure.palettes = {P(0xC8201E, 0xE8B830, 0x1A4A8A, 0x141010), P(0xE8B830, 0xC8201E, 0x2A6A4A, 0x141010),
                         P(0x2A6A4A, 0xE8B830, 0xC8201E, 0x141010), P(0x1A2A4A, 0xE8B830, 0xC8201E, 0x141010)};
  }
  {  // 47 Czech: burgundy and forest green.
    DeckStyle& s = m[47];
    s.paper = C(0xFBF6EA);
    s.paper_shade = C(0xE8DCC0);
    s.pattern = PaperPattern::Linen;
    s.accent = C(0x6A1E2A);
    s.border = C(0x6A5A3A);
    SuitColours(s, 0xB01E24, 0x202018);
    s.ace = AceOrnament::Wreath;
    s.frame_ground = C(0xF4EBD6);
    s.figure.line_width = 1.2;
    s.figure.palettes = {P(0x6A1E2A, 0xD8B048, 0x2A4A2A, 0x5A3A20), P(0x2A4A2A, 0xD8B048, 0x6A1E2A, 0xA07A40),
                         P(0x3A2A4A, 0xD8B048, 0x2A4A2A, 0x2A1A10), P(0x2A2A2A, 0xD8B048, 0x6A1E2A, 0x8A8A80)};
  }
  // The map holds 22 designs. Numbers that no block sets, such as 3 or 6, are absent from it.
  return m;
}

}  // namespace

const DeckStyle* OwnDeckStyle(int design) {
  // The function-local static is built by MakeStyles on the first call only; C++ runs that
  // initialisation once even with concurrent callers. The map is const and lives until the program
  // ends, so the returned pointers stay valid for the whole run.
  static const std::map<int, DeckStyle> styles = MakeStyles();
  auto it = styles.find(design);
  // find leaves the map untouched, and an unknown design number gives nullptr.
  return it == styles.end() ? nullptr : &it->second;
}

}  // namespace artgen
