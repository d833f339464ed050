#pragma once
// The texts of a game at an online tournament table. Everything the client
// sends is a record of exactly 20 characters: the text, "#" up to 20, and
// the sender's seat digit in the last place. The server's records have the
// same shape, but for the deal, which is longer.

#include <array>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "card.h"

namespace vortel::net {

inline constexpr size_t kTableRecordLength = 20;
inline constexpr int kMoveClockSeconds = 26;

// The record the client sends for `text` (at most 19 characters) from `seat`.
std::string TableRecord(std::string_view text, int seat);

// Client texts.
std::string ConnectText(int seat);                  // "connect" + seat digit
std::string MoveText(int slot);                     // "h" + two digits
inline constexpr std::string_view kClearingText = "hsl";
inline constexpr std::string_view kTimeOutText = "TOut";
inline constexpr std::string_view kLeaveSeatText = "disA";
inline constexpr std::string_view kNextDealText = "bnext";
// "o" and the three results of the host's seats 1, 2, 3, each times 10,
// right-aligned in five characters.
std::string ResultsText(const std::array<int, 3>& results);

// What the server sends.
struct TableDeal {
  std::array<CardCode, 36> pack{};
  std::array<uint8_t, 36> strength{};
};
struct TableMove {
  int slot = 1;
};
struct TableClearing {};
struct TableChat {
  int seat = 1;
  std::string text;
};
struct TableGameEnded {};
struct TablePlayerLeft {
  int seat = 1;
};
struct TableTimeOut {
  int seat = 1;
};
using TableMessage =
    std::variant<TableDeal, TableMove, TableClearing, TableChat, TableGameEnded, TablePlayerLeft, TableTimeOut>;

struct ParsedTableRead {
  std::vector<TableMessage> messages;
  std::vector<std::string> rejected;
};

// One read of the game socket: the record at its start, then, while more
// than 20 characters remain and the text is not a deal, the next 20.
ParsedTableRead ParseTableRead(std::string_view read);

// The server's seat `serverSeat` as the player in online seat `ownSeat`
// sees it: its own player always at 3.
constexpr int TableLocalSeat(int serverSeat, int ownSeat) { return ((serverSeat - ownSeat - 1) % 3 + 3) % 3 + 1; }
constexpr int TableServerSeat(int localSeat, int ownSeat) {
  for (int s = 1; s <= 3; ++s)
    if (TableLocalSeat(s, ownSeat) == localSeat) return s;
  return 0;
}

// Tables above 5 play six cards a hand, the others ten.
constexpr int TableCardsPerHand(int tableNumber) { return tableNumber > 5 ? 6 : 10; }
// The server seat that leads deal `dealNumber` (1 for a game's first).
constexpr int TableLeader(int dealNumber) { return dealNumber % 3 + 1; }

}  // namespace vortel::net
