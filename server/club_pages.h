#pragma once
// The club's plain pages: the service directory the game reads at start
// (the services' addresses and any pause), and the news page with the
// number of the latest news item.

#include <string>
#include <string_view>

namespace vortel::club {

struct DirectoryOptions {
  bool chatPaused = false;
  bool rankingPaused = false;
};

// `base`: the address the caller reached us by, ending in "/".
std::string DirectoryPage(std::string_view base, const DirectoryOptions& options);
// The news number in five digits after the marker; clamped to 0..99999.
std::string NewsPage(int number);

// A Host header fit to build addresses from: letters, digits and ".-:[]"
// only, else nothing.
bool IsPlainHost(std::string_view host);

}  // namespace vortel::club
