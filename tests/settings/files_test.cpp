#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "atomic_file.h"
#include "codepage.h"
#include "user_folders.h"

namespace fs = std::filesystem;
using namespace vortel;

namespace {

fs::path TempDir(const char* name) {
  fs::path dir = fs::temp_directory_path() / (std::string("vortel-") + name + "-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

}  // namespace

TEST(Codepage, EveryDefinedByteRoundTrips) {
  for (int b = 0; b < 256; ++b) {
    const std::string byte(1, static_cast<char>(b));
    const std::string utf8 = Cp1251ToUtf8(byte);
    if (b == 0x98) {
      EXPECT_EQ(utf8, "\xEF\xBF\xBD");  // undefined in 1251
      continue;
    }
    EXPECT_EQ(Utf8ToCp1251(utf8), byte) << "byte " << b;
  }
}

TEST(Codepage, KnownLettersAndUnmappable) {
  EXPECT_EQ(Utf8ToCp1251("Вч"), "\xC2\xF7");  // Jack of hearts in card code
  EXPECT_EQ(Cp1251ToUtf8("\xD2\xEF"), "Тп");
  EXPECT_EQ(Utf8ToCp1251("a中b"), "a?b");
  EXPECT_EQ(Utf8ToCp1251("a\xFF" "b"), "a?b");  // broken UTF-8 never stalls
}

TEST(AtomicFile, ReplacesWholeAndKeepsOldOnFailure) {
  const fs::path dir = TempDir("atomic");
  const fs::path file = dir / "Vortel.ini";
  ASSERT_TRUE(WriteFileAtomic(file, "first\r\n"));
  ASSERT_TRUE(WriteFileAtomic(file, "second\r\n"));
  EXPECT_EQ(ReadWholeFile(file).value(), "second\r\n");

  // A folder we may not write to: the old file stays, the error says so.
  if (geteuid() != 0) {
    chmod(dir.c_str(), 0555);
    std::string error;
    EXPECT_FALSE(WriteFileAtomic(file, "third\r\n", &error));
    EXPECT_FALSE(error.empty());
    chmod(dir.c_str(), 0755);
    EXPECT_EQ(ReadWholeFile(file).value(), "second\r\n");
  }
  // No temporary files are left behind.
  int entries = 0;
  for ([[maybe_unused]] auto& e : fs::directory_iterator(dir)) ++entries;
  EXPECT_EQ(entries, 1);
  // The target is a folder: the rename fails and nothing is lost.
  fs::create_directories(dir / "busy" / "inner");
  EXPECT_FALSE(WriteFileAtomic(dir / "busy", "x"));
  EXPECT_TRUE(fs::is_directory(dir / "busy" / "inner"));
  fs::remove_all(dir);
}

TEST(UserFolders, HomeOptionKeepsEverythingInside) {
  std::vector<std::string> args = {"--fast", "--home", "/tmp/x/y", "--other"};
  const UserFolders f = UserFolders::FromArguments(args);
  EXPECT_EQ(f.parent, fs::path("/tmp/x/y"));
  EXPECT_EQ(f.program, fs::path("/tmp/x/y/vortel"));
  EXPECT_EQ(args, (std::vector<std::string>{"--fast", "--other"}));

  std::vector<std::string> none;
  const UserFolders d = UserFolders::FromArguments(none);
  EXPECT_EQ(d.program.filename(), "vortel");
  EXPECT_EQ(d.parent.filename(), "kov");
}
