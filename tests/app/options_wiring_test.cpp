// The Options and speed dialogs opened from the window change the running
// window at once, not only after they close.
#include <QApplication>
#include <QCheckBox>
#include <QSlider>
#include <QTimer>

#include <functional>

#include "asset_names.h"
#include "dialog_look.h"
#include "form_fixture.h"
#include "form_options_host.h"

namespace vortel::app::test {
namespace {

// Runs `inside` against the modal dialog `name` once it is up, then presses its OK.
void WhileModal(const char* name, std::function<void(QWidget&)> inside, bool* seen) {
  // The zero-delay timer fires only once an event loop runs, which is the dialog's own modal loop
  // started by the click that follows, so WhileModal must be called before that click; the lambda
  // copies its arguments so they outlive this call.
  QTimer::singleShot(0, [=] {
    QWidget* dialog = QApplication::activeModalWidget();
    // Any other modal widget, or none, means the expected dialog never opened: closing it keeps
    // the test from hanging in its loop, and seen stays false so the ASSERT after the click fails.
    if (dialog == nullptr || dialog->objectName() != name) {
      if (dialog != nullptr) dialog->close();
      return;
    }
    *seen = true;
    // inside runs while the dialog is still open, so whatever it reads shows changes made before
    // OK is pressed.
    inside(*dialog);
    // Pressing OK ends the modal loop the normal way; without a button named ButtonOK, closing the
    // dialog ends it instead.
    auto* ok = dialog->findChild<QAbstractButton*>("ButtonOK");
    if (ok != nullptr) ok->click();
    else dialog->close();
  });
}

class OptionsWiringTest : public FormTest {};

TEST_F(OptionsWiringTest, OptionsChangesReachTheWindowWhileTheDialogIsOpen) {
  OpenMenu();
  ASSERT_TRUE(audio.musicOn) << "the menu starts the song";
  const bool newButtons = form->Options().newButtons;
  bool seen = false;
  // Each starts at the opposite of the expected value, so if the lambda never ran the checks below
  // could not pass by chance.
  bool musicDuring = true, buttonsDuring = newButtons;
  WhileModal(
      "TFormOptions",
      [&](QWidget& d) {
        d.findChild<QCheckBox*>("CheckBox2")->setChecked(false);
        // Read inside the dialog, so this proves the song stopped as soon as the box was unticked,
        // before OK.
        musicDuring = audio.musicOn;
        d.findChild<QCheckBox*>("CheckBoxBut")->setChecked(!newButtons);
        buttonsDuring = form->Options().newButtons;
        EXPECT_NE(table::DialogLookOf(&d), nullptr) << "the dialog wears the chosen look";
      },
      &seen);
  form->Button10Click();
  ASSERT_TRUE(seen) << "the real Options dialog opens from the menu";
  EXPECT_FALSE(musicDuring);
  EXPECT_EQ(buttonsDuring, !newButtons);
  EXPECT_FALSE(form->Settings().Music);
  EXPECT_EQ(form->Button6().NewLook, !newButtons);
}

TEST_F(OptionsWiringTest, SpeedBarSetsTheFlightSpeed) {
  OpenMenu();
  bool seen = false;
  // Picks a speed other than the current one (2, or 3 when it is already 2), so the check fails
  // unless the slider really changed it.
  const int speed = form->Settings().FlightSpeed == 2 ? 3 : 2;
  WhileModal("TFormSpeed", [&](QWidget& d) { d.findChild<QSlider*>("TrackBar1")->setValue(speed); }, &seen);
  form->MSpeedClick();
  ASSERT_TRUE(seen);
  EXPECT_EQ(form->Settings().FlightSpeed, speed);
  EXPECT_EQ(form->Options().flightSpeed, speed);
}

TEST_F(OptionsWiringTest, PackDownloadFetchesIntoTheParentFolderOrSaysWhy) {
  OpenMenu();
  namespace fs = std::filesystem;
  // A folder under the test home acts as the download source; VORTEL_PACK_SOURCE below points the
  // host at it.
  const fs::path server = Home() / "server";
  fs::create_directories(server);
  const std::string file(assets::PackFile(assets::Pack::Calendar));
  // Only the Calendar pack is copied, so the Radio download further down finds nothing at the
  // source.
  fs::copy_file(fs::path(VORTEL_PACK_DIR) / file, server / file);
  qputenv("VORTEL_PACK_SOURCE", QByteArray::fromStdString(server.string()));
  FormOptionsHost host(*form, audio);

  EXPECT_TRUE(host.DownloadPack(assets::Pack::Calendar));
  EXPECT_TRUE(fs::exists(Folders().parent / file));
  EXPECT_TRUE(boxes.shown.empty());

  EXPECT_FALSE(host.DownloadPack(assets::Pack::Radio)) << "the source has no such pack";
  ASSERT_EQ(boxes.shown.size(), 1u);
  // The single error message begins with the missing pack's file name.
  EXPECT_TRUE(boxes.shown[0].text.startsWith(QString::fromStdString(std::string(assets::PackFile(assets::Pack::Radio)))))
      << boxes.shown[0].text.toStdString();
  // Cleared so the source folder does not reach later tests in the same process.
  qunsetenv("VORTEL_PACK_SOURCE");
}

}  // namespace
}  // namespace vortel::app::test
