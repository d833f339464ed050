// Every picture the program asks for is built in or in its pack, under its
// name, at its size and of its kind.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <cmath>
#include <cstdlib>
#include <map>

#include "asset_pack.h"
#include "builtin_pictures.h"
#include "picture_catalog.h"

using namespace vortel::assets;

namespace {

// Image readers and QImage need a QGuiApplication, so one is made on the first call and reused by
// every later call. argc and argv are static because QGuiApplication keeps referring to them for
// as long as it lives.
void EnsureApp() {
  static int argc = 1;
  static char name[] = "pictures_test";
  static char* argv[] = {name, nullptr};
  static QGuiApplication app(argc, argv);
}

// VORTEL_PACK_DIR is set at build time. The pack test asserts it is not empty before joining pack
// file names onto it.
std::filesystem::path PackDir() {
  return VORTEL_PACK_DIR;
}

// Checks the encoded picture against its catalogue entry without decoding
// the pixels.
void ExpectPicture(QIODevice& device, const PictureEntry& e) {
  // The device must already be open and at its start. Every check below queries this one reader.
  QImageReader reader(&device);
  const QByteArray format = reader.format();
  switch (e.kind) {
    case PictureKind::Png:
    case PictureKind::PngAlpha:
      EXPECT_EQ(format, "png") << e.name;
      // Both sides are bools, so a plain Png must not report ARGB32 and a PngAlpha must. A picture
      // that gains or loses its alpha channel fails either way.
      EXPECT_EQ(reader.imageFormat() == QImage::Format_ARGB32, e.kind == PictureKind::PngAlpha)
          << e.name << " alpha channel";
      break;
    case PictureKind::Jpeg:
      EXPECT_EQ(format, "jpeg") << e.name;
      break;
    case PictureKind::Gif:
      EXPECT_EQ(format, "gif") << e.name;
      // A GIF with a single frame counts as not animated.
      EXPECT_GT(reader.imageCount(), 1) << e.name << " is not animated";
      break;
  }
  // Every kind reaches this size check.
  EXPECT_EQ(reader.size(), QSize(e.size.width, e.size.height)) << e.name;
}

bool NearRed(QRgb c) {
  // This is the straight-line distance in RGB from pure red (255,0,0). For (200,40,40) it is
  // sqrt(55²+40²+40²) ≈ 79, which passes. White is ≈ 361, which fails.
  return std::hypot(qRed(c) - 255.0, double(qGreen(c)), double(qBlue(c))) < 180;
}

}  // namespace

TEST(BuiltInPictures, EveryNameResolvesAtItsSizeAndKind) {
  EnsureApp();
  // Passing no pack selects the built-in pictures. The pack test passes a Pack instead.
  const auto list = PicturesIn(std::nullopt);
  // The minimum count keeps an empty or cut-short catalogue from passing the loop with nothing
  // checked.
  ASSERT_GT(list.size(), 300u);
  for (const PictureEntry& e : list) {
    const QString path = BuiltInPicturePath(e.name);
    ASSERT_FALSE(path.isEmpty()) << e.name;
    // For example, a Jpeg entry's path must end in "." followed by Extension(Jpeg).
    EXPECT_TRUE(path.endsWith(QString(".") + Extension(e.kind))) << e.name;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << e.name;
    ExpectPicture(file, e);
  }
  // Names are matched without regard to case.
  EXPECT_EQ(BuiltInPicturePath("ch06"), BuiltInPicturePath("CH06"));
  EXPECT_EQ(BuiltInPicturePath("Ob01MoRB"), BuiltInPicturePath("OB01MORB"));
  // An unknown name gives an empty path, which is the same signal the loop's ASSERT_FALSE rejects.
  EXPECT_TRUE(BuiltInPicturePath("NoSuchPicture").isEmpty());
}

TEST(PackPictures, EveryPackHoldsExactlyItsNamesAtTheirSizesAndKinds) {
  EnsureApp();
  ASSERT_FALSE(PackDir().empty()) << "no pack folder";
  for (Pack pack : {Pack::CardsA, Pack::CardsB, Pack::CardsC, Pack::Backgrounds, Pack::Graphics, Pack::Calendar}) {
    const auto open = AssetPack::Open(PackDir() / std::string(PackFile(pack)));
    ASSERT_TRUE(open) << PackFile(pack);
    const auto list = PicturesIn(pack);
    // Equal counts, together with every listed name being readable below, mean the pack holds its
    // list and nothing extra.
    EXPECT_EQ(open->Entries().size(), list.size()) << PackFile(pack);
    for (const PictureEntry& e : list) {
      auto bytes = open->Read(e.name + "." + Extension(e.kind));
      ASSERT_TRUE(bytes) << PackFile(pack) << ": " << e.name;
      // The buffer reads the bytes held in the optional. It must be opened before QImageReader
      // uses it.
      QBuffer buffer(&*bytes);
      buffer.open(QIODevice::ReadOnly);
      ExpectPicture(buffer, e);
    }
  }
}

TEST(PackPictures, EntriesAreFoundWithoutRegardToCase) {
  const auto a = AssetPack::Open(PackDir() / "KovCards06A.zip");
  ASSERT_TRUE(a);
  const auto exact = a->Read("Pi4KModB.png");
  ASSERT_TRUE(exact);
  // Read matches the full entry name in any case. ReadPicture takes the name without its extension
  // and must return the same bytes.
  EXPECT_EQ(a->Read("PI4KMODB.PNG"), exact);
  EXPECT_EQ(a->ReadPicture("pi4kmodb"), exact);
  EXPECT_FALSE(a->ReadPicture("Pi4KModC"));
}

TEST(BuiltInPictures, RecordingBackgroundHasTheExactStripes) {
  EnsureApp();
  const QImage img(BuiltInPicturePath("GIFBackGr"));
  ASSERT_EQ(img.size(), QSize(760, 500));
  for (int y = 0; y < 500; ++y) {
    // Colours alternate in bands three rows tall. For example, y=7 gives 7/3=2, which is even, so
    // the darker green is expected.
    const QRgb want = (y / 3) % 2 == 0 ? qRgb(0, 0x64, 0) : qRgb(0, 0x96, 0);
    // Only the left, middle and right columns are sampled. ASSERT stops at the first bad row
    // instead of printing up to 1500 failures.
    for (int x : {0, 379, 759}) ASSERT_EQ(img.pixel(x, y), want) << "row " << y;
  }
}

TEST(BuiltInPictures, ButtonSkinsCarryTheGradientAndStayRed) {
  EnsureApp();
  // The classic middle strip repeats the 30-pixel gradient rows.
  const QImage r29(BuiltInPicturePath("R29_2"));
  ASSERT_EQ(r29.size(), QSize(2, 29));
  const std::map<int, QRgb> rows = {{0, 0x800000}, {1, 0x110000}, {2, 0x875B5B}, {14, 0x982424}, {28, 0x800000}};
  // pixel() returns ARGB with alpha in the top byte, so OR-ing in 0xFF000000 expects each listed
  // row to be fully opaque.
  for (const auto& [row, rgb] : rows) EXPECT_EQ(r29.pixel(1, row), 0xFF000000u | rgb) << "row " << row;
  // The new skins are recoloured pixel by pixel where they are near red, so
  // everything visible in them must be.
  for (const char* name : {"Q29_L", "Q29_R", "Q29_2", "Q44_L", "Q44_2", "Q59_R", "Q59_2"}) {
    const QImage skin = QImage(BuiltInPicturePath(name)).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < skin.height(); ++y)
      for (int x = 0; x < skin.width(); ++x)
        if (qAlpha(skin.pixel(x, y)) > 128) {
          ASSERT_TRUE(NearRed(skin.pixel(x, y))) << name << " " << x << "," << y;
        }
  }
  // Caps are transparent outside their rounded end.
  const QImage left = QImage(BuiltInPicturePath("R44_L")).convertToFormat(QImage::Format_ARGB32);
  // The corner must be nearly transparent, while a point inside the rounded end must be fully
  // opaque.
  EXPECT_LT(qAlpha(left.pixel(0, 0)), 60);
  EXPECT_EQ(qAlpha(left.pixel(12, 22)), 255);
}
