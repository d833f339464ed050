#pragma once
// The Options dialog: nine tabs that edit the Settings record. Every change
// is written into the record and shown at once through the OptionsHost;
// there is nothing to confirm, the OK button only closes the window.
// Controls keep the names the rest of the game knows them by.

#include <QDialog>
#include <array>
#include <functional>
#include <vector>

#include "asset_names.h"
#include "options_art.h"
#include "options_host.h"
#include "options_rules.h"
#include "settings.h"
#include "word_table.h"

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QGridLayout;

namespace vortel::table {
class TKovCardsButton;
}

namespace vortel::options {

using table::TKovCardsButton;

// The tabs in their order.
enum OptionsTab : int {
  kTabGeneral = 0,
  kTabCards,
  kTabDecks,
  kTabGame,
  kTabFonts,
  kTabBackground,
  kTabSaveGames,
  kTabPacks,
  kTabDesign,
};
inline constexpr int kOptionsTabCount = 9;

class TFormOptions : public QDialog {
  Q_OBJECT

 public:
  TFormOptions(Settings& settings, WordTable& words, OptionsHost& host, const OptionsArt& art,
               QWidget* parent = nullptr);
  ~TFormOptions() override;

  // Every control from the record; the rules decide what may be used.
  void Sync();
  // Every caption and list again, in the current language.
  void Relabel();

  // The tab shown at the next opening during this run.
  static int LastTab();

  // Header picture area for the dialog looks; empty and hidden until a look
  // gives it a picture.
  QLabel* Image0 = nullptr;
  QTabWidget* PageControl1 = nullptr;

  // General
  QGroupBox* GroupMultimedia = nullptr;
  QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr, *CheckBox4 = nullptr;
  QCheckBox *CheckBoxCur = nullptr, *CheckBoxBut = nullptr, *CheckBoxNet = nullptr;
  TKovCardsButton *ButtonSpeed = nullptr, *ButtonPassport = nullptr;
  QComboBox *ComboBoxWSize = nullptr, *ComboBoxLan = nullptr;
  // Cards
  QComboBox* ComboBox1 = nullptr;
  QLabel* ImageSample = nullptr;
  std::array<TKovCardsButton*, 3> ButtonFacePack{};  // packs A, B, C
  // Decks
  QComboBox* ComboBox2 = nullptr;
  QGroupBox* RadioGroup2 = nullptr;
  std::array<QRadioButton*, 3> RadioModification{};  // in the order of Modification
  QLabel* ImageBack = nullptr;
  TKovCardsButton* ButtonBackPack = nullptr;
  // Game
  QGroupBox* RadioGroup3 = nullptr;
  QRadioButton *Radio10 = nullptr, *Radio6 = nullptr;
  // Fonts
  QComboBox* ComboBoxFont = nullptr;
  QFontComboBox* FontComboBox1 = nullptr;
  QSpinBox* SpinEdit1 = nullptr;
  TKovCardsButton* ButtonDefault = nullptr;
  QLabel *LabelScale = nullptr, *LabelFontSample = nullptr, *LabelAttention = nullptr;
  // BG
  QComboBox *ComboBoxBG1 = nullptr, *ComboBoxBG2 = nullptr;
  QLabel* ImageBG = nullptr;
  TKovCardsButton* ButtonBackgroundPack = nullptr;
  // Save games
  QCheckBox* CheckBoxSG1 = nullptr;
  QComboBox* ComboBoxSG1 = nullptr;
  QSpinBox* SpinEditSG1 = nullptr;
  QLabel* LabelDelay = nullptr;
  // DLL
  std::array<TKovCardsButton*, assets::kPackCount> ButtonPack{};
  std::array<QLabel*, assets::kPackCount> LabelPack{};
  QGroupBox* RGRadio = nullptr;
  QRadioButton *RadioServer = nullptr, *RadioDisk = nullptr;
  // Design
  QComboBox *ComboBoxD1 = nullptr, *ComboBoxD2 = nullptr, *ComboBoxD3 = nullptr;
  QGroupBox* GroupSalute = nullptr;
  QCheckBox *CheckBoxD1 = nullptr, *CheckBoxD2 = nullptr;
  TKovCardsButton* ButtonGraphicsPack = nullptr;

  TKovCardsButton* ButtonOK = nullptr;

 private:
  QWidget* BuildGeneral();
  QWidget* BuildCards();
  QWidget* BuildDecks();
  QWidget* BuildGame();
  QWidget* BuildFonts();
  QWidget* BuildBackground();
  QWidget* BuildSaveGames();
  QWidget* BuildPacks();
  QWidget* BuildDesign();

  void SyncGeneral();
  void SyncCards();
  void SyncFonts();
  void SyncLooks();
  void SyncFiles();

  // Handlers of the controls that do more than store a value.
  void ComboBoxLanChange(int index);
  void ComboBoxWSizeChange(int index);
  void ButtonSpeedClick();
  void ComboBox1Change(int index);
  void ComboBox2Change(int index);
  void ModificationClick(Modification choice);
  void ButtonDefaultClick();
  void BackgroundChange(int set, int colour);
  void DesignChange(const std::function<void(Settings&)>& choose);
  void DownloadClick(assets::Pack pack);

  // Runs one change: the edit, then SettingsChanged, then every control
  // again (the host may have written a fallback). Nothing while the
  // controls are being filled.
  void Edit(const std::function<void()>& change);
  // "Can`t find the file" + " " + the pack's file name, when it is missing.
  bool RequirePack(assets::Pack pack);
  void Salute();

  // Captions follow the language: each is set now and again by Relabel.
  QString Text(WordList list, int row) const;
  void OnRelabel(std::function<void()> set);
  TKovCardsButton* MakeButton(std::function<QString()> caption, QWidget* parent);
  void FillList(QComboBox* box, std::function<std::vector<QString>()> items);
  void ApplyLanguageFont();

  Settings& settings_;
  WordTable& words_;
  OptionsHost& host_;
  OptionsArt art_;
  bool syncing_ = false;
  int fontKind_ = kFontDecor;
  int tabRows_ = 0;
  std::vector<std::function<void()>> relabel_;
};

}  // namespace vortel::options
