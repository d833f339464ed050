// The General tab: multimedia switches, speed and passport, "Multiplayer",
// the window size and the language.

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "kov_cards_button.h"
#include "options_dialog.h"
#include "options_form.h"

namespace vortel::options {

namespace {

// Each language with its flag: the 14 x 12 flag at the left of the row, the
// name 20 pixels right of the row's left edge.
class FlagDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // Draws the row in two passes: the style first paints only the row's background, selection and
  // focus, then the flag and name are drawn by hand. For example, a 20-pixel row gets its 12-pixel
  // flag at top + (20 − 12) / 2 = top + 4, and 3 pixels in from the left edge.
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem o = option;
    initStyleOption(&o, index);
    const QIcon icon = o.icon;
    const QString text = o.text;
    // Emptying icon and text before drawControl keeps the style from drawing them a second time
    // over the hand-drawn flag and name.
    o.icon = QIcon();
    o.text.clear();
    o.widget->style()->drawControl(QStyle::CE_ItemViewItem, &o, p, o.widget);
    const QRect r = option.rect;
    const QPixmap flag = icon.pixmap(QSize(14, 12));
    p->drawPixmap(r.left() + 3, r.top() + (r.height() - 12) / 2, flag);
    // The pen follows the selection state, so the name switches to the highlighted-text colour on
    // a selected row and stays readable.
    p->setPen(option.palette.color(option.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    p->drawText(r.adjusted(20, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, text);
  }
};

}  // namespace

// Every caption is registered through OnRelabel with its W1 row rather than set once, so the
// labels can be filled again later. Every control's change runs its store function inside Edit.
// The store function writes the Settings field and, for most controls, then calls the host method
// that shows the change.
QWidget* TFormOptions::BuildGeneral() {
  auto* page = new QWidget;
  auto* v = new QVBoxLayout(page);

  GroupMultimedia = new QGroupBox(page);
  OnRelabel([this] { GroupMultimedia->setTitle(Text(W1, 32)); });
  auto* grid = new QGridLayout(GroupMultimedia);
  // check binds a checkbox to a W1 caption row, a grid cell and a store function. It also assigns
  // the member through the pointer reference, so CheckBox1 and the others are set when it returns.
  auto check = [&](QCheckBox*& box, const char* name, int row, int r, int c, auto store) {
    box = new QCheckBox(GroupMultimedia);
    box->setObjectName(name);
    QCheckBox* b = box;
    OnRelabel([this, b, row] { b->setText(Text(W1, row)); });
    // store is captured by value because the connection outlives this call of check.
    connect(box, &QCheckBox::toggled, this, [this, store](bool on) { Edit([&] { store(on); }); });
    grid->addWidget(box, r, c);
  };
  // Column 0 holds rows 0–2 (Sound, Music, menu animation) and column 1 holds FlyingCards,
  // OwnCursor and NewButtons. FlyingCards is the only one that only stores its value.
  check(CheckBox1, "CheckBox1", 33, 0, 0, [this](bool on) {
    settings_.Sound = on;
    host_.ApplySound();
  });
  check(CheckBox2, "CheckBox2", 34, 1, 0, [this](bool on) {
    settings_.Music = on;
    host_.ApplyMusic();
  });
  check(CheckBox3, "CheckBox3", 282, 2, 0, [this](bool on) {
    settings_.MenuAnimation = on;
    host_.ApplyMenuAnimation();
  });
  check(CheckBox4, "CheckBox4", 283, 0, 1, [this](bool on) { settings_.FlyingCards = on; });
  check(CheckBoxCur, "CheckBoxCur", 284, 1, 1, [this](bool on) {
    settings_.OwnCursor = on;
    host_.ApplyCursor();
  });
  check(CheckBoxBut, "CheckBoxBut", 285, 2, 1, [this](bool on) {
    settings_.NewButtons = on;
    host_.RepaintButtons();
  });

  auto* buttons = new QHBoxLayout;
  ButtonSpeed = MakeButton([this] { return SpeedCaption(settings_, words_); },
                           GroupMultimedia);
  ButtonSpeed->setObjectName("ButtonSpeed");
  connect(ButtonSpeed, &QPushButton::clicked, this, [this] { ButtonSpeedClick(); });
  ButtonPassport = MakeButton([this] { return Text(W1, 163); }, GroupMultimedia);
  ButtonPassport->setObjectName("ButtonPassport");
  connect(ButtonPassport, &QPushButton::clicked, this, [this] {
    Salute();
    host_.ShowPassport(this);
  });
  buttons->addWidget(ButtonSpeed);
  buttons->addWidget(ButtonPassport);
  buttons->addStretch();
  // The button row spans both grid columns below the checkboxes. The stretch keeps the two buttons
  // at the left.
  grid->addLayout(buttons, 3, 0, 1, 2);
  v->addWidget(GroupMultimedia);

  CheckBoxNet = new QCheckBox(page);
  CheckBoxNet->setObjectName("CheckBoxNet");
  OnRelabel([this] { CheckBoxNet->setText(Text(W1, 104)); });
  connect(CheckBoxNet, &QCheckBox::toggled, this, [this](bool on) {
    Edit([&] {
      settings_.NetworkGame = on;
      host_.SwitchClubFile(on);
    });
  });
  v->addWidget(CheckBoxNet);

  auto* lists = new QHBoxLayout;
  ComboBoxWSize = new QComboBox(page);
  ComboBoxWSize->setObjectName("ComboBoxWSize");
  const QSize screen = ScreenSizeFor(art_);
  // This count decides how many items the list gets. For example, a 1366 x 768 screen fails the
  // 1520 and 1290 widths and passes 990 x 670, so it keeps 3 items: 760 x 500, full screen and 990
  // x 650.
  const int sizes = WindowSizeItemCount(screen.width(), screen.height());
  FillList(ComboBoxWSize, [this, sizes] {
    std::vector<QString> items;
    for (int i = 0; i < sizes; ++i) items.push_back(Text(kWindowSizeItems[i].caption.list, kWindowSizeItems[i].caption.row));
    return items;
  });
  // The full-screen item has an empty hint, so its tooltip is empty.
  for (int i = 0; i < sizes; ++i)
    ComboBoxWSize->setItemData(i, QString::fromLatin1(kWindowSizeItems[i].hint.data(),
                                                       static_cast<int>(kWindowSizeItems[i].hint.size())),
                               Qt::ToolTipRole);
  connect(ComboBoxWSize, &QComboBox::currentIndexChanged, this, [this](int i) { ComboBoxWSizeChange(i); });
  lists->addWidget(ComboBoxWSize, 1);

  ComboBoxLan = new QComboBox(page);
  ComboBoxLan->setObjectName("ComboBoxLan");
  ComboBoxLan->setItemDelegate(new FlagDelegate(ComboBoxLan));
  ComboBoxLan->setIconSize(QSize(14, 12));
  // Items are added in language order, so a list index is the Language value that SyncGeneral and
  // ComboBoxLanChange use.
  for (int lang = 0; lang < kLanguageCount; ++lang) {
    const std::string_view name = WordTable::LanguageName(lang);
    ComboBoxLan->addItem(QIcon(QPixmap::fromImage(FlagOf(art_, lang))),
                         QString::fromUtf8(name.data(), static_cast<int>(name.size())));
  }
  connect(ComboBoxLan, &QComboBox::currentIndexChanged, this, [this](int i) { ComboBoxLanChange(i); });
  lists->addWidget(ComboBoxLan, 1);
  v->addLayout(lists);
  v->addStretch();
  return page;
}

void TFormOptions::SyncGeneral() {
  const Settings& s = settings_;
  CheckBox1->setChecked(s.Sound);
  CheckBox2->setChecked(s.Music);
  CheckBox3->setChecked(s.MenuAnimation);
  CheckBox4->setChecked(s.FlyingCards);
  CheckBoxCur->setChecked(s.OwnCursor);
  CheckBoxBut->setChecked(s.NewButtons);
  CheckBoxNet->setChecked(s.NetworkGame);
  ButtonSpeed->setText(SpeedCaption(s, words_));
  ButtonPassport->setEnabled(host_.HasPassport());
  // A mode this screen cannot show stays unselected rather than lying.
  const int mode = s.WindowSizeMode - 1;
  ComboBoxWSize->setCurrentIndex(mode >= 0 && mode < ComboBoxWSize->count() ? mode : -1);
  // The list's own tooltip shows the selected item's client size, or nothing when no item is
  // selected.
  ComboBoxWSize->setToolTip(ComboBoxWSize->currentIndex() < 0
                                ? QString()
                                : ComboBoxWSize->currentData(Qt::ToolTipRole).toString());
  // A Language value outside 0..kLanguageCount−1 shows the first language.
  ComboBoxLan->setCurrentIndex(s.Language >= 0 && s.Language < kLanguageCount ? s.Language : 0);
}

void TFormOptions::ComboBoxWSizeChange(int index) {
  // Index −1 arrives when SyncGeneral clears the selection. Returning here keeps that from
  // overwriting the stored mode.
  if (index < 0) return;
  Edit([&] {
    settings_.WindowSizeMode = index + 1;
    // Deals are recorded only in the small window.
    if (settings_.WindowSizeMode != 1) settings_.RecordGames = false;
    host_.ApplyWindowSize(settings_.WindowSizeMode);
  });
}

void TFormOptions::ButtonSpeedClick() {
  if (syncing_) return;
  Salute();
  // Sync runs afterwards so the speed caption and the other controls show whatever ShowSpeed wrote
  // into settings_.
  ShowSpeed(this, settings_, words_, host_, art_);
  Sync();
}

}  // namespace vortel::options
