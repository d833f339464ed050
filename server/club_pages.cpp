/*
 * Builds the pages the game fetches from the club: a directory that lists the service addresses
 * under the given base, with optional pause markers, and a news page carrying a five-digit number
 * after the news marker. IsPlainHost accepts a host string only when it is 1 to 255 characters
 * from a small set.
 */
#include "club_pages.h"

#include <algorithm>
#include <cstdio>

#include "chat_news.h"

namespace vortel::club {

std::string DirectoryPage(std::string_view base, const DirectoryOptions& options) {
  // The game takes an address from twelve characters after its marker's
  // start up to the next "#": each marker is padded to eleven and "=".
  const std::string b(base);
  std::string page = "<html><head><meta charset=\"utf-8\"><title>Vortel club</title></head><body><pre>\n";
  page += "WTGamesPatt=" + b + "records.php#\n";
  page += "StatPath   =" + b + "stat.php#\n";
  page += "AccPath    =" + b + "account.php#\n";
  // The pause markers appear only when their option is set.
  if (options.chatPaused) page += "CTGamesPause\n";
  if (options.rankingPaused) page += "WTGamesPause\n";
  page += "</pre></body></html>\n";
  return page;
}

std::string NewsPage(int number) {
  char digits[8];
  // Clamped to 0..99999, then zero-padded to five digits: 42 gives "00042", -3 gives "00000",
  // 123456 gives "99999"; eight bytes hold the five digits plus the terminator.
  std::snprintf(digits, sizeof digits, "%05d", std::clamp(number, 0, 99999));
  return "<html><head><meta charset=\"utf-8\"><title>Vortel club news</title></head><body>\n<p>" +
         std::string(online::kNewsMarker) + digits + "</p>\n</body></html>\n";
}

bool IsPlainHost(std::string_view host) {
  if (host.empty() || host.size() > 255) return false;
  for (const char c : host) {
    // Letters, digits, dots and hyphens, plus colons and brackets, so a host with a port or a
    // bracketed address passes.
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                    c == '-' || c == ':' || c == '[' || c == ']';
    if (!ok) return false;
  }
  return true;
}

}  // namespace vortel::club
