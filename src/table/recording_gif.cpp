/*
 * Builds an animated GIF in memory with giflib. SamplePixels takes an evenly spread subset of
 * every frame's pixels, and RecordingPalette turns it into one palette of at most 256 entries,
 * exact or quantized. EncodeRecordingGif writes the screen descriptor with that palette as the
 * global table, then a looping application block. For each frame it writes a delay block and the
 * frame's changed rectangle, with every pixel mapped through ColourMapper. Bytes go through
 * AppendBytes into a string local to the call, GifCloser closes the handle on every early return,
 * and Fail turns giflib codes into the error text.
 */
#include "recording_gif.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>

namespace vortel::table {

namespace {

// The palette is built from at most this many pixels, spread evenly over
// all frames; more would only make the quantizer slower.
constexpr size_t kPaletteSample = 1 << 20;

std::vector<uint32_t> SamplePixels(const std::vector<RecordedFrame>& frames) {
  size_t total = 0;
  for (const auto& f : frames) total += static_cast<size_t>(f.pixels.width()) * f.pixels.height();
  // The step is the ceiling of total / kPaletteSample. For example, 3,000,000 pixels give step 3
  // and about 1,000,000 samples.
  const size_t step = std::max<size_t>(1, (total + kPaletteSample - 1) / kPaletteSample);
  std::vector<uint32_t> out;
  out.reserve(total / step + frames.size());
  size_t phase = 0;
  for (const auto& f : frames) {
    for (int y = 0; y < f.pixels.height(); ++y) {
      const auto* row = reinterpret_cast<const QRgb*>(f.pixels.constScanLine(y));
      const size_t w = static_cast<size_t>(f.pixels.width());
      size_t x = phase;
      // Alpha is masked off so that equal colours give equal keys.
      for (; x < w; x += step) out.push_back(row[x] & 0xFFFFFFu);
      // The phase carries the leftover stride into the next row and frame, so sampling stays every
      // step-th pixel over the whole sequence. For example, width 10 and step 3 take x 0, 3, 6 and
      // 9, then start the next row at x 2.
      phase = x - w;
    }
  }
  return out;
}

std::vector<QRgb> QuantizedPalette(const std::vector<uint32_t>& pixels) {
  const size_t n = pixels.size();
  // The quantizer takes separate channel arrays and writes the chosen entry of each pixel into
  // index.
  std::vector<GifByteType> r(n), g(n), b(n), index(n);
  for (size_t i = 0; i < n; ++i) {
    r[i] = static_cast<GifByteType>(pixels[i] >> 16);
    g[i] = static_cast<GifByteType>(pixels[i] >> 8);
    b[i] = static_cast<GifByteType>(pixels[i]);
  }
  std::array<GifColorType, 256> map{};
  // size is passed in as the limit and comes back as the number of entries made.
  int size = 256;
  // The quantizer sorts through a static variable of giflib: only one
  // recording is encoded at a time (see the save queue in recording.cpp).
  if (GifQuantizeBuffer(static_cast<unsigned>(n), 1, &size, r.data(), g.data(), b.data(), index.data(),
                        map.data()) != GIF_OK) {
    size = 0;
  }

  // The quantizer works on 5 bits a channel, so #006400 comes back as
  // #006000; the mean of the real colours of each entry puts it right.
  std::vector<std::array<uint64_t, 4>> sums(static_cast<size_t>(size), {0, 0, 0, 0});
  for (size_t i = 0; i < n; ++i) {
    // index[i] is the entry the quantizer chose for pixel i, so each entry sums the true colours
    // it stands for.
    auto& s = sums[index[i]];
    s[0] += r[i];
    s[1] += g[i];
    s[2] += b[i];
    ++s[3];
  }
  std::vector<QRgb> palette;
  for (int i = 0; i < size; ++i) {
    const auto& s = sums[static_cast<size_t>(i)];
    // An entry that no sample maps to keeps the quantizer's own colour.
    if (s[3] == 0) {
      palette.push_back(qRgb(map[i].Red, map[i].Green, map[i].Blue));
      continue;
    }
    // This is the integer mean rounded half up: sums 302 over 4 pixels give (302 + 2) / 4 = 76.
    const auto mean = [&](int c) { return static_cast<int>((s[c] + s[3] / 2) / s[3]); };
    palette.push_back(qRgb(mean(0), mean(1), mean(2)));
  }
  return palette;
}

// Nearest palette entry for a colour, remembered in a small direct-mapped
// cache: a deal shows a few thousand distinct colours at most.
class ColourMapper {
 public:
  // Every key slot starts as kEmpty, so the first lookup of each slot searches the palette.
  explicit ColourMapper(const std::vector<QRgb>& palette)
      : palette_(palette), keys_(size_t{1} << kCacheBits, kEmpty), values_(size_t{1} << kCacheBits, 0) {}

  GifByteType operator()(QRgb colour) {
    const uint32_t key = colour & 0xFFFFFFu;
    // A multiplicative hash whose 32-bit product keeps its top 16 bits as the slot. A colliding
    // colour overwrites the slot and only costs a fresh search.
    const size_t slot = (key * 2654435761u) >> (32 - kCacheBits);
    if (keys_[slot] != key) {
      keys_[slot] = key;
      values_[slot] = Nearest(key);
    }
    return values_[slot];
  }

 private:
  static constexpr int kCacheBits = 16;
  // A masked key always has a zero top byte, so it never equals kEmpty.
  static constexpr uint32_t kEmpty = 0xFFFFFFFFu;

  // Linear search by weighted squared distance. The strict < keeps the lowest index on ties, and
  // an exact match ends the search.
  GifByteType Nearest(uint32_t key) const {
    const int r = static_cast<int>(key >> 16) & 0xFF, g = static_cast<int>(key >> 8) & 0xFF, b = static_cast<int>(key) & 0xFF;
    int best = 0;
    int bestDistance = INT32_MAX;
    for (size_t i = 0; i < palette_.size(); ++i) {
      const int dr = r - qRed(palette_[i]), dg = g - qGreen(palette_[i]), db = b - qBlue(palette_[i]);
      // The eye is most sensitive to green and least to blue.
      const int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
      if (d < bestDistance) {
        bestDistance = d;
        best = static_cast<int>(i);
        if (d == 0) break;
      }
    }
    return static_cast<GifByteType>(best);
  }

  const std::vector<QRgb>& palette_;
  std::vector<uint32_t> keys_;
  std::vector<GifByteType> values_;
};

int AppendBytes(GifFileType* gif, const GifByteType* data, int length) {
  // UserData is the std::string given to EGifOpen. Returning the full length reports every byte as
  // written.
  static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(data), static_cast<size_t>(length));
  return length;
}

struct GifCloser {
  void operator()(GifFileType* gif) const {
    // The close result is ignored here because this path only runs after an earlier failure has
    // already been reported.
    int ignored = 0;
    EGifCloseFile(gif, &ignored);
  }
};

// Always returns nullopt, so callers can return its result directly. error may be null, and then
// nothing is written.
std::optional<std::string> Fail(std::string* error, const std::string& what, int code) {
  if (error) {
    const char* reason = GifErrorString(code);
    *error = what + ": " + (reason ? reason : "giflib error " + std::to_string(code));
  }
  return std::nullopt;
}

}  // namespace

int GifDelay(int delayMs) {
  // Halves to the even neighbour, like every rounding of the program.
  const int whole = delayMs / 10;
  const int rest = delayMs % 10;
  int cs = whole + (rest > 5 || (rest == 5 && whole % 2 == 1) ? 1 : 0);
  // Values under 5 ms still give 1; 65535 is the largest delay the 16-bit field holds.
  return std::clamp(cs, 1, 65535);
}

std::vector<QRgb> RecordingPalette(const std::vector<RecordedFrame>& frames) {
  std::vector<uint32_t> pixels = SamplePixels(frames);
  // The copy is deduplicated while the original keeps its repeats, so the quantizer weighs colours
  // by how often they are sampled.
  std::vector<uint32_t> distinct = pixels;
  std::sort(distinct.begin(), distinct.end());
  distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
  if (distinct.size() <= 256) {
    std::vector<QRgb> palette;
    // Samples carry no alpha, so opaque alpha is put back for QRgb.
    for (uint32_t c : distinct) palette.push_back(0xFF000000u | c);
    return palette;
  }
  return QuantizedPalette(pixels);
}

std::optional<std::string> EncodeRecordingGif(QSize canvas, const std::vector<RecordedFrame>& frames,
                                              std::string* error) {
  if (frames.empty() || canvas.isEmpty()) {
    if (error) *error = "no frames to write";
    return std::nullopt;
  }
  std::vector<QRgb> palette = RecordingPalette(frames);
  // Keeps at least one colour, so the table below has entries to write.
  if (palette.empty()) palette.push_back(qRgb(0, 0, 0));

  // A GIF colour table has a power-of-two size of at least 2.
  const int bits = std::max(1, GifBitSize(static_cast<int>(palette.size())));
  // The table is padded with black to the power of two. For example, 5 colours give 3 bits and 8
  // entries.
  std::vector<GifColorType> colours(static_cast<size_t>(1) << bits, GifColorType{0, 0, 0});
  for (size_t i = 0; i < palette.size(); ++i) {
    colours[i] = {static_cast<GifByteType>(qRed(palette[i])), static_cast<GifByteType>(qGreen(palette[i])),
                  static_cast<GifByteType>(qBlue(palette[i]))};
  }

  std::string bytes;
  int code = 0;
  std::unique_ptr<GifFileType, GifCloser> gif(EGifOpen(&bytes, AppendBytes, &code));
  if (!gif) return Fail(error, "cannot start the GIF", code);
  // The extension blocks below need the GIF89 header.
  EGifSetGifVersion(gif.get(), true);

  // The palette becomes the global colour table, which every frame uses because none has its own
  // map.
  ColorMapObject* map = GifMakeMapObject(1 << bits, colours.data());
  const int screen = EGifPutScreenDesc(gif.get(), canvas.width(), canvas.height(), bits, 0, map);
  GifFreeMapObject(map);
  if (screen != GIF_OK) return Fail(error, "cannot write the GIF header", gif->Error);

  // NETSCAPE2.0 application block: loop count 0, that is for ever.
  static const GifByteType kApplication[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
  // Sub-block id 1, then the loop count as a little-endian 16-bit value.
  static const GifByteType kLoop[] = {1, 0, 0};
  if (EGifPutExtensionLeader(gif.get(), APPLICATION_EXT_FUNC_CODE) != GIF_OK ||
      EGifPutExtensionBlock(gif.get(), sizeof kApplication, kApplication) != GIF_OK ||
      EGifPutExtensionBlock(gif.get(), sizeof kLoop, kLoop) != GIF_OK ||
      EGifPutExtensionTrailer(gif.get()) != GIF_OK) {
    return Fail(error, "cannot write the loop block", gif->Error);
  }

  ColourMapper mapper(palette);
  std::vector<GifByteType> line;
  for (const RecordedFrame& frame : frames) {
    // Each frame paints only its changed rectangle over the one before.
    GraphicsControlBlock control{};
    // The previous frame is left in place, so each stored rectangle paints over the picture built
    // so far.
    control.DisposalMode = DISPOSE_DO_NOT;
    control.UserInputFlag = false;
    control.DelayTime = GifDelay(frame.delayMs);
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    const size_t length = EGifGCBToExtension(&control, extension);
    if (EGifPutExtension(gif.get(), GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) != GIF_OK) {
      return Fail(error, "cannot write a frame delay", gif->Error);
    }
    const QRect& a = frame.area;
    // Not interlaced; nullptr means the frame uses the global colour table.
    if (EGifPutImageDesc(gif.get(), a.left(), a.top(), a.width(), a.height(), false, nullptr) != GIF_OK) {
      return Fail(error, "cannot write a frame", gif->Error);
    }
    line.resize(static_cast<size_t>(a.width()));
    for (int y = 0; y < a.height(); ++y) {
      const auto* row = reinterpret_cast<const QRgb*>(frame.pixels.constScanLine(y));
      for (int x = 0; x < a.width(); ++x) line[static_cast<size_t>(x)] = mapper(row[x]);
      if (EGifPutLine(gif.get(), line.data(), a.width()) != GIF_OK) {
        return Fail(error, "cannot write a frame", gif->Error);
      }
    }
  }

  // The handle is released first so GifCloser does not close it a second time; closing writes the
  // GIF trailer.
  GifFileType* raw = gif.release();
  if (EGifCloseFile(raw, &code) != GIF_OK) return Fail(error, "cannot finish the GIF", code);
  // bytes now holds the whole file.
  return bytes;
}

}  // namespace vortel::table
