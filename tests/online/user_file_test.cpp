// KovUser.kov: the saved login of the club account.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "atomic_file.h"
#include "user_file.h"

using namespace vortel::online;
namespace fs = std::filesystem;

namespace {

// The folder is named after the current test, so each test starts with its own fresh, empty
// folder.
class UserFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("vortel_user_file_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The bytes are written in binary mode so that CR and LF stay exactly as given.
  void Put(const fs::path& p, std::string_view bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
  }

  fs::path dir_;
};

}  // namespace

TEST_F(UserFileTest, LiesInTheParentFolder) {
  const vortel::UserFolders folders = vortel::UserFolders::ForHome(dir_);
  EXPECT_EQ(UserFilePath(folders), folders.parent / "KovUser.kov");
}

// The file holds a fixed header, then the nick and the enciphered password, each as a line. The
// cipher text has no CR, LF or NUL that could break the lines, and it does not contain the plain
// password.
TEST_F(UserFileTest, RoundTripAndByteForm) {
  const fs::path file = dir_ / "KovUser.kov";
  const SavedLogin login{"Ёлка", "s3cret pw"};
  std::string error;
  ASSERT_TRUE(WriteUserFile(file, login, &error)) << error;

  const std::string bytes = *vortel::ReadWholeFile(file);
  const std::string pwC = EncipherPassword(login.password);
  // Three CR LF lines, the nick in code page 1251.
  EXPECT_EQ(bytes, "Kov User File\r\n\xA8\xEB\xEA\xE0\r\n" + pwC + "\r\n");
  EXPECT_EQ(pwC.find_first_of(std::string_view("\r\n\0", 3)), std::string::npos);
  EXPECT_EQ(pwC.find("s3cret"), std::string::npos);

  const std::optional<SavedLogin> read = ReadUserFile(file);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->nick, login.nick);
  EXPECT_EQ(read->password, login.password);
}

// The cipher uses only '~' and uppercase hex digits. The round trip must hold for the empty
// password, Cyrillic and punctuation.
TEST_F(UserFileTest, PasswordsSurviveTheCipher) {
  for (const char* password : {"", "a", "abcd", "пароль#$ x", "!(),-.@_~"}) {
    const std::string pwC = EncipherPassword(password);
    EXPECT_EQ(pwC.find_first_not_of("~0123456789ABCDEF"), std::string::npos) << password;
    EXPECT_EQ(DecipherPassword(pwC), password);
  }
  // The same letters at other places are written differently.
  const std::string aaaa = EncipherPassword("aaaa");
  // The two-character groups starting at 1 and at 3 must differ, although both come from an 'a'.
  EXPECT_NE(aaaa.substr(1, 2), aaaa.substr(3, 2));
}

// Every damaged form must fail to decipher: empty, a lone '~', a cut start or end, two extra
// characters, one changed digit, two swapped characters, or plain text. A damaged form that equals
// the good one, as a swap of two equal characters would, is skipped.
TEST_F(UserFileTest, RefusesDamagedPasswords) {
  const std::string good = EncipherPassword("secret");
  std::string oneDigit = good;
  oneDigit[3] = oneDigit[3] == '0' ? '1' : '0';
  std::string swapped = good;
  std::swap(swapped[1], swapped[3]);
  for (const std::string& bad : {std::string(), std::string("~"), good.substr(1), good.substr(0, good.size() - 1),
                                 good.substr(0, good.size() - 2), good + "G0", oneDigit, swapped,
                                 std::string("plain")}) {
    if (bad == good) continue;
    EXPECT_FALSE(DecipherPassword(bad)) << bad;
  }
}

// The header must match exactly; a trailing space, another letter case or another header is
// refused. LF-only lines and a missing final line end are accepted. A missing password line, an
// empty nick, a bad password and a missing file all read as nothing.
TEST_F(UserFileTest, ReadsOnlyAWholeUserFile) {
  const fs::path file = dir_ / "KovUser.kov";
  const std::string pwC = EncipherPassword("pass");
  const struct {
    std::string bytes;
    bool readable;
  } cases[] = {
      {"Kov User File\r\nIvan\r\n" + pwC + "\r\n", true},
      {"Kov User File\nIvan\n" + pwC, true},  // LF only, no last line end
      {"Kov User File \r\nIvan\r\n" + pwC + "\r\n", false},
      {"kov user file\r\nIvan\r\n" + pwC + "\r\n", false},
      {"Kov Radio File\r\nIvan\r\n" + pwC + "\r\n", false},
      {"Kov User File\r\nIvan\r\n", false},
      {"Kov User File\r\n\r\n" + pwC + "\r\n", false},
      {"Kov User File\r\nIvan\r\nnot a password\r\n", false},
      {"", false},
  };
  for (const auto& c : cases) {
    Put(file, c.bytes);
    const std::optional<SavedLogin> read = ReadUserFile(file);
    EXPECT_EQ(read.has_value(), c.readable) << c.bytes;
    if (read) {
      EXPECT_EQ(read->nick, "Ivan");
      EXPECT_EQ(read->password, "pass");
    }
  }
  EXPECT_FALSE(ReadUserFile(dir_ / "missing.kov"));
}

// The only entries left must be the blocker and the written file.
TEST_F(UserFileTest, AFailedWriteKeepsTheOldFile) {
  // A folder that is a regular file stops the write even for root.
  const fs::path blocker = dir_ / "blocker";
  Put(blocker, "keep me");
  std::string error;
  // The folder path is a regular file, so the write must fail with an error text and leave the
  // blocker's bytes untouched.
  EXPECT_FALSE(WriteUserFile(blocker / "KovUser.kov", {"Ivan", "pass"}, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(*vortel::ReadWholeFile(blocker), "keep me");

  // A nick the file could not hold is refused before anything is written.
  const fs::path file = dir_ / "KovUser.kov";
  ASSERT_TRUE(WriteUserFile(file, {"Ivan", "pass"}));
  const std::string before = *vortel::ReadWholeFile(file);
  for (const char* nick : {"", "Iv\r\nan"}) {
    error.clear();
    EXPECT_FALSE(WriteUserFile(file, {nick, "pass"}, &error));
    EXPECT_FALSE(error.empty());
  }
  EXPECT_EQ(*vortel::ReadWholeFile(file), before);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2);  // no temporary left
}

// Deleting a file that is already gone still returns true. A path under a regular file fails and
// gives an error text.
TEST_F(UserFileTest, DeleteRemovesTheFile) {
  const fs::path file = dir_ / "KovUser.kov";
  ASSERT_TRUE(WriteUserFile(file, {"Ivan", "pass"}));
  EXPECT_TRUE(DeleteUserFile(file));
  EXPECT_FALSE(fs::exists(file));
  EXPECT_TRUE(DeleteUserFile(file));  // nothing left to delete

  std::string error;
  const fs::path blocker = dir_ / "blocker";
  Put(blocker, "x");
  EXPECT_FALSE(DeleteUserFile(blocker / "KovUser.kov", &error));
  EXPECT_FALSE(error.empty());
}

// Each space, '#' and '$' becomes one '-', and every other character, Cyrillic and punctuation
// included, is kept. The empty password stays empty.
TEST(AutoLoginPassword, ReplacesSpacesHashesAndDollars) {
  EXPECT_EQ(AutoLoginPassword("a b#c$d"), "a-b-c-d");
  EXPECT_EQ(AutoLoginPassword("  ##$$"), "------");
  EXPECT_EQ(AutoLoginPassword("пароль!_"), "пароль!_");
  EXPECT_EQ(AutoLoginPassword(""), "");
}
