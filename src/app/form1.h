#pragma once
// The main window: the main menu and the card table, the game timer, the
// two table buttons and the table's pop-up menu. It owns the game for the
// life of the process and shows it: the engine draws, flies and sounds
// through this window's TablePort.

#include <QAction>
#include <QElapsedTimer>
#include <QMenu>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "app_hooks.h"
#include "card_flights.h"
#include "computer_player.h"
#include "game_engine.h"
#include "kov_cards_button.h"
#include "table_options.h"
#include "table_pictures.h"
#include "table_sound.h"
#include "table_surface.h"
#include "table_texts.h"
#include "turn_controller.h"

namespace vortel::app {

class TForm1 : public QWidget, public TablePort {
  Q_OBJECT

 public:
  TForm1(table::TablePictures& pictures, table::TableSound& sound, const table::TableTexts& texts,
         table::TableOptions& options, Random& random, QWidget* parent = nullptr);
  ~TForm1() override;

  AppHooks hooks;

  // Faces of the window.
  void ShowMainMenu();
  void ApplyWindowSize(int mode);
  bool MenuShown() const { return menuShown_; }
  bool GameActive() const { return engine_.State().GameActive; }
  // Repaints every table area from the game (after a size change).
  void RedrawTable();

  // Handlers named after their controls.
  void Timer1Timer();
  void Button6Click();   // new player
  void Button10Click();  // options
  void Button11Click();  // exit
  void Button7Click();
  void Button8Click();
  void QuitClick();
  void GenCountClick();
  void ChangeNameClick();
  void MSpeedClick();
  bool FormCloseQuery();

  // For tests and tools.
  GameEngine& Engine() { return engine_; }
  TurnController& Controller() { return controller_; }
  table::TableSurface& Surface() { return *surface_; }
  table::CardFlights& Flights() { return *flights_; }
  table::TKovCardsButton& Button7() { return *button7_; }
  table::TKovCardsButton& Button8() { return *button8_; }
  table::TKovCardsButton& Button6() { return *button6_; }
  table::TKovCardsButton& Button11() { return *button11_; }
  QMenu& PopupMenu1() { return *popupMenu1_; }
  QAction& Action(MenuItem item);
  QTimer& Timer1() { return timer1_; }
  int HelpContext() const { return helpContext_; }
  // Clicks that reach the window sooner than this after a flight, a pause or
  // a waited sound were made while it blocked, and are dropped.
  void SetInputSettle(int ms) { inputSettleMs_ = ms; }
  bool PopupAttached() const { return popupAttached_; }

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
  void EndOfGame(int humanResult) override;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void BuildMenuButtons();
  void BuildPopupMenu();
  void StyleButtons();
  // The button font at `cellHeight`, smaller when the caption would not fit.
  void FitCaption(table::TKovCardsButton& b, int cellHeight);
  int TableButtonFont() const;
  void PlaceMenuButtons();
  void PlaceTableButtons();
  void LeaveTable();
  bool Confirm(const QString& text);
  // The click effect at the mouse pointer.
  void Salute();
  // Runs a game action from a mouse click unless the click was queued while
  // the previous action blocked the window.
  void FromClick(const std::function<void()>& action);
  int HandCentreX(int seat) const;
  void ApplyOptions();

  table::TablePictures& pictures_;
  table::TableSound& sound_;
  const table::TableTexts& texts_;
  table::TableOptions& options_;
  NoNetwork net_;
  ai::ComputerPlayer computer_;
  GameEngine engine_;
  TurnController controller_;

  table::TableSurface* surface_;
  std::unique_ptr<table::CardFlights> flights_;
  table::TKovCardsButton *button6_, *button10_, *button11_, *button7_, *button8_;
  QMenu* popupMenu1_;
  QAction *genCount_, *quit_, *changeName_, *mSpeed_, *help_, *about_, *mRadio_, *mChat_;
  QTimer timer1_;
  bool menuShown_ = false;
  bool popupAttached_ = true;
  int helpContext_ = 1;
  QElapsedTimer settled_;  // since the last game action ended
  int inputSettleMs_ = 40;
};

}  // namespace vortel::app
