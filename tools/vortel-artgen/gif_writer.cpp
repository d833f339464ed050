/*
 * Turns a list of equally sized frames into an animated GIF held in memory, using giflib with a
 * write callback that appends every block to the returned QByteArray. The stream gets a screen
 * descriptor with no global colour map and a looping extension. Then each frame gets a graphics
 * control extension, an image descriptor carrying that frame's own quantized palette, and its
 * rows, in the order giflib expects. Any giflib failure becomes a std::runtime_error naming the
 * step.
 */
#include "gif_writer.h"

#include <gif_lib.h>

#include <stdexcept>

namespace artgen {

namespace {

// giflib output callback: UserData is the QByteArray given to EGifOpen, and returning the full
// length reports every byte as written.
int WriteToArray(GifFileType* gif, const GifByteType* data, int length) {
  static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
  return length;
}

// Palette index that marks transparent pixels; the quantizer is asked for only 128 colours, so its
// own indices stay below this one.
constexpr int kTransparent = 255;

void Check(int result, const char* what) {
  if (result != GIF_OK) throw std::runtime_error(std::string("GIF encoding failed: ") + what);
}

}  // namespace

QByteArray EncodeGif(const std::vector<GifFrame>& frames) {
  // The first frame's size becomes the logical screen, and every later frame must match it.
  if (frames.empty()) throw std::runtime_error("GIF without frames");
  const int w = frames[0].image.width(), h = frames[0].image.height();
  QByteArray out;
  int error = 0;
  GifFileType* gif = EGifOpen(&out, WriteToArray, &error);
  if (!gif) throw std::runtime_error("EGifOpen failed");
  // true selects the GIF89 header, which the control and application extensions need.
  EGifSetGifVersion(gif, true);
  // Colour resolution 8, background index 0 and no global map: each frame brings its own palette.
  Check(EGifPutScreenDesc(gif, w, h, 8, 0, nullptr), "screen");

  // Loop forever (application extension NETSCAPE2.0, repeat count 0).
  const GifByteType app[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
  // Sub-block 1 followed by a little-endian repeat count of 0, which means repeat without end.
  const GifByteType loop[] = {1, 0, 0};
  Check(EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE), "loop");
  Check(EGifPutExtensionBlock(gif, sizeof app, app), "loop");
  Check(EGifPutExtensionBlock(gif, sizeof loop, loop), "loop");
  Check(EGifPutExtensionTrailer(gif), "loop");

  // The four planes are allocated once and refilled for each frame.
  const size_t n = static_cast<size_t>(w) * static_cast<size_t>(h);
  std::vector<GifByteType> r(n), g(n), b(n), index(n);
  for (const GifFrame& frame : frames) {
    // ARGB32 is not premultiplied, so the colour channels keep full strength even where alpha is
    // low.
    const QImage img = frame.image.convertToFormat(QImage::Format_ARGB32);
    if (img.width() != w || img.height() != h) throw std::runtime_error("GIF frames differ in size");
    bool any_transparent = false;
    for (int y = 0; y < h; ++y) {
      const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
      for (int x = 0; x < w; ++x) {
        const size_t i = static_cast<size_t>(y) * w + x;
        r[i] = static_cast<GifByteType>(qRed(line[x]));
        g[i] = static_cast<GifByteType>(qGreen(line[x]));
        b[i] = static_cast<GifByteType>(qBlue(line[x]));
        any_transparent |= qAlpha(line[x]) < 128;
      }
    }
    int colours = 128;
    GifColorType palette[256] = {};
    Check(GifQuantizeBuffer(w, h, &colours, r.data(), g.data(), b.data(), index.data(), palette), "quantize");
    // Transparency is applied after quantizing, overwriting the index the quantizer chose for
    // those pixels.
    for (int y = 0; y < h; ++y) {
      const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
      for (int x = 0; x < w; ++x)
        if (qAlpha(line[x]) < 128) index[static_cast<size_t>(y) * w + x] = kTransparent;
    }
    // 256 entries so that index 255 exists; entries past the quantized colours stay zero.
    ColorMapObject* map = GifMakeMapObject(256, palette);
    // GIF delays are in hundredths of a second, rounded to nearest: 70 ms gives 7, 64 ms gives 6.
    const int delay = (frame.delay_ms + 5) / 10;
    // 0x09 sets disposal 2 (restore to background) plus the transparency flag; 0x04 is disposal 1
    // (leave in place) without it. The delay follows, low byte first.
    const GifByteType control[] = {static_cast<GifByteType>(any_transparent ? 0x09 : 0x04),
                                   static_cast<GifByteType>(delay & 0xFF),
                                   static_cast<GifByteType>(delay >> 8), kTransparent};
    Check(EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, sizeof control, control), "control");
    const int put = EGifPutImageDesc(gif, 0, 0, w, h, false, map);
    // Freed before the result is checked, so a failed descriptor does not leak the map.
    GifFreeMapObject(map);
    Check(put, "image");
    for (int y = 0; y < h; ++y) Check(EGifPutLine(gif, index.data() + static_cast<size_t>(y) * w, w), "line");
  }
  Check(EGifCloseFile(gif, &error), "close");
  return out;
}

}  // namespace artgen
