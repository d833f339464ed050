#pragma once
// Where the options dialogs plug into the main window. Each edits the
// settings and returns true when it may have changed them; the window then
// applies them. An empty hook gets the plain stand-in.

#include <functional>

#include "settings.h"

namespace vortel::app {

struct AppHooks {
  // The options dialog (main menu "Options").
  std::function<bool(Settings&)> options;
  // The speed dialog (pop-up menu "Speed").
  std::function<bool(Settings&)> speed;
};

}  // namespace vortel::app
