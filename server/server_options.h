#pragma once
// The command line of vortel-club-server.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vortel::club {

inline constexpr int kDefaultPort = 8634;

struct ServerOptions {
  std::string listen = "127.0.0.1";
  int port = kDefaultPort;
  std::filesystem::path database;  // the per-user folder's club.sqlite unless given
  std::optional<std::filesystem::path> packs;
  std::optional<int> news;
  bool pauseChat = false;
  bool pauseRanking = false;
  bool help = false;
};

struct ParsedOptions {
  std::optional<ServerOptions> options;
  std::string error;  // set when `options` is not
};

// `args` without the program's name.
ParsedOptions ParseServerOptions(std::vector<std::string> args);
std::string ServerUsage();

}  // namespace vortel::club
