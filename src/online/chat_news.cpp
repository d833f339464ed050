#include "chat_news.h"

#include <algorithm>
#include <charconv>

#include "account_fields.h"
#include "atomic_file.h"
#include "codepage.h"

namespace vortel::online {

namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out.push_back(line);
    start = end + 1;
  }
  return out;
}

int Number(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

int ReadNewsSeen(const std::filesystem::path& file) {
  const std::optional<std::string> text = ReadWholeFile(file);
  return text ? Number(Lines(*text).front()) : 0;
}

bool WriteNewsSeen(const std::filesystem::path& file, int number, std::string* error) {
  return WriteFileAtomic(file, std::to_string(number) + "\r\n", error);
}

ChatState ReadChatState(const std::filesystem::path& file) {
  const std::optional<std::string> text = ReadWholeFile(file);
  if (!text) {
    const ChatState fresh;
    WriteChatState(file, fresh);
    return fresh;
  }
  const std::vector<std::string> lines = Lines(*text);
  ChatState s;
  s.seen = Number(lines[0]);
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
  std::string five(page.substr(at + kNewsMarker.size(), 5));
  // A number written narrower than its five places may be padded.
  five.erase(std::remove(five.begin(), five.end(), ' '), five.end());
  return Number(five);
}

std::string ChatWireText(std::string_view utf8) {
  std::string out;
  std::string_view rest = utf8;
  while (!rest.empty()) {
    const std::string_view before = rest;
    const std::optional<char32_t> c = NextCharacter(rest);
    if (!c) rest.remove_prefix(1);  // a broken byte
    const std::string_view one = before.substr(0, before.size() - rest.size());
    out += c && IsClubCharacter(*c) ? Utf8ToCp1251(one, '_') : std::string("_");
  }
  return out;
}

std::string ChatShownText(std::string_view wire) {
  std::string text(wire);
  std::replace(text.begin(), text.end(), '_', ' ');
  return Cp1251ToUtf8(text);
}

TKovRecord ChatMessageRecord(const Passport& from, int newest, std::string_view time, std::string_view date,
                             std::string_view title, std::string_view messageUtf8) {
  TKovRecord r;
  r.GID = kChannelChat;
  r.Score = newest + 1;
  r.Nick = Utf8ToCp1251(from.nick, '_');
  r.City = Utf8ToCp1251(from.city, '_');
  r.Country = from.region;
  r.R07 = from.sex;
  r.R08 = std::string(kVersionText);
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
  if (newestAtBottom) std::reverse(rows.begin(), rows.end());
  return rows;
}

}  // namespace vortel::online
