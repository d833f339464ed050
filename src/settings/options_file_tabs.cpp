// The Save games and DLL tabs: recording deals, the asset packs and where
// the radio list is read from.

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "kov_cards_button.h"
#include "options_form.h"

namespace vortel::options {

// Builds the Save games tab; each of its three controls writes one field through Edit.
QWidget* TFormOptions::BuildSaveGames() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);

  CheckBoxSG1 = new QCheckBox(page);
  CheckBoxSG1->setObjectName("CheckBoxSG1");
  OnRelabel([this] { CheckBoxSG1->setText(Text(W1, 293)); });
  connect(CheckBoxSG1, &QCheckBox::toggled, this, [this](bool on) { Edit([&] { settings_.RecordGames = on; }); });
  grid->addWidget(CheckBoxSG1, 0, 0, 1, 2);

  ComboBoxSG1 = new QComboBox(page);
  ComboBoxSG1->setObjectName("ComboBoxSG1");
  FillList(ComboBoxSG1, [this] { return std::vector<QString>{Text(W1, 294), Text(W1, 295)}; });
  connect(ComboBoxSG1, &QComboBox::currentIndexChanged, this, [this](int i) {
    // Rows 0 and 1 are stored as RecordArea 1 and 2. SyncFiles maps back: 2 shows row 1, and any
    // other value shows row 0.
    if (i >= 0) Edit([&] { settings_.RecordArea = i + 1; });
  });
  grid->addWidget(ComboBoxSG1, 1, 0, 1, 2);

  LabelDelay = new QLabel(page);
  OnRelabel([this] { LabelDelay->setText(Text(W1, 296)); });
  SpinEditSG1 = new QSpinBox(page);
  SpinEditSG1->setObjectName("SpinEditSG1");
  // The spin box clamps any value to this range. A stored delay outside it is shown clamped by
  // SyncFiles, but the resulting valueChanged arrives while syncing_ is set, so the record keeps
  // its own value.
  SpinEditSG1->setRange(kMinRecordDelay, kMaxRecordDelay);
  SpinEditSG1->setSingleStep(10);
  connect(SpinEditSG1, &QSpinBox::valueChanged, this, [this](int ms) { Edit([&] { settings_.RecordDelay = ms; }); });
  grid->addWidget(LabelDelay, 2, 0);
  grid->addWidget(SpinEditSG1, 2, 1, Qt::AlignLeft);
  grid->setColumnStretch(1, 1);
  grid->setRowStretch(3, 1);
  return page;
}

// Builds the Packs tab from a label and a download button per pack, then the group that chooses
// where the radio list is read from.
QWidget* TFormOptions::BuildPacks() {
  auto* page = new QWidget;
  auto* v = new QVBoxLayout(page);
  auto* grid = new QGridLayout;
  // Two columns of four packs each.
  constexpr int kPerColumn = (assets::kPackCount + 1) / 2;
  for (int i = 0; i < assets::kPackCount; ++i) {
    const assets::Pack pack = assets::Packs()[i].pack;
    const std::string_view file = assets::Packs()[i].file;
    const QString name = QString::fromLatin1(file.data(), static_cast<int>(file.size()));
    LabelPack[i] = new QLabel(name, page);
    // Every pack button has the same caption; the tooltip carries the pack's file name, as the
    // label beside it does.
    ButtonPack[i] = MakeButton([this] { return Text(W1, 144); }, page);
    ButtonPack[i]->setToolTip(name);
    connect(ButtonPack[i], &QPushButton::clicked, this, [this, pack] { DownloadClick(pack); });
    // Each column takes three grid columns: label, button and an empty spacer. With kPerColumn =
    // 4, pack i = 5 lands in row 1 with its label in column 3 and its button in column 4, while
    // column 2 stays empty as a 12-pixel gap.
    const int row = i % kPerColumn, column = (i / kPerColumn) * 3;
    grid->addWidget(LabelPack[i], row, column);
    grid->addWidget(ButtonPack[i], row, column + 1);
  }
  grid->setColumnMinimumWidth(2, 12);
  v->addLayout(grid);

  RGRadio = new QGroupBox(page);
  RGRadio->setObjectName("RGRadio");
  OnRelabel([this] { RGRadio->setTitle(Text(W1, 301)); });
  auto* radios = new QVBoxLayout(RGRadio);
  RadioServer = new QRadioButton(RGRadio);
  RadioDisk = new QRadioButton(RGRadio);
  OnRelabel([this] {
    RadioServer->setText(Text(W1, 302));
    RadioDisk->setText(Text(W1, 303));
  });
  for (auto [radio, fromServer] : {std::pair{RadioServer, true}, std::pair{RadioDisk, false}}) {
    connect(radio, &QRadioButton::toggled, this, [this, fromServer](bool on) {
      if (on) Edit([&] { settings_.RadioListFromServer = fromServer; });
    });
    radios->addWidget(radio);
  }
  v->addWidget(RGRadio);
  v->addStretch();
  return page;
}

// RecordingFor decides which recording controls may be used. The box shows ticked only when
// recording is both stored and allowed, so a disabled box never looks ticked, though RecordGames
// itself is left as stored.
void TFormOptions::SyncFiles() {
  const Settings& s = settings_;
  const RecordingState rec = RecordingFor(s);
  CheckBoxSG1->setChecked(s.RecordGames && rec.recordEnabled);
  CheckBoxSG1->setEnabled(rec.recordEnabled);
  ComboBoxSG1->setCurrentIndex(s.RecordArea == 2 ? 1 : 0);
  ComboBoxSG1->setEnabled(rec.areaEnabled);
  SpinEditSG1->setValue(s.RecordDelay);
  SpinEditSG1->setEnabled(rec.delayEnabled);
  LabelDelay->setEnabled(rec.delayEnabled);

  // Presence is asked of the host on every Sync, so the Sync at the end of DownloadClick greys out
  // the button and recolours the label of a pack that has just been fetched.
  for (int i = 0; i < assets::kPackCount; ++i) {
    const bool present = host_.PackPresent(assets::Packs()[i].pack);
    ButtonPack[i]->setEnabled(!present);
    // Present packs in green, missing ones in red: the buttons say the rest.
    LabelPack[i]->setStyleSheet(present ? "color: #006000;" : "color: #A00000;");
  }
  (s.RadioListFromServer ? RadioServer : RadioDisk)->setChecked(true);
}

}  // namespace vortel::options
