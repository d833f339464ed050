// The four dialog looks: which look a window gets with the graphics pack
// present, missing or broken, the one message about it, the animated icon,
// the header pictures and what a look does to the window's controls.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QVBoxLayout>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

#include "dialog_headers.h"
#include "dialog_look.h"
#include "fonts.h"
#include "kov_cards_button.h"
#include "message_sink.h"
#include "pack_library.h"
#include "picture_cache.h"
#include "settings.h"
#include "word_table.h"

namespace vortel::table {
namespace {

namespace fs = std::filesystem;
using assets::Pack;
using assets::PackLibrary;

// Keeps every error text that the looks report, so a test can check for exactly one message or for
// none. LookAndFallbackByPackState clears texts before each case; the other tests start with a
// fresh fixture.
class Recorder : public MessageSink {
 public:
  // Appends rather than replaces, so a message reported twice shows up as two entries and fails
  // the once-per-run check.
  void Error(const std::string& text) override { texts.push_back(text); }
  std::vector<std::string> texts;
};

// How PutPack leaves the graphics pack on disk: linked from the real pack directory, absent, or a
// file whose content is not a zip archive.
enum class PackState { Present, Missing, Incorrect };

// Used only for trace text. It indexes by the enum's underlying value, so it relies on
// DialogLookKind having the values 0 to 3 in the order of this array.
const char* LookName(DialogLookKind k) {
  static const char* names[] = {"concise", "aristocratic", "ribbons", "purple"};
  return names[static_cast<int>(k)];
}

// Writes a look into the two settings fields the tests use for it. Purple sets only the
// pack-design flag, and its AuxWindowDesign becomes 2, the same value Choose gives Aristocratic.
// Concise gives 1 and Ribbons gives 3.
void Choose(Settings& s, DialogLookKind look) {
  s.AuxWindowPackDesign = look == DialogLookKind::Purple;
  s.AuxWindowDesign = look == DialogLookKind::Concise ? 1 : look == DialogLookKind::Ribbons ? 3 : 2;
}

// A small window as the game builds them: a label, a field, a list, a button.
struct Window {
  // The dialog is owned here. The four controls are made without a parent and become its children,
  // either through the layout or through setParent, so deleting the dialog deletes them too.
  std::unique_ptr<QDialog> dialog = std::make_unique<QDialog>();
  QLabel* label = new QLabel("Label");
  QLineEdit* edit = new QLineEdit("text");
  QListWidget* list = new QListWidget;
  // The game's own button class; the tests read its colour fields back after a look is applied.
  TKovCardsButton* button = new TKovCardsButton("OK");

  // With withLayout false the controls sit by hand at x 10 and y 10, 50, 90 and 130 in a fixed 300
  // by 240 dialog. SwitchingLooksMovesTheContentAndGivesColoursBack uses this to see that a look
  // moves such controls and grows the window.
  explicit Window(bool withLayout = true) {
    if (withLayout) {
      auto* column = new QVBoxLayout(dialog.get());
      for (QWidget* w : std::initializer_list<QWidget*>{label, edit, list, button}) column->addWidget(w);
    } else {
      int y = 10;
      for (QWidget* w : std::initializer_list<QWidget*>{label, edit, list, button}) {
        w->setParent(dialog.get());
        w->move(10, y);
        y += 40;
      }
      // This fixed 240 is the height to which the tests add the look's content top.
      dialog->setFixedSize(300, 240);
    }
    // Two items give the list something to draw with the palette a look sets.
    list->addItems({"one", "two"});
  }
};

// Each test gets its own empty directory, named from the process id and the test name, so a pack
// file left by one test is never seen by another.
class DialogLookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static bool fonts = false;
    // The static flag makes font substitutes install once per process. The comma expression sets
    // the flag only after the install call.
    if (!fonts) InstallFontSubstitutes(), fonts = true;
    root_ = fs::temp_directory_path() /
            ("vortel-looks-" + std::to_string(getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears anything left by an earlier run with the same process id and test name before the
    // directory is made afresh.
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  // Always removes the previous pack file first, so that moving from Present to Missing within one
  // test leaves nothing behind. Present links the real pack from VORTEL_PACK_DIR under the same
  // file name. Incorrect writes a short text file that cannot be read as an archive.
  void PutPack(PackState state) {
    const fs::path file = root_ / std::string(assets::PackFile(Pack::Graphics));
    fs::remove(file);
    if (state == PackState::Present) fs::create_symlink(fs::path(VORTEL_PACK_DIR) / file.filename(), file);
    if (state == PackState::Incorrect) std::ofstream(file) << "not a zip";
  }

  // A fresh run of the program: its settings, words, packs and messages.
  std::unique_ptr<DialogLooks> Run() {
    // A new PackLibrary reads the directory as it is now, so PutPack must run before Run. The
    // tests later change settings_ and expect the icon tick and ApplyToOpenWindows to see those
    // changes.
    packs_ = std::make_unique<PackLibrary>(std::vector<fs::path>{root_});
    return std::make_unique<DialogLooks>(settings_, words_, *packs_, messages_);
  }

  fs::path root_;
  Settings settings_;
  // The English table, so the expected messages below are compared as English texts.
  WordTable words_{kEnglish};
  Recorder messages_;
  // Kept beyond Run because TheIconIsTheStripFrameOverTheBackground builds its own PictureCache on
  // the same library.
  std::unique_ptr<PackLibrary> packs_;
};

// Each row gives the pack state, the look chosen in the settings, the window, the look expected on
// screen and the expected message. With the pack missing or broken, concise and purple fall back
// to aristocratic, while aristocratic and ribbons stay as they are. Only concise yields a message.
TEST_F(DialogLookTest, LookAndFallbackByPackState) {
  using K = DialogLookKind;
  const std::string missing = "Can`t find the file KovCGraph1.zip";
  const std::string incorrect = "The incorrect file KovCGraph1.zip";
  const struct {
    PackState pack;
    K chosen;
    DialogId window;
    K shown;
    std::string message;
  } cases[] = {
      {PackState::Present, K::Concise, DialogId::Options, K::Concise, ""},
      {PackState::Present, K::Aristocratic, DialogId::Options, K::Aristocratic, ""},
      {PackState::Present, K::Ribbons, DialogId::Options, K::Ribbons, ""},
      {PackState::Present, K::Purple, DialogId::Options, K::Purple, ""},
      // A window with no purple background of its own keeps the look.
      {PackState::Present, K::Purple, DialogId::TournamentTopTen, K::Purple, ""},
      {PackState::Missing, K::Concise, DialogId::Speed, K::Aristocratic, missing},
      {PackState::Missing, K::Aristocratic, DialogId::Speed, K::Aristocratic, ""},
      {PackState::Missing, K::Ribbons, DialogId::Speed, K::Ribbons, ""},
      {PackState::Missing, K::Purple, DialogId::Speed, K::Aristocratic, ""},
      {PackState::Incorrect, K::Concise, DialogId::History, K::Aristocratic, incorrect},
      {PackState::Incorrect, K::Aristocratic, DialogId::History, K::Aristocratic, ""},
      {PackState::Incorrect, K::Ribbons, DialogId::History, K::Ribbons, ""},
      {PackState::Incorrect, K::Purple, DialogId::History, K::Aristocratic, ""},
  };
  // Each case starts from default settings, cleared messages and a new run, so no fallback or
  // message carries over from the previous case.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(LookName(c.chosen)) + " with the pack " +
                 (c.pack == PackState::Present ? "present" : c.pack == PackState::Missing ? "missing" : "broken"));
    PutPack(c.pack);
    settings_ = Settings();
    // NewButtons is set so that every case expects the button's NewLook flag to be on.
    settings_.NewButtons = true;
    Choose(settings_, c.chosen);
    messages_.texts.clear();
    auto looks = Run();
    Window w;
    DialogLook* look = AttachDialogLook(w.dialog.get(), c.window, *looks);
    w.dialog->show();

    EXPECT_EQ(look->look(), c.shown);
    // A fallback must also be written back into the settings: ChosenLook then returns the shown
    // look, for example Aristocratic after Concise was chosen with the pack missing.
    EXPECT_EQ(ChosenLook(settings_), c.shown) << "a fallback is kept in the settings";
    EXPECT_EQ(messages_.texts, c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});

    // Purple alone gives an empty header rect, the purple colours and a black window. Every other
    // look gives the application palette's colours, a white list base with black text and the red
    // button scheme.
    const bool purple = c.shown == K::Purple;
    EXPECT_EQ(look->HeaderRect().height(), HeaderHeight(c.window, c.shown));
    EXPECT_EQ(look->HeaderRect().isEmpty(), purple);
    EXPECT_EQ(w.button->ColorSB(), purple ? TColorSB::DCards : TColorSB::DRed);
    EXPECT_EQ(w.button->FontColor(), purple ? kPurpleCaption : QColor(Qt::white));
    // The mouse-over colour is the same yellow in every case.
    EXPECT_EQ(w.button->ColorMouse(), QColor(0xFF, 0xFF, 0x00));
    EXPECT_TRUE(w.button->NewLook);
    EXPECT_EQ(w.dialog->palette().color(QPalette::Window), purple ? QColor(Qt::black) : QApplication::palette().color(QPalette::Button));
    EXPECT_EQ(w.label->palette().color(QPalette::WindowText), purple ? kPurpleCaption : QApplication::palette().color(QPalette::WindowText));
    EXPECT_EQ(w.list->palette().color(QPalette::Base), purple ? kPurpleList : QColor(Qt::white));
    EXPECT_EQ(w.list->palette().color(QPalette::Text), purple ? kPurpleListText : QColor(Qt::black));
    // The icon timer runs only under purple, and only for a window whose picture table entry lists
    // icon pictures.
    EXPECT_EQ(look->IconTimer().isActive(), purple && !DialogPicturesOf(c.window).icon.empty());
    // The window's own controls start under the header.
    EXPECT_GE(w.label->y(), look->ContentTop());
    // ContentTop stays positive even for purple, whose header rect is empty, so content never
    // starts at the very top.
    EXPECT_GT(look->ContentTop(), 0);
  }
}

// Of the looks checked here, only ribbons gives different heights for different windows. The Wait
// case is checked with aristocratic only.
TEST_F(DialogLookTest, HeaderHeightsFollowTheLook) {
  EXPECT_EQ(HeaderHeight(DialogId::Options, DialogLookKind::Concise), 48);
  EXPECT_EQ(HeaderHeight(DialogId::Options, DialogLookKind::Aristocratic), 64);
  EXPECT_EQ(HeaderHeight(DialogId::Options, DialogLookKind::Ribbons), 90);
  EXPECT_EQ(HeaderHeight(DialogId::History, DialogLookKind::Ribbons), 116);
  EXPECT_EQ(HeaderHeight(DialogId::EndOfGame, DialogLookKind::Ribbons), 120);
  EXPECT_EQ(HeaderHeight(DialogId::Statistics, DialogLookKind::Ribbons), 100);
  EXPECT_EQ(HeaderHeight(DialogId::Options, DialogLookKind::Purple), 0);
  EXPECT_EQ(HeaderHeight(DialogId::Wait, DialogLookKind::Aristocratic), 0) << "the waiting window has no header";
  // Every window of the picture table has its identity, in the same order.
  ASSERT_EQ(DialogWindows().size(), assets::DialogPictureTable().size());
  for (const DialogWindow& w : DialogWindows()) EXPECT_EQ(DialogPicturesOf(w.id).window, w.window);
}

TEST_F(DialogLookTest, TheMessageComesOncePerRun) {
  PutPack(PackState::Missing);
  // AuxWindowDesign 1 is concise, the look that produces the missing-file message in the table
  // test.
  settings_.AuxWindowDesign = 1;
  auto looks = Run();
  for (DialogId id : {DialogId::Options, DialogId::Speed, DialogId::History}) {
    Window w;
    AttachDialogLook(w.dialog.get(), id, *looks);
    w.dialog->show();
    EXPECT_EQ(DialogLookOf(w.dialog.get())->look(), DialogLookKind::Aristocratic);
    // The player picks the concise look again while the pack is still missing.
    settings_.AuxWindowDesign = 1;
  }
  // One DialogLooks object reports the missing pack a single time across all three attaches.
  EXPECT_EQ(messages_.texts, std::vector<std::string>{"Can`t find the file KovCGraph1.zip"});
}

// The Options strip advances one frame per tick and wraps after frame 10. The History window shows
// two consecutive frames from one counter, which steps by two: from {1, 2}, five ticks reach {11,
// 12} and the sixth wraps.
TEST_F(DialogLookTest, IconFramesCycleAndTheHistoryIconsShareOneCounter) {
  PutPack(PackState::Present);
  Choose(settings_, DialogLookKind::Purple);
  auto looks = Run();

  Window options;
  DialogLook* look = AttachDialogLook(options.dialog.get(), DialogId::Options, *looks);
  options.dialog->show();
  // Frames count from 1, and the first one shows when the window is shown, before any tick.
  EXPECT_EQ(look->IconFrames(), std::vector<int>{1}) << "the first frame shows with the window";
  EXPECT_EQ(look->IconTimer().interval(), 60);
  for (int i = 0; i < 9; ++i) look->DialogIconTick();
  EXPECT_EQ(look->IconFrames(), std::vector<int>{10});
  look->DialogIconTick();
  EXPECT_EQ(look->IconFrames(), std::vector<int>{1}) << "after the last frame comes the first";

  Window history;
  DialogLook* two = AttachDialogLook(history.dialog.get(), DialogId::History, *looks);
  history.dialog->show();
  ASSERT_EQ(two->IconRects().size(), 2u);
  // 697,23 is the same right-hand icon place used in PurpleHeaderPlaceTest's two-icon case.
  EXPECT_EQ(two->IconRects()[1].topLeft(), QPoint(697, 23));
  EXPECT_EQ(two->IconFrames(), (std::vector<int>{1, 2}));
  for (int i = 0; i < 5; ++i) two->DialogIconTick();
  EXPECT_EQ(two->IconFrames(), (std::vector<int>{11, 12}));
  two->DialogIconTick();
  EXPECT_EQ(two->IconFrames(), (std::vector<int>{1, 2}));

  // The speed dialog's icon follows the flight speed as it is changed.
  Window speed;
  DialogLook* fast = AttachDialogLook(speed.dialog.get(), DialogId::Speed, *looks);
  speed.dialog->show();
  // Each tick reads the current FlightSpeed, so the interval follows a change in the setting at
  // the next tick rather than at once.
  const int expected[] = {110, 95, 80, 65, 40, 25};
  for (int s = 1; s <= 6; ++s) {
    settings_.FlightSpeed = s;
    fast->DialogIconTick();
    EXPECT_EQ(fast->IconTimer().interval(), expected[s - 1]) << "speed " << s;
  }
  // The passport's 31 frames at 75 ms come round every 2325 ms.
  EXPECT_EQ(IconIntervalMs(DialogId::Passport, 4) * DialogPicturesOf(DialogId::Passport).icon_frames, 2325);

  // A grey look has no icon: the tick does nothing.
  Choose(settings_, DialogLookKind::Ribbons);
  // Re-reads the settings for every window attached so far. The Options window turns to ribbons,
  // its timer stops and a tick changes nothing.
  looks->ApplyToOpenWindows();
  const std::vector<int> before = look->IconFrames();
  look->DialogIconTick();
  EXPECT_EQ(look->IconFrames(), before);
  EXPECT_FALSE(look->IconTimer().isActive());
}

// The expected pixels are built by hand. The background is resampled to the window's size and cut
// at the icon rect 35,22, 48 by 48. Frame 3 of the 48-pixel strip is then drawn over it by
// shifting the strip two frames to the left.
TEST_F(DialogLookTest, TheIconIsTheStripFrameOverTheBackground) {
  PutPack(PackState::Present);
  Choose(settings_, DialogLookKind::Purple);
  auto looks = Run();
  Window w;
  DialogLook* look = AttachDialogLook(w.dialog.get(), DialogId::Options, *looks);
  w.dialog->show();
  // Resized after show, so the look draws at 520 by 440, the same size the expected background is
  // resampled to.
  w.dialog->resize(520, 440);
  look->DialogIconTick();
  // Two ticks from frame 1 give frame 3, which is why the strip is offset by -2 * 48 below.
  look->DialogIconTick();  // frame 3
  const QImage shown = w.dialog->grab().toImage().convertToFormat(QImage::Format_RGB32);

  assets::PictureCache pictures(*packs_);
  const QImage background = assets::Resampled(pictures.FromPack(Pack::Graphics, "GFormOpt"), w.dialog->size());
  // The premultiplied ARGB format lets transparent strip pixels show the background. The result is
  // converted to RGB32 to match the grab.
  QImage expected(48, 48, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&expected);
  p.drawImage(QPoint(0, 0), background, QRect(35, 22, 48, 48));
  p.drawImage(QPoint(-2 * 48, 0), pictures.FromPack(Pack::Graphics, "GIcon48Opt"));
  p.end();
  EXPECT_EQ(shown.copy(35, 22, 48, 48), expected.convertToFormat(QImage::Format_RGB32));
  // Fails if the icon was never drawn, since the shown square must differ from the bare
  // background.
  EXPECT_NE(shown.copy(35, 22, 48, 48), background.copy(35, 22, 48, 48).convertToFormat(QImage::Format_RGB32));
}

TEST_F(DialogLookTest, AristocraticTitleIsYellowOverItsShadow) {
  // ShadowColour halves each channel with round-half-even: 255 gives 127.5, then 128; 3 gives 1.5,
  // then 2; 5 gives 2.5, then 2; 1 gives 0.5, then 0.
  EXPECT_EQ(ShadowColour(QColor(0xFF, 0xFF, 0x00)), QColor(0x80, 0x80, 0x00)) << "127.5 rounds to the even 128";
  EXPECT_EQ(ShadowColour(QColor(0xFF, 0xFF, 0xFF)), QColor(0x80, 0x80, 0x80));
  EXPECT_EQ(ShadowColour(QColor(0x03, 0x05, 0x01)), QColor(0x02, 0x02, 0x00));

  // Reads only the top 64 rows, the aristocratic header height, so it expects a missing pack with
  // default settings to show that look.
  PutPack(PackState::Missing);
  auto looks = Run();
  Window w;
  w.dialog->setFixedWidth(300);
  AttachDialogLook(w.dialog.get(), DialogId::Speed, *looks);
  w.dialog->show();
  const QImage header = w.dialog->grab().toImage().copy(0, 0, 300, 64).convertToFormat(QImage::Format_RGB32);
  // Counts exact yellow text pixels and exact shadow-colour pixels, and tracks the bounding box of
  // the yellow text.
  int yellow = 0, shadow = 0, left = 300, right = 0, top = 64;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 300; ++x) {
      const QRgb c = header.pixel(x, y);
      if (c == qRgb(0x80, 0x80, 0x00)) ++shadow;
      if (c != qRgb(255, 255, 0)) continue;
      ++yellow;
      left = std::min(left, x), right = std::max(right, x), top = std::min(top, y);
    }
  EXPECT_GT(yellow, 150);
  EXPECT_GT(shadow, 20);
  EXPECT_GE(top, 10) << "the text cell starts at y = 10";
  // The midpoint of the yellow box must lie within 3 pixels of 150, half of the 300-pixel width.
  EXPECT_NEAR((left + right) / 2.0, 150, 3) << "centred across the header";

  // Drawn without smoothing, every pixel of the shadow that shows lies one
  // pixel right of and below a pixel of the text.
  QFont sharp = CellFont("DejaVu Sans", 40, true);
  // Without antialiasing every text pixel is exactly yellow and every shadow pixel exactly the
  // shadow colour. Blended edge pixels would fail the exact matches below.
  sharp.setStyleStrategy(QFont::NoAntialias);
  const QImage plain = AristocraticHeader(QImage(), 300, "Speed", sharp, Qt::blue).convertToFormat(QImage::Format_RGB32);
  int shown = 0, underText = 0, besideStroke = 0;
  // Starts at 1 so that x - 1 and y - 1 stay inside the image.
  for (int y = 1; y < 64; ++y)
    for (int x = 1; x < 300; ++x) {
      if (plain.pixel(x, y) != qRgb(0x80, 0x80, 0x00)) continue;
      ++shown;
      if (plain.pixel(x - 1, y - 1) == qRgb(255, 255, 0)) ++underText;
      if (plain.pixel(x - 1, y) == qRgb(255, 255, 0)) ++besideStroke;
    }
  EXPECT_GT(shown, 40);
  // Every visible shadow pixel has text diagonally up and to the left, so the shadow is the text
  // moved by one pixel each way and drawn beneath it.
  EXPECT_EQ(underText, shown);
  EXPECT_GT(besideStroke, 10) << "the shadow shows right of the strokes, not only under them";
}

TEST_F(DialogLookTest, SwitchingLooksMovesTheContentAndGivesColoursBack) {
  PutPack(PackState::Present);
  Choose(settings_, DialogLookKind::Ribbons);
  auto looks = Run();

  // A window placed by hand: its controls move down with the header and the
  // window grows by as much.
  Window plain(false);
  QPalette red = plain.label->palette();
  red.setColor(QPalette::WindowText, Qt::red);
  plain.label->setPalette(red);
  DialogLook* look = AttachDialogLook(plain.dialog.get(), DialogId::Options, *looks);
  plain.dialog->show();
  // Ribbons on Options gives 92, two more than its 90-pixel header. Concise below gives 50, two
  // more than its 48.
  EXPECT_EQ(look->ContentTop(), 92);
  EXPECT_EQ(plain.label->pos(), QPoint(10, 10 + 92));
  EXPECT_EQ(plain.dialog->height(), 240 + 92);
  // Default settings give a bitmap cursor. With OwnCursor turned off below, the arrow comes back.
  EXPECT_EQ(plain.dialog->cursor().shape(), Qt::BitmapCursor) << "the program's own pointer";

  // With a layout the top margin moves the content.
  Window laid;
  const int margin = laid.dialog->contentsMargins().top();
  AttachDialogLook(laid.dialog.get(), DialogId::Options, *looks);
  laid.dialog->show();
  // For a window with a layout, the look adds its content top to the existing top margin instead
  // of moving the widgets, which the layout would place again anyway.
  EXPECT_EQ(laid.dialog->contentsMargins().top(), margin + 92);

  Choose(settings_, DialogLookKind::Purple);
  settings_.OwnCursor = false;
  // Moving to purple places the hand-placed controls by the new ContentTop and recolours the label
  // over its own red.
  looks->ApplyToOpenWindows();
  EXPECT_EQ(look->look(), DialogLookKind::Purple);
  EXPECT_EQ(plain.label->pos(), QPoint(10, 10 + look->ContentTop()));
  EXPECT_EQ(plain.label->palette().color(QPalette::WindowText), kPurpleCaption);
  EXPECT_EQ(plain.dialog->cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(laid.dialog->contentsMargins().top(), margin + DialogLookOf(laid.dialog.get())->ContentTop());

  Choose(settings_, DialogLookKind::Concise);
  looks->ApplyToOpenWindows();
  EXPECT_EQ(plain.label->pos(), QPoint(10, 10 + 50));
  EXPECT_EQ(plain.dialog->height(), 240 + 50);
  // Leaving purple brings back the palette the label had before the look changed it, so the look
  // has to keep each control's earlier colours.
  EXPECT_EQ(plain.label->palette().color(QPalette::WindowText), QColor(Qt::red)) << "the label's own colour is back";
  EXPECT_EQ(plain.button->ColorSB(), TColorSB::DRed);
}

// Places a header picture of the given size within the window width. The visible title part is
// kept clear of icons on its band, and the header is shrunk when the room is too small.
TEST(PurpleHeaderPlaceTest, CentredMovedAsideOrShrunk) {
  const QSize header(280, 90);
  const QRect title(60, 15, 160, 45);  // the part that shows
  const std::vector<QRect> none;
  // Centred across the window.
  EXPECT_EQ(PurpleHeaderPlace(header, title, 520, none), QRect(120, 0, 280, 90));
  // An icon at the left of the title's band moves the title into the room
  // right of it.
  const std::vector<QRect> left{QRect(150, 22, 48, 48)};
  const QRect aside = PurpleHeaderPlace(header, title, 520, left);
  EXPECT_EQ(aside.size(), header);
  // The icon ends at 198. Room runs from 198 + 12 = 210 to 520 - 20 = 500, which is 290 pixels, so
  // the title's left edge lands at 210 + 65 = 275.
  EXPECT_EQ(aside.left() + title.left(), 210 + (290 - 160) / 2);
  // An icon below the title does not.
  EXPECT_EQ(PurpleHeaderPlace(header, title, 520, std::vector<QRect>{QRect(150, 138, 48, 48)}), QRect(120, 0, 280, 90));
  // Too little room beside the icon: the header shrinks to fit it.
  const QRect small = PurpleHeaderPlace(header, title, 300, std::vector<QRect>{QRect(100, 22, 48, 48)});
  // Room runs from 148 + 12 = 160 to 300 - 20 = 280. A scale of 120 / 160 = 0.75 makes the header
  // 280 * 0.75 = 210.
  EXPECT_EQ(small.width(), 210) << "the title shrinks from 160 to the 120 pixels of room";
  const double scale = small.width() / 280.0;
  // One pixel of slack on each side allows for rounding of the scaled edges.
  EXPECT_GE(small.left() + title.left() * scale, 148 + 12 - 1);
  EXPECT_LE(small.left() + (title.right() + 1) * scale, 300 - 20 + 1);
  // Two icons on one row keep the title between them, centred.
  const std::vector<QRect> both{QRect(25, 23, 48, 48), QRect(697, 23, 48, 48)};
  // The icons end at 73 and start at 697, so they leave room for the title. A 590-wide header at
  // 90 is centred in 770, and QRect reports its centre as 384.
  EXPECT_EQ(PurpleHeaderPlace(QSize(590, 116), QRect(100, 20, 390, 60), 770, both).center().x(), 384);
}

// The test cap marks its left 40 columns with red 10, its right 40 with red 20 and its middle with
// red 100, and its green channel holds the row.
TEST(DialogHeadersTest, AWiderCapKeepsBothEnds) {
  QImage cap(300, 64, QImage::Format_ARGB32_Premultiplied);
  for (int x = 0; x < 300; ++x)
    for (int y = 0; y < 64; ++y) cap.setPixel(x, y, qRgb(x < 40 ? 10 : x >= 260 ? 20 : 100, y, 0));
  const QImage wide = WidenCap(cap, 520);
  ASSERT_EQ(wide.size(), QSize(520, 64));
  EXPECT_EQ(wide.pixel(5, 30), cap.pixel(5, 30));
  // The right end keeps its pixels: column 299 of the cap lands at the widened image's last
  // column, 519.
  EXPECT_EQ(wide.pixel(519, 30), cap.pixel(299, 30));
  // Column 260, in the middle of the widened image, comes from the middle part of the cap.
  EXPECT_EQ(qRed(wide.pixel(260, 30)), 100);
  EXPECT_EQ(WidenCap(cap, 300), cap) << "as wide as the window: drawn as it is";
}

}  // namespace
}  // namespace vortel::table
