// The Options and speed dialogs on an offscreen display: each control
// writes the settings and reaches the host at once, the rules enable and
// disable controls, a missing pack is refused with one message.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <set>

#include "kov_cards_button.h"
#include "options_dialog.h"
#include "options_form.h"
#include "speed_form.h"

namespace vortel::options {
namespace {

using assets::Pack;

// Writes down what the dialog asked for.
class RecordingHost : public OptionsHost {
 public:
  // Calls are kept in the order they arrived, because the tests read both the first and the last
  // entry as well as searching the whole list.
  std::vector<std::string> calls;
  std::vector<QString> messages;
  // Packs listed here are reported absent; PackPresent answers from this set and DownloadPack
  // removes the pack from it, so a download makes the pack count as present for every later check.
  std::set<Pack> missing;
  Settings* settings = nullptr;

  void Log(std::string call) { calls.push_back(std::move(call)); }
  // True when the exact call string appears anywhere in the log, whatever its position and however
  // often it was logged.
  bool Called(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }

  void SettingsChanged() override { Log("SettingsChanged"); }
  void ApplySound() override { Log("ApplySound"); }
  void ApplyMusic() override { Log("ApplyMusic"); }
  void ApplyMenuAnimation() override { Log("ApplyMenuAnimation"); }
  void ApplyCursor() override { Log("ApplyCursor"); }
  void RepaintButtons() override { Log("RepaintButtons"); }
  void ApplyFlightSpeed() override { Log("ApplyFlightSpeed"); }
  // The argument is folded into the logged string so a case can demand the exact call, as
  // "SwitchClubFile(1)" when multiplayer is switched on.
  void SwitchClubFile(bool multiplayer) override { Log(multiplayer ? "SwitchClubFile(1)" : "SwitchClubFile(0)"); }
  void ApplyWindowSize(int mode) override { Log("ApplyWindowSize(" + std::to_string(mode) + ")"); }
  void ApplyLanguage() override { Log("ApplyLanguage"); }
  void ReloadCards() override { Log("ReloadCards"); }
  void ApplyFonts() override { Log("ApplyFonts"); }
  void ApplyBackground() override { Log("ApplyBackground"); }
  void ApplyDesigns() override { Log("ApplyDesigns"); }
  // The window name is appended, so "Decorate TFormOptions" tells which dialog was redecorated.
  void DecorateDialog(QDialog&, std::string_view window) override { Log("Decorate " + std::string(window)); }
  bool PackPresent(Pack pack) const override { return !missing.count(pack); }
  // Every download succeeds at once and clears the pack from the missing set.
  bool DownloadPack(Pack pack) override {
    Log("DownloadPack");
    missing.erase(pack);
    return true;
  }
  void PlaySound(std::string_view name) override { Log("Sound " + std::string(name)); }
  // Messages are kept in order, so a test can compare both their count and their sequence.
  void ShowMessage(QWidget*, const QString& text) override { messages.push_back(text); }
};

class OptionsDialogTest : public testing::Test {
 protected:
  // The form is built lazily on first use, so a test can change settings, host.missing or
  // art.screen beforehand and the constructor sees those values.
  TFormOptions& Form() {
    if (!form_) form_ = std::make_unique<TFormOptions>(settings, words, host, art);
    return *form_;
  }

  Settings settings;
  WordTable words{kEnglish};
  RecordingHost host;
  // A 1920 x 1080 screen is large enough for all five window-size items, per the rules table.
  OptionsArt art{nullptr, nullptr, QSize(1920, 1080)};

 private:
  std::unique_ptr<TFormOptions> form_;
};

TEST_F(OptionsDialogTest, EveryControlTakesEffectAtOnce) {
  struct Case {
    const char* what;
    std::function<void(TFormOptions&)> act;
    std::function<bool(const Settings&)> stored;
    std::string effect;  // empty: nothing to show beyond the record
  };
  // Each case changes one control away from a default Settings, so predicates such as !s.Sound
  // hold only when the default is on. The lists are offset in different ways: window index 2
  // stores WindowSizeMode 3, background index 5 stores set 6, while face, back and colour indices
  // are stored as they are.
  const Case cases[] = {
      {"sound", [](TFormOptions& f) { f.CheckBox1->click(); }, [](const Settings& s) { return !s.Sound; }, "ApplySound"},
      {"music", [](TFormOptions& f) { f.CheckBox2->click(); }, [](const Settings& s) { return !s.Music; }, "ApplyMusic"},
      {"animation", [](TFormOptions& f) { f.CheckBox3->click(); }, [](const Settings& s) { return !s.MenuAnimation; },
       "ApplyMenuAnimation"},
      {"flying", [](TFormOptions& f) { f.CheckBox4->click(); }, [](const Settings& s) { return !s.FlyingCards; }, ""},
      {"cursor", [](TFormOptions& f) { f.CheckBoxCur->click(); }, [](const Settings& s) { return !s.OwnCursor; },
       "ApplyCursor"},
      {"buttons", [](TFormOptions& f) { f.CheckBoxBut->click(); }, [](const Settings& s) { return s.NewButtons; },
       "RepaintButtons"},
      {"multiplayer", [](TFormOptions& f) { f.CheckBoxNet->click(); }, [](const Settings& s) { return s.NetworkGame; },
       "SwitchClubFile(1)"},
      {"window", [](TFormOptions& f) { f.ComboBoxWSize->setCurrentIndex(2); },
       [](const Settings& s) { return s.WindowSizeMode == 3; }, "ApplyWindowSize(3)"},
      {"faces", [](TFormOptions& f) { f.ComboBox1->setCurrentIndex(28); },
       [](const Settings& s) { return s.FaceDesign == 28; }, "ReloadCards"},
      {"backs", [](TFormOptions& f) { f.ComboBox2->setCurrentIndex(4); },
       [](const Settings& s) { return s.BackDesign == 4; }, "ReloadCards"},
      {"always one", [](TFormOptions& f) { f.RadioModification[1]->click(); },
       [](const Settings& s) { return s.AlwaysOneBack; }, "ReloadCards"},
      {"ten cards", [](TFormOptions& f) { f.Radio10->click(); }, [](const Settings& s) { return s.CardsPerHand == 10; },
       ""},
      {"font scale", [](TFormOptions& f) { f.SpinEdit1->setValue(130); },
       [](const Settings& s) { return s.FontPercent[kFontDecor] == 130; }, "ApplyFonts"},
      {"background", [](TFormOptions& f) { f.ComboBoxBG1->setCurrentIndex(5); },
       [](const Settings& s) { return s.BackgroundSet == 6; }, "ApplyBackground"},
      {"colour", [](TFormOptions& f) { f.ComboBoxBG2->setCurrentIndex(3); },
       [](const Settings& s) { return s.BackgroundColour == 3; }, "ApplyBackground"},
      {"recording", [](TFormOptions& f) { f.CheckBoxSG1->click(); }, [](const Settings& s) { return s.RecordGames; }, ""},
      {"radio list", [](TFormOptions& f) { f.RadioDisk->click(); },
       [](const Settings& s) { return !s.RadioListFromServer; }, ""},
      {"menu design", [](TFormOptions& f) { f.ComboBoxD1->setCurrentIndex(1); },
       [](const Settings& s) { return s.MenuDesign == 1; }, "ApplyDesigns"},
      {"dialog design", [](TFormOptions& f) { f.ComboBoxD3->setCurrentIndex(1); },
       [](const Settings& s) { return s.AuxWindowDesign == 1; }, "Decorate TFormOptions"},
      {"salute", [](TFormOptions& f) { f.CheckBoxD2->click(); }, [](const Settings& s) { return !s.SaluteCards; }, ""},
  };
  // Each case gets its own settings, host and form, so a change made by one case cannot hide or
  // cause the effect expected of another.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Settings settings;
    RecordingHost host;
    WordTable words;
    TFormOptions form(settings, words, host, art);
    // Construction may already log calls such as Decorate; clearing leaves only what the action
    // caused.
    host.calls.clear();
    c.act(form);
    EXPECT_TRUE(c.stored(settings));
    if (!c.effect.empty()) {
      EXPECT_TRUE(host.Called(c.effect));
    }
    // SettingsChanged must come last, after the specific apply call; the ASSERT stops the case
    // before back() is read from an empty log.
    ASSERT_FALSE(host.calls.empty());
    EXPECT_EQ(host.calls.back(), "SettingsChanged");
  }
}

TEST_F(OptionsDialogTest, FillingTheControlsChangesNothing) {
  settings.FaceDesign = 5;
  settings.BackDesign = 9;
  settings.Language = kRussian;
  // The copy is compared after the fill, so any handler that writes during Sync or Relabel shows
  // up as a difference.
  const Settings before = settings;
  Form().Sync();
  Form().Relabel();
  EXPECT_EQ(settings, before);
  // rfind with position 0 is a prefix test: only Decorate calls may be logged while the controls
  // are filled.
  for (const std::string& call : host.calls) EXPECT_EQ(call.rfind("Decorate", 0), 0u) << call;
}

TEST_F(OptionsDialogTest, RandomBacksTakeTheModificationGroup) {
  TFormOptions& f = Form();
  f.RadioModification[1]->click();
  EXPECT_TRUE(settings.AlwaysOneBack);
  // Back design 9 is random (the rules make 8, 9 and 11 random), so the group is forced to Random,
  // the other two buttons lock, and AlwaysOneBack is cleared because Random maps to false.
  f.ComboBox2->setCurrentIndex(9);
  EXPECT_TRUE(f.RadioModification[2]->isChecked());
  EXPECT_TRUE(f.RadioModification[2]->isEnabled());
  EXPECT_FALSE(f.RadioModification[0]->isEnabled());
  EXPECT_FALSE(f.RadioModification[1]->isEnabled());
  EXPECT_FALSE(settings.AlwaysOneBack);
  // Design 3 is not random, and since AlwaysOneBack was cleared above, the selection returns to
  // ChangeDecks rather than AlwaysOne.
  f.ComboBox2->setCurrentIndex(3);
  EXPECT_TRUE(f.RadioModification[0]->isChecked());
  EXPECT_FALSE(f.RadioModification[2]->isEnabled());
}

TEST_F(OptionsDialogTest, EnableRulesOfBackgroundAndRecording) {
  // Set 0 means no background, so there is no colour to choose and the colour list starts
  // disabled.
  settings.BackgroundSet = 0;
  TFormOptions& f = Form();
  EXPECT_TRUE(f.ComboBoxBG1->isEnabled());
  EXPECT_FALSE(f.ComboBoxBG2->isEnabled());
  // Index 3 stores set 4, which has colours, so the colour list is enabled.
  f.ComboBoxBG1->setCurrentIndex(3);
  EXPECT_TRUE(f.ComboBoxBG2->isEnabled());
  // Menu design 1 is the purple menu, under which a background choice is stored but not applied.
  f.ComboBoxD1->setCurrentIndex(1);
  host.calls.clear();
  f.ComboBoxBG1->setCurrentIndex(6);  // purple menu: stored, not shown
  // Index 6 is stored as set 7, the same offset of one.
  EXPECT_EQ(settings.BackgroundSet, 7);
  EXPECT_FALSE(host.Called("ApplyBackground"));
  // With both the menu and the table design at 1, both background lists are disabled.
  f.ComboBoxD2->setCurrentIndex(1);
  EXPECT_FALSE(f.ComboBoxBG1->isEnabled());
  EXPECT_FALSE(f.ComboBoxBG2->isEnabled());

  // With recording off, the switch itself is enabled while the area list and the delay stay
  // disabled.
  EXPECT_TRUE(f.CheckBoxSG1->isEnabled());
  EXPECT_FALSE(f.ComboBoxSG1->isEnabled());
  EXPECT_FALSE(f.SpinEditSG1->isEnabled());
  f.CheckBoxSG1->click();
  EXPECT_TRUE(f.ComboBoxSG1->isEnabled());
  EXPECT_TRUE(f.SpinEditSG1->isEnabled());
  // The delay accepts values from 10 to 5000.
  EXPECT_EQ(f.SpinEditSG1->minimum(), 10);
  EXPECT_EQ(f.SpinEditSG1->maximum(), 5000);
  // A larger window ends recording and locks the switch.
  f.ComboBoxWSize->setCurrentIndex(3);
  // Index 3 stores mode 4, not the small window, so recording is forced off and the switch and the
  // delay lock.
  EXPECT_FALSE(settings.RecordGames);
  EXPECT_FALSE(f.CheckBoxSG1->isEnabled());
  EXPECT_FALSE(f.SpinEditSG1->isEnabled());
}

TEST_F(OptionsDialogTest, MissingPacksAreRefusedWithOneMessage) {
  // Packs C, Radio and any others not listed count as present.
  host.missing = {Pack::CardsA, Pack::CardsB, Pack::Backgrounds, Pack::Graphics};
  TFormOptions& f = Form();
  // Face design 5 lives in pack A, so the choice is refused: the setting stays 0, the list snaps
  // back to item 0, and the first message is recorded.
  f.ComboBox1->setCurrentIndex(5);
  EXPECT_EQ(settings.FaceDesign, 0);
  EXPECT_EQ(f.ComboBox1->currentIndex(), 0);
  f.ComboBox1->setCurrentIndex(41);  // pack C is there
  EXPECT_EQ(settings.FaceDesign, 41);
  // Back design 9 needs pack B; this refusal produces the second expected message.
  f.ComboBox2->setCurrentIndex(9);
  EXPECT_EQ(settings.BackDesign, 0);
  // This colour needs the background pack, so neither set nor colour changes: they keep the 2 and
  // 0 the form started with.
  f.ComboBoxBG2->setCurrentIndex(4);
  EXPECT_EQ(settings.BackgroundSet, 2);
  EXPECT_EQ(settings.BackgroundColour, 0);
  f.ComboBoxD3->setCurrentIndex(2);  // a grey look needs no pack
  // Item 2 of the dialog-design list stores AuxWindowDesign 3, the grey look.
  EXPECT_EQ(settings.AuxWindowDesign, 3);
  // Table design 1 needs the graphics pack; the refusal sets the table design and both of the
  // other design lists back to their first item.
  f.ComboBoxD2->setCurrentIndex(1);
  EXPECT_EQ(settings.TableDesign, 0);
  EXPECT_EQ(f.ComboBoxD2->currentIndex(), 0);
  EXPECT_EQ(f.ComboBoxD3->currentIndex(), 0);  // all three lists return to their first item
  // Exactly four messages, one for each refusal and in the same order; the choices that needed no
  // missing pack added none.
  const std::vector<QString> expected = {"Can`t find the file KovCards06A.zip", "Can`t find the file KovCards06B.zip",
                                         "Can`t find the file KovBackG03.zip", "Can`t find the file KovCGraph1.zip"};
  EXPECT_EQ(host.messages, expected);
}

TEST_F(OptionsDialogTest, DownloadButtonsOnlyForMissingPacks) {
  host.missing = {Pack::CardsC, Pack::Radio};
  TFormOptions& f = Form();
  // ButtonPack is indexed in the same order as the Packs() table, and each button's tooltip is
  // that pack's file name.
  for (int i = 0; i < assets::kPackCount; ++i) {
    const Pack pack = assets::Packs()[i].pack;
    // A download button is enabled exactly when its pack is missing.
    EXPECT_EQ(f.ButtonPack[i]->isEnabled(), host.missing.count(pack) == 1) << i;
    EXPECT_EQ(f.ButtonPack[i]->toolTip().toStdString(), std::string(assets::Packs()[i].file));
  }
  // Face-pack button 2 and pack button 2 both stand for CardsC, the only card pack missing here.
  EXPECT_FALSE(f.ButtonFacePack[0]->isEnabled());
  EXPECT_TRUE(f.ButtonFacePack[2]->isEnabled());
  host.calls.clear();
  // The click downloads the pack, which clears it from host.missing, plays a sound, and disables
  // both buttons for that pack.
  f.ButtonFacePack[2]->click();
  EXPECT_TRUE(host.Called("DownloadPack"));
  EXPECT_TRUE(host.Called("Sound WToMenK"));
  EXPECT_FALSE(f.ButtonFacePack[2]->isEnabled());
  EXPECT_FALSE(f.ButtonPack[2]->isEnabled());
}

TEST_F(OptionsDialogTest, LanguageSwitchRelabelsAtOnce) {
  TFormOptions& f = Form();
  EXPECT_EQ(f.windowTitle(), "Options");
  EXPECT_EQ(f.PageControl1->tabText(0), "General");
  EXPECT_EQ(f.PageControl1->tabText(7), "DLL");
  host.calls.clear();
  // The language list is indexed by language value, so index kRussian selects Russian.
  f.ComboBoxLan->setCurrentIndex(kRussian);
  EXPECT_EQ(settings.Language, kRussian);
  // The shared WordTable is switched as well, so anything else that reads it also sees the new
  // language.
  EXPECT_EQ(words.Language(), kRussian);
  EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Настройки"));
  EXPECT_EQ(f.PageControl1->tabText(0), QString::fromUtf8("Общие"));
  EXPECT_EQ(f.CheckBox1->text(), QString::fromUtf8("Звук"));
  EXPECT_EQ(f.ComboBoxWSize->itemText(0), QString::fromUtf8("Маленькое окно"));
  // The speed button's label carries the current flight speed, 4 by default.
  EXPECT_EQ(f.ButtonSpeed->text(), QString::fromUtf8("Скорость=4"));
  EXPECT_TRUE(host.Called("ApplyLanguage"));
  EXPECT_TRUE(host.Called("Decorate TFormOptions"));  // the header picture has words
  // The selections stay where they were.
  EXPECT_EQ(f.ComboBoxWSize->currentIndex(), 0);
  EXPECT_EQ(f.ComboBox1->currentIndex(), 0);
}

TEST_F(OptionsDialogTest, WindowSizeListOnASmallScreen) {
  // The screen size is changed before Form() first builds the dialog.
  art.screen = QSize(1024, 768);
  settings.WindowSizeMode = 3;
  TFormOptions& f = Form();
  // A 1024 x 768 screen holds only three window-size items.
  ASSERT_EQ(f.ComboBoxWSize->count(), 3);
  EXPECT_EQ(f.ComboBoxWSize->itemText(2), "Average window 1");
  // Mode 3 is shown as index 2, one below the mode.
  EXPECT_EQ(f.ComboBoxWSize->currentIndex(), 2);
  // The tooltip shows the hint of the selected item; mode 2 has an empty hint, so the tooltip
  // clears.
  EXPECT_EQ(f.ComboBoxWSize->toolTip(), "990 x 650");
  f.ComboBoxWSize->setCurrentIndex(1);
  EXPECT_EQ(settings.WindowSizeMode, 2);
  EXPECT_EQ(f.ComboBoxWSize->toolTip(), "");

  // A mode the screen cannot show is not passed off as another one.
  settings.WindowSizeMode = 5;
  // Mode 5 does not fit in three items, so nothing is selected (-1) instead of the value being
  // clamped to the last item.
  f.Sync();
  EXPECT_EQ(f.ComboBoxWSize->currentIndex(), -1);
}

TEST_F(OptionsDialogTest, FontsEditTheChosenKindAndRestoreDefaults) {
  TFormOptions& f = Form();
  EXPECT_EQ(f.SpinEdit1->minimum(), 50);
  EXPECT_EQ(f.SpinEdit1->maximum(), 150);
  EXPECT_EQ(f.ComboBoxFont->itemText(2), "Special font 1");
  // The font list chooses which kind of font is edited; the spin box and the font list then change
  // only that kind, so the decor font keeps its 100 percent.
  f.ComboBoxFont->setCurrentIndex(kFontConew);
  f.SpinEdit1->setValue(60);
  f.FontComboBox1->setCurrentFont(QFont("DejaVu Serif"));
  EXPECT_EQ(settings.FontPercent[kFontConew], 60);
  EXPECT_EQ(settings.FontPercent[kFontDecor], 100);
  EXPECT_EQ(settings.FontName[kFontConew], "DejaVu Serif");
  host.calls.clear();
  // The default button restores both arrays to a fresh Settings, applies the fonts and refreshes
  // the spin box to 100.
  f.ButtonDefault->click();
  EXPECT_EQ(settings.FontName, Settings().FontName);
  EXPECT_EQ(settings.FontPercent, Settings().FontPercent);
  EXPECT_TRUE(host.Called("ApplyFonts"));
  EXPECT_EQ(f.SpinEdit1->value(), 100);
}

TEST_F(OptionsDialogTest, NewButtonsRepaintTheDialogsOwnButtons) {
  TFormOptions& f = Form();
  EXPECT_FALSE(f.ButtonOK->NewLook);
  f.CheckBoxBut->click();
  // Every TKovCardsButton in the form, ButtonOK included, takes the new look at once.
  for (TKovCardsButton* b : f.findChildren<TKovCardsButton*>()) EXPECT_TRUE(b->NewLook);
}

TEST_F(OptionsDialogTest, RemembersTheLastTab) {
  Form().PageControl1->setCurrentIndex(kTabFonts);
  // A second form built on the same objects opens on the tab last shown in the first form.
  TFormOptions again(settings, words, host, art);
  EXPECT_EQ(again.PageControl1->currentIndex(), kTabFonts);
  // The tab is set back to General so the remembered tab does not carry over into forms built
  // later.
  again.PageControl1->setCurrentIndex(kTabGeneral);
}

TEST_F(OptionsDialogTest, ShowOptionsOpensWithASoundAndClosesWithEscape) {
  // ShowOptions blocks until the dialog closes; this zero-delay timer fires from inside its event
  // loop, finds the dialog among the top-level widgets and rejects it, as Escape would.
  QTimer::singleShot(0, [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<TFormOptions*>(w)) d->reject();
  });
  // A rejected dialog makes ShowOptions return false.
  EXPECT_FALSE(ShowOptions(nullptr, settings, words, host, art));
  // The opening sound is logged before anything else, Decorate included.
  EXPECT_EQ(host.calls.front(), "Sound WOpenFo");
}

TEST(SpeedDialog, TheBarSetsTheSpeedAtOnce) {
  Settings settings;
  WordTable words(kJapanese);
  RecordingHost host;
  TFormSpeed speed(settings, words, host, {});
  // The title is word 299 of W1 in the Japanese table.
  EXPECT_EQ(speed.windowTitle(), QString::fromStdString(words.Text(W1, 299)));
  EXPECT_EQ(speed.TrackBar1->minimum(), 1);
  EXPECT_EQ(speed.TrackBar1->maximum(), 6);
  EXPECT_EQ(speed.TrackBar1->value(), 4);
  // At speed 4 the preview ticks every 65 ms; speed 6 gives 25 and speed 1 gives 110.
  EXPECT_EQ(speed.TimerIcon->interval(), 65);
  speed.TrackBar1->setValue(6);
  EXPECT_EQ(settings.FlightSpeed, 6);
  EXPECT_EQ(speed.TimerIcon->interval(), 25);
  EXPECT_TRUE(host.Called("ApplyFlightSpeed"));
  // QSlider clamps 0 to its minimum of 1, so the stored speed is 1 and the interval 110.
  speed.TrackBar1->setValue(0);  // the bar keeps to its range
  EXPECT_EQ(settings.FlightSpeed, 1);
  EXPECT_EQ(speed.TimerIcon->interval(), 110);
  // The preview cycles through its ten frames.
  for (int i = 0; i < 9; ++i) speed.TimerIconTimer();
  EXPECT_EQ(speed.Frame(), 10);
  speed.TimerIconTimer();
  EXPECT_EQ(speed.Frame(), 1);
}

}  // namespace
}  // namespace vortel::options
