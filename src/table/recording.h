#pragma once
// Recording deals as animated GIFs. The main window owns one GameRecorder
// and calls it at the moments of a deal:
//
//   NewDeal, at its start ............ UseRecordingBackground()
//   NewDeal, once the table is shown . StartRecording()   (starts TimerGIF)
//   end of a deal, after repainting .. CaptureFrame(); FinishRecording();
//   "Exit to menu" / closing window .. FinishRecording()  (while recording)
//   back to the menu, end of a game .. RestoreBackground()
//   before the window goes away ...... WaitForSaving()
//
// TimerGIF (100 ms) lives here and samples the window through
// RecordingWindow. Each sample that differs from the last kept frame
// becomes a frame shown for RecordDelay ms; at most 250 frames a deal; the
// last one stays 5000 ms. The GIF is encoded and written on a worker
// thread, so the table stays live while "Creating a GIF..." is shown.
// Only window mode 1 records, whatever the settings say.

#include <QDateTime>
#include <QFont>
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QThreadPool>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "message_sink.h"
#include "recording_frames.h"
#include "recording_pictures.h"
#include "settings.h"
#include "word_table.h"

namespace vortel::table {

// What a recording needs of the main window.
class RecordingWindow {
 public:
  virtual ~RecordingWindow() = default;

  // RecordArea 1: a copy of the client area as it is shown now.
  virtual QImage GrabClientArea() = 0;
  // RecordArea 2: the screen under the whole window, frame and title bar
  // included. A null image skips the sample.
  virtual QImage GrabWindowArea() { return GrabClientArea(); }
  virtual QSize ClientSize() const = 0;

  // The picture painted under everything on the table.
  virtual QImage BackgroundImage() const = 0;
  virtual void SetBackgroundImage(const QImage& image) = 0;
  // Loads the chosen design's background again (set 2, colour 0 when its
  // pack is missing), paints it and redraws the menu decorations.
  virtual void RestoreDesignBackground() = 0;

  // The left main-menu animation, hidden while the notice is up.
  virtual void HideMenuAnimation() {}
  // Shows the notice at `topLeft` of the client area and paints it now.
  virtual void ShowNotice(const QImage& notice, QPoint topLeft) = 0;
  virtual void RemoveNotice() = 0;
  virtual void RepaintTable() {}
  // "AdvBar3"; our own plaque unless the window has that picture.
  virtual QImage NoticeBar() const { return DefaultNoticeBar(); }
};

// Encodes the frames and writes them to `file` through a temporary file
// and a rename, creating the folder first; the error text, or nothing.
std::optional<std::string> SaveRecording(const std::filesystem::path& file, QSize canvas,
                                         const std::vector<RecordedFrame>& frames);

class GameRecorder : public QObject {
 public:
  // `settings` and `words` are the window's own and are read at every call.
  GameRecorder(const Settings& settings, const WordTable& words, RecordingWindow& window, MessageSink& messages,
               std::filesystem::path programFolder, QObject* parent = nullptr);
  // Waits for a save under way: a deal finished as the window closes is
  // still written.
  ~GameRecorder() override;

  // RecordGames is on and the window is in mode 1.
  bool RecordingAllowed() const;

  void UseRecordingBackground();
  void StartRecording();
  void CaptureFrame();
  void FinishRecording();
  void RestoreBackground();

  // Blocks until every save has ended and its outcome has been reported.
  void WaitForSaving();

  bool Recording() const { return recording_; }
  bool SamplingTimerActive() const { return TimerGIF.isActive(); }
  int FrameCount() const { return frames_.FrameCount(); }
  int SavesPending() const { return savesPending_; }
  bool NoticeShown() const { return noticeShown_; }
  // The file written last; empty before the first success.
  const std::filesystem::path& LastSavedFile() const { return lastSaved_; }

  // Tests fix the moment of saving, which names the file.
  void SetClock(std::function<QDateTime()> clock) { clock_ = std::move(clock); }

 private:
  struct SaveOutcome {
    std::filesystem::path file;
    std::optional<std::string> error;
  };
  void SaveEnded(const SaveOutcome& outcome);
  QFont NoticeFont() const;

  const Settings& settings_;
  const WordTable& words_;
  RecordingWindow& window_;
  MessageSink& messages_;
  std::filesystem::path programFolder_;
  std::function<QDateTime()> clock_ = [] { return QDateTime::currentDateTime(); };

  QTimer TimerGIF;
  FrameRecording frames_;
  bool recording_ = false;
  bool backgroundReplaced_ = false;
  bool noticeShown_ = false;
  int savesPending_ = 0;
  std::filesystem::path lastSaved_;
  // One save at a time, in the order the deals ended: two deals finished
  // within one second share a name, and the later one must win.
  QThreadPool savePool_;
};

}  // namespace vortel::table
