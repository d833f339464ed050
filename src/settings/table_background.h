#pragma once
// The picture under the table and the menu: a set and colour of the
// backgrounds pack, the built-in default, or the purple design's picture.

#include <QImage>
#include <QSize>

#include "asset_messages.h"

namespace vortel::assets {

class PictureCache;

struct BackgroundRequest {
  int set = 2;          // 0: no picture
  int colour = 0;
  bool purple = false;  // MenuDesign or TableDesign 1
  bool large = false;   // window modes 2..5
  QSize client;         // when valid, the picture is stretched to it once
};

struct TableBackground {
  QImage image;         // null for set 0
  int set = 2;          // what was loaded: the caller keeps these in the settings
  int colour = 0;
  bool purple = false;
};

// The window's plain colour goes with it: WindowColour() in asset_names.h.
// A missing backgrounds pack falls back to set 2 colour 0 (built in); a
// missing graphics pack turns the purple design off. Each says so once.
TableBackground LoadBackground(const BackgroundRequest& request, PictureCache& cache, AssetMessages& messages);

}  // namespace vortel::assets
