// Finding packs, loading faces, backs and backgrounds with their fallbacks,
// and fetching a missing pack.
#include <gtest/gtest.h>
#include <unistd.h>
#include <zip.h>

#include <QGuiApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "asset_pack.h"
#include "card_images.h"
#include "pack_download.h"
#include "pack_library.h"
#include "picture_cache.h"
#include "random.h"
#include "table_background.h"

namespace fs = std::filesystem;
using namespace vortel;
using namespace vortel::assets;

namespace {

// The application is created once per process, on the first call; argc and argv are static because
// Qt keeps referring to them for as long as the application lives.
void EnsureApp() {
  static int argc = 1;
  static char name[] = "packs_test";
  static char* argv[] = {name, nullptr};
  static QGuiApplication app(argc, argv);
}

// Returns the folder named by VORTEL_PACK_DIR; SetUp fails when that path is empty.
fs::path BuiltPacks() {
  return VORTEL_PACK_DIR;
}

// Records the file names of missing and incorrect packs, in the order they were reported.
class Recorder : public AssetMessages {
 public:
  void PackMissing(std::string_view file) override { missing.emplace_back(file); }
  void PackIncorrect(std::string_view file) override { incorrect.emplace_back(file); }
  std::vector<std::string> missing, incorrect;
};

class FixedRandom : public Random {
 public:
  explicit FixedRandom(int value) : value_(value) {}
  // Returns the fixed value whatever the range, which makes ChooseBack predictable.
  int Uniform(int, int) override { return value_; }

 private:
  int value_;
};

// A zip of the given entries, written with libzip.
void WriteZip(const fs::path& file, const std::vector<std::pair<std::string, std::string>>& entries) {
  int error = 0;
  // ZIP_TRUNCATE replaces any file already at this path.
  zip_t* z = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  ASSERT_TRUE(z);
  for (const auto& [name, bytes] : entries) {
    // The one extra byte keeps malloc from being asked for zero bytes when an entry is empty; the
    // copy is handed to libzip with freep set to 1, so libzip frees it.
    char* copy = static_cast<char*>(malloc(bytes.size() + 1));
    memcpy(copy, bytes.data(), bytes.size());
    zip_source_t* src = zip_source_buffer(z, copy, bytes.size(), 1);
    ASSERT_GE(zip_file_add(z, name.c_str(), src, ZIP_FL_ENC_UTF_8), 0);
  }
  // libzip writes the archive only when it is closed, so the file is complete only after this.
  ASSERT_EQ(zip_close(z), 0);
}

class Packs : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureApp();
    ASSERT_FALSE(BuiltPacks().empty()) << "no pack folder";
    // The process id and the test name give each test, and each concurrent run, a folder of its
    // own.
    root_ = fs::temp_directory_path() /
            ("vortel-packs-" + std::to_string(getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Removes anything left over from an earlier run before the folders are recreated.
    fs::remove_all(root_);
    fs::create_directories(root_ / "data");
    fs::create_directories(root_ / "parent");
  }
  void TearDown() override { fs::remove_all(root_); }

  // Puts a built pack into a folder (as a link: the packs are large).
  void Install(Pack pack, const fs::path& folder) {
    // The link takes the pack's file name, which is what the library searches for.
    fs::create_symlink(BuiltPacks() / std::string(PackFile(pack)), folder / std::string(PackFile(pack)));
  }
  void InstallAll(const fs::path& folder) {
    for (Pack p : {Pack::CardsA, Pack::CardsB, Pack::CardsC, Pack::Backgrounds, Pack::Graphics}) Install(p, folder);
  }
  // The data folder is searched first, then the parent folder.
  PackLibrary Library() const { return PackLibrary({root_ / "data", root_ / "parent"}); }

  fs::path root_;
};

}  // namespace

TEST_F(Packs, SearchOrderIsTheDataFolderThenTheParentFolder) {
  // A tiny zip with the right name is enough for Find to locate it.
  WriteZip(root_ / "parent" / "KovCards06A.zip", {{"Marker.png", "x"}});
  PackLibrary lib = Library();
  EXPECT_EQ(lib.Find(Pack::CardsA), root_ / "parent" / "KovCards06A.zip");
  Install(Pack::CardsA, root_ / "data");
  // Once the data folder holds the pack, it is found there ahead of the parent folder.
  EXPECT_EQ(lib.Find(Pack::CardsA), root_ / "data" / "KovCards06A.zip");
  EXPECT_TRUE(lib.PackPresent(Pack::CardsA));
  EXPECT_FALSE(lib.PackPresent(Pack::CardsC));
  EXPECT_EQ(lib.Open(Pack::CardsC), nullptr);
  // Downloads go to the parent folder, the second of the two.
  EXPECT_EQ(lib.DownloadFolder(), root_ / "parent");
  // The program's own data folder sits beside its bin folder.
  const auto own = PackLibrary::ProgramDataFolders();
  ASSERT_FALSE(own.empty());
  // The first of the program's own data folders is named "packs".
  EXPECT_EQ(own.front().filename(), "packs");
}

TEST_F(Packs, PackEntriesAreFoundWithoutRegardToCaseAndSoundsToo) {
  // The entry names use mixed case and extensions; they are looked up below in lower case and
  // without extensions.
  WriteZip(root_ / "parent" / "KovCVoice3.zip", {{"ChEng06.wav", "RIFF-sound"}, {"Logo2.PNG", "png"}});
  const auto voice = Library().Open(Pack::Voice);
  ASSERT_TRUE(voice);
  EXPECT_EQ(voice->ReadSound("cheng06").value_or(""), "RIFF-sound");
  EXPECT_EQ(voice->ReadPicture("logo2").value_or(""), "png");
  // A name that is not in the pack gives an empty optional.
  EXPECT_FALSE(voice->ReadSound("ChEng07"));
  // A file with a pack's name that is not a zip cannot be opened, and the reason is filled in.
  std::ofstream(root_ / "data" / "KovBackG03.zip") << "not a zip";
  std::string why;
  EXPECT_EQ(AssetPack::Open(root_ / "data" / "KovBackG03.zip", &why), nullptr);
  EXPECT_FALSE(why.empty());
}

TEST_F(Packs, FacesAndBacksTakeTheirSizesFromClassAndWidth) {
  InstallAll(root_ / "data");
  PackLibrary lib = Library();
  Recorder messages;
  CardImages cards(lib, messages);

  // Design 0 in the native class gives 69 x 94 faces and suit symbols of 20 or 40 pixels.
  ASSERT_TRUE(cards.LoadFaces(0, CardClass::Native));
  EXPECT_EQ(cards.Face(0, 0).size(), QSize(69, 94));
  EXPECT_EQ(cards.SuitSymbol(3, false).size(), QSize(20, 20));
  EXPECT_EQ(cards.SuitSymbol(3, true).size(), QSize(40, 40));
  EXPECT_EQ(cards.back_count(), 7);
  // With the second argument true the back is turned sideways, so width and height swap to 94 x
  // 69.
  EXPECT_EQ(cards.Back(1, true).size(), QSize(94, 69));

  // A narrow design in the large window: 126 x 198 faces, "U" backs.
  ASSERT_TRUE(cards.LoadFaces(28, CardClass::Large));
  EXPECT_FALSE(cards.wide());
  EXPECT_EQ(cards.Face(CardCode{rank::kKing, suit::kSpades}).size(), QSize(126, 198));
  EXPECT_EQ(cards.Back(7, false).size(), QSize(126, 198));
  EXPECT_EQ(cards.Back(7, true).size(), QSize(198, 126));
  // A narrow design's small faces are 69 x 94 like every other.
  ASSERT_TRUE(cards.LoadFaces(28, CardClass::Native));
  EXPECT_EQ(cards.Face(1, 8).size(), QSize(69, 94));

  // The scaled class gives 146 x 198 faces.
  ASSERT_TRUE(cards.LoadFaces(45, CardClass::Scaled));
  EXPECT_EQ(cards.Face(2, 5).size(), QSize(146, 198));
  ASSERT_TRUE(cards.LoadBacks(9));
  // Back design 9 has ten backs.
  EXPECT_EQ(cards.back_count(), 10);
  EXPECT_EQ(cards.Back(10, false).size(), QSize(146, 198));
  FixedRandom ten(10);
  // With the random fixed at 10, back 10 is chosen, and CurrentBack then returns that same cached
  // image, as the matching cacheKey shows.
  EXPECT_EQ(cards.ChooseBack(3, false, ten), 10);
  EXPECT_EQ(cards.CurrentBack(false).cacheKey(), cards.Back(10, false).cacheKey());
  // FaceScaled returns the face at exactly the requested size.
  EXPECT_EQ(cards.FaceScaled(CardCode{'6', suit::kHearts}, QSize(92, 125)).size(), QSize(92, 125));
  EXPECT_TRUE(messages.missing.empty());
  EXPECT_TRUE(messages.incorrect.empty());
}

TEST_F(Packs, BorrowedCardsAreTheLendersPictures) {
  InstallAll(root_ / "data");
  PackLibrary lib = Library();
  Recorder messages;
  CardImages cards(lib, messages);
  ASSERT_TRUE(cards.LoadFaces(2, CardClass::Large));
  // The six, ace and jack are taken from design 2 to compare with the designs that borrow from it.
  const QImage six = cards.Face(0, 0), ace = cards.Face(0, 8), jack = cards.Face(0, 5);
  ASSERT_TRUE(cards.LoadFaces(7, CardClass::Large));  // numbers and aces of "Mod"
  EXPECT_EQ(cards.Face(0, 0), six);
  EXPECT_EQ(cards.Face(0, 8), ace);
  EXPECT_NE(cards.Face(0, 5), jack);  // its own court cards
  // Design 6 borrows only the numbers, so its ace differs from the lender's.
  ASSERT_TRUE(cards.LoadFaces(6, CardClass::Large));  // numbers only
  EXPECT_EQ(cards.Face(0, 0), six);
  EXPECT_NE(cards.Face(0, 8), ace);
}

TEST_F(Packs, MissingPackBFallsBackToClassicFacesAndBacksWithOneMessage) {
  Install(Pack::CardsA, root_ / "data");
  Install(Pack::CardsC, root_ / "data");
  PackLibrary lib = Library();
  Recorder messages;
  CardImages cards(lib, messages);

  // Narrow faces of pack A in the large window need the narrow classic backs
  // of pack B: faces and backs both return to the built-in classic ones.
  EXPECT_FALSE(cards.LoadFaces(28, CardClass::Large));
  // Faces and backs both need pack B, yet only one message is recorded.
  EXPECT_EQ(messages.missing, std::vector<std::string>{"KovCards06B.zip"});
  EXPECT_EQ(cards.face_design(), 0);
  EXPECT_EQ(cards.back_design(), 0);
  // The classic fallback faces and backs come at the large size, 146 x 198.
  EXPECT_EQ(cards.Face(0, 0).size(), QSize(146, 198));
  EXPECT_EQ(cards.Back(1, false).size(), QSize(146, 198));

  // The same design in the small window needs nothing from pack B.
  messages.missing.clear();
  EXPECT_TRUE(cards.LoadFaces(28, CardClass::Native));
  EXPECT_TRUE(messages.missing.empty());
  EXPECT_EQ(cards.face_design(), 28);

  // Faces from pack B itself.
  EXPECT_FALSE(cards.LoadFaces(33, CardClass::Native));
  EXPECT_EQ(messages.missing, std::vector<std::string>{"KovCards06B.zip"});
  EXPECT_EQ(cards.face_design(), 0);
}

TEST_F(Packs, OneMessageWhenFacesAndBacksNeedTheSameMissingPack) {
  Install(Pack::CardsB, root_ / "data");
  PackLibrary lib = Library();
  Recorder messages;
  CardImages cards(lib, messages);
  // Faces 0 and backs 5 load while pack B is present; the file is removed afterwards.
  ASSERT_TRUE(cards.LoadFaces(0, CardClass::Native));
  ASSERT_TRUE(cards.LoadBacks(5));
  fs::remove(root_ / "data" / "KovCards06B.zip");
  // Design 35 needs the removed pack B, so faces and backs both fall back with one message, and
  // the backs take the native 69 x 94 size.
  EXPECT_FALSE(cards.LoadFaces(35, CardClass::Native));
  EXPECT_EQ(messages.missing, std::vector<std::string>{"KovCards06B.zip"});
  EXPECT_EQ(cards.face_design(), 0);
  EXPECT_EQ(cards.back_design(), 0);
  EXPECT_EQ(cards.Back(1, false).size(), QSize(69, 94));
}

TEST_F(Packs, MissingOrIncorrectPackAFallsBackToTheClassicFaces) {
  PackLibrary lib = Library();
  Recorder messages;
  CardImages cards(lib, messages);
  // No pack is installed at all here.
  EXPECT_FALSE(cards.LoadFaces(5, CardClass::Native));
  EXPECT_EQ(messages.missing, std::vector<std::string>{"KovCards06A.zip"});
  EXPECT_EQ(cards.face_design(), 0);
  // The built-in classic faces remain available without any pack.
  EXPECT_FALSE(cards.Face(3, 7).isNull());

  // A pack that lacks the design's pictures is not trusted either.
  WriteZip(root_ / "parent" / "KovCards06A.zip", {{"Ch06Med.png", "junk"}});
  EXPECT_FALSE(cards.LoadFaces(1, CardClass::Native));
  // A zip that lacks the design's pictures is reported as incorrect, not as missing.
  EXPECT_EQ(messages.incorrect, std::vector<std::string>{"KovCards06A.zip"});
  EXPECT_EQ(cards.face_design(), 0);
}

TEST_F(Packs, BackgroundsAndTheirFallbacks) {
  InstallAll(root_ / "data");
  PackLibrary lib = Library();
  PictureCache cache(lib);
  Recorder messages;

  TableBackground bg = LoadBackground({5, 3, false, false, {}}, cache, messages);
  // With the fourth field false the picture keeps its 760 x 500 size; with it true and a size
  // given, it is stretched to that size.
  EXPECT_EQ(bg.image.size(), QSize(760, 500));
  EXPECT_EQ(bg.set, 5);
  EXPECT_EQ(bg.colour, 3);
  bg = LoadBackground({5, 3, false, true, QSize(1290, 850)}, cache, messages);
  EXPECT_EQ(bg.image.size(), QSize(1290, 850));  // stretched to the client once
  bg = LoadBackground({2, 0, false, true, {}}, cache, messages);
  EXPECT_EQ(bg.image.size(), QSize(1920, 922));  // the built-in "FonGB"
  // Set 0 gives no picture at all.
  bg = LoadBackground({0, 4, false, false, {}}, cache, messages);
  EXPECT_TRUE(bg.image.isNull());
  bg = LoadBackground({3, 1, true, false, {}}, cache, messages);
  // With the third field true the background is the purple one.
  EXPECT_TRUE(bg.purple);
  EXPECT_EQ(bg.image.size(), QSize(760, 500));
  bg = LoadBackground({3, 1, true, true, {}}, cache, messages);
  EXPECT_EQ(bg.image.size(), QSize(1920, 922));
  EXPECT_TRUE(messages.missing.empty());

  fs::remove(root_ / "data" / "KovBackG03.zip");
  fs::remove(root_ / "data" / "KovCGraph1.zip");
  // Clearing the cache keeps earlier pictures from hiding the removed packs.
  cache.Clear();
  bg = LoadBackground({5, 3, false, false, {}}, cache, messages);
  EXPECT_EQ(messages.missing, std::vector<std::string>{"KovBackG03.zip"});
  // Without the background pack, set and colour fall back to 2 and 0, the built-in "FonG" is used,
  // and one message is recorded.
  EXPECT_EQ(bg.set, 2);
  EXPECT_EQ(bg.colour, 0);
  EXPECT_EQ(bg.image, cache.BuiltIn("FonG"));
  messages.missing.clear();
  // The purple background without the graphics pack gives one message, turns purple off and uses
  // the built-in picture.
  bg = LoadBackground({2, 0, true, false, {}}, cache, messages);
  EXPECT_EQ(messages.missing, std::vector<std::string>{"KovCGraph1.zip"});
  EXPECT_FALSE(bg.purple);
  EXPECT_EQ(bg.image, cache.BuiltIn("FonG"));
}

TEST_F(Packs, PicturesAreCachedByNameAndSize) {
  InstallAll(root_ / "data");
  PackLibrary lib = Library();
  PictureCache cache(lib);
  // Built-in names are matched without regard to case, and a resized picture is cached by name and
  // size, so asking again returns the same image.
  const QImage plate = cache.BuiltIn("spyellowb", QSize(240, 30));
  EXPECT_EQ(plate.size(), QSize(240, 30));
  EXPECT_EQ(cache.BuiltIn("SPYellowB", QSize(240, 30)).cacheKey(), plate.cacheKey());
  // Without a size the picture keeps its own 320 x 40.
  EXPECT_EQ(cache.BuiltIn("SPYellowB").size(), QSize(320, 40));
  EXPECT_EQ(cache.FromPack(Pack::Graphics, "gtouch").size(), QSize(3000, 100));
  // The radio pack is not among those installed, so this gives a null image, as does an unknown
  // name.
  EXPECT_TRUE(cache.FromPack(Pack::Radio, "Anything").isNull());
  EXPECT_TRUE(cache.BuiltIn("NoSuchPicture").isNull());
}

TEST_F(Packs, DownloadCopiesAValidPackFromAFolder) {
  fs::create_directories(root_ / "server");
  Install(Pack::CardsC, root_ / "server");
  // A page of HTML under the backgrounds pack's name must be rejected rather than installed.
  std::ofstream(root_ / "server" / "KovBackG03.zip") << "<html>not found</html>";
  PackLibrary lib = Library();
  std::string error;
  // From a plain folder the pack is copied into the download folder, the parent.
  ASSERT_TRUE(DownloadPack(Pack::CardsC, QString::fromStdString((root_ / "server").string()), lib, &error)) << error;
  EXPECT_TRUE(lib.PackPresent(Pack::CardsC));
  EXPECT_TRUE(fs::is_regular_file(root_ / "parent" / "KovCards06C.zip"));

  EXPECT_FALSE(DownloadPack(Pack::Backgrounds, QString::fromStdString((root_ / "server").string()), lib, &error));
  EXPECT_FALSE(lib.PackPresent(Pack::Backgrounds));
  // A rejected download leaves no partial file behind.
  EXPECT_FALSE(fs::exists(root_ / "parent" / "KovBackG03.zip.part"));
  // The graphics pack is not in the server folder, so the download fails.
  EXPECT_FALSE(DownloadPack(Pack::Graphics, QString::fromStdString((root_ / "server").string()), lib, &error));
  EXPECT_FALSE(DownloadPack(Pack::Graphics, "", lib, &error));
  // An empty location fails with this exact error text.
  EXPECT_EQ(error, "no download location is configured");
}

TEST_F(Packs, DownloadFetchesAPackOverHttp) {
  WriteZip(root_ / "small.zip", {{"GTouch.png", "png"}});
  std::ifstream in(root_ / "small.zip", std::ios::binary);
  // The whole zip is read into memory to serve as the reply body.
  const std::string zip((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

  // A one-request-at-a-time server: the pack under /packs/, nothing else.
  QTcpServer server;
  ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
  // Each connection answers the first data it reads with a complete HTTP/1.0 reply and then
  // closes.
  QObject::connect(&server, &QTcpServer::newConnection, [&] {
    QTcpSocket* socket = server.nextPendingConnection();
    QObject::connect(socket, &QTcpSocket::readyRead, [socket, &zip] {
      const QByteArray request = socket->readAll();
      QByteArray reply;
      // Only this exact path returns the pack; any other request gets a 404.
      if (request.startsWith("GET /packs/KovCGraph1.zip ")) {
        reply = "HTTP/1.0 200 OK\r\nContent-Type: application/zip\r\nContent-Length: " +
                QByteArray::number(static_cast<int>(zip.size())) + "\r\n\r\n" + QByteArray::fromStdString(zip);
      } else {
        reply = "HTTP/1.0 404 Not Found\r\nContent-Length: 0\r\n\r\n";
      }
      socket->write(reply);
      socket->disconnectFromHost();
    });
  });
  // The pack's file name is appended to this base to form the request path.
  const QString base = QString("http://127.0.0.1:%1/packs").arg(server.serverPort());
  PackLibrary lib = Library();
  std::string error;
  // The served zip is accepted, so the graphics pack becomes present.
  ASSERT_TRUE(DownloadPack(Pack::Graphics, base, lib, &error, 5000)) << error;
  EXPECT_TRUE(lib.PackPresent(Pack::Graphics));
  // A 404 makes the download fail, and the pack stays absent.
  EXPECT_FALSE(DownloadPack(Pack::Backgrounds, base, lib, &error, 5000));
  EXPECT_FALSE(lib.PackPresent(Pack::Backgrounds));
}
