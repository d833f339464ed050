#include "form1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QMessageBox>
#include <QScreen>

#include "cursors.h"
#include "fonts.h"
#include "menu_picture.h"
#include "round_half_even.h"
#include "stand_ins.h"

namespace vortel::app {

using namespace vortel::table;

TForm1::TForm1(TablePictures& pictures, TableSound& sound, const TableTexts& texts, TableOptions& options, Random& random,
               QWidget* parent)
    : QWidget(parent),
      pictures_(pictures),
      sound_(sound),
      texts_(texts),
      options_(options),
      engine_(*this, net_, random),
      controller_(engine_, computer_) {
  setWindowTitle(texts_.Text(TableText::kProductName));
  setAttribute(Qt::WA_OpaquePaintEvent);
  surface_ = new TableSurface(pictures_, options_, this);
  flights_ = std::make_unique<CardFlights>(*surface_, [this] { return options_.flightSpeed; });
  BuildMenuButtons();
  BuildPopupMenu();

  button7_ = new TKovCardsButton(surface_);
  button8_ = new TKovCardsButton(surface_);
  for (TKovCardsButton* b : {button7_, button8_}) b->hide();
  connect(button7_, &QPushButton::clicked, this, [this] { FromClick([this] { Button7Click(); }); });
  connect(button8_, &QPushButton::clicked, this, [this] { FromClick([this] { Button8Click(); }); });

  connect(surface_, &TableSurface::HandMouseUp, this, [this](int slot, Qt::MouseButton b) {
    FromClick([&] { controller_.ImageCards3MouseUp(slot, b == Qt::RightButton ? MouseButton::kRight : MouseButton::kLeft); });
  });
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
    if (popupAttached_ && !menuShown_) popupMenu1_->exec(at);
  });

  connect(&timer1_, &QTimer::timeout, this, &TForm1::Timer1Timer);
  timer1_.setInterval(20);

  surface_->setCursor(ArrowCursor(options_.ownCursor));
  move(0, 0);
  ApplyWindowSize(options_.windowSizeMode);
  ShowMainMenu();
}

TForm1::~TForm1() { timer1_.stop(); }

void TForm1::BuildMenuButtons() {
  button6_ = new TKovCardsButton(texts_.Text(TableText::kNewPlayer), surface_);
  button10_ = new TKovCardsButton(texts_.Text(TableText::kOptions), surface_);
  button11_ = new TKovCardsButton(texts_.Text(TableText::kExit), surface_);
  connect(button6_, &QPushButton::clicked, this, &TForm1::Button6Click);
  connect(button10_, &QPushButton::clicked, this, &TForm1::Button10Click);
  connect(button11_, &QPushButton::clicked, this, &TForm1::Button11Click);
}

void TForm1::BuildPopupMenu() {
  popupMenu1_ = new QMenu(this);
  auto add = [&](TableText t, void (TForm1::*slot)()) {
    QAction* a = popupMenu1_->addAction(texts_.Text(t));
    connect(a, &QAction::triggered, this, slot);
    return a;
  };
  genCount_ = add(TableText::kGeneralScore, &TForm1::GenCountClick);
  quit_ = add(TableText::kExitToMenu, &TForm1::QuitClick);
  changeName_ = add(TableText::kChangeName, &TForm1::ChangeNameClick);
  popupMenu1_->addSeparator();
  mSpeed_ = add(TableText::kSpeed, &TForm1::MSpeedClick);
  help_ = popupMenu1_->addAction(texts_.Text(TableText::kHelp), this, [this] { ShowHelp(this, texts_); });
  about_ = popupMenu1_->addAction(texts_.Text(TableText::kAbout), this, [this] { ShowAbout(this, texts_); });
  popupMenu1_->addSeparator();
  mRadio_ = popupMenu1_->addAction(texts_.Text(TableText::kRadio), this, [this] { ShowNotYet(this, texts_, TableText::kRadio); });
  mChat_ = popupMenu1_->addAction(texts_.Text(TableText::kChat), this, [this] { ShowNotYet(this, texts_, TableText::kChat); });
  for (QAction* a : {genCount_, quit_, changeName_}) a->setEnabled(false);
}

QAction& TForm1::Action(MenuItem item) {
  switch (item) {
    case MenuItem::kGenCount: return *genCount_;
    case MenuItem::kQuit: return *quit_;
    case MenuItem::kChangeName: return *changeName_;
  }
  return *quit_;
}

void TForm1::StyleButtons() {
  const LayoutScale& s = surface_->Scale();
  // Command buttons: the decor face, a little smaller in the bigger windows.
  const double factor = s.mode == 1 ? 1.0 : 0.9;
  const int menuFont = RoundHalfEven(FontSize(20, FontKind::kDecor, options_) * s.s * factor);
  auto style = [&](TKovCardsButton* b, int design, int cellHeight) {
    b->NewLook = options_.newButtons;
    b->SetColorSB(design == 1 ? TColorSB::DCards : TColorSB::DRed);
    b->SetFontColor(design == 1 ? QColor(0xC8, 0xAF, 0x32) : Qt::white);
    b->SetLightFont(true);
    b->SetColorMouse(QColor(0xFF, 0xFF, 0x00));
    b->SetGrayDis(true);
    b->setFocusPolicy(Qt::NoFocus);  // the keyboard presses no button of this window
    FitCaption(*b, cellHeight);
    b->update();
  };
  for (TKovCardsButton* b : {button6_, button10_, button11_}) style(b, options_.menuDesign, menuFont);
  for (TKovCardsButton* b : {button7_, button8_}) style(b, options_.tableDesign, TableButtonFont());
}

int TForm1::TableButtonFont() const { return FontSize(surface_->Scale().Scale(19), FontKind::kDecor, options_); }

void TForm1::FitCaption(TKovCardsButton& b, int cellHeight) {
  const QString face = options_.Font(FontKind::kDecor).name;
  const int room = b.width() - 2 * TKovCardsButton::CapWidth(b.height()) - 6;
  QFont f = CellFont(face, cellHeight);
  // Longer words of other languages get a smaller font, never a clipped one.
  while (cellHeight > 8 && QFontMetrics(f).horizontalAdvance(b.text()) > room) f = CellFont(face, --cellHeight);
  b.setFont(f);
}

void TForm1::PlaceMenuButtons() {
  const LayoutScale& s = surface_->Scale();
  const int R = s.Scale(30);
  button6_->setGeometry(s.StretchX(280), s.StretchY(265) + 5 * R + s.Scale(10), s.StretchX(200), R);
  button10_->setGeometry(s.StretchX(620), s.StretchY(225), s.StretchX(100), R);
  button11_->setGeometry(s.StretchX(330), s.StretchY(465), s.StretchX(100), R);
}

void TForm1::PlaceTableButtons() {
  const TableLayout& l = surface_->Layout();
  button7_->setGeometry(l.button7);
  button8_->setGeometry(l.button8);
}

void TForm1::ApplyWindowSize(int mode) {
  QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1920, 1080);
  options_.windowSizeMode = mode >= 1 && mode <= 5 ? mode : 1;
  const LayoutScale scale = LayoutScale::ForMode(options_.windowSizeMode, available.size());
  if (options_.windowSizeMode == kFullScreenMode) {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setGeometry(available);
  } else {
    setFixedSize(scale.width, scale.height);
  }
  surface_->ApplyLayout(scale);
  PlaceMenuButtons();
  PlaceTableButtons();
  StyleButtons();
  if (menuShown_) ShowMainMenu();
}

void TForm1::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // Full screen takes whatever the desktop gives the window.
  if (options_.windowSizeMode != kFullScreenMode || size() == surface_->size()) return;
  surface_->ApplyLayout(LayoutScale::ForMode(kFullScreenMode, size()));
  PlaceMenuButtons();
  PlaceTableButtons();
  StyleButtons();
  if (menuShown_)
    ShowMainMenu();
  else
    RedrawTable();
}

void TForm1::ShowMainMenu() {
  const LayoutScale& s = surface_->Scale();
  if (options_.windowSizeMode != kFullScreenMode) {
    if (QScreen* screen = this->screen()) {
      const QRect g = screen->geometry();
      move(g.left() + RoundHalfEven((g.width() - width()) / 2.0), g.top() + RoundHalfEven((g.height() - height()) / 2.0));
    }
  }
  timer1_.setInterval(20);
  for (QAction* a : {genCount_, quit_, changeName_}) a->setEnabled(false);
  button7_->hide();
  button8_->hide();
  surface_->ShowTable(false);
  surface_->SetMenuPicture(PaintMenuPicture(surface_->Background(), s, pictures_, texts_, options_));
  PlaceMenuButtons();
  StyleButtons();
  for (TKovCardsButton* b : {button6_, button10_, button11_}) b->show();
  surface_->setCursor(ArrowCursor(options_.ownCursor));
  menuShown_ = true;
  helpContext_ = 1;
  timer1_.start();
}

void TForm1::Timer1Timer() {
  if (menuShown_) return;  // the menu has no animation yet
  const GameState& s = engine_.State();
  const int before = s.PlayedNext * 4 + s.TableNext;
  controller_.Timer1Timer();
  if (s.PlayedNext * 4 + s.TableNext != before) settled_.restart();  // a card was played
}

void TForm1::FromClick(const std::function<void()>& action) {
  if (inputSettleMs_ > 0 && settled_.isValid() && settled_.elapsed() < inputSettleMs_) return;
  action();
  settled_.restart();
}

void TForm1::Button6Click() {
  if (!menuShown_) return;
  if (options_.saluteButtons) Salute();
  std::optional<PlayerInfo> player = hooks.newPlayer ? hooks.newPlayer() : PlayerInfo{texts_.Text(TableText::kPlayer).toStdString()};
  if (!player) return;
  engine_.SetPlayer(*player);
  engine_.SetCardsPerHand(options_.cardsPerHand);
  controller_.SetOptions({options_.saluteButtons, options_.saluteCards});
  for (TKovCardsButton* b : {button6_, button10_, button11_}) b->hide();
  menuShown_ = false;
  timer1_.stop();
  engine_.NewDeal(false);
}

void TForm1::Button10Click() {
  if (!menuShown_) return;
  const TableOptions before = options_;
  if (!ShowOptionsDialog(this, texts_, options_)) return;
  if (hooks.optionsChanged) hooks.optionsChanged();
  if (options_.windowSizeMode != before.windowSizeMode)
    ApplyWindowSize(options_.windowSizeMode);
  else
    ShowMainMenu();
}

void TForm1::Button11Click() { close(); }

void TForm1::Button7Click() {
  controller_.SetOptions({options_.saluteButtons, options_.saluteCards});
  controller_.Button7Click();
}

void TForm1::Button8Click() { controller_.Button8Click(); }

void TForm1::GenCountClick() { controller_.GenCountClick(); }

void TForm1::ChangeNameClick() {
  GameState& s = engine_.State();
  if (!s.GameActive) return;
  std::optional<std::string> name =
      hooks.changeName ? hooks.changeName(s.SeatNames[kHumanSeat]) : AskNewName(this, texts_, s.SeatNames[kHumanSeat]);
  if (!name) return;
  s.SeatNames[kHumanSeat] = *name;
  DrawNamePlate(kHumanSeat);
}

void TForm1::MSpeedClick() { ShowSpeedDialog(this, texts_, options_); }

bool TForm1::Confirm(const QString& text) {
  if (hooks.confirm) return hooks.confirm(text);
  return QMessageBox::question(this, texts_.Text(TableText::kProductName), text, QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::No) == QMessageBox::Yes;
}

void TForm1::QuitClick() {
  PlaySound(Sound::WOpenFo, false);
  if (menuShown_) return;
  if (!Confirm(texts_.Text(TableText::kLeaveToMenu) + "\n" + texts_.Text(TableText::kDataLost))) return;
  if (hooks.abandonGame) hooks.abandonGame(engine_.State());
  LeaveTable();
}

void TForm1::LeaveTable() {
  engine_.State().GameActive = false;
  timer1_.stop();
  ShowMainMenu();
  sound_.ResumeMusic();
}

bool TForm1::FormCloseQuery() {
  if (!menuShown_) {
    PlaySound(Sound::WOpenFo, false);
    if (!Confirm(texts_.Text(TableText::kLeaveGame) + " " + texts_.Text(TableText::kDataLost))) return false;
  }
  sound_.StopMusic();
  if (hooks.saveSettings) hooks.saveSettings();
  if (!menuShown_ && hooks.abandonGame) hooks.abandonGame(engine_.State());
  engine_.State().GameActive = false;
  timer1_.stop();
  return true;
}

void TForm1::closeEvent(QCloseEvent* e) {
  // A flight or a dialog of the game may still be on the stack: close only
  // from the message loop's own turn.
  if (flights_->InFlight() || !FormCloseQuery()) {
    e->ignore();
    return;
  }
  e->accept();
}

}  // namespace vortel::app
