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

// Round trips alone would pass with the wrong code page; this pins every
// byte to its character, from the published table of code page 1251.
TEST(Codepage, EveryByteIsItsCharacter) {
  const char32_t upper[64] = {
      0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
      0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
      0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
      0,      0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98 (98 undefined)
      0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
      0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
      0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
      0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
  };
  const auto utf8 = [](char32_t c) {
    std::string out;
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
  };
  for (int b = 0; b < 256; ++b) {
    const char32_t c = b < 0x80 ? b : b < 0xC0 ? upper[b - 0x80] : 0x0410 + (b - 0xC0);  // C0..FF: А..я
    if (c == 0) continue;
    const std::string byte(1, static_cast<char>(b));
    EXPECT_EQ(Cp1251ToUtf8(byte), utf8(c)) << "byte " << b;
    EXPECT_EQ(Utf8ToCp1251(utf8(c)), byte) << "byte " << b;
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
