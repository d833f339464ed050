// How long a recorded deal takes to become a GIF, and what a 100 ms sample
// costs the window's thread. The encoding runs on a worker thread; these
// figures tell how long the "Creating a GIF..." notice stays up.

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

#include <benchmark/benchmark.h>

#include <cmath>

#include "recording_frames.h"
#include "recording_gif.h"
#include "recording_pictures.h"

namespace {

using namespace vortel::table;

// Card size in pixels, used for the card shape, the hand strips and the cleared middle areas.
constexpr int kCardW = 71, kCardH = 96;

// n chooses the face: suit n % 4 and rank (n / 4) % 9, with suits 0 and 1 drawn in red; for
// example n = 13 gives suit 1 in red and rank index 3, "9". A face-down card gets vertical stripes
// every 10 px starting at x = 8.
void DrawCard(QPainter& p, QPointF at, int n, bool faceUp) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath card;
  card.addRoundedRect(QRectF(at, QSizeF(kCardW, kCardH)), 6, 6);
  p.fillPath(card, faceUp ? QColor(Qt::white) : QColor(0x20, 0x40, 0xA0));
  p.setPen(QPen(Qt::black, 1));
  p.drawPath(card);
  if (faceUp) {
    static const char* ranks[] = {"6", "7", "8", "9", "10", "J", "Q", "K", "A"};
    static const QString suits[] = {QStringLiteral("♥"), QStringLiteral("♦"), QStringLiteral("♣"), QStringLiteral("♠")};
    p.setPen(n % 4 < 2 ? QColor(0xD0, 0, 0) : QColor(Qt::black));
    QFont f("DejaVu Sans");
    f.setPixelSize(16);
    p.setFont(f);
    p.drawText(at + QPointF(6, 20), QString(ranks[(n / 4) % 9]));
    f.setPixelSize(40);
    p.setFont(f);
    p.drawText(at + QPointF(18, 70), suits[n % 4]);
  } else {
    p.setPen(QPen(QColor(0xF0, 0xD0, 0x60), 2));
    for (int i = 8; i < kCardW; i += 10) p.drawLine(at + QPointF(i, 6), at + QPointF(i, kCardH - 6));
  }
  // save and restore keep the antialiasing hint, pen and font from leaking into the caller's
  // painter.
  p.restore();
}

// A deal as the timer sees it: the dealt table, then cards flying from the
// hands to the middle a few samples each, tricks cleared, boards updated.
std::vector<QImage> SampledDeal(int count) {
  std::vector<QImage> samples;
  // table is the running picture of the deal; each sample is a copy of it with the moving card
  // drawn on top.
  QImage table = RecordingBackground();
  const QPointF hands[3] = {{40, 30}, {420, 30}, {170, 380}};
  const QPointF middle[3] = {{270, 170}, {420, 170}, {345, 230}};
  auto drawHands = [&](int left) {
    QPainter p(&table);
    for (int s = 0; s < 3; ++s) {
      // Each hand strip is first restored from the background, so cards that have left the hand
      // disappear. The strip is 420 px wide, and ten cards 30 px apart end at 270 + 71 = 341.
      p.drawImage(QRectF(hands[s], QSizeF(420, kCardH)), RecordingBackground(), QRectF(hands[s], QSizeF(420, kCardH)));
      for (int c = 0; c < left; ++c) DrawCard(p, hands[s] + QPointF(c * 30, 0), s * 12 + c, s == 2);
    }
  };
  drawHands(10);
  int left = 10;
  // Runs until count samples exist. Each step yields up to five samples (f = 0..4), so 250 samples
  // take about 50 steps.
  for (int step = 0; static_cast<int>(samples.size()) < count; ++step) {
    const int seat = step % 3;
    // A hand's cards sit 30 px apart, so left * 15 starts the flight about halfway along the hand.
    const QPointF from = hands[seat] + QPointF(left * 15, 0), to = middle[seat];
    for (int f = 0; f <= 4 && static_cast<int>(samples.size()) < count; ++f) {
      QImage frame = table.copy();
      QPainter p(&frame);
      // f / 4.0 places the card 0, 25, 50, 75 and 100 percent of the way from the hand to the
      // middle.
      DrawCard(p, from + (to - from) * (f / 4.0), step, true);
      samples.push_back(frame);
    }
    {
      QPainter p(&table);
      // The landed card is drawn into table itself, so every later sample shows it.
      DrawCard(p, to, step, true);
      p.setPen(Qt::yellow);
      // The board text changes with every step, so that area differs between successive samples as
      // well.
      p.drawText(QPointF(20 + seat * 250, 160), QStringLiteral("%1+%2").arg(step * 3).arg(step));
    }
    if (seat == 2) {
      // After every third seat the hands lose one card; at one card they go back to ten, so a deal
      // of any length keeps going.
      left = left > 1 ? left - 1 : 10;
      drawHands(left);
      QPainter p(&table);
      // Clears the three middle spots back to the background once the trick is done.
      for (const QPointF& m : middle) p.drawImage(QRectF(m, QSizeF(kCardW, kCardH)), RecordingBackground(), QRectF(m, QSizeF(kCardW, kCardH)));
    }
  }
  return samples;
}

// Every sample changes the whole table in many colours: no real deal does
// this, it bounds the time from above.
std::vector<QImage> FullChangeDeal(int count) {
  std::vector<QImage> samples;
  for (int i = 0; i < count; ++i) {
    // Every sample is a fresh 760x500 image whose gradient hue moves 7 degrees per sample, so
    // every pixel changes each time.
    QImage frame(760, 500, QImage::Format_RGB32);
    QPainter p(&frame);
    QLinearGradient g(0, 0, 760, 500);
    g.setColorAt(0, QColor::fromHsv((i * 7) % 360, 200, 200));
    g.setColorAt(1, QColor::fromHsv((i * 7 + 120) % 360, 255, 120));
    p.fillRect(frame.rect(), g);
    // i % 680 slides the card along one row and wraps it back to the left.
    DrawCard(p, QPointF(i % 680, 200), i, true);
    samples.push_back(frame);
  }
  return samples;
}

FrameRecording Record(const std::vector<QImage>& samples) {
  FrameRecording frames;
  for (const QImage& s : samples) frames.Add(s, 1000);
  // Called after all samples are added, so the final frame gets its own delay.
  frames.SetLastDelay(kLastFrameDelayMs);
  return frames;
}

void Encode(benchmark::State& state, const std::vector<QImage>& samples) {
  // The recording is built once, outside the timed loop, so only the GIF encoding is measured.
  const FrameRecording frames = Record(samples);
  size_t bytes = 0;
  for (auto _ : state) {
    auto gif = EncodeRecordingGif(frames.CanvasSize(), frames.Frames());
    // A failed encode yields no value and is recorded as 0 bytes.
    bytes = gif ? gif->size() : 0;
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["frames"] = frames.FrameCount();
  // Reports the size of the file from the last iteration, in KiB.
  state.counters["file_kB"] = static_cast<double>(bytes) / 1024.0;
}

void BM_EncodeDeal250(benchmark::State& state) { Encode(state, SampledDeal(250)); }
BENCHMARK(BM_EncodeDeal250)->Unit(benchmark::kMillisecond);

void BM_EncodeWholeTableChanging250(benchmark::State& state) { Encode(state, FullChangeDeal(250)); }
// Fixed at two iterations, because each one encodes 250 full-window frames.
BENCHMARK(BM_EncodeWholeTableChanging250)->Unit(benchmark::kMillisecond)->Iterations(2);

// The window's share of a 100 ms tick: compare with the last frame and
// keep the changed rectangle.
void BM_CaptureChangedSample(benchmark::State& state) {
  // Two successive samples of one deal; adding them alternately ensures every Add sees a changed
  // picture.
  const std::vector<QImage> samples = SampledDeal(2);
  FrameRecording frames;
  frames.Add(samples[0], 1000);
  int i = 0;
  for (auto _ : state) {
    // When the recording is full, it is emptied and reseeded with samples[0] while the timer is
    // paused, so only the comparing Adds are measured.
    if (frames.Full()) {
      state.PauseTiming();
      frames.Clear();
      frames.Add(samples[0], 1000);
      state.ResumeTiming();
    }
    // With i = 0, 1, 2, ... this adds samples[1], samples[0], samples[1] and so on, so each Add
    // differs from the frame before it.
    benchmark::DoNotOptimize(frames.Add(samples[1 - (i++ % 2)], 1000));
  }
}
BENCHMARK(BM_CaptureChangedSample)->Unit(benchmark::kMicrosecond);

void BM_CaptureIdenticalSample(benchmark::State& state) {
  const QImage sample = SampledDeal(1)[0];
  FrameRecording frames;
  frames.Add(sample, 1000);
  // copy() makes a deep copy: the pixels match, but the two images do not share data, so the
  // comparison has real work to do.
  const QImage same = sample.copy();
  for (auto _ : state) benchmark::DoNotOptimize(frames.Add(same, 1000));
}
BENCHMARK(BM_CaptureIdenticalSample)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // Must run before the QGuiApplication is constructed, since that is when the platform is chosen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Lives for the whole run, because drawing text into the QImages needs a GUI application to
  // exist.
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
