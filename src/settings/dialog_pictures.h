#pragma once
// The pictures of the auxiliary windows in their four looks: the look-1
// header and the purple background and header come from the graphics pack,
// the look-2 caps and look-3 ribbons are built in. The window sizes are the
// sizes the purple backgrounds are painted for.

#include <span>
#include <string_view>

namespace vortel::assets {

struct DialogPictures {
  std::string_view window;         // "TFormOptions"
  int width, height;               // purple background size = the window's client size
  std::string_view header;         // look 1, 48 pixels high, window wide; empty: none
  bool header_coded;               // + image language code
  std::string_view cap;            // look 2, built in, "GCap" + width, 64 high
  std::string_view ribbon;         // look 3, built in, "GLenta" + width + "x" + height
  std::string_view ribbon_header;  // look 3 header over the ribbon (pack), ribbon-sized
  bool ribbon_header_coded;
  std::string_view background;     // purple look, JPEG; empty: none
  std::string_view icon;           // animated 48 x 48 strip; empty: none
  int icon_frames;
  int icon_x, icon_y;              // the history window has a second icon at (697, 23)
  int icon_interval_ms;            // 0: follows the flight speed
};

std::span<const DialogPictures> DialogPictureTable();

}  // namespace vortel::assets
