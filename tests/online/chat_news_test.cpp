// News and chat as the menu follows them: the two state files, the news
// number on the page, and chat messages as they are sent and shown.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "atomic_file.h"
#include "chat_news.h"

namespace vortel::online {
namespace {

namespace fs = std::filesystem;

// Each test gets a fresh folder in the temp directory, named by the process id, which is removed
// before and after the test.
class ChatNewsFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / std::string("vortel_chat_news_").append(std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

// A news file that is missing or does not hold a number reads as 0. A missing chat file reads as
// seen 1 with both flags false, and is written back as three CR LF lines. The braces give seen,
// newestAtBottom and openOnNew, as the read-back checks show.
TEST_F(ChatNewsFiles, StateFilesReadWriteAndStartFresh) {
  const fs::path news = dir / kNewsFileName, chat = dir / kChatFileName;
  EXPECT_EQ(ReadNewsSeen(news), 0) << "missing";
  ASSERT_TRUE(WriteNewsSeen(news, 42));
  EXPECT_EQ(ReadNewsSeen(news), 42);
  std::ofstream(news) << "forty\r\n";
  EXPECT_EQ(ReadNewsSeen(news), 0) << "not a number";

  const ChatState fresh = ReadChatState(chat);
  EXPECT_EQ(fresh.seen, 1);
  EXPECT_FALSE(fresh.newestAtBottom);
  EXPECT_EQ(ReadWholeFile(chat), "1\r\n0\r\n0\r\n") << "a missing file is made";
  ASSERT_TRUE(WriteChatState(chat, {17, true, false}));
  const ChatState back = ReadChatState(chat);
  EXPECT_EQ(back.seen, 17);
  EXPECT_TRUE(back.newestAtBottom);
  EXPECT_FALSE(back.openOnNew);
}

// The number after the KovNews marker is read with leading zeros dropped, spaces before it skipped
// and text after it ignored. With no marker, or letters in place of digits, the result is 0.
TEST(ChatNews, TheNewsNumberFollowsTheMarker) {
  const struct {
    const char* page;
    int number;
  } cases[] = {{"<p>KovNews00042</p>", 42}, {"KovNews   17x", 17}, {"no marker", 0}, {"KovNewsabcde", 0}, {"KovNews9", 9}};
  for (const auto& c : cases) EXPECT_EQ(NewsNumberOnPage(c.page), c.number) << c.page;
}

// Space, plus, equals and question mark each become one underscore on the wire. Cyrillic is
// converted to code page 1251, and a character outside it, like the euro sign, becomes a single
// underscore. ChatShownText turns underscores back into spaces.
TEST(ChatNews, MessagesTravelWithUnderscoresAndShowWithSpaces) {
  EXPECT_EQ(ChatWireText("good luck!"), "good_luck!");
  EXPECT_EQ(ChatWireText("a+b=c?"), "a_b_c_");
  EXPECT_EQ(ChatWireText("\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xD1\x91"), "\xCF\xF0\xE8\xE2\xE5\xF2_\xB8")
      << "Cyrillic in code page 1251";
  EXPECT_EQ(ChatWireText("\xE2\x82\xAC 5"), "__5") << "a euro sign is not the club's";
  EXPECT_EQ(ChatShownText("good_luck!"), "good luck!");

  // The record's Score is the given number plus one (41 gives 42). R09 joins the time, date and
  // version with underscores, and the posted body is a prepared string that ends in '*'.
  const TKovRecord r = ChatMessageRecord({"Ann", "Riga", "1-026", "W"}, 41, "12:05", "13.12.2026", "Vortel 5.7f",
                                         "hello all");
  EXPECT_EQ(r.GID, kChannelChat);
  EXPECT_EQ(r.Score, 42);
  EXPECT_EQ(r.R09, "12_05_13.12.2026_Vortel_5.7f") << "the colon is not the club's either";
  EXPECT_EQ(r.R10, "hello_all");
  EXPECT_EQ(PostRecordRequest(r).Body(),
            "gid=100&nick=Ann&city=Riga&country=1-026&score=42&R7=W&R8=5.7f&R9=12_05_13.12.2026_Vortel_5.7f&"
            "R10=hello_all*");
}

// The empty fourth record is dropped from the rows. NewestChatNumber gives 30, the first and
// highest score, and 0 when there is no list. With true, ChatRows reverses the order, so 28 comes
// first.
TEST(ChatNews, TheWindowListsMessagesInTheChosenOrder) {
  std::vector<TKovRecord> list(4);
  for (int i = 0; i < 3; ++i) {
    list[i].Score = 30 - i;
    list[i].Nick = std::string("N").append(std::to_string(i));
  }
  // The fourth is an empty record.
  EXPECT_EQ(NewestChatNumber(list), 30);
  EXPECT_EQ(NewestChatNumber(std::nullopt), 0);
  const auto asGiven = ChatRows(list, false);
  ASSERT_EQ(asGiven.size(), 3u);
  EXPECT_EQ(asGiven.front().Score, 30);
  const auto reversed = ChatRows(list, true);
  EXPECT_EQ(reversed.front().Score, 28);
  EXPECT_EQ(reversed.back().Score, 30);
}

}  // namespace
}  // namespace vortel::online
