// The Cards, Decks and Game tabs: face and back designs with their packs,
// the "Modification" of the backs, and the one rule option of the game.

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "kov_cards_button.h"
#include "options_form.h"

namespace vortel::options {

namespace {

// The three face packs in button order: ButtonFacePack[i] and SyncCards both index this array, so
// its order decides which button downloads, and which button is greyed out, for which pack.
constexpr assets::Pack kFacePacks[3] = {assets::Pack::CardsA, assets::Pack::CardsB, assets::Pack::CardsC};
// The face previews of the design list.
constexpr QSize kPreviewSize(21, 28);

// The pack's file name as a QString for captions and tooltips. It is read with its explicit size
// because a string_view need not end in a zero.
QString FileName(assets::Pack pack) {
  const std::string_view file = assets::PackFile(pack);
  return QString::fromLatin1(file.data(), static_cast<int>(file.size()));
}

}  // namespace

// Builds the Cards tab from the face-design list, the sample strip and one download button per
// face pack. No control gets its value here; SyncCards sets them all when Relabel runs Sync at the
// end of the constructor.
QWidget* TFormOptions::BuildCards() {
  auto* page = new QWidget;
  auto* v = new QVBoxLayout(page);

  ComboBox1 = new QComboBox(page);
  ComboBox1->setObjectName("ComboBox1");
  ComboBox1->setIconSize(kPreviewSize);
  ComboBox1->setMaxVisibleItems(12);
  // List row d is face design d, which is also the value ComboBox1Change stores, so the captions,
  // the icons below and FaceDesign all share one numbering from 0 to kFaceDesignCount - 1.
  FillList(ComboBox1, [this] {
    std::vector<QString> items;
    for (int d = 0; d < assets::kFaceDesignCount; ++d) items.push_back(Text(W1, kFirstFaceDesignRow + d));
    return items;
  });
  for (int d = 0; d < assets::kFaceDesignCount; ++d)
    ComboBox1->setItemIcon(d, QIcon(QPixmap::fromImage(FacePreviewOf(art_, d, kPreviewSize))));
  connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this](int i) { ComboBox1Change(i); });
  v->addWidget(ComboBox1);

  auto* row = new QHBoxLayout;
  ImageSample = new QLabel(page);
  ImageSample->setObjectName("ImageSample");
  // Four cards 63 pixels apart start at 0, 63, 126 and 189, and the last one needs a 71-pixel
  // place, so 189 + 71 = 260 wide and 96 high fits SampleCards exactly.
  ImageSample->setFixedSize(189 + 71, 96);
  row->addWidget(ImageSample);
  row->addSpacing(12);
  auto* packs = new QVBoxLayout;
  for (int i = 0; i < 3; ++i) {
    const assets::Pack pack = kFacePacks[i];
    // The caption lambda is kept for Relabel and runs again after a language change, so it
    // captures `pack` by value.
    ButtonFacePack[i] = MakeButton([this, pack] { return Text(W1, 144) + " " + FileName(pack); }, page);
    ButtonFacePack[i]->setToolTip(FileName(pack));
    connect(ButtonFacePack[i], &QPushButton::clicked, this, [this, pack] { DownloadClick(pack); });
    packs->addWidget(ButtonFacePack[i]);
  }
  row->addLayout(packs);
  row->addStretch();
  v->addLayout(row);
  v->addStretch();
  return page;
}

// Builds the Decks tab from the back-design list, the three Modification radios, the back sample
// and the download button of pack CardsB.
QWidget* TFormOptions::BuildDecks() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);

  ComboBox2 = new QComboBox(page);
  ComboBox2->setObjectName("ComboBox2");
  ComboBox2->setMaxVisibleItems(13);
  FillList(ComboBox2, [this] {
    std::vector<QString> items;
    for (int row : kBackDesignRows) items.push_back(Text(W1, row));
    return items;
  });
  connect(ComboBox2, &QComboBox::currentIndexChanged, this, [this](int i) { ComboBox2Change(i); });
  grid->addWidget(ComboBox2, 0, 0, Qt::AlignTop);

  RadioGroup2 = new QGroupBox(page);
  RadioGroup2->setObjectName("RadioGroup2");
  OnRelabel([this] { RadioGroup2->setTitle(Text(W1, 278)); });
  auto* radios = new QVBoxLayout(RadioGroup2);
  // The caption rows of the three radios; radio i stands for Modification value i, which is also
  // how SyncCards picks the radio to check.
  constexpr int kRows[3] = {279, 280, 281};
  for (int i = 0; i < 3; ++i) {
    QRadioButton* r = RadioModification[i] = new QRadioButton(RadioGroup2);
    OnRelabel([this, r, row = kRows[i]] { r->setText(Text(W1, row)); });
    // `toggled` fires for the radio turned off as well as for the one turned on, so only the newly
    // checked radio reports its choice. A setChecked made by SyncCards reaches Edit too, but Edit
    // ignores it while syncing_ is set.
    connect(r, &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) ModificationClick(static_cast<Modification>(i));
    });
    radios->addWidget(r);
  }
  grid->addWidget(RadioGroup2, 1, 0);

  ImageBack = new QLabel(page);
  ImageBack->setObjectName("ImageBack");
  ImageBack->setFixedSize(71, 96);
  grid->addWidget(ImageBack, 0, 1, 2, 1, Qt::AlignCenter);

  // Back designs other than 0 need pack CardsB, as ComboBox2Change checks, so this tab offers that
  // pack alone.
  ButtonBackPack = MakeButton([this] { return Text(W1, 144) + " " + FileName(assets::Pack::CardsB); }, page);
  ButtonBackPack->setToolTip(FileName(assets::Pack::CardsB));
  connect(ButtonBackPack, &QPushButton::clicked, this, [this] { DownloadClick(assets::Pack::CardsB); });
  grid->addWidget(ButtonBackPack, 2, 0, Qt::AlignLeft);
  grid->setColumnStretch(0, 1);
  grid->setRowStretch(3, 1);
  return page;
}

QWidget* TFormOptions::BuildGame() {
  auto* page = new QWidget;
  auto* v = new QVBoxLayout(page);
  RadioGroup3 = new QGroupBox(page);
  RadioGroup3->setObjectName("RadioGroup3");
  OnRelabel([this] { RadioGroup3->setTitle(Text(W2, 280)); });
  auto* radios = new QVBoxLayout(RadioGroup3);
  Radio10 = new QRadioButton(RadioGroup3);
  Radio6 = new QRadioButton(RadioGroup3);
  OnRelabel([this] {
    Radio10->setText(Text(W2, 281));
    Radio6->setText(Text(W2, 283));
  });
  // Both radios get the same handler with the hand size captured by value. The inner lambda may
  // capture by reference because Edit runs it before returning.
  for (auto [radio, cards] : {std::pair{Radio10, 10}, std::pair{Radio6, 6}}) {
    connect(radio, &QRadioButton::toggled, this, [this, cards](bool on) {
      if (on) Edit([&] { settings_.CardsPerHand = cards; });
    });
    radios->addWidget(radio);
  }
  v->addWidget(RadioGroup3);
  v->addStretch();
  return page;
}

// Runs inside Sync, with syncing_ set, so the setCurrentIndex and setChecked calls below show the
// record without writing back into it. A stored design that fails the validity check shows as row
// 0, while the record keeps its value.
void TFormOptions::SyncCards() {
  const Settings& s = settings_;
  ComboBox1->setCurrentIndex(assets::ValidFaceDesign(s.FaceDesign) ? s.FaceDesign : 0);
  ImageSample->setPixmap(QPixmap::fromImage(SampleCards(art_)));
  for (int i = 0; i < 3; ++i) ButtonFacePack[i]->setEnabled(!host_.PackPresent(kFacePacks[i]));

  ComboBox2->setCurrentIndex(assets::ValidBackDesign(s.BackDesign) ? s.BackDesign : 0);
  // ModificationFor decides from the back design and AlwaysOneBack which radios may be used and
  // which is checked.
  const ModificationState m = ModificationFor(s.BackDesign, s.AlwaysOneBack);
  RadioModification[0]->setEnabled(m.changeEnabled);
  RadioModification[1]->setEnabled(m.alwaysEnabled);
  RadioModification[2]->setEnabled(m.randomEnabled);
  // The selected Modification cast to int indexes RadioModification, in the same 0..2 order
  // BuildDecks gives the radios.
  RadioModification[static_cast<int>(m.selected)]->setChecked(true);
  ImageBack->setPixmap(QPixmap::fromImage(SampleBack(art_)));
  ButtonBackPack->setEnabled(!host_.PackPresent(assets::Pack::CardsB));

  (s.CardsPerHand == 10 ? Radio10 : Radio6)->setChecked(true);
}

// Stores the chosen design first. If that design lives in a pack and RequirePack finds the pack
// missing, the message is shown and the design falls back to 0; a design with no pack needs no
// check. Example: choosing a design whose pack is missing leaves FaceDesign 0, and the Sync that
// Edit runs afterwards moves the list back to row 0.
void TFormOptions::ComboBox1Change(int index) {
  // An index of -1 arrives when the list has no current row; nothing is stored.
  if (index < 0) return;
  Edit([&] {
    settings_.FaceDesign = index;
    const std::optional<assets::Pack> pack = assets::FacePack(index);
    if (pack && !RequirePack(*pack)) settings_.FaceDesign = 0;
    host_.ReloadCards();
  });
}

void TFormOptions::ComboBox2Change(int index) {
  if (index < 0) return;
  Edit([&] {
    settings_.BackDesign = index;
    // Design 0 needs no pack; any other design falls back to 0 when CardsB is missing.
    if (index != 0 && !RequirePack(assets::Pack::CardsB)) settings_.BackDesign = 0;
    // The designs with random backs take "Random", which keeps no back.
    if (ModificationFor(settings_.BackDesign, settings_.AlwaysOneBack).selected == Modification::Random)
      settings_.AlwaysOneBack = false;
    host_.ReloadCards();
  });
}

// AlwaysOneBackFor turns the radio into the flag. The early `return` only leaves the lambda, so
// Edit still calls SettingsChanged and Sync; only ReloadCards is skipped when the flag is already
// set.
void TFormOptions::ModificationClick(Modification choice) {
  Edit([&] {
    const bool always = AlwaysOneBackFor(choice);
    if (always == settings_.AlwaysOneBack) return;
    settings_.AlwaysOneBack = always;
    host_.ReloadCards();
  });
}

}  // namespace vortel::options
