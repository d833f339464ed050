/*
 * Builds and parses the game's network texts. The Encode overloads write each kind of message as
 * fixed bytes, with names padded to six and chat lines ended by a line feed. Parse walks a byte
 * buffer. ParseFront picks the kind by the first byte or by the head text, and returns a Step: a
 * message, a rejection or a wait, with the bytes it took. LanReader::Feed keeps unfinished bytes
 * between reads, while ParseRead treats each read alone and rejects a short tail.
 */
#include "lan_protocol.h"

#include <algorithm>

namespace vortel::net {

namespace {

constexpr std::string_view kJoinHead = "kov3425connect1";  // "kov", the game's code "34", "25", "connect1"
constexpr std::string_view kReplyHead = "connect2+";
constexpr std::string_view kThirdHead = "connect3+";
constexpr std::string_view kClearing = "hsl1";
constexpr std::string_view kAbort = "abort";

constexpr size_t kJoinLength = kJoinHead.size() + kWireNameLength;                // 21
constexpr size_t kReplyLength = kReplyHead.size() + 1 + 3 * kWireNameLength;      // 28
constexpr size_t kThirdLength = kThirdHead.size() + 3 * kWireNameLength;          // 27
constexpr size_t kDealLength = 1 + 36 * 2 + 36 + 36 + 1 + 2;                      // 148
constexpr size_t kMoveLength = 4;

// Names and chat lines are shown as they come; control bytes would break
// the line they are drawn in.
std::string Printable(std::string_view bytes) {
  // Works on a copy, so the caller's bytes stay as they are. A line feed also becomes a space, so
  // an encoded chat line holds kChatEnd only as its last byte.
  std::string out(bytes);
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
  return out;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The messages that start with `head` and are still short: `bytes` is a
// proper beginning of one of them.
bool StartsAMessage(std::string_view bytes) {
  // Only a proper prefix counts: "connect" is the start of two heads and waits, while a complete
  // head is left to the checks in ParseFront.
  for (std::string_view whole : {kJoinHead, kReplyHead, kThirdHead, kAbort})
    if (bytes.size() < whole.size() && whole.substr(0, bytes.size()) == bytes) return true;
  return false;
}

std::string Names(const std::string& a, const std::string& b, const std::string& c) {
  return WireName(a) + WireName(b) + WireName(c);
}

// The outcome of looking at the front of the buffer.
struct Step {
  enum Kind { kMessage, kReject, kWait } kind;
  size_t length = 0;  // bytes taken
  LanMessage message{};
  std::string why;
};

Step Reject(size_t length, std::string why) { return {Step::kReject, length, {}, std::move(why)}; }
Step Wait() { return {Step::kWait, 0, {}, {}}; }
Step Take(size_t length, LanMessage m) { return {Step::kMessage, length, std::move(m), {}}; }

// The 148 bytes are laid out as: 'b', then 36 rank and suit pairs at 1..72, strength digits at
// 73..108, mark digits at 109..144, the leader at 145 and the hand size at 146..147. Any fault
// drops all 148 bytes, so the next message is still read from its own start.
Step ParseDeal(std::string_view b) {
  if (b.size() < kDealLength) return Wait();
  DealMessage m;
  // One bit per card from CardBit, so a repeat is caught in the same pass.
  uint64_t seen = 0;
  for (int i = 0; i < 36; ++i) {
    const CardCode c{b[1 + 2 * i], b[2 + 2 * i]};
    if (!IsRealCard(c)) return Reject(kDealLength, "deal: not a card at pack position " + std::to_string(i + 1));
    if (seen & CardBit(c)) return Reject(kDealLength, "deal: a card twice in the pack");
    seen |= CardBit(c);
    m.pack[i] = c;
  }
  // The trump is the suit of the pack's last card, and every strength is checked against it below.
  const char trump = m.pack[35].suit;
  for (int i = 0; i < 36; ++i) {
    const char s = b[73 + i], k = b[109 + i];
    if (!IsDigit(s) || !IsDigit(k)) return Reject(kDealLength, "deal: strengths and marks are digits");
    m.strength[i] = static_cast<uint8_t>(s - '0');
    m.mark[i] = static_cast<uint8_t>(k - '0');
    // A pack ranked for another trump would make every table play differently.
    if (m.strength[i] != StrengthOf(m.pack[i], trump)) return Reject(kDealLength, "deal: strengths do not fit the trump");
  }
  const char leader = b[145];
  if (leader < '1' || leader > '3') return Reject(kDealLength, "deal: no seat leads");
  m.leader = leader - '0';
  const std::string_view n = b.substr(146, 2);
  if (n != "10" && n != "06") return Reject(kDealLength, "deal: neither ten nor six cards a hand");
  m.cardsPerHand = n == "10" ? 10 : 6;
  return Take(kDealLength, m);
}

// A move is four bytes: 'h', a two-digit hand slot and the sender's network number, so "h072" is
// slot 7 from number 2. "hsl1" shares the 'h' and is tested first. "h001" passes the digit test,
// but its slot 0 is rejected below, still taking four bytes.
Step ParseMove(std::string_view b) {
  if (b.size() < kMoveLength) return Wait();
  if (b.substr(0, kMoveLength) == kClearing) return Take(kMoveLength, TrickClearing{});
  if (!IsDigit(b[1]) || !IsDigit(b[2]) || b[3] < '1' || b[3] > '3') return Reject(kMoveLength, "move: not a slot and a sender");
  const int slot = (b[1] - '0') * 10 + (b[2] - '0');
  if (slot < 1 || slot > 10) return Reject(kMoveLength, "move: no hand slot " + std::to_string(slot));
  return Take(kMoveLength, MoveMessage{slot, b[3] - '0'});
}

Step ParseChat(std::string_view b) {
  if (b.size() < 2) return Wait();
  // A bad sender drops the whole rest, since a chat line gives no length to skip by.
  if (b[1] < '1' || b[1] > '3') return Reject(b.size(), "chat: no sender");
  // Our lines end with a line feed, which no typed text holds; a line
  // without one runs to the end of the read, at most 15 bytes.
  const size_t room = std::min(b.size() - 2, size_t{kChatMaxLength});
  const size_t end = b.substr(2, room + 1).find(kChatEnd);
  if (end != std::string_view::npos) return Take(2 + end + 1, ChatMessage{b[1] - '0', Printable(b.substr(2, end))});
  return Take(2 + room, ChatMessage{b[1] - '0', Printable(b.substr(2, room))});
}

Step ParseFront(std::string_view b) {
  // b is never empty here, because Parse calls this only while bytes remain.
  switch (b[0]) {
    case 'b': return ParseDeal(b);
    case 'h': return ParseMove(b);
    case 's': return ParseChat(b);
    default: break;
  }
  // A head cut short by the read waits here rather than reaching the full-head checks below and
  // being rejected.
  if (StartsAMessage(b)) return Wait();
  if (b.substr(0, kJoinHead.size()) == kJoinHead) {
    if (b.size() < kJoinLength) return Wait();
    return Take(kJoinLength, JoinRequest{Printable(b.substr(kJoinHead.size(), kWireNameLength))});
  }
  if (b.substr(0, kReplyHead.size()) == kReplyHead) {
    if (b.size() < kReplyLength) return Wait();
    const char number = b[kReplyHead.size()];
    // The whole 28 bytes are dropped when the number is not 2 or 3.
    if (number != '2' && number != '3') return Reject(kReplyLength, "join reply: no network number");
    const std::string_view names = b.substr(kReplyHead.size() + 1);
    return Take(kReplyLength, JoinReply{number - '0', Printable(names.substr(0, 6)), Printable(names.substr(6, 6)),
                                        Printable(names.substr(12, 6))});
  }
  if (b.substr(0, kThirdHead.size()) == kThirdHead) {
    if (b.size() < kThirdLength) return Wait();
    const std::string_view names = b.substr(kThirdHead.size());
    return Take(kThirdLength, ThirdPlayerNotice{Printable(names.substr(0, 6)), Printable(names.substr(6, 6)),
                                                Printable(names.substr(12, 6))});
  }
  // An abort has no body, so only its five bytes are taken.
  if (b.substr(0, kAbort.size()) == kAbort) return Take(kAbort.size(), AbortMessage{});
  // Nothing to find the next message by: the rest of the read goes.
  return Reject(b.size(), "not a message of the game");
}

// keepShort decides what a wait means. When true, the loop stops and the unfinished tail stays in
// buffer; when false, the tail becomes a rejection. Each Step's length advances at, and only the
// bytes before at are erased. For example, a full move followed by 10 bytes of a deal gives one
// message, and with keepShort the 10 bytes stay.
ParsedRead Parse(std::string& buffer, bool keepShort) {
  ParsedRead out;
  size_t at = 0;
  while (at < buffer.size()) {
    const std::string_view rest = std::string_view(buffer).substr(at);
    Step step = ParseFront(rest);
    if (step.kind == Step::kWait) {
      if (keepShort) break;
      step = Reject(rest.size(), "a message cut short");
    }
    if (step.kind == Step::kMessage) out.messages.push_back(std::move(step.message));
    else out.rejected.push_back(step.why);
    at += step.length;
  }
  buffer.erase(0, at);
  return out;
}

}  // namespace

// For example, "Ann" becomes "Ann   " and "Alexander" becomes "Alexan". The cut is by bytes, which
// in code page 1251 is one byte a letter.
std::string WireName(std::string_view cp1251Name) {
  std::string name = Printable(cp1251Name.substr(0, kWireNameLength));
  name.resize(kWireNameLength, ' ');
  return name;
}

std::string Encode(const JoinRequest& m) { return std::string(kJoinHead) + WireName(m.name); }

std::string Encode(const JoinReply& m) {
  return std::string(kReplyHead) + static_cast<char>('0' + m.networkNumber) + Names(m.serverName, m.seat1Name, m.seat2Name);
}

std::string Encode(const ThirdPlayerNotice& m) {
  return std::string(kThirdHead) + Names(m.serverName, m.client2Name, m.client3Name);
}

std::string Encode(const DealMessage& m) {
  std::string out = "b";
  out.reserve(kDealLength);
  // Each card adds its rank and then its suit, the order ParseDeal reads back.
  for (CardCode c : m.pack) out += {c.rank, c.suit};
  // Strengths and marks go as single digits, so only 0..9 pass ParseDeal's digit check.
  for (uint8_t s : m.strength) out += static_cast<char>('0' + s);
  for (uint8_t k : m.mark) out += static_cast<char>('0' + k);
  out += static_cast<char>('0' + m.leader);
  // Any count other than 10 is sent as "06".
  out += m.cardsPerHand == 10 ? "10" : "06";
  return out;
}

std::string Encode(const MoveMessage& m) {
  // The slot always takes two digits, so slot 10 sent by number 2 is "h102".
  return {'h', static_cast<char>('0' + m.slot / 10), static_cast<char>('0' + m.slot % 10), static_cast<char>('0' + m.sender)};
}

std::string Encode(const TrickClearing&) { return std::string(kClearing); }

std::string Encode(const ChatMessage& m) {
  // The text is cut to 15 bytes and cleaned before the line feed is added, so the receiver's
  // search finds this line feed and no other.
  return std::string("s") + static_cast<char>('0' + m.sender) + Printable(m.text.substr(0, kChatMaxLength)) + kChatEnd;
}

std::string Encode(const AbortMessage&) { return std::string(kAbort); }

std::string Encode(const LanMessage& m) {
  return std::visit([](const auto& x) { return Encode(x); }, m);
}

// Bytes kept from earlier reads come first, so a message split across reads is joined.
ParsedRead LanReader::Feed(std::string_view bytes) {
  pending_.append(bytes);
  return Parse(pending_, true);
}

// The copy is discarded, so a short tail is rejected, never kept.
ParsedRead ParseRead(std::string_view read) {
  std::string buffer(read);
  return Parse(buffer, false);
}

}  // namespace vortel::net
