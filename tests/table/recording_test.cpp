/*
 * Tests game recording into animated GIF files. FakeWindow stands in for the table window: it
 * hands back whatever picture `shown` holds, counts each grab, and records background and notice
 * changes. GameRecorder samples frames between StartRecording and FinishRecording, drops samples
 * equal to the previous one, and writes the file in the background under GIFGame, named from its
 * clock. The tests follow the order UseRecordingBackground, StartRecording, CaptureFrame ticks,
 * FinishRecording, WaitForSaving, then RestoreBackground. ReadGif decodes the result with giflib
 * and composes each frame over the last, so every frame can be compared with a whole table
 * picture. Further tests cover FrameRecording's changed-rectangle storage, the striped background,
 * colour quantizing, file names and delays.
 */
#include "recording.h"

#include <QPainter>
#include <QTemporaryDir>

#include <gif_lib.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <fstream>

#include "recording_gif.h"
#include "recording_texts.h"

namespace vortel::table {
namespace {

// A table picture: the recording background with a block at a place
// that depends on `step`, plus a second block so frames differ in places.
QImage TablePicture(int step, QColor colour = QColor(0xC0, 0x20, 0x20)) {
  QImage image = RecordingBackground();
  QPainter p(&image);
  // The block moves with step, to 27,53 for step 1 and 34,66 for step 2, and the white bar's width
  // also depends on step, so neighbouring steps differ in two places while equal steps give equal
  // pictures.
  p.fillRect(20 + (step * 7) % 700, 40 + (step * 13) % 400, 40, 60, colour);
  p.fillRect(600, 420, 30 + step % 50, 20, Qt::white);
  return image;
}

class FakeWindow : public RecordingWindow {
 public:
  // Both grabs return the same `shown` picture, so only the counters tell which area was sampled.
  QImage GrabClientArea() override {
    ++clientGrabs;
    return shown;
  }
  QImage GrabWindowArea() override {
    ++screenGrabs;
    return shown;
  }
  QSize ClientSize() const override { return {760, 500}; }
  QImage BackgroundImage() const override { return background; }
  void SetBackgroundImage(const QImage& image) override { background = image; }
  // Counts the calls, so a test can check the design background came back exactly once.
  void RestoreDesignBackground() override {
    ++restores;
    background = design;
  }
  void ShowNotice(const QImage& image, QPoint at) override {
    notice = image;
    noticeAt = at;
  }
  void RemoveNotice() override { notice = QImage(); }

  QImage shown;
  QImage design = [] {
    QImage image(760, 500, QImage::Format_RGB32);
    image.fill(QColor(0x20, 0x30, 0x80));
    return image;
  }();
  QImage background = design;
  QImage notice;
  QPoint noticeAt;
  int clientGrabs = 0;
  int screenGrabs = 0;
  int restores = 0;
};

struct Messages : MessageSink {
  void Error(const std::string& text) override { errors.push_back(text); }
  std::vector<std::string> errors;
};

// What an image viewer would show: every frame composed over the last.
struct ReadBack {
  int width = 0, height = 0;
  std::vector<QImage> frames;
  std::vector<int> delays;  // hundredths of a second
  bool loopsForever = false;
};

// Returns an empty ReadBack if the file cannot be opened or read. The canvas starts black and each
// frame's rectangle is drawn at its Left and Top over it, so a frame that stores only a changed
// rectangle still reads back as the whole picture.
ReadBack ReadGif(const std::filesystem::path& file) {
  ReadBack out;
  int error = 0;
  GifFileType* gif = DGifOpenFileName(file.c_str(), &error);
  if (!gif) return out;
  if (DGifSlurp(gif) != GIF_OK) {
    DGifCloseFile(gif, &error);
    return out;
  }
  out.width = gif->SWidth;
  out.height = gif->SHeight;
  QImage canvas(gif->SWidth, gif->SHeight, QImage::Format_RGB32);
  canvas.fill(Qt::black);
  for (int i = 0; i < gif->ImageCount; ++i) {
    const SavedImage& image = gif->SavedImages[i];
    for (int e = 0; e + 1 < image.ExtensionBlockCount; ++e) {
      const ExtensionBlock& b = image.ExtensionBlocks[e];
      const ExtensionBlock& next = image.ExtensionBlocks[e + 1];
      // The NETSCAPE2.0 application block followed by the sub-block 1 with loop count 0 is the GIF
      // convention for looping forever.
      if (b.Function == APPLICATION_EXT_FUNC_CODE && b.ByteCount == 11 && std::memcmp(b.Bytes, "NETSCAPE2.0", 11) == 0 &&
          next.ByteCount == 3 && next.Bytes[0] == 1 && next.Bytes[1] == 0 && next.Bytes[2] == 0) {
        out.loopsForever = true;
      }
    }
    GraphicsControlBlock control{};
    DGifSavedExtensionToGCB(gif, i, &control);
    out.delays.push_back(control.DelayTime);
    const GifImageDesc& d = image.ImageDesc;
    // A frame's own colour map wins over the file's global one.
    const ColorMapObject* map = d.ColorMap ? d.ColorMap : gif->SColorMap;
    for (int y = 0; y < d.Height; ++y) {
      for (int x = 0; x < d.Width; ++x) {
        const GifColorType c = map->Colors[image.RasterBits[y * d.Width + x]];
        canvas.setPixel(d.Left + x, d.Top + y, qRgb(c.Red, c.Green, c.Blue));
      }
    }
    out.frames.push_back(canvas.copy());
  }
  DGifCloseFile(gif, &error);
  return out;
}

class RecordingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A 300 ms sampling interval turns into a frame delay of 30 hundredths.
    settings.RecordGames = true;
    settings.RecordDelay = 300;
    // A fixed clock gives every deal the same file name, which ExpectedFile builds.
    recorder.SetClock([] { return QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)); });
  }
  std::filesystem::path Folder() const { return std::filesystem::path(home.path().toStdString()); }
  std::filesystem::path ExpectedFile() const { return Folder() / "GIFGame" / "2024.03.05-14.07.09.gif"; }

  // Starts a recorded deal showing `first`, then one timer tick per picture.
  void RecordDeal(const std::vector<QImage>& pictures) {
    recorder.UseRecordingBackground();
    window.shown = pictures.front();
    recorder.StartRecording();
    for (size_t i = 1; i < pictures.size(); ++i) {
      window.shown = pictures[i];
      recorder.CaptureFrame();
    }
    // Hmm
    recorder.CaptureFrame();  // the end of the deal samples once more
    recorder.FinishRecording();
  }

  QTemporaryDir home;
  Settings settings;
  WordTable words;
  FakeWindow window;
  Messages messages;
  // Declared last, so home already exists when Folder() is called for the recorder, and the other
  // members it uses are built before it.
  GameRecorder recorder{settings, words, window, messages, Folder()};
};

// Samples a, b, b, b, c, a plus a final a; each sample equal to the one before is dropped, leaving
// a, b, c, a.
TEST_F(RecordingTest, DealReadsBackFrameByFrameWithIdenticalSamplesDropped) {
  const QImage a = TablePicture(1), b = TablePicture(2), c = TablePicture(3);
  recorder.UseRecordingBackground();
  EXPECT_EQ(window.background, RecordingBackground());
  window.shown = a;
  recorder.StartRecording();
  EXPECT_TRUE(recorder.SamplingTimerActive());
  for (const QImage* tick : {&a, &b, &b, &b, &c, &a}) {
    window.shown = *tick;
    recorder.CaptureFrame();
  }
  recorder.CaptureFrame();
  EXPECT_EQ(recorder.FrameCount(), 4);  // a, b, c, a: every repeat is dropped
  recorder.FinishRecording();

  // The notice is up while the file is written, and the table stays ours.
  EXPECT_FALSE(recorder.Recording());
  EXPECT_FALSE(recorder.SamplingTimerActive());
  EXPECT_EQ(window.notice.size(), QSize(175, 40));
  // The 175x40 notice is centred in the 760x500 client area: (760 - 175) / 2 = 292 and (500 - 40)
  // / 2 = 230.
  EXPECT_EQ(window.noticeAt, QPoint(292, 230));
  recorder.WaitForSaving();
  EXPECT_TRUE(window.notice.isNull());
  EXPECT_TRUE(messages.errors.empty());
  ASSERT_EQ(recorder.LastSavedFile(), ExpectedFile());

  const ReadBack gif = ReadGif(ExpectedFile());
  EXPECT_EQ(gif.width, 760);
  EXPECT_EQ(gif.height, 500);
  EXPECT_TRUE(gif.loopsForever);
  // Every frame but the last lasts the 300 ms sampling interval; the last is held for five
  // seconds.
  EXPECT_EQ(gif.delays, (std::vector<int>{30, 30, 30, 500}));
  ASSERT_EQ(gif.frames.size(), 4u);
  const QImage expected[] = {a, b, c, a};
  for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(gif.frames[i] == expected[i].convertToFormat(QImage::Format_RGB32)) << i;

  struct stat st {};
  ASSERT_EQ(stat(ExpectedFile().c_str(), &st), 0);
  // The file is expected to be readable by everyone and writable only by its owner.
  EXPECT_EQ(st.st_mode & 0777, 0644u);

  recorder.RestoreBackground();
  EXPECT_EQ(window.restores, 1);
  EXPECT_EQ(window.background, window.design);
}

// Three equal samples keep one frame, and that last frame gets the five second delay.
TEST_F(RecordingTest, TableThatNeverChangesGivesOneFrameOfFiveSeconds) {
  RecordDeal({TablePicture(4), TablePicture(4), TablePicture(4)});
  recorder.WaitForSaving();
  const ReadBack gif = ReadGif(ExpectedFile());
  EXPECT_EQ(gif.delays, std::vector<int>{500});
}

// At 10 ms each delay is 1 hundredth; of 300 different pictures only the first 250 are kept, so
// the last frame is pictures[249].
TEST_F(RecordingTest, StopsGrowingAt250FramesAndStillWrites) {
  settings.RecordDelay = 10;
  std::vector<QImage> pictures;
  for (int i = 0; i < 300; ++i) pictures.push_back(TablePicture(i));
  RecordDeal(pictures);
  recorder.WaitForSaving();
  const ReadBack gif = ReadGif(ExpectedFile());
  ASSERT_EQ(gif.delays.size(), 250u);
  EXPECT_EQ(gif.delays.front(), 1);
  EXPECT_EQ(gif.delays.back(), 500);
  EXPECT_TRUE(gif.frames.back() == pictures[249]);
}

TEST_F(RecordingTest, WriteFailureIsReportedAndTheRecordingEndsCleanly) {
  // A plain file named GIFGame stops the folder from being made, which makes the save fail.
  std::ofstream(Folder() / "GIFGame") << "a file where the folder should be";
  words.SetLanguage(kRussian);
  RecordDeal({TablePicture(1), TablePicture(2)});
  recorder.WaitForSaving();

  ASSERT_EQ(messages.errors.size(), 1u);
  // The error is in the word table's language, here the Russian save-failure text, and names the
  // folder.
  EXPECT_NE(messages.errors[0].find("Не удалось сохранить запись раздачи."), std::string::npos);
  EXPECT_NE(messages.errors[0].find("GIFGame"), std::string::npos);
  EXPECT_FALSE(recorder.Recording());
  EXPECT_FALSE(recorder.SamplingTimerActive());
  // After the failure the recorder is fully reset: no frames, no pending saves, no notice.
  EXPECT_EQ(recorder.FrameCount(), 0);
  EXPECT_EQ(recorder.SavesPending(), 0);
  EXPECT_TRUE(window.notice.isNull());

  // The next deal records normally once the folder can be made.
  std::filesystem::remove(Folder() / "GIFGame");
  RecordDeal({TablePicture(5), TablePicture(6)});
  recorder.WaitForSaving();
  // The earlier error is not repeated, and the new file holds both pictures.
  EXPECT_EQ(messages.errors.size(), 1u);
  EXPECT_EQ(ReadGif(ExpectedFile()).frames.size(), 2u);
}

// Both deals end in the same clock second and so share a file name; the later deal's two frames
// replace the first deal's file.
TEST_F(RecordingTest, TwoDealsEndingInOneSecondKeepTheLater) {
  RecordDeal({TablePicture(1)});
  RecordDeal({TablePicture(7), TablePicture(8)});
  recorder.WaitForSaving();
  const ReadBack gif = ReadGif(ExpectedFile());
  ASSERT_EQ(gif.frames.size(), 2u);
  EXPECT_TRUE(gif.frames.back() == TablePicture(8));
}

// A file is written only with RecordGames on and WindowSizeMode 1, and switching RecordGames off
// during the deal drops it too; in every case the timer stops and no notice stays.
TEST_F(RecordingTest, RecordsOnlyWithRecordGamesOnInWindowModeOne) {
  struct Case {
    bool recordGames;
    int windowMode;
    bool offDuringDeal;
    bool written;
  };
  const Case cases[] = {
      {true, 1, false, true}, {true, 2, false, false}, {true, 5, false, false},
      {false, 1, false, false}, {true, 1, true, false},
  };
  for (const Case& c : cases) {
    // Clears the previous case's file, so exists() reflects this case alone.
    std::filesystem::remove_all(Folder() / "GIFGame");
    settings.RecordGames = c.recordGames;
    settings.WindowSizeMode = c.windowMode;
    // Puts the design back first, so RestoreBackground has something to restore in every case.
    window.background = window.design;
    recorder.UseRecordingBackground();
    window.shown = TablePicture(1);
    recorder.StartRecording();
    if (c.offDuringDeal) settings.RecordGames = false;
    window.shown = TablePicture(2);
    recorder.CaptureFrame();
    recorder.FinishRecording();
    recorder.WaitForSaving();
    EXPECT_EQ(std::filesystem::exists(ExpectedFile()), c.written) << c.recordGames << c.windowMode << c.offDuringDeal;
    EXPECT_FALSE(recorder.SamplingTimerActive());
    EXPECT_TRUE(window.notice.isNull());
    // The striped background goes back whenever it was put in place.
    recorder.RestoreBackground();
    EXPECT_EQ(window.background, window.design);
  }
}

// RecordArea 2 samples the whole window for all three samples: the one taken at StartRecording,
// the tick, and the final tick.
TEST_F(RecordingTest, RecordAreaTwoSamplesTheWholeWindow) {
  settings.RecordArea = 2;
  RecordDeal({TablePicture(1), TablePicture(2)});
  recorder.WaitForSaving();
  EXPECT_EQ(window.clientGrabs, 0);
  EXPECT_EQ(window.screenGrabs, 3);
}

// The first frame keeps the full 760x500 area; an equal copy is refused; b differs only in a 10x5
// block, so only that rectangle is stored, while LastFrame still gives the whole of b.
TEST(FrameRecording, KeepsOnlyTheRectangleThatChanged) {
  FrameRecording frames;
  QImage a = RecordingBackground();
  QImage b = a.copy();
  QPainter(&b).fillRect(100, 200, 10, 5, Qt::red);
  EXPECT_TRUE(frames.Add(a, 1000));
  EXPECT_FALSE(frames.Add(a.copy(), 1000));
  EXPECT_TRUE(frames.Add(b, 1000));
  ASSERT_EQ(frames.FrameCount(), 2);
  EXPECT_EQ(frames.Frames()[0].area, QRect(0, 0, 760, 500));
  EXPECT_EQ(frames.Frames()[1].area, QRect(100, 200, 10, 5));
  EXPECT_TRUE(frames.LastFrame() == b);
}

// Bands alternate dark and light every three rows, starting dark; 500 = 166 * 3 + 2, so row 497
// ends a light band and rows 498 and 499 form a dark band of two.
TEST(RecordingPicture, BackgroundBandsAreThreeRowsHighAndTheLastTwo) {
  const QImage bg = RecordingBackground();
  ASSERT_EQ(bg.size(), QSize(760, 500));
  const QRgb dark = qRgb(0, 0x64, 0), light = qRgb(0, 0x96, 0);
  const std::pair<int, QRgb> rows[] = {{0, dark}, {2, dark}, {3, light}, {5, light}, {6, dark}, {497, light}, {498, dark}, {499, dark}};
  for (auto [y, colour] : rows) {
    EXPECT_EQ(bg.pixel(0, y), colour) << y;
    EXPECT_EQ(bg.pixel(759, y), colour) << y;
  }
}

// The stripe greens must come back exact, while the gradient's mean error per channel, sampled on
// every third pixel, may be up to 10.
TEST(RecordingPicture, ManyColoursStillKeepTheStripesExact) {
  // A smooth gradient has far more than 256 colours; the quantizer must
  // not pull the background's two greens off their values.
  QImage image = RecordingBackground();
  for (int y = 100; y < 300; ++y)
    for (int x = 100; x < 612; ++x) image.setPixel(x, y, qRgb(x / 2, (y - 100), (x + y) % 256));
  std::vector<RecordedFrame> frames{{image.rect(), image, 100}};
  // Encodes one full frame with a 100 hundredths delay; the result is empty if encoding fails.
  const auto bytes = EncodeRecordingGif(image.size(), frames);
  ASSERT_TRUE(bytes);
  QTemporaryDir dir;
  const std::filesystem::path file = std::filesystem::path(dir.path().toStdString()) / "g.gif";
  std::ofstream(file, std::ios::binary) << *bytes;
  const QImage back = ReadGif(file).frames.at(0);
  EXPECT_EQ(back.pixel(0, 0), qRgb(0, 0x64, 0));
  EXPECT_EQ(back.pixel(700, 4), qRgb(0, 0x96, 0));
  double total = 0;
  int count = 0;
  for (int y = 100; y < 300; y += 3)
    for (int x = 100; x < 612; x += 3, ++count) {
      const QRgb a = image.pixel(x, y), b = back.pixel(x, y);
      total += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
    }
  EXPECT_LE(total / count / 3, 10.0);
}

TEST(RecordingNames, FileNameAndDelay) {
  EXPECT_EQ(RecordingFileName(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))), "2024.03.05-14.07.09.gif");
  EXPECT_EQ(RecordingFileName(QDateTime(QDate(1999, 12, 31), QTime(0, 0, 0))), "1999.12.31-00.00.00.gif");
  // Milliseconds become hundredths, with halves going to even: 15 gives 1.5, so 2, and 25 gives
  // 2.5, also 2, while 1234 gives 123.
  const std::pair<int, int> delays[] = {{10, 1}, {1000, 100}, {5000, 500}, {15, 2}, {25, 2}, {1234, 123}};
  for (auto [ms, cs] : delays) EXPECT_EQ(GifDelay(ms), cs) << ms;
}

}  // namespace
}  // namespace vortel::table
