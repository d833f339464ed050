#pragma once
// How the picture loaders tell the player about a missing pack. The window
// shows W1 row 93 ("Can`t find the file") + " " + the file name in the
// current language; tests record the calls.

#include <string>
#include <string_view>

namespace vortel::assets {

class AssetMessages {
 public:
  virtual ~AssetMessages() = default;
  virtual void PackMissing(std::string_view file_name) = 0;
  // A pack that is there but lacks a picture it must hold, or cannot be
  // read: W1 row 92 ("The incorrect file") + " " + the file name.
  virtual void PackIncorrect(std::string_view file_name) = 0;
};

// The English text of the message, for callers without word tables.
inline std::string MissingPackText(std::string_view file_name) {
  return "Can`t find the file " + std::string(file_name);
}

inline std::string IncorrectPackText(std::string_view file_name) {
  return "The incorrect file " + std::string(file_name);
}

// Drops every message: for tools.
class SilentMessages : public AssetMessages {
 public:
  void PackMissing(std::string_view) override {}
  void PackIncorrect(std::string_view) override {}
};

}  // namespace vortel::assets
