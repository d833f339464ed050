// The Fonts, BG and Design tabs: what the windows look like.

#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include "kov_cards_button.h"
#include "options_form.h"
#include "round_half_even.h"

namespace vortel::options {

using table::RoundHalfEven;

namespace {

// Used both in the download buttons' captions and in their tooltips.
QString FileName(assets::Pack pack) {
  const std::string_view file = assets::PackFile(pack);
  return QString::fromLatin1(file.data(), static_cast<int>(file.size()));
}

// The background preview: the small window at a quarter.
constexpr QSize kBackgroundPreview(190, 125);
// The height the sample line is shown at before the scale.
constexpr int kSampleHeight = 18;

}  // namespace

// One set of controls edits whichever of the kFontKinds fonts fontKind_ points at. Choosing
// another kind only moves fontKind_ and calls Sync, which loads that kind's face, scale and
// sample.
QWidget* TFormOptions::BuildFonts() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);

  ComboBoxFont = new QComboBox(page);
  ComboBoxFont->setObjectName("ComboBoxFont");
  FillList(ComboBoxFont, [this] {
    std::vector<QString> items;
    for (const FontKindCaption& c : kFontKindCaptions)
      items.push_back(Text(W1, c.row) + QString::fromLatin1(c.suffix.data(), static_cast<int>(c.suffix.size())));
    return items;
  });
  connect(ComboBoxFont, &QComboBox::currentIndexChanged, this, [this](int i) {
    // Sync sets this list itself, and the syncing_ guard keeps that from re-entering Sync. Index
    // −1 is ignored.
    if (syncing_ || i < 0) return;
    fontKind_ = i;
    Sync();
  });
  grid->addWidget(ComboBoxFont, 0, 0, 1, 4);

  FontComboBox1 = new QFontComboBox(page);
  FontComboBox1->setObjectName("FontComboBox1");
  connect(FontComboBox1, &QFontComboBox::currentFontChanged, this, [this](const QFont& f) {
    Edit([&] {
      // Only the family name is kept, as a std::string, for the kind currently chosen in
      // ComboBoxFont.
      settings_.FontName[fontKind_] = f.family().toStdString();
      host_.ApplyFonts();
    });
  });
  grid->addWidget(FontComboBox1, 1, 0, 1, 4);

  LabelScale = new QLabel(page);
  OnRelabel([this] { LabelScale->setText(Text(W1, 289)); });
  SpinEdit1 = new QSpinBox(page);
  SpinEdit1->setObjectName("SpinEdit1");
  // The spin box is limited to 50..150 percent, so valueChanged never stores a value outside that
  // range.
  SpinEdit1->setRange(kMinFontPercent, kMaxFontPercent);
  connect(SpinEdit1, &QSpinBox::valueChanged, this, [this](int percent) {
    Edit([&] {
      settings_.FontPercent[fontKind_] = percent;
      host_.ApplyFonts();
    });
  });
  ButtonDefault = MakeButton([this] { return Text(W1, 290); }, page);
  ButtonDefault->setObjectName("ButtonDefault");
  connect(ButtonDefault, &QPushButton::clicked, this, [this] { ButtonDefaultClick(); });
  grid->addWidget(LabelScale, 2, 0);
  grid->addWidget(SpinEdit1, 2, 1);
  grid->addWidget(ButtonDefault, 2, 3);
  grid->setColumnStretch(2, 1);

  // The chosen face at the chosen scale, with words of the current language.
  LabelFontSample = new QLabel(page);
  LabelFontSample->setObjectName("LabelFontSample");
  // The height is fixed for the largest scale, so the label does not resize when the percentage
  // changes: 18 × 150 / 100 = 27, plus 8 gives 35 pixels.
  LabelFontSample->setFixedHeight(RoundHalfEven(kSampleHeight * kMaxFontPercent / 100.0) + 8);
  LabelFontSample->setFrameShape(QFrame::StyledPanel);
  LabelFontSample->setAlignment(Qt::AlignCenter);
  grid->addWidget(LabelFontSample, 3, 0, 1, 4);

  LabelAttention = new QLabel(page);
  LabelAttention->setObjectName("LabelAttention");
  LabelAttention->setWordWrap(true);
  LabelAttention->setMinimumWidth(320);
  OnRelabel([this] { LabelAttention->setText(Text(W1, 291)); });
  grid->addWidget(LabelAttention, 4, 0, 1, 4);
  grid->setRowStretch(5, 1);
  return page;
}

void TFormOptions::SyncFonts() {
  const int k = fontKind_;
  ComboBoxFont->setCurrentIndex(k);
  const QString face = QString::fromStdString(settings_.FontName[k]);
  // When the face is not installed, setCurrentFont can land on a different family, which the
  // following check detects.
  FontComboBox1->setCurrentFont(QFont(face));
  // A face this machine lacks is shown by the name the settings keep.
  if (FontComboBox1->currentText() != face) FontComboBox1->setEditText(face);
  SpinEdit1->setValue(settings_.FontPercent[k]);

  QFont sample(face);
  // The pixel size is 18 scaled by the percentage and rounded half to even. For example, 75% gives
  // 13.5, which rounds to 14, and 50% gives 9. std::max keeps the size at least 1.
  sample.setPixelSize(std::max(1, RoundHalfEven(kSampleHeight * settings_.FontPercent[k] / 100.0)));
  LabelFontSample->setFont(sample);
  const std::string_view language = WordTable::LanguageName(words_.Language());
  // The sample is the current language's name, the W1 row-0 text and the ten digits, so the label
  // shows both letters and numbers in the chosen face.
  LabelFontSample->setText(QString::fromUtf8(language.data(), static_cast<int>(language.size())) + "  " +
                           Text(W1, 0) + "  0123456789");
}

void TFormOptions::ButtonDefaultClick() {
  if (syncing_) return;
  Salute();
  Edit([&] {
    // All four font kinds return to the defaults of a fresh Settings, not only the kind being
    // shown.
    RestoreDefaultFonts(settings_);
    host_.ApplyFonts();
  });
}

QWidget* TFormOptions::BuildBackground() {
  auto* page = new QWidget;
  auto* v = new QVBoxLayout(page);
  auto* group = new QGroupBox(page);
  OnRelabel([this, group] { group->setTitle(Text(W1, 363)); });
  auto* row = new QHBoxLayout(group);
  auto* lists = new QVBoxLayout;
  ComboBoxBG1 = new QComboBox(group);
  ComboBoxBG1->setObjectName("ComboBoxBG1");
  FillList(ComboBoxBG1, [this] {
    std::vector<QString> items;
    for (int row : kBackgroundSetRows) items.push_back(Text(W1, row));
    return items;
  });
  connect(ComboBoxBG1, &QComboBox::currentIndexChanged, this, [this](int i) {
    // Set numbers start at 1 and list indices at 0, so the set is i + 1. The stored colour is
    // kept.
    if (i >= 0) BackgroundChange(i + 1, settings_.BackgroundColour);
  });
  ComboBoxBG2 = new QComboBox(group);
  ComboBoxBG2->setObjectName("ComboBoxBG2");
  FillList(ComboBoxBG2, [this] {
    std::vector<QString> items;
    for (int row : kBackgroundColourRows) items.push_back(Text(W1, row));
    return items;
  });
  connect(ComboBoxBG2, &QComboBox::currentIndexChanged, this, [this](int i) {
    // Colour numbers start at 0, so the index is used as it is. The stored set is kept.
    if (i >= 0) BackgroundChange(settings_.BackgroundSet, i);
  });
  lists->addWidget(ComboBoxBG1);
  lists->addWidget(ComboBoxBG2);
  lists->addStretch();
  row->addLayout(lists, 1);
  ImageBG = new QLabel(group);
  ImageBG->setObjectName("ImageBG");
  ImageBG->setFixedSize(kBackgroundPreview);
  row->addWidget(ImageBG);
  v->addWidget(group);

  // The caption is W1 row 144 followed by the pack's file name.
  ButtonBackgroundPack = MakeButton([this] { return Text(W1, 144) + " " + FileName(assets::Pack::Backgrounds); }, page);
  ButtonBackgroundPack->setToolTip(FileName(assets::Pack::Backgrounds));
  connect(ButtonBackgroundPack, &QPushButton::clicked, this,
          [this] { DownloadClick(assets::Pack::Backgrounds); });
  v->addWidget(ButtonBackgroundPack, 0, Qt::AlignLeft);
  v->addStretch();
  return page;
}

void TFormOptions::BackgroundChange(int set, int colour) {
  Edit([&] {
    settings_.BackgroundSet = set;
    settings_.BackgroundColour = colour;
    // Set 0 and the built-in set/colour pairs need no pack. Any other choice asks RequirePack, and
    // if that fails the choice falls back to set 2, colour 0.
    if (set != 0 && !assets::BuiltInBackground(set, colour) && !RequirePack(assets::Pack::Backgrounds)) {
      settings_.BackgroundSet = 2;
      settings_.BackgroundColour = 0;
    }
    // The purple menu has its own background: the choice waits for later.
    if (BackgroundFor(settings_).applyAtOnce) host_.ApplyBackground();
  });
}

QWidget* TFormOptions::BuildDesign() {
  auto* page = new QWidget;
  auto* v = new QVBoxLayout(page);
  auto* grid = new QGridLayout;
  // items and choose are std::function objects, so each list can take a different lambda. choose
  // is copied into the connection, which outlives this call.
  auto list = [&](QComboBox*& box, const char* name, int captionRow, int r, std::function<std::vector<QString>()> items,
                  std::function<void(Settings&, int)> choose) {
    auto* label = new QLabel(page);
    OnRelabel([this, label, captionRow] { label->setText(Text(W1, captionRow)); });
    box = new QComboBox(page);
    box->setObjectName(name);
    FillList(box, std::move(items));
    connect(box, &QComboBox::currentIndexChanged, this, [this, choose](int i) {
      if (i >= 0) DesignChange([&](Settings& s) { choose(s, i); });
    });
    grid->addWidget(label, r, 0);
    grid->addWidget(box, r, 1);
  };
  // Menu and table share these two items. The index is stored as the design, so 1 is the design
  // that BackgroundFor and NeedsGraphicsPack treat as purple.
  auto purpleItems = [this] { return std::vector<QString>{Text(W1, 386), Text(W1, 387)}; };
  list(ComboBoxD1, "ComboBoxD1", 383, 0, purpleItems, [](Settings& s, int i) { s.MenuDesign = i; });
  list(ComboBoxD2, "ComboBoxD2", 384, 1, purpleItems, [](Settings& s, int i) { s.TableDesign = i; });
  list(
      ComboBoxD3, "ComboBoxD3", 385, 2,
      [this] {
        std::vector<QString> items;
        for (const AuxDesignItem& d : kAuxDesignItems) items.push_back(Text(W1, d.row));
        return items;
      },
      [](Settings& s, int i) { SetAuxDesignItem(s, i); });
  grid->setColumnStretch(1, 1);
  v->addLayout(grid);

  GroupSalute = new QGroupBox(page);
  OnRelabel([this] { GroupSalute->setTitle(Text(W1, 391)); });
  auto* salute = new QHBoxLayout(GroupSalute);
  CheckBoxD1 = new QCheckBox(GroupSalute);
  CheckBoxD1->setObjectName("CheckBoxD1");
  CheckBoxD2 = new QCheckBox(GroupSalute);
  CheckBoxD2->setObjectName("CheckBoxD2");
  OnRelabel([this] {
    CheckBoxD1->setText(Text(W1, 392));
    CheckBoxD2->setText(Text(W1, 393));
  });
  // The salute switches only store their value; no host method is called.
  connect(CheckBoxD1, &QCheckBox::toggled, this, [this](bool on) { Edit([&] { settings_.SaluteButtons = on; }); });
  connect(CheckBoxD2, &QCheckBox::toggled, this, [this](bool on) { Edit([&] { settings_.SaluteCards = on; }); });
  salute->addWidget(CheckBoxD1);
  salute->addWidget(CheckBoxD2);
  salute->addStretch();
  v->addWidget(GroupSalute);

  ButtonGraphicsPack = MakeButton([this] { return Text(W1, 144) + " " + FileName(assets::Pack::Graphics); }, page);
  ButtonGraphicsPack->setToolTip(FileName(assets::Pack::Graphics));
  connect(ButtonGraphicsPack, &QPushButton::clicked, this, [this] { DownloadClick(assets::Pack::Graphics); });
  v->addWidget(ButtonGraphicsPack, 0, Qt::AlignLeft);
  v->addStretch();
  return page;
}

// The Settings copy taken before the change lets the handler call ApplyDesigns only when the menu
// or table design really changed, and DecorateDialog only when the auxiliary item did. If the new
// choice needs the graphics pack and RequirePack fails, all three designs are reset. For example,
// choosing the purple menu without the pack when it was 0 before resets it to 0, so neither host
// call runs.
void TFormOptions::DesignChange(const std::function<void(Settings&)>& choose) {
  Edit([&] {
    const Settings before = settings_;
    choose(settings_);
    // The purple designs are pictures of the graphics pack.
    if (NeedsGraphicsPack(settings_) && !RequirePack(assets::Pack::Graphics)) ResetDesigns(settings_);
    if (settings_.MenuDesign != before.MenuDesign || settings_.TableDesign != before.TableDesign)
      host_.ApplyDesigns();
    if (AuxDesignItemOf(settings_) != AuxDesignItemOf(before)) host_.DecorateDialog(*this, "TFormOptions");
  });
}

void TFormOptions::SyncLooks() {
  const Settings& s = settings_;
  const BackgroundState bg = BackgroundFor(s);
  // Valid sets are 1..10 and valid colours 0..6, matching the lengths of the two row tables. Any
  // other value, set 0 included, leaves that list with no selection.
  ComboBoxBG1->setCurrentIndex(s.BackgroundSet >= 1 && s.BackgroundSet <= 10 ? s.BackgroundSet - 1 : -1);
  ComboBoxBG2->setCurrentIndex(s.BackgroundColour >= 0 && s.BackgroundColour <= 6 ? s.BackgroundColour : -1);
  ImageBG->setPixmap(QPixmap::fromImage(
      BackgroundPreviewOf(art_, s.BackgroundSet, s.BackgroundColour, kBackgroundPreview)));
  ComboBoxBG1->setEnabled(bg.setEnabled);
  ComboBoxBG2->setEnabled(bg.colourEnabled);
  // Each download button is enabled only while the host reports its pack as absent.
  ButtonBackgroundPack->setEnabled(!host_.PackPresent(assets::Pack::Backgrounds));

  // Any MenuDesign or TableDesign other than 1 shows the first item.
  ComboBoxD1->setCurrentIndex(s.MenuDesign == 1 ? 1 : 0);
  ComboBoxD2->setCurrentIndex(s.TableDesign == 1 ? 1 : 0);
  ComboBoxD3->setCurrentIndex(AuxDesignItemOf(s));
  CheckBoxD1->setChecked(s.SaluteButtons);
  CheckBoxD2->setChecked(s.SaluteCards);
  ButtonGraphicsPack->setEnabled(!host_.PackPresent(assets::Pack::Graphics));
}

}  // namespace vortel::options
