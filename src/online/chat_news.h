#pragma once
// The club's news and chat as the main menu follows them: what the player
// has seen is kept in two small files beside the maker's other programs,
// news are numbered on the news page, and chat messages are records of the
// club's chat channel whose texts use "_" for every character the club
// does not take.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "world_records.h"

namespace vortel::online {

inline constexpr std::string_view kNewsFileName = "KovNewsKov.ini";
inline constexpr std::string_view kChatFileName = "KovChatKov.ini";
inline constexpr std::string_view kNewsMarker = "KovNews";
inline constexpr int kChatInputLength = 80;

// The last news item the player opened; 0 when the file is missing or
// does not hold a number.
int ReadNewsSeen(const std::filesystem::path& file);
bool WriteNewsSeen(const std::filesystem::path& file, int number, std::string* error = nullptr);

struct ChatState {
  int seen = 1;                 // the newest message the player has seen
  bool newestAtBottom = false;  // the window lists the newest message last
  bool openOnNew = false;       // the window opens by itself on a new message
};
// A missing file is made with "1", "0", "0"; an unreadable number reads 0.
ChatState ReadChatState(const std::filesystem::path& file);
bool WriteChatState(const std::filesystem::path& file, const ChatState& state, std::string* error = nullptr);

// The news number on the news page: the five characters after the marker;
// 0 without the marker or a number there.
int NewsNumberOnPage(std::string_view page);

// A text as the chat sends it: code page 1251 with every character the club
// does not take, the space included, as "_".
std::string ChatWireText(std::string_view utf8);
// And as it is shown again (UTF-8): every "_" a space.
std::string ChatShownText(std::string_view wire);

// Who writes: the world-ranking passport.
struct Passport {
  std::string nick, city, region, sex;  // UTF-8; region as "1-001"; sex "M" or "W"
};
// The record of a new message after the newest one, `newest`; the stamp is
// the time, the date and the program's title.
TKovRecord ChatMessageRecord(const Passport& from, int newest, std::string_view time, std::string_view date,
                             std::string_view title, std::string_view messageUtf8);

// The newest message's number: the first record's, 0 without a list.
int NewestChatNumber(const std::optional<std::vector<TKovRecord>>& list);
// The messages to draw, in the window's order; empty records are left out.
std::vector<TKovRecord> ChatRows(const std::vector<TKovRecord>& list, bool newestAtBottom);

}  // namespace vortel::online
