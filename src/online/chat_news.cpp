/*
 * Keeps the player's news and chat progress in two small CRLF text files and converts chat text
 * between UTF-8 and the code page 1251 wire form. The files are read whole and split into views
 * that point into the read text; writes go through WriteFileAtomic. ChatMessageRecord builds an
 * outgoing message through ChatWireText. NewestChatNumber and ChatRows both treat a list's first
 * record as the newest.
 */
#include "chat_news.h"

#include <algorithm>
#include <climits>

#include "account_fields.h"
#include "atomic_file.h"
#include "codepage.h"
#include "fixed_text.h"

namespace vortel::online {

namespace {

// The file's lines; none for an empty file.
std::vector<std::string_view> FileLines(std::string_view text) {
  std::vector<std::string_view> lines;
  records::SplitLines(text, [&](std::string_view line) {
    lines.push_back(line);
    return true;
  });
  return lines;
}

// A number in a line of the files or in the page; 0 for anything else.
int Number(std::string_view text) {
  const std::optional<long long> n = records::ParseInteger(text);
  // A parse that fails or does not fit an int gives 0.
  return n && *n >= INT_MIN && *n <= INT_MAX ? static_cast<int>(*n) : 0;
}

}  // namespace

int ReadNewsSeen(const std::filesystem::path& file) {
  const std::optional<std::string> text = ReadWholeFile(file);
  if (!text) return 0;
  const std::vector<std::string_view> lines = FileLines(*text);
  return lines.empty() ? 0 : Number(lines[0]);
}

bool WriteNewsSeen(const std::filesystem::path& file, int number, std::string* error) {
  return WriteFileAtomic(file, std::to_string(number) + "\r\n", error);
}

ChatState ReadChatState(const std::filesystem::path& file) {
  const std::optional<std::string> text = ReadWholeFile(file);
  if (!text) {
    const ChatState fresh;
    // The default is written and returned even if the write fails, since no error is collected.
    WriteChatState(file, fresh);
    return fresh;
  }
  const std::vector<std::string_view> lines = FileLines(*text);
  ChatState s;
  s.seen = lines.empty() ? 0 : Number(lines[0]);
  // Only a line that is exactly "1" sets a flag, so "true" or "1 " read as false. An existing
  // empty file gives seen 0, not the default 1.
  s.newestAtBottom = lines.size() > 1 && lines[1] == "1";
  s.openOnNew = lines.size() > 2 && lines[2] == "1";
  return s;
}

bool WriteChatState(const std::filesystem::path& file, const ChatState& s, std::string* error) {
  const std::string text = std::to_string(s.seen) + "\r\n" + (s.newestAtBottom ? "1" : "0") + "\r\n" +
                           (s.openOnNew ? "1" : "0") + "\r\n";
  return WriteFileAtomic(file, text, error);
}

int NewsNumberOnPage(std::string_view page) {
  const size_t at = page.find(kNewsMarker);
  if (at == std::string_view::npos) return 0;
  // A number written narrower than its five places may be padded.
  const int n = Number(page.substr(at + kNewsMarker.size(), 5));
  // The substr above stops at the page's end, so "KovNews12345" gives 12345; a negative number
  // gives 0.
  return n < 0 ? 0 : n;
}

std::string ChatWireText(std::string_view utf8) {
  std::string out;
  std::string_view rest = utf8;
  while (!rest.empty()) {
    const std::string_view before = rest;
    const std::optional<char32_t> c = NextCharacter(rest);
    // A broken byte is skipped alone, so each bad byte becomes one "_" and the loop always
    // advances.
    if (!c) rest.remove_prefix(1);  // a broken byte
    const std::string_view one = before.substr(0, before.size() - rest.size());
    // For example, "Hi you" becomes "Hi_you", because the space is not a club character.
    out += c && IsClubCharacter(*c) ? Utf8ToCp1251(one, '_') : std::string("_");
  }
  return out;
}

std::string ChatShownText(std::string_view wire) {
  std::string text(wire);
  // Every "_" turns into a space, including one the sender typed, since "_" is itself a club
  // character.
  std::replace(text.begin(), text.end(), '_', ' ');
  return Cp1251ToUtf8(text);
}

TKovRecord ChatMessageRecord(const Passport& from, int newest, std::string_view time, std::string_view date,
                             std::string_view title, std::string_view messageUtf8) {
  TKovRecord r;
  r.GID = kChannelChat;
  // The new message is numbered one past the newest on the list.
  r.Score = newest + 1;
  r.Nick = Utf8ToCp1251(from.nick, '_');
  r.City = Utf8ToCp1251(from.city, '_');
  r.Country = from.region;
  r.R07 = from.sex;
  r.R08 = std::string(kVersionText);
  // Joining the stamp with "_" makes ChatShownText show it space-separated.
  r.R09 = ChatWireText(time) + "_" + ChatWireText(date) + "_" + ChatWireText(title);
  r.R10 = ChatWireText(messageUtf8);
  return r;
}

int NewestChatNumber(const std::optional<std::vector<TKovRecord>>& list) {
  return list && !list->empty() ? list->front().Score : 0;
}

std::vector<TKovRecord> ChatRows(const std::vector<TKovRecord>& list, bool newestAtBottom) {
  std::vector<TKovRecord> rows;
  for (const TKovRecord& r : list)
    if (r.Nick != "#") rows.push_back(r);
  // Records with nick "#" were dropped above. The list comes newest first, so reversing puts the
  // newest last.
  if (newestAtBottom) std::reverse(rows.begin(), rows.end());
  return rows;
}

}  // namespace vortel::online
