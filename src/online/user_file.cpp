/*
 * Finds, reads, writes and deletes the saved-login file, and turns its password line to and from
 * text. On writing, the nick goes through Utf8ToCp1251, and the password gets a check byte
 * appended before EncodeKeyedHex. DecipherPassword reverses this and refuses text whose check byte
 * or deciphered bytes do not fit. Any failed step on reading makes ReadUserFile give nullopt.
 */
#include "user_file.h"

#include <system_error>
#include <vector>

#include "atomic_file.h"
#include "codepage.h"
#include "fixed_text.h"
#include "keyed_hex.h"

namespace vortel::online {

namespace {

// Not the key of the service addresses: a saved password should not be
// readable with that one.
constexpr HexKey kKey{"VortelKovUser", 53, 29};

// Catches a changed or swapped hex digit, which would otherwise decipher
// into some other password and fail the login without a hint why.
unsigned char Check(std::string_view bytes) {
  // Adds the length to each byte weighted by its 1-based position, keeping the sum mod 256. For
  // example, bytes 0x41 0x42 give 2 + 65·1 + 66·2 = 199. The weights make the order of the bytes
  // count, not only their values.
  unsigned sum = static_cast<unsigned>(bytes.size());
  for (size_t i = 0; i < bytes.size(); ++i) sum += static_cast<unsigned char>(bytes[i]) * (i + 1);
  return static_cast<unsigned char>(sum);
}

}  // namespace

std::filesystem::path UserFilePath(const UserFolders& folders) { return folders.parent / kUserFileName; }

std::string EncipherPassword(std::string_view password) {
  std::string bytes = Utf8ToCp1251(password);
  // The check is taken over the 1251 bytes before hex coding. DecipherPassword therefore takes it
  // off after decoding and recomputes it over the bytes left.
  bytes += static_cast<char>(Check(bytes));
  return EncodeKeyedHex(bytes, kKey);
}

std::optional<std::string> DecipherPassword(std::string_view enciphered) {
  // "~", then at least the check byte.
  if (enciphered.size() < 3) return std::nullopt;
  std::optional<std::string> decoded = DecodeKeyedHex(enciphered, kKey);
  if (!decoded) return std::nullopt;
  std::string& bytes = *decoded;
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
  std::vector<std::string_view> lines;
  records::SplitLines(*content, [&](std::string_view line) {
    lines.push_back(line);
    // Returning false once three lines are held stops the split, so anything after the third line
    // is never read.
    return lines.size() < 3;
  });
  // The mark must match exactly, so a trailing space rejects the file. An empty password line is
  // refused later by DecipherPassword's length test.
  if (lines.size() < 3 || lines[0] != kUserFileMark || lines[1].empty()) return std::nullopt;
  std::optional<std::string> password = DecipherPassword(lines[2]);
  if (!password) return std::nullopt;
  return SavedLogin{Cp1251ToUtf8(lines[1]), std::move(*password)};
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
  // std::filesystem::remove returns false without setting ec when the file does not exist. That is
  // why a missing file reports success.
  std::filesystem::remove(file, ec);
  if (!ec) return true;
  if (error) *error = "cannot delete " + file.string() + ": " + ec.message();
  return false;
}

std::string AutoLoginPassword(std::string_view password) {
  std::string out(password);
  // For example, "ab c#d$" becomes "ab-c-d-"; every other byte is kept as it is.
  for (char& c : out)
    if (c == ' ' || c == '#' || c == '$') c = '-';
  return out;
}

}  // namespace vortel::online
