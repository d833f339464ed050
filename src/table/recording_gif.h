#pragma once
// Turns the frames of a recorded deal into the bytes of an animated GIF
// that loops for ever. One palette serves the whole deal: the striped
// table and the cards hold far fewer than 256 colours in most frames, and
// one shared palette keeps a colour from flickering between frames.

#include <QRgb>
#include <QSize>

#include <optional>
#include <string>
#include <vector>

#include "recording_frames.h"

namespace vortel::table {

// GIF delays count hundredths of a second: 10 ms gives 1, 5000 ms gives 500.
int GifDelay(int delayMs);

// At most 256 colours for the frames: exactly their colours when there are
// no more than that, else giflib's median cut with every entry moved to the
// mean of the true colours it stands for.
std::vector<QRgb> RecordingPalette(const std::vector<RecordedFrame>& frames);

// The whole file, or nullopt with `error` set.
std::optional<std::string> EncodeRecordingGif(QSize canvas, const std::vector<RecordedFrame>& frames,
                                              std::string* error = nullptr);

}  // namespace vortel::table
