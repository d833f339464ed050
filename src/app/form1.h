#pragma once
// The main window. It owns, for the life of the process, the settings, the
// word table, the player records and the one game, and shows in turn the
// opening picture, the main menu and the card table. The engine draws,
// flies and sounds through this window's TablePort; the records end a game
// through its EndOfGameView.

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QWidget>
#include <array>
#include <memory>

#include "app_hooks.h"
#include "audio_port.h"
#include "card_flights.h"
#include "computer_player.h"
#include "form_recording.h"
#include "form_sound.h"
#include "game_engine.h"
#include "kov_cards_button.h"
#include "lan_session.h"
#include "lan_sockets.h"
#include "main_menu_screen.h"
#include "message_boxes.h"
#include "opening_picture.h"
#include "pack_library.h"
#include "pack_message_boxes.h"
#include "picture_cache.h"
#include "player_dialogs.h"
#include "player_records.h"
#include "records_bridge.h"
#include "recording.h"
#include "settings.h"
#include "table_options.h"
#include "table_pictures.h"
#include "table_surface.h"
#include "turn_controller.h"
#include "user_folders.h"
#include "word_table.h"
#include "word_texts.h"

namespace vortel::app {

class TForm1 : public QWidget, public TablePort, private records::EndOfGameView, private net::LanEvents {
  Q_OBJECT

 public:
  // FormCreate: the window at the top-left corner with its client area of
  // 760 x 500, every control hidden, the opening picture to come. Settings
  // and club files are read at the first paint.
  TForm1(table::TablePictures& pictures, AudioPort& audio, Random& random, UserFolders folders,
         QWidget* parent = nullptr);
  ~TForm1() override;

  // Where other windows plug in. Null gives back the plain stand-ins.
  void SetPlayerDialogs(PlayerDialogs* dialogs);
  void SetMessageBoxes(MessageBoxes* boxes);
  MessageBoxes& Boxes() { return *boxes_; }
  AppHooks hooks;

  // A test run that plays fast: game ticks of 1 ms and no waits.
  void SetQuickPlay(bool on);

  // The first paint: settings, the opening picture, both club files (a
  // failed check closes the window), the music. Runs once.
  void FirstPaint();
  // A click on the opening picture or a key released (Image1Click, FormKeyUp).
  void EndOpeningPicture();
  // The settings changed: words, options, sound, fonts, captions and the
  // face on show follow them.
  void ApplySettings();

  // Faces of the window.
  void ShowMainMenu();
  void ApplyWindowSize(int mode);
  bool IntroShown() const { return introShown_; }
  bool MenuShown() const { return menuShown_; }
  bool GameActive() const { return engine_.State().GameActive; }
  bool StartFailed() const { return startFailed_; }
  // Repaints every table area from the game (after a size change).
  void RedrawTable();

  // Handlers named after their controls.
  void Timer1Timer();
  void MemberClick(int slot);  // Button1..Button5
  void Button6Click();         // new player
  void Button9Click();         // Top Ten
  void Button10Click();        // options
  void Button11Click();        // exit
  void BHistoryClick();
  void BModeClick();
  void CaptionClick();
  void Button7Click();
  void Button8Click();
  void QuitClick();
  void GenCountClick();
  void ChangeNameClick();
  void MSpeedClick();
  bool FormCloseQuery();

  // What the window owns.
  vortel::Settings& Settings() { return settings_; }
  const WordTable& Vocabulary() const { return words_; }
  records::PlayerRecords& Records() { return records_; }
  const UserFolders& Folders() const { return folders_; }
  const table::TableOptions& Options() const { return options_; }

  // The local-network game: the session is the engine's network port.
  net::LanSession& Lan() { return lan_; }
  net::LanSockets& LanSockets() { return lanSockets_; }
  // The network panel's OK: opens the sockets the player chose and shows
  // the waiting window. True once the game may start.
  bool StartLan(const LanStart& start);
  // Enter in the chat line or its send button.
  void SendChatClick();
  QLineEdit& ChatEdit() { return *chatEdit_; }
  QPushButton& ChatSend() { return *chatSend_; }
  // A key typed while the send button has the focus.
  void ChatSendKey(const QString& text);

  // For tests and tools.
  GameEngine& Engine() { return engine_; }
  TurnController& Controller() { return controller_; }
  table::TableSurface& Surface() { return *surface_; }
  table::CardFlights& Flights() { return *flights_; }
  table::GameRecorder& Recorder() { return *recorder_; }
  const FormRecording& RecordingView() const { return *recordingWindow_; }
  const OpeningPicture& Opening() const { return opening_; }
  table::MainMenuScreen& MenuScreen() { return *menuScreen_; }
  table::TKovCardsButton& Button7() { return *button7_; }
  table::TKovCardsButton& Button8() { return *button8_; }
  table::TKovCardsButton& MemberButton(int slot) { return menuScreen_->MemberButton(slot); }
  table::TKovCardsButton& Button6() { return menuScreen_->CommandButton(table::MenuCommand::kNewPlayer); }
  table::TKovCardsButton& Button9() { return menuScreen_->CommandButton(table::MenuCommand::kTopTen); }
  table::TKovCardsButton& Button10() { return menuScreen_->CommandButton(table::MenuCommand::kOptions); }
  table::TKovCardsButton& Button11() { return menuScreen_->CommandButton(table::MenuCommand::kExit); }
  table::TKovCardsButton& BHistory() { return menuScreen_->CommandButton(table::MenuCommand::kHistory); }
  table::TKovCardsButton& BMode() { return menuScreen_->CommandButton(table::MenuCommand::kMode); }
  table::TKovCardsButton& Panel4() { return menuScreen_->HeaderPanel(); }
  QMenu& PopupMenu1() { return *popupMenu1_; }
  QAction& Action(MenuItem item);
  QTimer& Timer1() { return timer1_; }
  int HelpContext() const { return helpContext_; }
  // Clicks that reach the window sooner than this after a flight, a pause or
  // a waited sound were made while it blocked, and are dropped.
  void SetInputSettle(int ms) { inputSettleMs_ = ms; }
  bool PopupAttached() const { return popupAttached_; }
  // The list font at the height the fitting of the rows is measured in.
  QFont ListMeasureFont() const;

  // TablePort: what the engine asks of the window.
  bool FlyingCards() const override { return options_.flyingCards; }
  void StopMusic() override { sound_.StopMusic(); }
  void SetMenuItem(MenuItem item, bool enabled) override;
  void PrepareTable() override;
  void DrawHand(int seat) override;
  void DrawDeck(int stockNext) override;
  void DrawNamePlate(int seat) override;
  void DrawScoreBoard(int seat, BoardMode mode, bool pointer) override;
  void DrawTableCard(int seat, CardCode card) override;
  void ClearTableArea() override;
  void FlyCardToTable(int seat, int slot, int countBefore, CardCode card) override;
  void FlyCardFromStock(int seat, CardCode card) override;
  void FlyTrickAway(int winner) override;
  void Pause(int ms) override;
  void PlaySound(Sound s, bool wait) override;
  void SpeakCard(CardCode card) override { sound_.SpeakCard(card); }
  void ClickEffect(ButtonId) override;
  void ClickEffectOnCard(int slot) override;
  void SetButton(ButtonId id, const ButtonState& b) override;
  void SetTimer(int intervalMs, bool enabled) override;
  void SetHelpContext(int context) override { helpContext_ = context; }
  void SetGameCounterHint(int gameNumber, bool onlineTable) override;
  void SetHandCursor(bool hand) override;
  void DetachPopupMenu() override { popupAttached_ = false; }
  void ShowGeneralScore(bool final) override;
  void DealShown() override;
  void DealFinished() override;
  void EndOfGame(int humanResult) override;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  // EndOfGameView: the records' end of a game.
  void ShowWaitBanner(bool shown) override;
  void ShowEndGame(const records::EndGameContent& content) override;
  void ReturnToMenu() override;

  // LanEvents: what the network session shows.
  void GuestJoined(int guests) override;
  void JoinedTable() override;
  void WaitingForDeal(int hostSeat) override;
  void SeatNamesChanged() override;
  void ChatLine(int sender, const std::string& cp1251Text) override;
  void GameInterrupted() override;
  void NoAccessibleGames() override;
  void ConnectionEnded() override;
  LanStarter LanStarterFor(bool networkGame);
  void BuildChat();
  void PlaceChat();
  void ShowChatControls(bool on);

  void BuildMenuScreen();
  void MenuCommandClick(table::MenuCommand command);
  void MenuIconClick(table::MenuIcon icon);
  void BuildPopupMenu();
  void ApplyTexts();
  void StyleButtons();
  // The button font at `cellHeight`, smaller when the caption would not fit.
  void FitCaption(table::TKovCardsButton& b, int cellHeight, const QString& face);
  int TableButtonFont() const;
  void PlaceTableButtons();
  void RedrawMemberList();
  void StartOpeningPicture();
  void StartGame();
  void LeaveTable();
  void Salute();
  // Runs a game action from a mouse click unless the click was queued while
  // the previous action blocked the window.
  void FromClick(const std::function<void()>& action);
  int HandCentreX(int seat) const;

  table::TablePictures& pictures_;
  AudioPort& audio_;
  UserFolders folders_;
  vortel::Settings settings_;
  WordTable words_;
  WordTexts texts_{words_};
  table::TableOptions options_;
  FormSound sound_{audio_};

  QtMessageBoxes qtBoxes_{this, words_};
  MessageBoxes* boxes_ = &qtBoxes_;
  BoxMessageSink settingsMessages_{boxes_};
  FormRecordsUi recordsUi_{words_, boxes_, sound_};
  records::OnlineRecords online_;
  records::DateTimeFormat dateFormat_;
  records::PlayerRecords records_;
  std::unique_ptr<PlayerDialogs> standInDialogs_;
  PlayerDialogs* dialogs_ = nullptr;

  net::LanSockets lanSockets_;
  net::LanSession lan_{lanSockets_, *this};
  ai::ComputerPlayer computer_;
  GameEngine engine_;
  TurnController controller_;
  OpeningPicture opening_;

  table::TableSurface* surface_;
  std::unique_ptr<table::CardFlights> flights_;
  // The main menu draws from the program's pictures and packs.
  assets::PackLibrary menuPacks_;
  assets::PictureCache menuPictures_{menuPacks_};
  PackMessageBoxes menuMessages_;
  table::MainMenuScreen* menuScreen_;
  table::TKovCardsButton *button7_, *button8_;
  QLabel* waitBanner_;
  QLineEdit* chatEdit_;
  QPushButton* chatSend_;
  QString revealKeys_;  // typed while the send button has the focus
  LanWaitWindow* lanWait_ = nullptr;  // while the waiting window is open
  QMenu* popupMenu1_;
  QAction *genCount_, *quit_, *changeName_, *mSpeed_, *help_, *about_, *mRadio_, *mChat_;
  QTimer timer1_;
  bool firstPaint_ = true;
  bool introShown_ = true;
  bool menuShown_ = false;
  bool startFailed_ = false;
  bool quickPlay_ = false;
  bool popupAttached_ = true;
  int helpContext_ = 1;
  QElapsedTimer settled_;  // since the last game action ended
  int inputSettleMs_ = 40;

  // Declared last: the recorder goes first and may still use the rest.
  BoxMessageSink recordingMessages_{boxes_, records::MessageKind::kWarning};
  std::unique_ptr<FormRecording> recordingWindow_;
  std::unique_ptr<table::GameRecorder> recorder_;
};

}  // namespace vortel::app
