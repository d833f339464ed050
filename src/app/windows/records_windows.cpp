/*
 * Implements the record keeping's UI and end-of-game interfaces on top of the program's windows.
 * Texts come from the word table, with the built-in English as a fallback. Messages and questions
 * go to the program's message boxes, and the table's own duties are forwarded to an optional table
 * view.
 */
#include "records_windows.h"

#include "player_windows.h"
#include "window_kit.h"
#include "word_table.h"

namespace vortel::windows {

// Clearing `messages` makes the boxes shown through this object appear directly instead of being
// sent back into it.
WindowRecordsUi::WindowRecordsUi(const WindowEnv& env) : env_(env) { env_.messages = nullptr; }

std::string WindowRecordsUi::Text(records::RecordsText id) const {
  const records::RecordsTextRow& row = records::TextRow(id);
  // Row table 0, or no word table at all, gives the English text; table 1 reads W1 and any other
  // value reads W2.
  if (row.table == 0 || !env_.words) return row.english;
  return Word(env_, row.table == 1 ? W1 : W2, row.row).toStdString();
}

void WindowRecordsUi::ShowMessage(records::MessageKind kind, const std::string& text) {
  WindowEnv env = env_;
  // Env() hands out a mutable reference, so `messages` may have been set after construction; it is
  // cleared again on this copy for the call.
  env.messages = nullptr;
  QString shown = Utf8(text);
  // A "\n\r" pair becomes a single line break, so no stray carriage return shows in the box.
  shown.replace("\n\r", "\n");
  windows::ShowMessage(env, kind, shown);
}

bool WindowRecordsUi::AskYesNo(const std::string& text) {
  WindowEnv env = env_;
  env.messages = nullptr;
  return windows::AskYesNo(env, Utf8(text));
}

void WindowRecordsUi::PlaySound(records::RecordsSound sound) { PlayEventSound(env_, records::SoundName(sound)); }

WindowEndOfGameView::WindowEndOfGameView(const WindowEnv& env, records::EndOfGameView* table)
    : env_(env), table_(table) {}

void WindowEndOfGameView::ShowWaitBanner(bool shown) {
  // When no table has been set, this and the other forwarded calls do nothing.
  if (table_) table_->ShowWaitBanner(shown);
}

void WindowEndOfGameView::ShowEndGame(const records::EndGameContent& content) { ShowEndOfGameWindow(env_, content); }

void WindowEndOfGameView::CloseNetworkConnection() {
  if (table_) table_->CloseNetworkConnection();
}

void WindowEndOfGameView::ReturnToMenu() {
  if (table_) table_->ReturnToMenu();
}

}  // namespace vortel::windows
