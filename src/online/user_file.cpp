#include "user_file.h"

#include <system_error>

#include "atomic_file.h"
#include "codepage.h"

namespace vortel::online {

namespace {

// Not the key of the service addresses: a saved password should not be
// readable with that one.
constexpr std::string_view kKey = "VortelKovUser";

unsigned char Mask(size_t i) { return static_cast<unsigned char>(kKey[i % kKey.size()] ^ (i * 53 + 29)); }

// Catches a changed or swapped hex digit, which would otherwise decipher
// into some other password and fail the login without a hint why.
unsigned char Check(std::string_view bytes) {
  unsigned sum = static_cast<unsigned>(bytes.size());
  for (size_t i = 0; i < bytes.size(); ++i) sum += static_cast<unsigned char>(bytes[i]) * (i + 1);
  return static_cast<unsigned char>(sum);
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The next line of `text` without its CR LF (or lone LF); nullopt at the end.
std::optional<std::string_view> NextLine(std::string_view& text) {
  if (text.empty()) return std::nullopt;
  const size_t end = text.find('\n');
  std::string_view line = text.substr(0, end);
  text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

}  // namespace

std::filesystem::path UserFilePath(const UserFolders& folders) { return folders.parent / kUserFileName; }

std::string EncipherPassword(std::string_view password) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string bytes = Utf8ToCp1251(password);
  bytes += static_cast<char>(Check(bytes));
  std::string out = "~";
  for (size_t i = 0; i < bytes.size(); ++i) {
    const unsigned char b = static_cast<unsigned char>(bytes[i]) ^ Mask(i);
    out += kDigits[b >> 4];
    out += kDigits[b & 15];
  }
  return out;
}

std::optional<std::string> DecipherPassword(std::string_view enciphered) {
  // "~", then at least the check byte.
  if (enciphered.size() < 3 || enciphered[0] != '~' || enciphered.size() % 2 == 0) return std::nullopt;
  std::string bytes;
  for (size_t i = 1; i < enciphered.size(); i += 2) {
    const int high = HexValue(enciphered[i]);
    const int low = HexValue(enciphered[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes += static_cast<char>(static_cast<unsigned char>(high * 16 + low) ^ Mask(bytes.size()));
  }
  const unsigned char check = static_cast<unsigned char>(bytes.back());
  bytes.pop_back();
  if (check != Check(bytes)) return std::nullopt;
  for (const char c : bytes) {
    const unsigned char b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F) return std::nullopt;  // no password holds control bytes
  }
  return Cp1251ToUtf8(bytes);
}

std::optional<SavedLogin> ReadUserFile(const std::filesystem::path& file) {
  const std::optional<std::string> content = ReadWholeFile(file);
  if (!content) return std::nullopt;
  std::string_view text = *content;
  const std::optional<std::string_view> mark = NextLine(text);
  const std::optional<std::string_view> nick = NextLine(text);
  const std::optional<std::string_view> enciphered = NextLine(text);
  if (!mark || *mark != kUserFileMark || !nick || nick->empty() || !enciphered) return std::nullopt;
  std::optional<std::string> password = DecipherPassword(*enciphered);
  if (!password) return std::nullopt;
  return SavedLogin{Cp1251ToUtf8(*nick), std::move(*password)};
}

bool WriteUserFile(const std::filesystem::path& file, const SavedLogin& login, std::string* error) {
  if (login.nick.empty() || login.nick.find_first_of("\r\n") != std::string::npos) {
    if (error) *error = "the nick cannot be saved: it is empty or holds a line break";
    return false;
  }
  const std::string bytes = std::string(kUserFileMark) + "\r\n" + Utf8ToCp1251(login.nick) + "\r\n" +
                            EncipherPassword(login.password) + "\r\n";
  return WriteFileAtomic(file, bytes, error);
}

bool DeleteUserFile(const std::filesystem::path& file, std::string* error) {
  std::error_code ec;
  std::filesystem::remove(file, ec);
  if (!ec) return true;
  if (error) *error = "cannot delete " + file.string() + ": " + ec.message();
  return false;
}

std::string AutoLoginPassword(std::string_view password) {
  std::string out(password);
  for (char& c : out)
    if (c == ' ' || c == '#' || c == '$') c = '-';
  return out;
}

}  // namespace vortel::online
