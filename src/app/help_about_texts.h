#pragma once
// Words of the help launcher and the About window that the word tables do
// not hold, in the ten languages of the language list.

#include <string_view>

namespace vortel::app {

enum class PeripheryText {
  kHelpNotFound,     // the help pages are missing
  kBrowserFailed,    // followed by the path of the page
  kAboutSubtitle,
  kAboutVersion,     // followed by the version number
  kAboutCredits,
};

// The text in the language (0..9); any other language gives English.
std::string_view Text(PeripheryText id, int language);

}  // namespace vortel::app
