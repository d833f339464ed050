#pragma once
// Where the Options and speed dialogs get their pictures: the cards of the
// current designs and the flags come from the table's pictures, the small
// previews of every face design and the icon strips from the packs. Anything
// missing is painted here, so a list never shows an empty square.

#include <QImage>
#include <QSize>
#include <map>
#include <memory>
#include <string_view>

#include "asset_names.h"
#include "card.h"

namespace vortel::assets {
class AssetPack;
class PackLibrary;
class PictureCache;
}  // namespace vortel::assets
namespace vortel::table {
class TablePictures;
}

namespace vortel::options {

class DesignPreviews {
 public:
  virtual ~DesignPreviews() = default;
  // A picture that stands for a face design (its king of hearts, 69 x 94);
  // null when the design's pack is missing.
  virtual QImage FacePreview(int design) = 0;
  // A picture of the graphics pack ("GIcon48Speed"); null when missing.
  virtual QImage GraphicsPicture(std::string_view name) = 0;
  // The small window's table background of a set (1..10) and colour; null
  // for set 0 or when the pack is missing.
  virtual QImage BackgroundPreview(int set, int colour) = 0;
};

// The previews read from the built-in pictures and the packs.
class PackDesignPreviews final : public DesignPreviews {
 public:
  explicit PackDesignPreviews(const assets::PackLibrary& packs);
  ~PackDesignPreviews() override;
  QImage FacePreview(int design) override;
  QImage GraphicsPicture(std::string_view name) override;
  QImage BackgroundPreview(int set, int colour) override;

 private:
  const assets::PackLibrary& packs_;
  std::unique_ptr<assets::PictureCache> cache_;
  // A list shows dozens of designs of one pack: it is opened once.
  std::map<assets::Pack, std::unique_ptr<assets::AssetPack>> open_;
};

// What the dialogs draw from. Every member may be left empty.
struct OptionsArt {
  // Faces and backs of the current designs, flags ("FlagOEng"...).
  table::TablePictures* pictures = nullptr;
  DesignPreviews* previews = nullptr;
  // The screen the window-size list is judged by; empty: the primary screen.
  QSize screen;
};

// The screen size the window-size list is judged by.
QSize ScreenSizeFor(const OptionsArt& art);

// ---- Drawing used by both dialogs ------------------------------------------
// The 14 x 12 flag of a language.
QImage FlagOf(const OptionsArt& art, int language);
// A face design's preview at `size`, or a painted stand-in.
QImage FacePreviewOf(const OptionsArt& art, int design, QSize size);
// The four sample cards side by side, 63 pixels apart, in the small size
// (a 71 x 96 place each with a black outline).
QImage SampleCards(const OptionsArt& art);
// The current back, upright, small, with its outline.
QImage SampleBack(const OptionsArt& art);
// A background set and colour at `size`; the plain window colour where
// there is no picture.
QImage BackgroundPreviewOf(const OptionsArt& art, int set, int colour, QSize size);
// The speed icon strip: ten 48 x 48 frames side by side.
QImage SpeedIconStrip(const OptionsArt& art);
inline constexpr int kSpeedIconFrames = 10;

}  // namespace vortel::options
