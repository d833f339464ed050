// The owner-drawn button: colour rules, the bilinear stretch and the
// painted face checked pixel by pixel.
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "button_gradients.h"
#include "kov_cards_button.h"
#include "skin_art.h"
#include "table_pictures.h"

namespace vortel::table {
namespace {

// Every face is painted over this colour, so a pixel still equal to it was not drawn by the
// button.
constexpr QRgb kGround = 0xFF204060;  // the window colour behind the button

// Pure red is passed through each TColorSB value with the classic look and no light, plus one case
// with light 50 and the DCards new look. Alpha is masked off on both sides.
TEST(RecolourTest, PureRedInEveryColour) {
  const QRgb red = qRgb(255, 0, 0);
  const struct {
    TColorSB colour;
    int light;
    bool newLook;
    QRgb expected;
  } cases[] = {
      {TColorSB::DRed, 0, false, qRgb(255, 0, 0)},      {TColorSB::DRed, 50, false, qRgb(255, 128, 128)},
      {TColorSB::DGreen, 0, false, qRgb(0, 255, 0)},    {TColorSB::DBlue, 0, false, qRgb(0, 255, 255)},
      {TColorSB::DNavy, 0, false, qRgb(0, 0, 255)},     {TColorSB::DYellow, 0, false, qRgb(255, 255, 0)},
      {TColorSB::DViolet, 0, false, qRgb(255, 0, 255)}, {TColorSB::DOrang, 0, false, qRgb(255, 102, 0)},
      {TColorSB::DCards, 0, false, qRgb(178, 0, 255)},  {TColorSB::DCards, 0, true, qRgb(153, 0, 255)},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RecolourPixel(red, c.colour, c.light, c.newLook) & 0xFFFFFF, c.expected & 0xFFFFFF) << int(c.colour) << " " << c.light;
}

// Light 50 moves each channel halfway to 255, so 0 becomes 128 (127.5 rounded) and 255 stays. The
// same rule gives (255, 128, 128) for red above and (128, 128, 255) below. Alpha passes through
// recolouring unchanged.
TEST(RecolourTest, NewLookChangesOnlyNearRedPixels) {
  const QRgb blue = qRgba(0, 0, 255, 77);
  EXPECT_EQ(RecolourPixel(blue, TColorSB::DCards, 50, true), blue) << "far from red: colour and light untouched";
  EXPECT_EQ(RecolourPixel(blue, TColorSB::DCards, 50, false), qRgba(128, 128, 128, 77)) << "classic: (0.7 R, 0, R), then lightened";
  EXPECT_EQ(qAlpha(RecolourPixel(qRgba(255, 0, 0, 40), TColorSB::DBlue, 0, false)), 40);
  // Gradient rows: the same channel rules, always lightened.
  EXPECT_EQ(RecolourGradient(qRgb(0xCC, 0, 0), TColorSB::DGreen, 0), qRgb(0, 0xCC, 0));
  EXPECT_EQ(RecolourGradient(qRgb(0, 0, 255), TColorSB::DRed, 50), qRgb(128, 128, 255));
}

// A 2×2 source is stretched to 4×4. Column 1 weighs the right pixel by 1/4, so red is 200 × 0.25 =
// 50, and column 2 gives 100. Row 2 takes green 0 and 100 at half weight (50) and alpha 255 and 0
// at half weight (127.5, giving 128). Pixel (3, 3) has weights 0.75, so red is 200 × 0.75 = 150.
TEST(ResampleTest, BilinearWeightsAndItsLimits) {
  QImage src(2, 2, QImage::Format_ARGB32);
  src.setPixel(0, 0, qRgba(0, 0, 0, 255));
  src.setPixel(1, 0, qRgba(200, 0, 0, 255));
  src.setPixel(0, 1, qRgba(0, 100, 0, 0));
  src.setPixel(1, 1, qRgba(200, 100, 0, 0));
  const QImage out = Resample(src, 4, 4);  // sx = sy = 4: fx = x / 4
  ASSERT_EQ(out.size(), QSize(4, 4));
  EXPECT_EQ(qRed(out.pixel(0, 0)), 0);
  EXPECT_EQ(qRed(out.pixel(1, 0)), 50);
  EXPECT_EQ(qRed(out.pixel(2, 0)), 100);
  EXPECT_EQ(qGreen(out.pixel(0, 2)), 50);
  EXPECT_EQ(qAlpha(out.pixel(0, 2)), 128) << "127.5 rounds to the even neighbour";
  EXPECT_EQ(qRed(out.pixel(3, 3)), 150);

  EXPECT_EQ(Resample(QImage(1, 5, QImage::Format_ARGB32), 4, 4).size(), QSize(1, 5)) << "too narrow: unchanged";
  // A target width of 1 returns the 2×2 source size unchanged.
  EXPECT_EQ(Resample(src, 1, 4).size(), QSize(2, 2));
  // An indexed image is not an RGB or RGBA format, so Resample must throw ResampleError with
  // exactly this message.
  QImage indexed(4, 4, QImage::Format_Indexed8);
  indexed.setColorCount(1);
  indexed.fill(0);
  try {
    Resample(indexed, 8, 8);
    FAIL() << "no error";
  } catch (const ResampleError& e) {
    EXPECT_STREQ(e.what(), "Only COLOR_RGBALPHA and COLOR_RGB formats are supported");
  }
}

// Each named skin has a fixed size, and an unknown name such as "R30_L" gives a null image. Every
// row k of "R44_2" at column 1 must equal kGradient45[k] for k from 0 to 43.
TEST(SkinTest, SkinsHaveTheirSizesAndClassicBandsTheGradient) {
  const struct {
    const char* name;
    int w, h;
  } cases[] = {{"R29_L", 8, 29}, {"R29_2", 2, 29}, {"Q44_R", 13, 44}, {"R59_L", 17, 59}, {"Q59_T", 1, 59}};
  for (const auto& c : cases) EXPECT_EQ(PaintButtonSkin(c.name).size(), QSize(c.w, c.h)) << c.name;
  EXPECT_TRUE(PaintButtonSkin("R30_L").isNull());
  const QImage band = PaintButtonSkin("R44_2");
  for (int k = 0; k < 44; ++k) EXPECT_EQ(band.pixel(1, k) & 0xFFFFFF, kGradient45[k]) << k;
  EXPECT_EQ(qAlpha(PaintButtonSkin("R29_L").pixel(0, 0)), 0) << "transparent corner";
}

// Paints a button over the window colour, the way the screen shows it.
QImage Face(TKovCardsButton& b, OwnerDrawState state = {}) {
  QImage img(b.size(), QImage::Format_ARGB32);
  img.fill(kGround);
  QPainter p(&img);
  b.PaintFace(p, state);
  return img;
}

QImage Solid(QSize size, QRgb colour) {
  QImage img(size, QImage::Format_ARGB32);
  img.fill(colour);
  return img;
}

// A default 100×30 classic button shows kGradient30 rows 0 to 28 in its left, middle and right
// columns. Row 29 and column 99 are never painted.
TEST(ButtonFaceTest, ClassicThirtyShowsTheGradientRows) {
  TKovCardsButton b;
  b.resize(100, 30);
  const QImage img = Face(b);
  for (int k = 0; k < 29; ++k)
    for (int x : {8, 50, 90}) ASSERT_EQ(img.pixel(x, k) & 0xFFFFFF, kGradient30[k]) << "row " << k << " x " << x;
  for (int x = 0; x < 100; ++x) EXPECT_EQ(img.pixel(x, 29), kGround) << "the bottom row keeps the background";
  for (int y = 0; y < 30; ++y) EXPECT_EQ(img.pixel(99, y), kGround) << "the last column keeps the background";
}

// The painted row must equal RecolourGradient applied to the matching kGradient45 row, so the face
// and the helper share one colour rule.
TEST(ButtonFaceTest, ColoursAndLightApplyToTheGradient) {
  TKovCardsButton b;
  b.resize(120, 45);
  b.SetColorSB(TColorSB::DBlue);
  b.SetKLightSB(50);
  const QImage img = Face(b);
  for (int k : {0, 3, 22, 43}) EXPECT_EQ(img.pixel(60, k), RecolourGradient(kGradient45[k], TColorSB::DBlue, 50)) << k;
}

// CapWidth scales with height: 29 gives 8 and 45 gives 13, matching the widths of the R29_L and
// Q44_R skins. The other heights fall between or beyond these.
TEST(ButtonFaceTest, FreeHeightsUseScaledCapsAndTheBandStrip) {
  EXPECT_EQ(TKovCardsButton::CapWidth(31), 9);
  EXPECT_EQ(TKovCardsButton::CapWidth(29), 8);
  EXPECT_EQ(TKovCardsButton::CapWidth(20), 5);
  EXPECT_EQ(TKovCardsButton::CapWidth(45), 13);
  EXPECT_EQ(TKovCardsButton::CapWidth(60), 17);
  EXPECT_EQ(TKovCardsButton::CapWidth(90), 26);
}

// Skins of one flat colour show which part of the face comes from where.
class FlatSkins : public TablePictures {
 public:
  bool WideDesign() const override { return true; }
  QImage Face(CardCode, bool) override { return {}; }
  QImage Back(bool, bool) override { return {}; }
  QImage Background(QSize) override { return {}; }
  QImage Named(const QString& name) override {
    const QImage real = PaintButtonSkin(name);
    if (real.isNull()) return real;
    return Solid(real.size(), name.endsWith("_2") ? qRgb(200, 0, 0) : qRgb(100, 0, 0));
  }
};

// The skin source is installed for each test and reset to nullptr afterwards. Otherwise it would
// carry over into later tests that expect the built-in skins.
class FlatSkinTest : public ::testing::Test {
 protected:
  FlatSkinTest() { TKovCardsButton::SetSkinSource(&skins); }
  ~FlatSkinTest() override { TKovCardsButton::SetSkinSource(nullptr); }
  FlatSkins skins;
};

// The middle of the face comes from the gradient only for classic DRed at a gradient height (30).
// DCards, the new look, or a height with no gradient (31) take the band strip instead. At 31,
// CapWidth is 9, so the left cap covers x 0 to 8 and the band starts at x 9.
TEST_F(FlatSkinTest, BandStripReplacesTheGradientWhereItShould) {
  TKovCardsButton b;
  b.resize(100, 30);
  EXPECT_EQ(Face(b).pixel(50, 10) & 0xFFFFFF, kGradient30[10]) << "standard classic red: the gradient";

  b.SetColorSB(TColorSB::DCards);
  EXPECT_EQ(Face(b).pixel(50, 10), RecolourPixel(qRgb(200, 0, 0), TColorSB::DCards, 0, false)) << "DCards: the strip";

  b.SetColorSB(TColorSB::DRed);
  b.NewLook = true;
  EXPECT_EQ(Face(b).pixel(50, 10), qRgb(200, 0, 0)) << "new look: the strip";

  b.NewLook = false;
  b.resize(100, 31);
  const QImage free = Face(b);
  EXPECT_EQ(free.pixel(50, 10), qRgb(200, 0, 0)) << "free height: the strip";
  EXPECT_EQ(free.pixel(8, 10), qRgb(100, 0, 0)) << "Q = 9: the left cap covers x 0..8";
  EXPECT_EQ(free.pixel(9, 10), qRgb(200, 0, 0));
  EXPECT_EQ(free.pixel(100 - 9 - 1, 10), qRgb(200, 0, 0)) << "the band is drawn over the right cap's first column";
  EXPECT_EQ(free.pixel(100 - 2, 10), qRgb(100, 0, 0));
  EXPECT_EQ(free.pixel(50, 30), kGround);
}

// FocusIn is sent so IsFocused reports true, while the focused flag in the state asks PaintFace to
// draw the marker. Pressing shifts both the marker and the face down one pixel, leaving row 0 at
// kGround. SetKontur(false) removes the outline, so row 4 shows the gradient. The new look draws a
// yellow dotted marker instead.
TEST(ButtonFaceTest, PressedFaceAndFocusMarkerMoveOnePixel) {
  TKovCardsButton b;
  b.resize(100, 30);
  b.setFocus();
  QFocusEvent in(QEvent::FocusIn);
  QCoreApplication::sendEvent(&b, &in);  // the toolkit's focus style
  ASSERT_TRUE(b.IsFocused());
  const QImage up = Face(b, {.focused = true});
  EXPECT_EQ(up.pixel(50, 4), 0xFFFFC8C8) << "classic outline, top edge at y 4";
  EXPECT_EQ(up.pixel(50, 25), 0xFFFFC8C8) << "bottom edge at H - 4 - 1";
  EXPECT_EQ(up.pixel(7, 15), 0xFFFFC8C8) << "left edge at x 7";
  const QImage down = Face(b, {.pressed = true, .focused = true});
  EXPECT_EQ(down.pixel(51, 5), 0xFFFFC8C8);
  EXPECT_EQ(down.pixel(50, 1) & 0xFFFFFF, kGradient30[0]) << "the face moved down one row";
  EXPECT_EQ(down.pixel(50, 0), kGround);

  b.SetKontur(false);
  EXPECT_EQ(Face(b, {.focused = true}).pixel(50, 4) & 0xFFFFFF, kGradient30[4]);

  b.SetKontur(true);
  b.NewLook = true;
  const QImage dots = Face(b, {.focused = true});  // D = 4, S = 10, top = 13
  EXPECT_EQ(dots.pixel(11, 14), 0xFFFFFF00);
  EXPECT_EQ(dots.pixel(100 - 10 - 2, 15), 0xFFFFFF00);
}

// The font has no antialiasing, so caption pixels take exact colours and can be counted. Hover
// paints the caption in the mouse colour, but a disabled face with grey-on-disable draws it in
// C0C0C0 with no hover yellow left.
TEST(ButtonFaceTest, DisabledGreyCaptionWinsOverHover) {
  TKovCardsButton b("MMMM");
  b.resize(100, 30);
  QFont f = b.font();
  f.setPixelSize(20);
  f.setStyleStrategy(QFont::NoAntialias);
  b.setFont(f);
  b.SetFontColor(Qt::white);
  b.SetLightFont(true);
  b.SetColorMouse(QColor(0xFF, 0xFF, 0x00));
  b.SetGrayDis(true);
  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
  QCoreApplication::sendEvent(&b, &enter);
  ASSERT_TRUE(b.MouseIn());
  auto count = [](const QImage& img, QRgb c) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) n += img.pixel(x, y) == c;
    return n;
  };
  const QImage hovered = Face(b);
  EXPECT_GT(count(hovered, 0xFFFFFF00), 20) << "the hover colour";
  const QImage disabled = Face(b, {.disabled = true});
  EXPECT_GT(count(disabled, 0xFFC0C0C0), 20);
  EXPECT_EQ(count(disabled, 0xFFFFFF00), 0);
}

// A 10×10 glyph on a 100×30 button. kLeft starts at x 15. kRight ends 15 pixels from the right
// edge and covers y 19 (10 + 9). kBottom is centred at x 45 = (100 − 10) / 2. kTop draws nothing
// in the glyph's row.
TEST(ButtonFaceTest, GlyphLayouts) {
  TKovCardsButton b;
  b.resize(100, 30);
  const QRgb green = 0xFF00FF00;
  const QImage glyph = Solid({10, 10}, green);
  // y = Round((30 - 1 - 10) / 2) = Round(9.5) = 10.
  b.SetGlyph(glyph, GlyphLayout::kLeft);
  EXPECT_EQ(Face(b).pixel(15, 10), green);
  EXPECT_NE(Face(b).pixel(14, 10), green);
  b.SetGlyph(glyph, GlyphLayout::kRight);
  EXPECT_EQ(Face(b).pixel(100 - 10 - 15, 19), green);
  b.SetGlyph(glyph, GlyphLayout::kBottom);
  EXPECT_EQ(Face(b).pixel(45, 10), green);
  EXPECT_NE(Face(b).pixel(44, 10), green);
  b.SetGlyph(glyph, GlyphLayout::kTop);
  const QImage top = Face(b);
  for (int x = 0; x < 100; ++x) ASSERT_NE(top.pixel(x, 12), green) << "glyph-top draws no glyph";
}

// A new button is 100×30; SetHeightSB changes only the height, to 60 or 45.
TEST(ButtonTest, HeightSBSetsTheHeight) {
  TKovCardsButton b;
  EXPECT_EQ(b.size(), QSize(100, 30));
  b.SetHeightSB(THeightSB::D60);
  EXPECT_EQ(b.height(), 60);
  b.SetHeightSB(THeightSB::D45);
  EXPECT_EQ(b.height(), 45);
}

// Press, release, double-click and release yield two clicked signals, so the double-click press
// counts as a second click.
TEST(ButtonTest, DoubleClickIsTwoClicks) {
  TKovCardsButton b("x");
  b.show();
  QSignalSpy clicks(&b, &QPushButton::clicked);
  const QPointF at(10, 10);
  auto send = [&](QEvent::Type type) {
    QMouseEvent e(type, at, b.mapToGlobal(at), Qt::LeftButton, type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(&b, &e);
  };
  send(QEvent::MouseButtonPress);
  send(QEvent::MouseButtonRelease);
  send(QEvent::MouseButtonDblClick);
  send(QEvent::MouseButtonRelease);
  EXPECT_EQ(clicks.count(), 2);
}

}  // namespace
}  // namespace vortel::table
