#pragma once
// KovUser.kov: the saved login of the club account, shared with the
// maker's other programs through the parent folder. Three lines of code
// page 1251 text, each ended by CR LF: "Kov User File", the nickname and
// the enciphered password.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "user_folders.h"

namespace vortel::online {

inline constexpr std::string_view kUserFileName = "KovUser.kov";
inline constexpr std::string_view kUserFileMark = "Kov User File";

// The saved login, UTF-8 in the program.
struct SavedLogin {
  std::string nick;
  std::string password;
};

std::filesystem::path UserFilePath(const UserFolders& folders);

// The password as the file keeps it: a "~" and two hex digits per byte of
// its 1251 form, scrambled with a key, then a check byte. ASCII only, so
// the line survives any text handling. It keeps the password from being
// read at a glance; it is no protection against someone with this source.
std::string EncipherPassword(std::string_view password);
// nullopt for text EncipherPassword did not produce (damaged or edited).
std::optional<std::string> DecipherPassword(std::string_view enciphered);

// nullopt when the file is missing or unreadable, its first line is not
// exactly the mark, the nick is missing, or the password does not decipher.
std::optional<SavedLogin> ReadUserFile(const std::filesystem::path& file);
// Replaces the file in one step; on failure the old file stays and `error`
// says why. An empty nick, or one with a line break, is refused: the file
// could not be read back.
bool WriteUserFile(const std::filesystem::path& file, const SavedLogin& login, std::string* error = nullptr);
// A missing file counts as deleted.
bool DeleteUserFile(const std::filesystem::path& file, std::string* error = nullptr);

// The password sent by the automatic login: every space, "#" and "$" becomes
// "-". Spaces and "$" separate the fields of the club's replies and "#"
// stands for an unknown value, so no club password holds them.
std::string AutoLoginPassword(std::string_view password);

}  // namespace vortel::online
