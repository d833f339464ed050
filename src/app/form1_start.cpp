// Start and stop of the main window: the first paint with the settings and
// the club files, the opening picture, the settings applied, and closing.
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include "cursors.h"
#include "fonts.h"
#include "form1.h"
#include "form_words.h"
#include "settings_bridge.h"
#include "settings_file.h"

namespace vortel::app {

using namespace vortel::table;

namespace {

// Chinese, Japanese and Korean each want their own glyph shapes first.
QString CjkFaceFor(int language) {
  switch (language) {
    case kJapanese: return QStringLiteral("Noto Sans CJK JP");
    case kKorean: return QStringLiteral("Noto Sans CJK KR");
    default: return QStringLiteral("Noto Sans CJK SC");
  }
}

// The author credit of the opening picture: the same in every language.
constexpr const char* kCredit = "Vortel team";

}  // namespace

void TForm1::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // Message boxes cannot open inside a paint handler: the first paint's
  // work runs as soon as the window is on the screen.
  if (firstPaint_) QTimer::singleShot(0, this, &TForm1::FirstPaint);
}

void TForm1::FirstPaint() {
  if (!firstPaint_) return;
  firstPaint_ = false;
  settings_ = LoadSettings(SettingsPath(folders_));
  ApplySettings();
  StartOpeningPicture();
  if (!records_.StartUp()) {
    // Reported already; the settings file stays as it was.
    startFailed_ = true;
    timer1_.stop();
    close();
    return;
  }
  if (records_.RussianRequested() && settings_.Language != kRussian) {
    settings_.Language = kRussian;
    ApplySettings();
    StartOpeningPicture();
  }
  if (!audio_.PrepareMusic()) boxes_->Show(records::MessageKind::kError, Words(words_, kWordCantCreateMusic));
}

void TForm1::StartOpeningPicture() {
  opening_.Start({Qs(words_.ProductName()), Qs(words_.ReleaseDate()), QString::fromLatin1(kCredit)});
  surface_->SetMenuPicture(opening_.Image());
  timer1_.setInterval(20);
  timer1_.start();
}

void TForm1::EndOpeningPicture() {
  if (!introShown_ || firstPaint_ || startFailed_) return;
  timer1_.stop();
  introShown_ = false;
  ApplyWindowSize(options_.windowSizeMode);
  mRadio_->setEnabled(true);
  mChat_->setEnabled(true);
  ShowMainMenu();
}

void TForm1::keyReleaseEvent(QKeyEvent* e) {
  // The keyboard only ends the opening picture; it plays no card and presses no button.
  if (introShown_ && !e->isAutoRepeat()) EndOpeningPicture();
  QWidget::keyReleaseEvent(e);
}

bool TForm1::eventFilter(QObject* watched, QEvent* e) {
  if (watched == surface_ && e->type() == QEvent::MouseButtonRelease) {
    const auto* m = static_cast<QMouseEvent*>(e);
    if (introShown_ && m->button() == Qt::LeftButton) {
      EndOpeningPicture();
      return true;
    }
  }
  if (watched == chatSend_) {
    if (e->type() == QEvent::KeyPress) ChatSendKey(static_cast<QKeyEvent*>(e)->text());
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) revealKeys_.clear();
  }
  return QWidget::eventFilter(watched, e);
}

void TForm1::ApplySettings() {
  words_.SetLanguage(settings_.Language);
  InstallFontSubstitutes(CjkFaceFor(words_.Language()));
  const int oldMode = options_.windowSizeMode;
  options_ = OptionsFromSettings(settings_);
  audio_.SetOptions(AudioFromSettings(settings_, folders_));
  controller_.SetOptions({options_.saluteButtons, options_.saluteCards});
  ApplyTexts();
  surface_->setCursor(ArrowCursor(options_.ownCursor));
  if (introShown_) return;  // the window size follows at the end of the opening picture
  if (menuShown_) {
    sound_.ResumeMusic();
    if (options_.windowSizeMode != oldMode)
      ApplyWindowSize(options_.windowSizeMode);
    else
      ShowMainMenu();
    return;
  }
  StyleButtons();
}

bool TForm1::FormCloseQuery() {
  const bool tableShown = !introShown_ && !menuShown_;
  if (tableShown) {
    PlaySound(Sound::WOpenFo, false);
    if (!boxes_->AskYesNo(texts_.Text(TableText::kLeaveGame) + " " + texts_.Text(TableText::kDataLost))) return false;
  }
  timer1_.stop();
  recorder_->FinishRecording();
  audio_.StopMusic();
  // A failed start never overwrites good settings.
  if (!startFailed_ && !firstPaint_) {
    audio_.DeleteMusicFile();
    SaveSettings(settings_, SettingsPath(folders_), settingsMessages_);
  }
  if (tableShown && engine_.State().GameActive) records_.GameAbandoned(settings_.NetworkGame);
  engine_.State().GameActive = false;
  recorder_->WaitForSaving();  // a deal that ended as the window closes is still written
  return true;
}

void TForm1::closeEvent(QCloseEvent* e) {
  // A flight of the game may still be on the stack: close only from the
  // message loop's own turn.
  if (flights_->InFlight() || !FormCloseQuery()) {
    e->ignore();
    return;
  }
  e->accept();
}

void TForm1::Timer1Timer() {
  if (introShown_) {
    opening_.Tick();
    surface_->SetMenuPicture(opening_.Image());
    return;
  }
  if (menuShown_) {
    menuScreen_->MenuTick();
    return;
  }
  const GameState& s = engine_.State();
  const int before = s.PlayedNext * 4 + s.TableNext;
  controller_.Timer1Timer();
  if (s.PlayedNext * 4 + s.TableNext != before) settled_.restart();  // a card was played
}

}  // namespace vortel::app
