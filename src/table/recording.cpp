/*
 * Records a deal as a GIF. While a deal runs, a 100 ms timer grabs the window into frames_, and
 * FinishRecording hands the frames to a one-thread pool that encodes and writes the file. The
 * result comes back as a queued call to SaveEnded on the recorder's thread, which reports failures
 * and removes the saving notice after the last pending save. UseRecordingBackground marks the
 * background it replaced, so RestoreBackground acts only after it.
 */
#include "recording.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>
#include <system_error>

#include "atomic_file.h"
#include "recording_gif.h"
#include "recording_texts.h"

namespace vortel::table {

namespace {

constexpr int kSamplingIntervalMs = 100;
constexpr int kCreatingGifRow = 297;  // W1 "Creating a GIF..."

// A delay of 0 becomes 10, and 9000 becomes 5000.
int FrameDelay(const Settings& s) { return std::clamp(s.RecordDelay, 10, 5000); }

}  // namespace

// Returns no value on success, else a readable error. The folder is made first, then the GIF is
// encoded in memory and written atomically.
std::optional<std::string> SaveRecording(const std::filesystem::path& file, QSize canvas,
                                         const std::vector<RecordedFrame>& frames) {
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  if (ec) return "cannot create the folder " + file.parent_path().string() + ": " + ec.message();
  std::string error;
  const std::optional<std::string> bytes = EncodeRecordingGif(canvas, frames, &error);
  if (!bytes) return error;
  if (!WriteFileAtomic(file, *bytes, &error)) return error;
  return std::nullopt;
}

GameRecorder::GameRecorder(const Settings& settings, const WordTable& words, RecordingWindow& window,
                           MessageSink& messages, std::filesystem::path programFolder, QObject* parent)
    : QObject(parent),
      settings_(settings),
      words_(words),
      window_(window),
      messages_(messages),
      programFolder_(std::move(programFolder)) {
  TimerGIF.setInterval(kSamplingIntervalMs);
  QObject::connect(&TimerGIF, &QTimer::timeout, this, [this] { CaptureFrame(); });
  // A single thread runs the saves one after another, in the order the deals finished.
  savePool_.setMaxThreadCount(1);
}

// Waits for any running save, whose task uses this object, before the object is destroyed.
GameRecorder::~GameRecorder() { savePool_.waitForDone(); }

bool GameRecorder::RecordingAllowed() const { return settings_.RecordGames && settings_.WindowSizeMode == 1; }

void GameRecorder::UseRecordingBackground() {
  if (!RecordingAllowed()) return;
  window_.SetBackgroundImage(RecordingBackground());
  backgroundReplaced_ = true;
}

void GameRecorder::StartRecording() {
  if (!RecordingAllowed()) return;
  // A notice still up from the deal before must not end up in this one.
  if (noticeShown_) {
    window_.RemoveNotice();
    noticeShown_ = false;
  }
  frames_.Clear();
  recording_ = true;
  TimerGIF.start();
  // The first frame is taken at once, not a tick later.
  CaptureFrame();
}

void GameRecorder::CaptureFrame() {
  // With RecordGames switched off in the middle of a deal the timer keeps
  // ticking without effect until the deal ends.
  if (!recording_ || !RecordingAllowed() || frames_.Full()) return;
  // RecordArea 2 takes the whole window; any other value takes the client area.
  const QImage sample = settings_.RecordArea == 2 ? window_.GrabWindowArea() : window_.GrabClientArea();
  frames_.Add(sample, FrameDelay(settings_));
}

void GameRecorder::FinishRecording() {
  if (!recording_) return;
  recording_ = false;
  TimerGIF.stop();
  // Recording switched off during the deal (or the window left mode 1):
  // the deal ends without a file.
  if (!RecordingAllowed() || frames_.FrameCount() == 0) {
    frames_.Clear();
    return;
  }

  window_.HideMenuAnimation();
  const QPoint at = NoticePosition(window_.ClientSize());
  const QImage under = window_.BackgroundImage().copy(QRect(at, kNoticeSize));
  window_.ShowNotice(SavingNotice(under, window_.NoticeBar(), QString::fromStdString(words_.Text(W1, kCreatingGifRow)),
                                  NoticeFont()),
                     at);
  noticeShown_ = true;

  frames_.SetLastDelay(kLastFrameDelayMs);
  const std::filesystem::path file = RecordingPath(programFolder_, clock_());
  const QSize canvas = frames_.CanvasSize();
  // The frames move into a shared vector, so copies of the task share one list; clearing it after
  // encoding frees the memory before the result is posted.
  auto frames = std::make_shared<std::vector<RecordedFrame>>(frames_.TakeFrames());
  ++savesPending_;
  savePool_.start([this, file, canvas, frames] {
    SaveOutcome outcome{file, SaveRecording(file, canvas, *frames)};
    frames->clear();
    QMetaObject::invokeMethod(this, [this, outcome] { SaveEnded(outcome); }, Qt::QueuedConnection);
  });
}

void GameRecorder::SaveEnded(const SaveOutcome& outcome) {
  --savesPending_;
  if (outcome.error) {
    messages_.Error(RecordingNotSavedMessage(words_.Language(), outcome.file, *outcome.error));
  } else {
    lastSaved_ = outcome.file;
  }
  // With two saves pending, the first result leaves the notice up; only the one that brings the
  // count to 0 removes it.
  if (savesPending_ == 0 && noticeShown_) {
    window_.RemoveNotice();
    noticeShown_ = false;
    window_.RepaintTable();
  }
}

void GameRecorder::RestoreBackground() {
  // Only a background we replaced needs restoring; that also covers
  // RecordGames switched off during the game.
  if (!backgroundReplaced_) return;
  backgroundReplaced_ = false;
  window_.RestoreDesignBackground();
}

void GameRecorder::WaitForSaving() {
  savePool_.waitForDone();
  // Delivers the queued SaveEnded calls at once, so the pending count and the messages are settled
  // when this returns.
  QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

QFont GameRecorder::NoticeFont() const {
  QFont font(QString::fromStdString(settings_.FontName[kFontDecor]));
  // The size is at least 1 px, since a pixel size must be positive.
  font.setPixelSize(std::max(1, ScaledFontSize(20, settings_.FontPercent[kFontSerif])));
  return font;
}

}  // namespace vortel::table
