#pragma once
// The record keeping's requests to the window, answered by the real
// windows: texts from the word table, the program's message boxes, sounds
// through the table's sound, and the end-of-game window.

#include "end_of_game.h"
#include "records_ui.h"
#include "window_env.h"

namespace vortel::windows {

class WindowRecordsUi : public records::RecordsUi {
 public:
  // env.messages is not used: this object is where messages end up.
  explicit WindowRecordsUi(const WindowEnv& env);

  WindowEnv& Env() { return env_; }

  std::string Text(records::RecordsText id) const override;
  void ShowMessage(records::MessageKind kind, const std::string& text) override;
  bool AskYesNo(const std::string& text) override;
  void PlaySound(records::RecordsSound sound) override;

 private:
  WindowEnv env_;
};

// Shows the end-of-game window; the table's part (the wait banner, the
// network connection, the way back to the menu) goes on to `table`.
class WindowEndOfGameView : public records::EndOfGameView {
 public:
  explicit WindowEndOfGameView(const WindowEnv& env, records::EndOfGameView* table = nullptr);

  WindowEnv& Env() { return env_; }
  void SetTable(records::EndOfGameView* table) { table_ = table; }

  void ShowWaitBanner(bool shown) override;
  void ShowEndGame(const records::EndGameContent& content) override;
  void CloseNetworkConnection() override;
  void ReturnToMenu() override;

 private:
  WindowEnv env_;
  records::EndOfGameView* table_;
};

}  // namespace vortel::windows
