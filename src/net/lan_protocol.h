#pragma once
// The texts of the local-network game: built and parsed here and nowhere
// else. Texts are code page 1251 bytes with no length prefix, so the parser
// knows every message's length by its kind. A chat line alone has no
// length of its own: ours end with a line feed, so a move that arrives in
// the same read as a line is not taken for part of it; a line without one
// runs to the end of what was read.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "card.h"

namespace vortel::net {

inline constexpr int kWireNameLength = 6;
inline constexpr std::string_view kComputerWireName = "PC    ";
inline constexpr int kChatMaxLength = 15;
inline constexpr char kChatEnd = '\n';

// The name as it travels: its first six bytes, padded with spaces.
std::string WireName(std::string_view cp1251Name);

struct JoinRequest {
  std::string name;  // six bytes
};

struct JoinReply {
  int networkNumber = 2;  // 2 or 3
  std::string serverName, seat1Name, seat2Name;
};

struct ThirdPlayerNotice {
  std::string serverName, client2Name, client3Name;
};

struct DealMessage {
  std::array<CardCode, 36> pack{};
  std::array<uint8_t, 36> strength{};
  std::array<uint8_t, 36> mark{};
  int leader = 1;  // in the host's numbering
  int cardsPerHand = 6;
};

struct MoveMessage {
  int slot = 1;    // 1..10
  int sender = 1;  // network number 1..3
};

struct TrickClearing {};

struct ChatMessage {
  int sender = 1;
  std::string text;  // at most 15 bytes
};

struct AbortMessage {};

using LanMessage =
    std::variant<JoinRequest, JoinReply, ThirdPlayerNotice, DealMessage, MoveMessage, TrickClearing, ChatMessage, AbortMessage>;

std::string Encode(const JoinRequest& m);
std::string Encode(const JoinReply& m);
std::string Encode(const ThirdPlayerNotice& m);
std::string Encode(const DealMessage& m);
std::string Encode(const MoveMessage& m);
std::string Encode(const TrickClearing& m);
std::string Encode(const ChatMessage& m);
std::string Encode(const AbortMessage& m);
std::string Encode(const LanMessage& m);

// What the reader made of the bytes: the messages in order, and a line for
// each piece that was not a message of the game (dropped).
struct ParsedRead {
  std::vector<LanMessage> messages;
  std::vector<std::string> rejected;
};

// Takes a connection's bytes apart message by message. Several sends can
// arrive in one read, and on a busy network one send can arrive in two: a
// message of fixed length that is still short waits for the next read.
class LanReader {
 public:
  ParsedRead Feed(std::string_view bytes);
  // Bytes kept for a message that has not arrived whole.
  size_t Pending() const { return pending_.size(); }

 private:
  std::string pending_;
};

// One read on its own, nothing kept: a short message is rejected.
ParsedRead ParseRead(std::string_view read);

}  // namespace vortel::net
