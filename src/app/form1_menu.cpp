// The main menu and the ways between it and the table: the member list,
// the menu's buttons, starting a game and leaving the table.
#include <QScreen>

#include "club_content.h"
#include "cursors.h"
#include "form1.h"
#include "form_options_host.h"
#include "form_words.h"
#include "options_dialog.h"
#include "round_half_even.h"
#include "simple_player_dialogs.h"
#include "stand_ins.h"

namespace vortel::app {

using namespace vortel::table;

// Centres the window on its screen unless it is full screen, rounding half to even. A 1921-wide
// screen with a 1000-wide window gives 460.5, which becomes 460. The table-only actions and
// buttons are then turned off, the table is hidden and the member list is filled. Timer1 restarts
// at 20 ms, and with menuShown_ set it drives MenuTick.
void TForm1::ShowMainMenu() {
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
  waitBanner_->hide();
  surface_->ShowTable(false);
  RedrawMemberList();
  menuScreen_->ShowMainMenu(surface_->Scale());
  surface_->setCursor(ArrowCursor(options_.ownCursor));
  menuScreen_->setCursor(ArrowCursor(options_.ownCursor));
  menuShown_ = true;
  helpContext_ = 1;
  timer1_.start();
}

// Reads the club of the current kind, network or local. If the club can't be read, every slot
// shows the empty member line and the best rows stay blank. Only taken places count as members,
// and each row is fitted with the list font's measure.
void TForm1::RedrawMemberList() {
  const std::optional<records::ClubContent> club = records_.Club(settings_.NetworkGame).Read();
  const FontMeasure measure(ListMeasureFont());
  std::array<QString, kMenuMembers> rows;
  int members = 0;
  for (int slot = 1; slot <= kMenuMembers; ++slot) {
    const std::string line = club ? club->Member(slot) : std::string(records::kEmptyMemberLine);
    if (!records::MemberLineFree(line)) ++members;
    rows[static_cast<size_t>(slot - 1)] = Qs(records::MemberRowText(line, settings_.MenuMode, measure));
  }
  menuScreen_->SetMemberRows(rows);
  menuScreen_->SetClubMemberCount(members);
  // The best three are drawn in the rows' own font, bold.
  const FontMeasure bestMeasure(menuScreen_->BestRowFont());
  std::array<QString, kMenuBest> best;
  for (int k = 0; k < kMenuBest; ++k)
    if (club) best[static_cast<size_t>(k)] = Qs(records::BestPanelText(club->TopTen(k + 1), bestMeasure)).trimmed();
  menuScreen_->SetBestRows(best);
}

void TForm1::CaptionClick() { menuScreen_->CaptionClick(); }

// Does nothing unless the menu shows, and a free place returns before any sound. The game starts
// only if three steps succeed: the password dialog accepts (in a network game it runs StartLan
// through the starter), the member can be selected, and a network game really is networked. Any
// failure leaves the session, which also ends a half-started network setup.
void TForm1::MemberClick(int slot) {
  if (!menuShown_) return;
  if (options_.saluteButtons) Salute();
  const bool net = settings_.NetworkGame;
  const std::optional<std::string> line = records_.MemberLine(slot, net);
  if (!line) return;  // a free place does nothing
  PlaySound(Sound::WOpenFo, false);
  if (!dialogs_->MemberPassword(slot, net, LanStarterFor(net)) || !records_.SelectMember(slot, net) ||
      (net && !lan_.Networked())) {
    lan_.Leave();
    return;
  }
  settings_.LastPlayerName = records_.Player().NameUtf8();
  StartGame();
}

// A local game gets an empty starter, so the dialogs have no way to open a network session.
LanStarter TForm1::LanStarterFor(bool networkGame) {
  if (!networkGame) return {};
  return [this](const LanStart& start) { return StartLan(start); };
}

// The dialog is prefilled from the last name, with the default name text passed along. An empty
// name keeps the old LastPlayerName, but the player is still selected under it.
void TForm1::Button6Click() {
  if (!menuShown_) return;
  if (options_.saluteButtons) Salute();
  PlaySound(Sound::WOpenFo, false);
  const bool net = settings_.NetworkGame;
  const std::optional<PlayerEntry> entry = dialogs_->NewPlayer(
      NewPlayerPrefill(settings_.LastPlayerName, words_.Text(kWordMrX.list, kWordMrX.row), net), net, LanStarterFor(net));
  // In a network game the panel must have set the game up.
  if (!entry || (net && !lan_.Networked())) {
    lan_.Leave();
    return;
  }
  if (!entry->name.empty()) settings_.LastPlayerName = entry->name;
  records_.SelectNewPlayer(entry->name, entry->password);
  StartGame();
}

// The records note the start with the engine before the deal size is set and the deal begins.
// Timer1 stops here and is started again by the engine's own SetTimer requests. Clearing
// revealKeys_ means a partly typed sequence does not carry into the new game.
void TForm1::StartGame() {
  records_.GameStarting(engine_);
  engine_.SetCardsPerHand(options_.cardsPerHand);
  controller_.SetOptions({options_.saluteButtons, options_.saluteCards});
  menuScreen_->HideMainMenu();
  menuShown_ = false;
  timer1_.stop();
  // A network game starts with an empty chat.
  surface_->ClearChat();
  chatEdit_->clear();
  chatEdit_->setEnabled(lan_.Networked());
  chatSend_->setEnabled(lan_.Networked());
  revealKeys_.clear();
  // A guest's table waits for the host's deal.
  if (lan_.Mode() == TableMode::kLanGuest)
    lan_.StartGuestTable();
  else
    engine_.NewDeal(false);
}

void TForm1::Button9Click() {
  if (!menuShown_) return;
  PlaySound(Sound::WOpenFo, false);
  dialogs_->TopTen(settings_.NetworkGame);
}

void TForm1::BHistoryClick() {
  if (!menuShown_) return;
  PlaySound(Sound::WOpenFo, false);
  dialogs_->History();
}

void TForm1::BModeClick() {
  if (!menuShown_) return;
  if (options_.saluteButtons) Salute();
  PlaySound(Sound::WOpenFo, false);
  // Switches between modes 1 and 2, and any other value becomes 2. The list is rebuilt because the
  // row text depends on the mode.
  settings_.MenuMode = settings_.MenuMode == 2 ? 1 : 2;
  RedrawMemberList();
  menuScreen_->ApplyMenuMode();
}

// A set options hook replaces the dialog, and the settings are applied only if the hook returns
// true. Without a hook, the built-in dialog applies them only when it is accepted.
void TForm1::Button10Click() {
  if (!menuShown_) return;
  if (hooks.options) {
    PlaySound(Sound::WOpenFo, false);
    if (options_.saluteButtons) Salute();
    if (hooks.options(settings_)) ApplySettings();
    return;
  }
  // The dialog plays its own opening sound and shows each change at once.
  FormOptionsHost host(*this, audio_);
  if (options::ShowOptions(this, settings_, words_, host)) ApplySettings();
}

void TForm1::Button11Click() { close(); }

// Menu screen commands reach the same handlers as the buttons, so the handlers' own menuShown_
// guards apply here too.
void TForm1::MenuCommandClick(MenuCommand command) {
  switch (command) {
    case MenuCommand::kNewPlayer: Button6Click(); break;
    case MenuCommand::kTopTen: Button9Click(); break;
    case MenuCommand::kHistory: BHistoryClick(); break;
    case MenuCommand::kOptions: Button10Click(); break;
    case MenuCommand::kMode: BModeClick(); break;
    case MenuCommand::kExit: Button11Click(); break;
  }
}

// A tournament icon gives an information message. Any other icon shows the not-yet notice, titled
// with that icon's balloon title.
void TForm1::MenuIconClick(MenuIcon icon) {
  if (!menuShown_) return;
  PlaySound(Sound::WOpenFo, false);
  // Tournament tables are for players logged in to the online club.
  if (icon == MenuIcon::kTournament) {
    boxes_->Show(records::MessageKind::kInformation, Words(words_, kWordLogInToAccount));
    return;
  }
  ShowNotYet(this, words_, IconBalloon(icon, words_).title);
}

// A hook applies the settings only when it returns true. The built-in speed dialog has no result,
// so the settings are applied after it every time.
void TForm1::MSpeedClick() {
  if (hooks.speed) {
    if (hooks.speed(settings_)) ApplySettings();
    return;
  }
  FormOptionsHost host(*this, audio_);
  options::ShowSpeed(this, settings_, words_, host);
  ApplySettings();
}

// The salute options go to the controller again before each press, so it always acts on the
// current settings.
void TForm1::Button7Click() {
  controller_.SetOptions({options_.saluteButtons, options_.saluteCards});
  controller_.Button7Click();
}

void TForm1::Button8Click() { controller_.Button8Click(); }

void TForm1::GenCountClick() { controller_.GenCountClick(); }

// Works only during a game. The record is renamed first, so the seat name and the plate take the
// record's new name, and then the new name is reported.
void TForm1::ChangeNameClick() {
  GameState& s = engine_.State();
  if (!s.GameActive) return;
  PlaySound(Sound::WOpenFo, false);
  const bool net = settings_.NetworkGame;
  const std::optional<PlayerEntry> entry = dialogs_->ChangeName(records_.Player().NameUtf8(), net);
  if (!entry) return;
  records_.ChangeName(net, entry->name, entry->password);
  s.SeatNames[kHumanSeat] = records_.Player().NameUtf8();
  DrawNamePlate(kHumanSeat);
  boxes_->Show(records::MessageKind::kInformation, Words(words_, kWordNameChanged) + Qs(records_.Player().NameUtf8()));
}

// The sound plays before the check, so it also sounds at the menu and the opening picture, where
// nothing else happens. Leaving needs a yes, and the recording ends first.
void TForm1::QuitClick() {
  PlaySound(Sound::WOpenFo, false);
  if (introShown_ || menuShown_) return;
  if (!boxes_->AskYesNo(texts_.Text(TableText::kLeaveToMenu) + "\n" + texts_.Text(TableText::kDataLost))) return;
  recorder_->FinishRecording();
  // A member who leaves early loses the club place; a new player leaves none.
  if (engine_.State().GameActive) records_.GameAbandoned(settings_.NetworkGame);
  LeaveTable();
}

// GameActive is cleared first, so RedrawTable and SeatNamesChanged do nothing from here on. The
// session is left and the chat hidden before the menu returns, and music resumes last.
void TForm1::LeaveTable() {
  engine_.State().GameActive = false;
  lan_.Leave();
  ShowChatControls(false);
  timer1_.stop();
  recorder_->RestoreBackground();
  ShowMainMenu();
  sound_.ResumeMusic();
}

}  // namespace vortel::app
