/*
 * Chooses and loads the table background: the purple design's picture when it is asked for and
 * found, otherwise the requested set and colour from the backgrounds pack or the built-in default,
 * with pack problems reported through AssetMessages.
 */
#include "table_background.h"

#include "asset_names.h"
#include "pack_library.h"
#include "picture_cache.h"

namespace vortel::assets {

TableBackground LoadBackground(const BackgroundRequest& request, PictureCache& cache, AssetMessages& messages) {
  TableBackground out;
  out.set = request.set;
  out.colour = request.colour;
  // Set 0 stays allowed and means no picture; any other value out of range falls back to set 2,
  // and a bad colour to 0.
  if (out.set < 0 || out.set > kBackgroundSetCount) out.set = 2;
  if (out.colour < 0 || out.colour >= kBackgroundColourCount) out.colour = 0;

  if (request.purple) {
    // The large copy first; a player's pack may only have the small one.
    QImage image = request.large ? cache.FromPack(Pack::Graphics, PurpleBackgroundName(true)) : QImage();
    if (image.isNull()) image = cache.FromPack(Pack::Graphics, PurpleBackgroundName(false));
    if (!image.isNull()) {
      out.purple = true;
      out.image = image;
    } else if (cache.packs().PackPresent(Pack::Graphics)) {
      messages.PackIncorrect(PackFile(Pack::Graphics));
    } else {
      messages.PackMissing(PackFile(Pack::Graphics));
    }
  }
  if (!out.purple && out.set != 0) {
    if (!BuiltInBackground(out.set, out.colour)) {
      out.image = cache.FromPack(Pack::Backgrounds, BackgroundName(out.set, out.colour, request.large));
      if (out.image.isNull()) {
        if (cache.packs().PackPresent(Pack::Backgrounds)) messages.PackIncorrect(PackFile(Pack::Backgrounds));
        else messages.PackMissing(PackFile(Pack::Backgrounds));
        // Reset so that the caller stores the fallback that is actually shown.
        out.set = 2;
        out.colour = 0;
      }
    }
    if (out.image.isNull()) out.image = cache.BuiltIn(DefaultBackgroundName(request.large));
  }
  if (!out.image.isNull() && request.client.isValid() && request.large) out.image = Resampled(out.image, request.client);
  return out;
}

}  // namespace vortel::assets
