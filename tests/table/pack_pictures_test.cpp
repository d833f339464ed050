// The table's pictures from the real packs the build drew, and the
// fallbacks when a pack is missing.

#include <gtest/gtest.h>

#include <filesystem>

#include "asset_messages.h"
#include "pack_library.h"
#include "pack_pictures.h"
#include "random.h"

using namespace vortel;
using namespace vortel::table;

namespace {

// Records every complaint as text, so tests can check that none came or count how many did.
struct Messages final : assets::AssetMessages {
  std::vector<std::string> said;
  void PackMissing(std::string_view f) override { said.push_back("missing " + std::string(f)); }
  void PackIncorrect(std::string_view f) override { said.push_back("incorrect " + std::string(f)); }
};

}  // namespace

// Loads face designs 0, 3 and 6 from the build's packs: small faces are 69x94, large ones 198 high
// and 146 or 126 wide depending on WideDesign, and a turned back has its size transposed.
TEST(PackPictures, DesignsFromThePacksAtTheirSizes) {
  assets::PackLibrary packs({VORTEL_PACK_DIR});
  Messages messages;
  SeededRandom random(1);
  PackPictures pictures(packs, messages, random);
  for (int design : {0, 3, 6}) {
    const PictureChoice loaded = pictures.Load({design, 1, false, 2, 0, false});
    EXPECT_EQ(loaded.faceDesign, design);
    const QImage small = pictures.Face(CardFromNumber(36), false);
    const QImage large = pictures.Face(CardFromNumber(1), true);
    EXPECT_EQ(small.size(), QSize(69, 94)) << design;
    EXPECT_EQ(large.height(), 198) << design;
    EXPECT_EQ(large.width(), pictures.WideDesign() ? 146 : 126) << design;
    EXPECT_FALSE(pictures.Back(false, false).isNull());
    EXPECT_EQ(pictures.Back(false, true).size(), pictures.Back(false, false).size().transposed());
  }
  // The real packs are complete, so no complaint is expected.
  EXPECT_TRUE(messages.said.empty());
  EXPECT_EQ(pictures.Background(QSize(760, 500)).size(), QSize(760, 500));
  EXPECT_EQ(pictures.Named("tablosm").isNull(), false);
  EXPECT_FALSE(pictures.Named("R29_L").isNull());
}

// An empty pack folder makes design 6 fall back to design 0 with a complaint; every one of the 36
// cards and the other pictures must still come back non-null.
TEST(PackPictures, MissingPackFallsBackOnceAndNothingIsBlank) {
  const auto empty = std::filesystem::temp_directory_path() / "vortel-no-packs";
  std::filesystem::create_directories(empty);
  assets::PackLibrary packs({empty});
  Messages messages;
  SeededRandom random(1);
  PackPictures pictures(packs, messages, random);
  const PictureChoice loaded = pictures.Load({6, 3, false, 5, 2, false});
  EXPECT_EQ(loaded.faceDesign, 0);
  EXPECT_FALSE(messages.said.empty());
  const size_t said = messages.said.size();
  for (int n = 1; n <= 36; ++n) {
    EXPECT_FALSE(pictures.Face(CardFromNumber(n), false).isNull());
    EXPECT_FALSE(pictures.Face(CardFromNumber(n), true).isNull());
  }
  EXPECT_FALSE(pictures.Back(true, false).isNull());
  EXPECT_FALSE(pictures.Background(QSize(760, 500)).isNull());
  EXPECT_FALSE(pictures.Named("GKolodaSmall").isNull());
  // Drawing after the load may add one complaint, for the background pack, and no more.
  EXPECT_LE(messages.said.size(), said + 1);  // the background pack, at most once more
}
