/*
 * Works out the program and parent folders, either from --home in the arguments or from
 * XDG_DATA_HOME, HOME or the password database, and creates them.
 */
#include "user_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace vortel {

namespace fs = std::filesystem;

UserFolders UserFolders::Default() {
  fs::path data;
  // An XDG_DATA_HOME that is relative or empty is ignored.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
    data = xdg;
  } else {
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
      const passwd* pw = getpwuid(getuid());
      home = pw ? pw->pw_dir : "/tmp";
    }
    data = fs::path(home) / ".local" / "share";
  }
  return ForHome(data / "kov");
}

UserFolders UserFolders::ForHome(const fs::path& dir) {
  // Made absolute and normalized so that a relative --home keeps pointing at the same place after
  // the working directory changes.
  const fs::path parent = fs::absolute(dir).lexically_normal();
  return {parent / "vortel", parent};
}

UserFolders UserFolders::FromArguments(std::vector<std::string>& args) {
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--home" && i + 1 < args.size()) {
      // Copied before the erase, which invalidates args[i + 1].
      const std::string dir = args[i + 1];
      args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
      return ForHome(dir);
    }
    // rfind at position 0 tests for the prefix; substr(7) then drops "--home=".
    if (args[i].rfind("--home=", 0) == 0) {
      const std::string dir = args[i].substr(7);
      args.erase(args.begin() + static_cast<long>(i));
      return ForHome(dir);
    }
  }
  return Default();
}

bool UserFolders::Create(std::string* error) const {
  std::error_code ec;
  fs::create_directories(program, ec);
  if (!ec) fs::create_directories(parent, ec);
  if (ec && error) *error = ec.message();
  return !ec;
}

}  // namespace vortel
