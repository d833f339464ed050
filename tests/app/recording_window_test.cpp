// Deals recorded from the main window: one GIF a deal in the small window
// with recording on, nothing otherwise; leaving a deal early saves what was
// recorded, and the menu gets the chosen background back.
#include <QLabel>
#include <QTest>
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "form_fixture.h"
#include "recording_pictures.h"

namespace vortel::app {
namespace {

namespace fs = std::filesystem;

// What ReadGif learns from a GIF file; read stays false when the file could not be opened or
// decoded.
struct GifFacts {
  bool read = false;
  int width = 0, height = 0, frames = 0;
  int lastDelay = 0;  // hundredths of a second
  bool loops = false;
  double striped = 0;  // share of the first frame in the two stripe colours
};

// Allows up to 8 on each channel, so colours that land close to a stripe green still count as that
// green.
bool Near(const GifColorType& c, int r, int g, int b) {
  return std::abs(c.Red - r) <= 8 && std::abs(c.Green - g) <= 8 && std::abs(c.Blue - b) <= 8;
}

// Returns the default facts, with read false, when the file does not open or holds no image;
// otherwise it decodes every frame with DGifSlurp.
GifFacts ReadGif(const fs::path& file) {
  GifFacts out;
  int error = 0;
  GifFileType* gif = DGifOpenFileName(file.c_str(), &error);
  if (!gif) return out;
  if (DGifSlurp(gif) == GIF_OK && gif->ImageCount > 0) {
    out.read = true;
    out.width = gif->SWidth;
    out.height = gif->SHeight;
    out.frames = gif->ImageCount;
    GraphicsControlBlock last{};
    // The last frame's graphics control block holds its delay in hundredths of a second, so 500
    // means five seconds.
    DGifSavedExtensionToGCB(gif, gif->ImageCount - 1, &last);
    out.lastDelay = last.DelayTime;
    const SavedImage& first = gif->SavedImages[0];
    // The animation loops when a NETSCAPE2.0 application block is followed by a three-byte
    // sub-block whose loop count bytes 1 and 2 are both zero, meaning loop forever; stopping at e
    // + 1 keeps next inside the array.
    for (int e = 0; e + 1 < first.ExtensionBlockCount; ++e) {
      const ExtensionBlock& b = first.ExtensionBlocks[e];
      const ExtensionBlock& next = first.ExtensionBlocks[e + 1];
      out.loops = out.loops || (b.Function == APPLICATION_EXT_FUNC_CODE && b.ByteCount == 11 &&
                                std::memcmp(b.Bytes, "NETSCAPE2.0", 11) == 0 && next.ByteCount == 3 &&
                                next.Bytes[1] == 0 && next.Bytes[2] == 0);
    }
    const GifImageDesc& d = first.ImageDesc;
    // A frame without its own colour map takes the file's global one.
    const ColorMapObject* map = d.ColorMap ? d.ColorMap : gif->SColorMap;
    long stripes = 0;
    const long pixels = static_cast<long>(d.Width) * d.Height;
    for (long i = 0; i < pixels; ++i) {
      const GifColorType& c = map->Colors[first.RasterBits[i]];
      // These are the same two greens the test checks under the table at rows 0 and 3.
      stripes += Near(c, 0x00, 0x64, 0x00) || Near(c, 0x00, 0x96, 0x00);
    }
    // A frame with no pixels gives 0 rather than a division by zero.
    out.striped = pixels > 0 ? static_cast<double>(stripes) / static_cast<double>(pixels) : 0;
  }
  DGifCloseFile(gif, &error);
  return out;
}

class RecordingWindowTest : public test::FormTest {
 protected:
  enum class Leave { kDealEnd, kExitToMenu, kCloseWindow };

  // record sets RecordGames and mode sets WindowSizeMode; QuickTable applies them before the
  // window is shown.
  void Open(bool record, int mode) {
    OpenMenu();
    Settings& s = form->Settings();
    s.RecordGames = record;
    s.RecordDelay = 300;
    s.WindowSizeMode = mode;
    QuickTable(false);  // applies the settings
    form->show();
  }
  fs::path Folder() const { return ProgramFolder() / "GIFGame"; }
  std::vector<fs::path> Gifs() const {
    std::vector<fs::path> out;
    // The error_code overload turns a missing GIFGame folder into an empty list instead of an
    // exception.
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(Folder(), ec))
      if (e.path().extension() == ".gif") out.push_back(e.path());
    return out;
  }
  // Plays with the mouse until the deal has been scored.
  void PlayDeal() {
    // A reference, so each pass of the loop sees the state the clicks and timer ticks have
    // changed.
    const GameState& s = form->Engine().State();
    // At most 2000 steps, so a deal that never ends fails the test instead of hanging it.
    for (int guard = 0; guard < 2000; ++guard) {
      if (s.TurnState == kDealOver || s.TurnState == kGameOverState) return;
      // Same order as a player: the enabled button first, then a playable card when it is the
      // human's turn in phase 2, otherwise one timer tick to move the computer seats on.
      if (form->Button7().isEnabled())
        QTest::mouseClick(&form->Button7(), Qt::LeftButton);
      else if (s.TurnState == kHumanSeat && s.DealPhase == 2)
        ClickAllowedCard();
      else
        form->Timer1Timer();
    }
    ADD_FAILURE() << "the deal did not end";
  }
  // The first pixel rows of the picture under the table.
  static QRgb Under(const QImage& background, int row) { return background.pixel(5, row); }
};

TEST_F(RecordingWindowTest, OneGifPerRecordedDealAndNoneOtherwise) {
  const struct {
    const char* what;
    bool record;
    int mode;
    Leave leave;
    bool saved;
  } cases[] = {
      {"a whole deal", true, 1, Leave::kDealEnd, true},
      {"\"Exit to menu\" in the middle", true, 1, Leave::kExitToMenu, true},
      {"the window closed in the middle", true, 1, Leave::kCloseWindow, true},
      {"recording off", false, 1, Leave::kDealEnd, false},
      {"the bigger window", true, 2, Leave::kDealEnd, false},
  };
  // Each case starts from an empty GIFGame folder, so Gifs() finds only this case's file.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(Folder());
    Open(c.record, c.mode);
    // Kept so the Exit to menu case can check that the menu gets this picture back.
    const QImage chosen = form->Surface().Background();
    QTest::mouseClick(&form->Button6(), Qt::LeftButton);
    ASSERT_TRUE(form->GameActive());
    // Recording starts with the deal only in the cases that expect a file; with recording off or
    // in window mode 2 nothing records.
    EXPECT_EQ(form->Recorder().Recording(), c.saved);
    if (c.saved) {
      // The plain stripes lie under the recorded table.
      EXPECT_EQ(Under(form->Surface().Background(), 0), qRgb(0x00, 0x64, 0x00));
      EXPECT_EQ(Under(form->Surface().Background(), 3), qRgb(0x00, 0x96, 0x00));
    }

    switch (c.leave) {
      case Leave::kDealEnd:
        PlayDeal();
        break;
      case Leave::kExitToMenu:
        QTest::mouseClick(&form->Button7(), Qt::LeftButton);  // "To Begin"
        form->QuitClick();
        ASSERT_TRUE(form->MenuShown());
        EXPECT_TRUE(form->Surface().Background() == chosen) << "the menu has the chosen background again";
        break;
      case Leave::kCloseWindow:
        // close() returns true because the window accepted closing in the middle of a recorded
        // deal.
        ASSERT_TRUE(form->close());
        break;
    }
    EXPECT_FALSE(form->Recorder().Recording());
    // Saving runs after recording stops; waiting here makes sure the file exists before the folder
    // is listed.
    form->Recorder().WaitForSaving();
    EXPECT_TRUE(boxes.shown.empty()) << "no message about saving";

    const std::vector<fs::path> gifs = Gifs();
    if (!c.saved) {
      EXPECT_TRUE(gifs.empty());
      continue;
    }
    ASSERT_EQ(gifs.size(), 1u);
    EXPECT_EQ(form->Recorder().LastSavedFile(), gifs[0]);
    const QLabel* notice = form->RecordingView().Notice();
    ASSERT_NE(notice, nullptr) << "\"Creating a GIF...\" was shown";
    // The Creating a GIF notice sits at the place NoticePosition gives for the 760 by 500 table.
    EXPECT_EQ(notice->geometry(), QRect(table::NoticePosition(QSize(760, 500)), table::kNoticeSize));
    EXPECT_TRUE(notice->isHidden()) << "and taken away once the file is written";

    const GifFacts gif = ReadGif(gifs[0]);
    ASSERT_TRUE(gif.read);
    EXPECT_EQ(QSize(gif.width, gif.height), QSize(760, 500));
    // The dealt table first, the final position last, shown for 5 seconds.
    EXPECT_GE(gif.frames, c.leave == Leave::kDealEnd ? 2 : 1);
    EXPECT_EQ(gif.lastDelay, 500);
    EXPECT_TRUE(gif.loops);
    // Over 30 percent stripe pixels shows the table was drawn; under 97 percent shows cards cover
    // part of it.
    EXPECT_GT(gif.striped, 0.3) << "the frames show the striped table";
    EXPECT_LT(gif.striped, 0.97) << "with the cards on it";
  }
}

}  // namespace
}  // namespace vortel::app
