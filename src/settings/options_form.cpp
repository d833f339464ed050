/*
 * Builds the Options dialog and the machinery its tabs share. The constructor builds the nine
 * pages, each of which registers its captions as relabel callbacks, and then runs Relabel once to
 * set every caption and, through Sync, every control from the record. A control's signal becomes a
 * change only through Edit, which ignores signals while syncing_ is set, tells the host and syncs
 * every control again. The last tab shown is kept in a file-level variable for the rest of the
 * run.
 */
#include "options_form.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "cursors.h"
#include "kov_cards_button.h"

namespace vortel::options {

namespace {

// The tab shown last during this run.
int g_lastTab = kTabGeneral;

// Tab captions in tab order; "DLL" is the dialog's own word.
struct TabCaption {
  WordList list;
  int row;  // -1: the literal below
};
// Entry 7 is the Packs tab: its row of -1 makes the relabel callback use kPacksTab instead of a
// word-table text.
constexpr TabCaption kTabCaptions[kOptionsTabCount] = {
    {W1, 30}, {W1, 38}, {W1, 39}, {W2, 111}, {W1, 40}, {W1, 362}, {W1, 292}, {W1, -1}, {W1, 382}};
constexpr const char* kPacksTab = "DLL";

// Chinese, Japanese and Korean each want their own glyph shapes.
const char* CjkFamily(int language) {
  // Any other language gets null, and ApplyLanguageFont then leaves the application font
  // unchanged.
  switch (language) {
    case kChinese: return "Noto Sans CJK SC";
    case kJapanese: return "Noto Sans CJK JP";
    case kKorean: return "Noto Sans CJK KR";
    default: return nullptr;
  }
}

}  // namespace

TFormOptions::TFormOptions(Settings& settings, WordTable& words, OptionsHost& host, const OptionsArt& art,
                           QWidget* parent)
    : QDialog(parent), settings_(settings), words_(words), host_(host), art_(art) {
  setObjectName("TFormOptions");
  // The word table must carry the stored language before any page is built, because FillList and
  // the caption lambdas call Text at once.
  words_.SetLanguage(settings_.Language);
  ApplyLanguageFont();
  OnRelabel([this] { setWindowTitle(Text(W1, 2)); });

  auto* root = new QVBoxLayout(this);
  // The window takes its size from its content, so it grows or shrinks when a language change
  // alters the captions.
  root->setSizeConstraint(QLayout::SetFixedSize);
  Image0 = new QLabel(this);
  Image0->setObjectName("Image0");
  Image0->hide();
  root->addWidget(Image0);

  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName("PageControl1");
  // Every tab stays visible: the window grows with the captions instead.
  PageControl1->tabBar()->setUsesScrollButtons(false);
  PageControl1->tabBar()->setElideMode(Qt::ElideNone);
  // The builders run in this order, and the order must match OptionsTab and kTabCaptions, because
  // tab i takes its caption from kTabCaptions[i].
  QWidget* pages[kOptionsTabCount] = {BuildGeneral(), BuildCards(),      BuildDecks(),
                                      BuildGame(),    BuildFonts(),      BuildBackground(),
                                      BuildSaveGames(), BuildPacks(),    BuildDesign()};
  for (int i = 0; i < kOptionsTabCount; ++i) {
    PageControl1->addTab(pages[i], QString());
    OnRelabel([this, i] {
      const TabCaption& c = kTabCaptions[i];
      PageControl1->setTabText(i, c.row < 0 ? QString(kPacksTab) : Text(c.list, c.row));
    });
  }
  root->addWidget(PageControl1);

  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  ButtonOK = MakeButton([] { return QString("OK"); }, this);
  ButtonOK->setObjectName("ButtonOK");
  ButtonOK->setMinimumWidth(100);
  ButtonOK->setDefault(true);
  connect(ButtonOK, &QPushButton::clicked, this, [this] {
    Salute();
    accept();
  });
  bottom->addWidget(ButtonOK);
  root->addLayout(bottom);

  // The handler is connected only after the tabs are added and the last tab restored, so the
  // currentChanged raised by the first addTab cannot overwrite the remembered tab.
  PageControl1->setCurrentIndex(g_lastTab);
  connect(PageControl1, &QTabWidget::currentChanged, this, [](int index) { g_lastTab = index; });

  Relabel();
  host_.DecorateDialog(*this, "TFormOptions");
}

TFormOptions::~TFormOptions() = default;

int TFormOptions::LastTab() { return g_lastTab; }

// The stored text turns "\n\r" into "\n", so a label shows one line break instead of two.
QString TFormOptions::Text(WordList list, int row) const {
  // Line breaks are stored as LF CR; a label wants one break.
  return QString::fromStdString(words_.Text(list, row)).replace("\n\r", "\n");
}

void TFormOptions::OnRelabel(std::function<void()> set) { relabel_.push_back(std::move(set)); }

// syncing_ is held while the caption setters run, so any signal a caption change raises is not
// taken as an edit. The earlier value is restored because Relabel can run inside an Edit, as in
// ComboBoxLanChange; Sync then runs with its own guard.
void TFormOptions::Relabel() {
  const bool was = syncing_;
  syncing_ = true;
  for (const auto& set : relabel_) set();
  syncing_ = was;
  Sync();
}

TKovCardsButton* TFormOptions::MakeButton(std::function<QString()> caption, QWidget* parent) {
  auto* b = new TKovCardsButton(parent);
  b->SetFontColor(Qt::white);
  b->SetColorMouse(QColor(0xFF, 0xFF, 0x00));
  b->SetLightFont(true);
  b->SetGrayDis(true);
  b->setFixedHeight(30);
  QFont f = b->font();
  f.setBold(true);
  b->setFont(f);
  OnRelabel([b, caption = std::move(caption)] {
    const QString text = caption();
    b->setText(text);
    // Room for the caption between the two caps of the skin.
    b->setMinimumWidth(b->fontMetrics().horizontalAdvance(text) + 2 * TKovCardsButton::CapWidth(30) + 16);
  });
  return b;
}

// The rows are added once, here. Relabel only renames rows up to the shorter of the list's count
// and the new texts, and never adds or removes any.
void TFormOptions::FillList(QComboBox* box, std::function<std::vector<QString>()> items) {
  for (const QString& item : items()) box->addItem(item);
  OnRelabel([box, items = std::move(items)] {
    const std::vector<QString> texts = items();
    for (int i = 0; i < box->count() && i < static_cast<int>(texts.size()); ++i) box->setItemText(i, texts[i]);
  });
}

void TFormOptions::ApplyLanguageFont() {
  QFont f = QApplication::font();
  // The application's family stays first and the CJK family is added as a fallback for glyphs the
  // first one lacks.
  if (const char* cjk = CjkFamily(words_.Language())) f.setFamilies({f.family(), QString(cjk)});
  setFont(f);
}

// Runs one change, then SettingsChanged, then a full Sync so that any fallback the host wrote
// shows in every control.
void TFormOptions::Edit(const std::function<void()>& change) {
  if (syncing_) return;
  change();
  host_.SettingsChanged();
  Sync();
}

// Returns true when the host reports the pack present; otherwise it shows the message with the
// pack's file name and returns false, and the caller then falls back to a design that needs no
// pack.
bool TFormOptions::RequirePack(assets::Pack pack) {
  if (host_.PackPresent(pack)) return true;
  host_.ShowMessage(this, Text(W1, 93) + " " + QString::fromLatin1(assets::PackFile(pack).data(),
                                                                   static_cast<int>(assets::PackFile(pack).size())));
  return false;
}

void TFormOptions::Salute() {
  if (settings_.SaluteButtons) host_.ClickEffect();
}

void TFormOptions::Sync() {
  const bool was = syncing_;
  syncing_ = true;
  SyncGeneral();
  SyncCards();
  SyncFonts();
  SyncLooks();
  SyncFiles();
  // The dialog's own buttons and pointer follow the options like the rest.
  for (TKovCardsButton* b : findChildren<TKovCardsButton*>()) {
    // Only buttons whose look differs from NewButtons are changed and repainted.
    if (b->NewLook != settings_.NewButtons) {
      b->NewLook = settings_.NewButtons;
      b->update();
    }
  }
  setCursor(table::ArrowCursor(settings_.OwnCursor));
  syncing_ = was;
}

// Order matters here. The language goes into the record and the word table before the font and the
// captions are redone, and Relabel's Sync runs inside Edit, which syncs once more afterwards.
void TFormOptions::ComboBoxLanChange(int index) {
  if (index < 0) return;
  Edit([&] {
    settings_.Language = index;
    words_.SetLanguage(index);
    ApplyLanguageFont();
    Relabel();
    host_.ApplyLanguage();
    // The header picture has words in it.
    host_.DecorateDialog(*this, "TFormOptions");
  });
}

// The wait cursor lasts for the DownloadPack call alone, and the sound reports its result. The
// final Sync refreshes the pack buttons and labels; this path does not go through Edit, so
// SettingsChanged is not called.
void TFormOptions::DownloadClick(assets::Pack pack) {
  Salute();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool ok = host_.DownloadPack(pack);
  QApplication::restoreOverrideCursor();
  host_.PlaySound(ok ? "WToMenK" : "WWrongs");
  Sync();
}

}  // namespace vortel::options
