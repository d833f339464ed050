#pragma once
// Plain stand-ins for windows that come with other pieces of the program:
// the options and speed dialogs, the general score, help and about. Each
// is modal and closes with "Ok" or Esc.

#include <optional>
#include <string>

#include "game_engine.h"
#include "table_options.h"
#include "table_texts.h"

class QWidget;

namespace vortel::app {

// True when the player pressed "Ok" (the options are then changed).
bool ShowOptionsDialog(QWidget* parent, const table::TableTexts& texts, table::TableOptions& options);
void ShowSpeedDialog(QWidget* parent, const table::TableTexts& texts, table::TableOptions& options);
void ShowScoreSummary(QWidget* parent, const table::TableTexts& texts, const GameEngine& engine);
std::optional<std::string> AskNewName(QWidget* parent, const table::TableTexts& texts, const std::string& current);
void ShowHelp(QWidget* parent, const table::TableTexts& texts);
void ShowAbout(QWidget* parent, const table::TableTexts& texts);
void ShowNotYet(QWidget* parent, const table::TableTexts& texts, table::TableText what);

}  // namespace vortel::app
