/*
 * Thin entry functions that build a modal window, run it and pass its result back to the record
 * keeping. Every password variant goes through Run, which stores the last name entered whether or
 * not the window was accepted. The Choose and Change functions then apply an accepted entry to
 * PlayerRecords. The other windows are built from records content and executed. Showing the Top
 * Ten reports a club file that cannot be read instead of opening.
 */
#include "player_windows.h"

#include <filesystem>

#include "codepage.h"
#include "end_game_window.h"
#include "fixed_text.h"
#include "history_window.h"
#include "top_ten_window.h"
#include "window_kit.h"

namespace vortel::windows {

namespace {

// A null target, or a window where no OK ever saw a valid name, leaves the stored name as it was.
void Remember(const TFormPassword& window, std::string* lastPlayerName) {
  if (lastPlayerName && window.EnteredName()) *lastPlayerName = window.EnteredName()->toStdString();
}

// The name is remembered before the result is checked, so a cancelled window still records it.
std::optional<PlayerEntry> Run(TFormPassword& window, std::string* lastPlayerName) {
  const bool accepted = window.exec() == QDialog::Accepted;
  Remember(window, lastPlayerName);
  if (!accepted) return std::nullopt;
  return window.Entry();
}

}  // namespace

bool ShowMemberPasswordWindow(const WindowEnv& env, const records::PlayerRecords& records, int slot,
                              bool networkGame, std::string* lastPlayerName, const LanSetup& lan) {
  const auto line = records.MemberLine(slot, networkGame);
  // An empty place returns false before any window is built.
  if (!line) return false;
  // The stored name is code page 1251, padded on the right; it is trimmed there and converted to
  // UTF-8 for display.
  const QString name = Utf8(Cp1251ToUtf8(records::TrimRight(records::MemberName(*line))));
  // The check captures `records` and `slot` by reference, which is valid because `window` does not
  // outlive this call.
  TFormPassword window(env, PasswordRole::kMember, name, [&](const QString& entered) {
    return records.PasswordAccepted(slot, networkGame, entered.toStdString());
  }, lan);
  return Run(window, lastPlayerName).has_value();
}

std::optional<PlayerEntry> ShowNewPlayerWindow(const WindowEnv& env, std::string* lastPlayerName,
                                               const LanSetup& lan) {
  const QString last = lastPlayerName ? Utf8(*lastPlayerName) : QString();
  // A null `lastPlayerName` gives an empty text; with length 0 it passes the 20-character test, so
  // the name field starts empty.
  TFormPassword window(env, PasswordRole::kNewPlayer, NewPlayerName(env, last), {}, lan);
  return Run(window, lastPlayerName);
}

std::optional<PlayerEntry> ShowChangeNameWindow(const WindowEnv& env, const std::string& currentName,
                                                std::string* lastPlayerName) {
  // No password check and no LanSetup, so this window never shows a network panel.
  TFormPassword window(env, PasswordRole::kChangeName, Utf8(currentName).trimmed());
  return Run(window, lastPlayerName);
}

bool ChooseMember(const WindowEnv& env, records::PlayerRecords& records, int slot, bool networkGame,
                  std::string* lastPlayerName, const LanSetup& lan) {
  // SelectMember runs only after the correct password has been given, because && stops at a false
  // window result.
  return ShowMemberPasswordWindow(env, records, slot, networkGame, lastPlayerName, lan) &&
         records.SelectMember(slot, networkGame);
}

bool ChooseNewPlayer(const WindowEnv& env, records::PlayerRecords& records, std::string* lastPlayerName,
                     const LanSetup& lan) {
  const auto entry = ShowNewPlayerWindow(env, lastPlayerName, lan);
  if (!entry) return false;
  records.SelectNewPlayer(entry->name, entry->password);
  return true;
}

bool ChangePlayerName(const WindowEnv& env, records::PlayerRecords& records, bool networkGame,
                      std::string* lastPlayerName) {
  const auto entry = ShowChangeNameWindow(env, records.Player().NameUtf8(), lastPlayerName);
  if (!entry) return false;
  records.ChangeName(networkGame, entry->name, entry->password);
  // The message shows the name read back from the records after ChangeName, which is its stored
  // form and not the text typed.
  ShowMessage(env, records::MessageKind::kInformation, Word(env, W1, 76) + Utf8(records.Player().NameUtf8()));
  return true;
}

void ShowEndOfGameWindow(const WindowEnv& env, const records::EndGameContent& content) {
  TFormEndGame window(env, content);
  window.exec();
}

void ShowTopTen(const WindowEnv& env, const records::ClubFile& club, bool networkGame) {
  const auto content = club.Read();
  if (!content) {
    // The same words as the start-up check: the file is gone or spoilt.
    const bool missing = !std::filesystem::exists(club.Path());
    const QString path = QString::fromStdString(club.Path().string());
    ShowMessage(env, records::MessageKind::kError,
                Word(env, W1, missing ? 93 : 92) + " \"" + path + "\"!");
    return;
  }
  TFormTopTen window(env, *content, networkGame);
  window.exec();
}

void ShowHistory(const WindowEnv& env, const records::History& history, int& rememberedFile) {
  TFHistory window(env, history, rememberedFile);
  window.exec();
  // A result of 0 keeps the earlier choice, so closing without choosing does not lose it.
  if (window.SelectedFile() != 0) rememberedFile = window.SelectedFile();
}

void ShowGeneralScore(const WindowEnv& env, const records::TCount& count, const std::string& playerName, bool final,
                      records::GameKind kind, AccountLamp lamp) {
  // The opening sound plays only when the score is opened from the menu, not for the final score.
  if (!final) PlayEventSound(env, "WOpenFo");
  TFormCount window(env, count, Utf8(playerName), kind, lamp);
  window.exec();
}

void ShowGeneralScore(const WindowEnv& env, records::PlayerRecords& records, const GameState& game, int result,
                      bool final, records::GameKind kind) {
  const records::CurrentPlayer& player = records.Player();
  const AccountLamp lamp = kind == records::GameKind::kAccount ? AccountLamp::kGreen : AccountLamp::kRed;
  // The player's stored name is code page 1251 and is converted before the call.
  ShowGeneralScore(env, records.GeneralScore(game, result), Cp1251ToUtf8(player.Name), final, kind, lamp);
}

}  // namespace vortel::windows
