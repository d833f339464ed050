#pragma once
// Where the player records, the general-score window and the options plug
// into the main window. Each hook left empty gets a plain stand-in.

#include <functional>
#include <optional>

#include "game_engine.h"

namespace vortel::app {

struct AppHooks {
  // The "New Player" button: the record of the player who sits down, or
  // nothing when the player backs out.
  std::function<std::optional<PlayerInfo>()> newPlayer;
  // "Exit to menu" after the final result: book the game; the window then
  // returns to the main menu.
  std::function<void(const GameState&)> endOfGame;
  // The table is left before the end: a club member loses the line.
  std::function<void(const GameState&)> abandonGame;
  // The general-score window, modal; `final` after the result.
  std::function<void(const GameState&, bool final)> generalScore;
  // "To change a name" from the table's pop-up menu; returns the new name.
  std::function<std::optional<std::string>(const std::string& current)> changeName;
  // The options were changed in a dialog.
  std::function<void()> optionsChanged;
  // The window closes: write the settings file.
  std::function<void()> saveSettings;
  // Yes/No questions; tests answer them without a dialog.
  std::function<bool(const QString& text)> confirm;
};

}  // namespace vortel::app
