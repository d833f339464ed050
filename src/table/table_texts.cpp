/*
 * Supplies the English wording for each TableText key: EnglishTexts::Text is one switch that maps
 * each enumerator to a fixed string. Callers reach it through the TableTexts interface, so another
 * language can plug in by overriding Text.
 */
#include "table_texts.h"

namespace vortel::table {

// The switch has no default, so compilers that warn on unhandled enumerators will flag a new
// TableText value that has no case here.
QString EnglishTexts::Text(TableText t) const {
  switch (t) {
    case TableText::kProductName: return "Vortel";
    // The separators are the middle dot U+00B7, a non-ASCII character, so the literal is decoded
    // explicitly as UTF-8.
    case TableText::kMenuTagline: return QString::fromUtf8("3 players \u00B7 36 cards \u00B7 the Jack is the highest trump");
    case TableText::kNewPlayer: return "New Player";
    case TableText::kOptions: return "Options";
    case TableText::kExit: return "Exit";
    case TableText::kGeneralScore: return "General score";
    case TableText::kExitToMenu: return "Exit to menu";
    case TableText::kChangeName: return "To change a name";
    case TableText::kSpeed: return "Speed";
    case TableText::kHelp: return "Help";
    case TableText::kAbout: return "About";
    case TableText::kRadio: return "Radio";
    case TableText::kChat: return "Chat";
    case TableText::kLeaveToMenu: return "You want to leave in the main menu?";
    case TableText::kLeaveGame: return "You want to leave from game?";
    case TableText::kDataLost: return "All datas for want of it will be lost!";
    case TableText::kGame: return "Game";
    case TableText::kCurrentGame: return "Current game";
    case TableText::kGeneralNumberOfGame: return "General number of game:";
    case TableText::kRoundInCycle: return "Number of round in a current cycle:";
    case TableText::kRoundInSession: return "Number of round in a current session:";
    case TableText::kSmallWindow: return "Small window";
    case TableText::kFullScreen: return "Full screen";
    case TableText::kAverageWindow1: return "Average window 1";
    case TableText::kAverageWindow2: return "Average window 2";
    case TableText::kLargeWindow: return "Large window";
    case TableText::kFlyCards: return "\"Fly\" cards";
    case TableText::kSaluteButtons: return "Buttons";
    case TableText::kSaluteCards: return "Cards";
    case TableText::kNewButtons: return "New buttons";
    case TableText::kRedCursor: return "Red mouse cursor";
    case TableText::kWindowSize: return "Window size";
    case TableText::kSalute: return "Salute";
    case TableText::kCardsPerHand: return "Cards per hand";
    case TableText::kSixCards: return "6 cards (twice)";
    case TableText::kTenCards: return "10 cards";
    case TableText::kOk: return "Ok";
    case TableText::kCancel: return "Cancel";
    case TableText::kGeneralScoreHeader: return "Result";
    case TableText::kPlayer: return "Player";
  }
  // Reached only when t holds a value that is not an enumerator, such as a cast integer; an empty
  // QString is returned rather than falling off the end of a non-void function.
  return {};
}

}  // namespace vortel::table
