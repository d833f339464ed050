/*
 * Builds the fixed-length records the client sends and splits one socket read into the server's
 * records. ParseTableRead walks the read in 20-character steps and hands each piece to Handle.
 * Handle chooses a case by the first character and adds either a typed message or a rejection
 * reason. A deal record takes the rest of the read instead. A malformed record only adds a reason
 * and does not stop the records after it.
 */
#include "table_protocol.h"

#include <cstdio>

namespace vortel::net {

namespace {

// A 'b', then 36 two-character card codes at places 1..72, then 36 strength digits at places
// 73..108.
constexpr size_t kDealLength = 1 + 72 + 36;  // at least; the server may send more

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The text of a record: up to the first "#" of its 19 text places.
std::string_view RecordText(std::string_view record) {
  // Drops the seat place at index 19. When no '#' is found, find returns npos and the whole 19
  // characters are kept.
  const std::string_view text = record.substr(0, kTableRecordLength - 1);
  return text.substr(0, text.find('#'));
}

void Handle(std::string_view record, ParsedTableRead& out) {
  auto reject = [&](const char* why) { out.rejected.push_back(why); };
  // The record is never empty here, because the loop in ParseTableRead stops on an empty read.
  switch (record[0]) {
    case 'b': {
      if (record.size() < kDealLength) return reject("deal: too short");
      TableDeal d;
      uint64_t seen = 0;
      for (int i = 0; i < 36; ++i) {
        const CardCode c{record[1 + 2 * i], record[2 + 2 * i]};
        // Each card sets its bit in seen, so a card whose bit is already set rejects the whole
        // deal.
        if (!IsRealCard(c) || (seen & CardBit(c))) return reject("deal: not a whole pack");
        seen |= CardBit(c);
        d.pack[i] = c;
        const char s = record[73 + i];
        if (s < '1' || s > '9') return reject("deal: strengths are digits 1 to 9");
        d.strength[i] = static_cast<uint8_t>(s - '0');
      }
      out.messages.push_back(d);
      return;
    }
    case 'h': {
      const std::string_view text = RecordText(record);
      if (text == kClearingText) return out.messages.push_back(TableClearing{});
      if (text.size() < 3 || !IsDigit(text[1]) || !IsDigit(text[2])) return reject("move: no slot");
      // Example: "h07" gives 0*10+7 = 7. "h00" and "h11" are rejected below.
      const int slot = (text[1] - '0') * 10 + (text[2] - '0');
      if (slot < 1 || slot > 10) return reject("move: no such slot");
      return out.messages.push_back(TableMove{slot});
    }
    case 's': {
      if (record.size() < kTableRecordLength) return reject("chat: short record");
      const char seat = record[kTableRecordLength - 1];
      if (seat < '1' || seat > '3') return reject("chat: no seat");
      // substr(1) drops the leading 's', and control characters become spaces so they cannot upset
      // the chat line.
      std::string text(RecordText(record).substr(1));
      for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
      return out.messages.push_back(TableChat{seat - '0', text});
    }
    case 'e': return out.messages.push_back(TableGameEnded{});
    case 'a': {
      // The seat is read from the sixth character, not from the record's last place.
      if (record.size() < 6 || record[5] < '1' || record[5] > '3') return reject("left: no seat");
      return out.messages.push_back(TablePlayerLeft{record[5] - '0'});
    }
    case 'T': {
      if (record.size() < kTableRecordLength) return reject("time out: short record");
      const char seat = record[kTableRecordLength - 1];
      if (seat < '1' || seat > '3') return reject("time out: no seat");
      return out.messages.push_back(TableTimeOut{seat - '0'});
    }
    default: return reject("not a record of the table");
  }
}

}  // namespace

std::string TableRecord(std::string_view text, int seat) {
  std::string r(text.substr(0, kTableRecordLength - 1));
  r.resize(kTableRecordLength, '#');
  // Example: TableRecord("h07", 2) gives "h07", sixteen '#' and then '2', 20 characters in all.
  r[kTableRecordLength - 1] = static_cast<char>('0' + seat);
  return r;
}

std::string ConnectText(int seat) { return "connect" + std::to_string(seat); }

std::string MoveText(int slot) {
  char text[4];
  std::snprintf(text, sizeof text, "h%02d", slot);
  return text;
}

std::string ResultsText(const std::array<int, 3>& results) {
  std::string out = "o";
  for (const int r : results) {
    char field[16];
    // Example: results {12, -3, 0} give "o  120  -30    0".
    std::snprintf(field, sizeof field, "%5d", r * 10);
    out += field;
  }
  return out;
}

ParsedTableRead ParseTableRead(std::string_view read) {
  ParsedTableRead out;
  while (!read.empty()) {
    // A deal runs to the end of its read.
    if (read[0] == 'b') {
      Handle(read, out);
      break;
    }
    const std::string_view record = read.substr(0, kTableRecordLength);
    Handle(record, out);
    // A trailing piece shorter than 20 was still handed to Handle above, and the loop ends here
    // after it.
    if (read.size() <= kTableRecordLength) break;
    read.remove_prefix(kTableRecordLength);
  }
  return out;
}

}  // namespace vortel::net
