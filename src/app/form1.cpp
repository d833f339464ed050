// The main window's controls: creation, places, colours and fonts.
#include "form1.h"

#include <QApplication>
#include <QFontMetrics>
#include <QScreen>

#include "about_dialog.h"
#include "cursors.h"
#include "fonts.h"
#include "form_words.h"
#include "help_pages.h"
#include "round_half_even.h"
#include "settings_bridge.h"
#include "simple_player_dialogs.h"
#include "stand_ins.h"

namespace vortel::app {

using namespace vortel::table;

namespace {

// Caption colour under the mouse for both table buttons.
constexpr QColor kHoverText(0xFF, 0xFF, 0x00);
// Caption colour when the table design is 1.
constexpr QColor kCardsDesignText(0xC8, 0xAF, 0x32);

}  // namespace

// Members are built in header declaration order, not list order. options_ reads settings_ and
// records_ uses recordsUi_, online_ and dateFormat_, all declared earlier; engine_ gets this
// window as its TablePort.
TForm1::TForm1(TablePictures& pictures, AudioPort& audio, Random& random, UserFolders folders, QWidget* parent)
    : QWidget(parent),
      pictures_(pictures),
      audio_(audio),
      folders_(std::move(folders)),
      options_(OptionsFromSettings(settings_)),
      records_(folders_.program, recordsUi_, *this, online_, dateFormat_),
      engine_(*this, lan_, random),
      controller_(engine_, computer_),
      opening_(pictures),
      menuPacks_(assets::PackLibrary::ForProgram(folders_)) {
  // Attached here because engine_ is declared after lan_, so lan_ cannot take it when built.
  lan_.Attach(engine_);
  lanSockets_.SetSession(&lan_);
  standInDialogs_ = std::make_unique<SimplePlayerDialogs>(this, records_, words_, boxes_);
  dialogs_ = standInDialogs_.get();

  setWindowTitle(Qs(words_.ProductName()));
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  // Owned through Qt parenting. The event filter routes the surface's events through eventFilter.
  surface_ = new TableSurface(pictures_, options_, this);
  surface_->installEventFilter(this);
  // The speed is read through the lambda at each use, so option changes apply without rebuilding
  // the flights.
  flights_ = std::make_unique<CardFlights>(*surface_, [this] { return options_.flightSpeed; });
  recordingWindow_ = std::make_unique<FormRecording>(*this, *surface_);
  recorder_ = std::make_unique<GameRecorder>(settings_, words_, *recordingWindow_, recordingMessages_, folders_.program);
  BuildMenuScreen();
  BuildPopupMenu();

  button7_ = new TKovCardsButton(surface_);
  button8_ = new TKovCardsButton(surface_);
  // Button clicks pass through FromClick, so clicks queued while an action blocked are dropped.
  connect(button7_, &QPushButton::clicked, this, [this] { FromClick([this] { Button7Click(); }); });
  connect(button8_, &QPushButton::clicked, this, [this] { FromClick([this] { Button8Click(); }); });
  waitBanner_ = new QLabel(surface_);
  waitBanner_->setAlignment(Qt::AlignCenter);
  waitBanner_->setStyleSheet("QLabel { background: #FFFFE1; color: #800000; border: 2px solid #FF0000; }");
  BuildChat();

  // FromClick runs the action before returning, so capturing slot and b by reference is valid.
  connect(surface_, &TableSurface::HandMouseUp, this, [this](int slot, Qt::MouseButton b) {
    FromClick([&] { controller_.ImageCards3MouseUp(slot, b == Qt::RightButton ? MouseButton::kRight : MouseButton::kLeft); });
  });
  // Moves and table or deck clicks reach the controller directly, without the settle check.
  connect(surface_, &TableSurface::HandMouseMove, this, [this](int slot) { controller_.ImageCards3MouseMove(slot); });
  connect(surface_, &TableSurface::TableMouseUp, this, [this](int seat, Qt::MouseButton b) {
    controller_.ImageStolMouseUp(seat, b == Qt::RightButton ? MouseButton::kRight : MouseButton::kLeft);
  });
  connect(surface_, &TableSurface::DeckMouseUp, this, [this](Qt::MouseButton b) {
    controller_.ImageKolodaMouseUp(b == Qt::RightButton ? MouseButton::kRight : MouseButton::kLeft);
  });
  connect(surface_, &TableSurface::FormMouseMove, this, [this](bool overCards) {
    popupAttached_ = !overCards;
    surface_->setCursor(ArrowCursor(options_.ownCursor));
  });
  connect(surface_, &TableSurface::PopupRequested, this, [this](QPoint at) {
    // The pop-up opens only when attached and neither the menu nor the opening picture is on show.
    if (popupAttached_ && !menuShown_ && !introShown_) popupMenu1_->exec(at);
  });

  connect(&timer1_, &QTimer::timeout, this, &TForm1::Timer1Timer);
  // The interval is set here; the timer is not started.
  timer1_.setInterval(20);

  // Every control hidden until the opening picture is over.
  for (QWidget* w : std::initializer_list<QWidget*>{button7_, button8_, waitBanner_, chatEdit_, chatSend_}) w->hide();
  surface_->setCursor(ArrowCursor(options_.ownCursor));
  // The opening picture has the small window's client area at the top-left corner.
  move(0, 0);
  setFixedSize(kDesignWidth, kDesignHeight);
  surface_->ApplyLayout(LayoutScale::ForMode(1, {}));
  ApplyTexts();
  // Only whether the variable is set matters, not its value.
  SetQuickPlay(qEnvironmentVariableIsSet("VORTEL_QUICK_PLAY"));
}

// Stopping first keeps a pending timeout from running while members are destroyed.
TForm1::~TForm1() { timer1_.stop(); }

void TForm1::SetPlayerDialogs(PlayerDialogs* dialogs) { dialogs_ = dialogs ? dialogs : standInDialogs_.get(); }

void TForm1::SetMessageBoxes(MessageBoxes* boxes) { boxes_ = boxes ? boxes : &qtBoxes_; }

// Only the on branch changes the sleeper and the settle time.
void TForm1::SetQuickPlay(bool on) {
  quickPlay_ = on;
  sound_.SetNoWaits(on);
  if (on) {
    // A sleeper that returns at once, so flights do not wait.
    flights_->SetSleeper([](int) {});
    inputSettleMs_ = 0;
  }
}

void TForm1::BuildMenuScreen() {
  menuMessages_.Attach(this, &words_);
  menuScreen_ = new MainMenuScreen(settings_, words_, menuPictures_, menuMessages_, this);
  menuScreen_->hide();
  connect(menuScreen_, &MainMenuScreen::MemberClicked, this, &TForm1::MemberClick);
  connect(menuScreen_, &MainMenuScreen::CommandClicked, this, &TForm1::MenuCommandClick);
  connect(menuScreen_, &MainMenuScreen::IconClicked, this, &TForm1::MenuIconClick);
  connect(menuScreen_, &MainMenuScreen::HelpClicked, this, [this] {
    PlaySound(Sound::WOpenFo, false);
    OpenHelp(1, words_.Language(), &settingsMessages_);
  });
  connect(menuScreen_, &MainMenuScreen::AboutClicked, this, [this] { ShowAbout(this, words_.Language()); });
  // The club services come later: their indicators only say so.
  auto notYet = [this](const QString& what) {
    PlaySound(Sound::WOpenFo, false);
    ShowNotYet(this, words_, what);
  };
  connect(menuScreen_, &MainMenuScreen::RadioClicked, this,
          [this, notYet] { notYet(RadioBalloon(words_, {}).title.chopped(1)); });
  connect(menuScreen_, &MainMenuScreen::NewsClicked, this, [notYet] { notYet(QStringLiteral("Kov News")); });
  connect(menuScreen_, &MainMenuScreen::ChatClicked, this, [notYet] { notYet(QStringLiteral("Kov Chat")); });
  connect(menuScreen_, &MainMenuScreen::CounterClicked, this,
          [this, notYet] { notYet(IconBalloon(MenuIcon::kStatistics, words_).title); });
}

void TForm1::BuildPopupMenu() {
  popupMenu1_ = new QMenu(this);
  // Actions start without text; ApplyTexts sets their captions.
  auto add = [&](void (TForm1::*slot)()) {
    QAction* a = popupMenu1_->addAction(QString());
    connect(a, &QAction::triggered, this, slot);
    return a;
  };
  genCount_ = add(&TForm1::GenCountClick);
  quit_ = add(&TForm1::QuitClick);
  changeName_ = add(&TForm1::ChangeNameClick);
  popupMenu1_->addSeparator();
  mSpeed_ = add(&TForm1::MSpeedClick);
  help_ = popupMenu1_->addAction(QString(), this, [this] { OpenHelp(helpContext_, words_.Language(), &settingsMessages_); });
  about_ = popupMenu1_->addAction(QString(), this, [this] { ShowAbout(this, words_.Language()); });
  popupMenu1_->addSeparator();
  mRadio_ = popupMenu1_->addAction(QString(), this, [this] { ShowNotYet(this, words_, mRadio_->text()); });
  mChat_ = popupMenu1_->addAction(QString(), this, [this] { ShowNotYet(this, words_, mChat_->text()); });
  // A deal enables the game's items; radio and chat wait for the end of the opening picture.
  for (QAction* a : {genCount_, quit_, changeName_, mRadio_, mChat_}) a->setEnabled(false);
}

// Every caption of the window in the current language.
void TForm1::ApplyTexts() {
  setWindowTitle(Qs(words_.ProductName()));
  // A new pop-up item needs an entry here to get a caption.
  const std::pair<QAction*, TableText> items[] = {
      {genCount_, TableText::kGeneralScore}, {quit_, TableText::kExitToMenu}, {changeName_, TableText::kChangeName},
      {mSpeed_, TableText::kSpeed},          {help_, TableText::kHelp},       {about_, TableText::kAbout},
      {mRadio_, TableText::kRadio},          {mChat_, TableText::kChat},
  };
  for (const auto& [action, text] : items) action->setText(texts_.Text(text));
  waitBanner_->setText(Words(words_, kWordPleaseWait));
}

QAction& TForm1::Action(MenuItem item) {
  switch (item) {
    case MenuItem::kGenCount: return *genCount_;
    case MenuItem::kQuit: return *quit_;
    case MenuItem::kChangeName: return *changeName_;
  }
  // Any value outside the switch falls back to the quit action.
  return *quit_;
}

QFont TForm1::ListMeasureFont() const {
  // The list's fixed face at height 11 (points: a cell of 15 pixels), whatever the window size.
  return CellFont(options_.Font(table::FontKind::kFixed).name, RoundHalfEven(FontSize(11, table::FontKind::kFixed, options_) * 96 / 72.0));
}

void TForm1::StyleButtons() {
  const bool cards = options_.tableDesign == 1;
  for (TKovCardsButton* b : {button7_, button8_}) {
    b->NewLook = options_.newButtons;
    b->SetColorSB(cards ? TColorSB::DCards : TColorSB::DRed);
    b->SetFontColor(cards ? kCardsDesignText : QColor(Qt::white));
    b->SetLightFont(true);
    b->SetColorMouse(kHoverText);
    b->SetGrayDis(true);
    b->setFocusPolicy(Qt::NoFocus);  // the keyboard presses no button of this window
    FitCaption(*b, TableButtonFont(), options_.Font(table::FontKind::kDecor).name);
    b->update();
  }
}

int TForm1::TableButtonFont() const { return FontSize(surface_->Scale().Scale(19), table::FontKind::kDecor, options_); }

void TForm1::FitCaption(TKovCardsButton& b, int cellHeight, const QString& face) {
  // The space between the two caps, less 6 pixels.
  const int room = b.width() - 2 * TKovCardsButton::CapWidth(b.height()) - 6;
  auto width = [&](const QFont& f) { return QFontMetrics(f).horizontalAdvance(b.text()); };
  QFont f = CellFont(face, cellHeight);
  // Longer words of other languages get narrower letters first (down to
  // 70 %), then a smaller font; never a clipped caption.
  if (const int full = width(f); full > room && full > 0) {
    const int stretch = std::max(70, 100 * room / full);
    f.setStretch(stretch);
    while (cellHeight > 8 && width(f) > room) {
      f = CellFont(face, --cellHeight);
      f.setStretch(stretch);
    }
  }
  b.setFont(f);
}

void TForm1::PlaceTableButtons() {
  const TableLayout& l = surface_->Layout();
  button7_->setGeometry(l.button7);
  button8_->setGeometry(l.button8);
  const QRect& t = l.table;
  // A band 40 scaled pixels high, centred vertically on the table.
  waitBanner_->setGeometry(t.left(), t.top() + t.height() / 2 - l.scale.Scale(20), t.width(), l.scale.Scale(40));
  waitBanner_->setFont(RoleFont(table::FontKind::kDecor, FontSize(l.scale.Scale(18), table::FontKind::kDecor, options_), options_));
  PlaceChat();
}

void TForm1::ApplyWindowSize(int mode) {
  // With no screen at all, a 1920 x 1080 area is assumed.
  QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1920, 1080);
  // Any mode outside 1..5 becomes 1.
  options_.windowSizeMode = mode >= 1 && mode <= 5 ? mode : 1;
  settings_.WindowSizeMode = options_.windowSizeMode;
  if (options_.windowSizeMode != 1) settings_.RecordGames = false;  // only the small window records
  const LayoutScale scale = LayoutScale::ForMode(options_.windowSizeMode, available.size());
  // Full screen lifts the fixed-size limits and takes the whole available area.
  if (options_.windowSizeMode == kFullScreenMode) {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setGeometry(available);
  } else {
    setFixedSize(scale.width, scale.height);
  }
  surface_->ApplyLayout(scale);
  PlaceTableButtons();
  StyleButtons();
  // The menu is laid out again at the new size.
  if (menuShown_) ShowMainMenu();
}

void TForm1::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // Full screen takes whatever the desktop gives the window.
  if (introShown_ || options_.windowSizeMode != kFullScreenMode || size() == surface_->size()) return;
  const LayoutScale scale = LayoutScale::ForMode(kFullScreenMode, size());
  surface_->ApplyLayout(scale);
  PlaceTableButtons();
  StyleButtons();
  if (menuShown_)
    ShowMainMenu();
  else
    RedrawTable();
}

void TForm1::FromClick(const std::function<void()>& action) {
  // A click within inputSettleMs_ of the end of the last action is dropped. Before any action the
  // timer is invalid and nothing is dropped.
  if (inputSettleMs_ > 0 && settled_.isValid() && settled_.elapsed() < inputSettleMs_) return;
  action();
  // The timer restarts after the action, so its own run time does not count toward the settle.
  settled_.restart();
}

// The global cursor position is mapped into the surface's coordinates.
void TForm1::Salute() { flights_->ClickEffect(surface_->mapFromGlobal(QCursor::pos())); }

}  // namespace vortel::app
