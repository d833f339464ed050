#pragma once
// The word-table rows of the main window's own captions and messages, and
// the small helpers that turn a cell into a Qt string.

#include <QString>
#include <string_view>

#include "word_table.h"

namespace vortel::app {

struct WordRow {
  WordList list;
  int row;
};

// Main menu.
inline constexpr WordRow kWordNewPlayer{W1, 0};       // "New Player"
inline constexpr WordRow kWordEliteClub{W1, 1};       // "Elite Club"
inline constexpr WordRow kWordOptions{W1, 2};         // "Options"
inline constexpr WordRow kWordTopTen{W1, 3};          // "Top Ten"
inline constexpr WordRow kWordExit{W1, 4};            // "Exit"
inline constexpr WordRow kWordHistory{W1, 5};         // "History"
inline constexpr WordRow kWordMode{W1, 6};            // "Mode"
inline constexpr WordRow kWordHeaderScore{W1, 7};     // " The members of club    Games    Score "
inline constexpr WordRow kWordHeaderRating{W1, 8};    // " The members of club    Games   Rating "
inline constexpr WordRow kWordGamesInCycle{W1, 89};   // "Games in cycle"
inline constexpr WordRow kWordMultiplayer{W1, 104};   // "Multiplayer"
inline constexpr WordRow kWordUnavailable{W1, 149};   // "is temporarily unavailable!"
inline constexpr WordRow kWordLogInToAccount{W2, 639};  // "Log in to your account!"

// The local-network game at the table.
inline constexpr WordRow kWordOneOfPlayer{W1, 112};        // "One of player"
inline constexpr WordRow kWordHasInterrupted{W1, 101};     // "has interrupted game!"
inline constexpr WordRow kWordPressOkForMenu{W1, 102};     // "Press OK for exit to the main menu..."
inline constexpr WordRow kWordExpectationOfServer{W1, 103};  // "Expectation of the server..."

// Players.
inline constexpr WordRow kWordScore{W1, 19};             // "Score"
inline constexpr WordRow kWordIncorrectName{W1, 67};     // "Incorrect name!"
inline constexpr WordRow kWordPasswordsDiffer{W1, 68};   // "The passwords do not coincide!"
inline constexpr WordRow kWordWrongPassword{W1, 69};     // "The incorrect password!"
inline constexpr WordRow kWordWelcome{W1, 70};           // "Welcome!"
inline constexpr WordRow kWordEnterName{W1, 71};         // "Enter Your name:"
inline constexpr WordRow kWordEnterPassword{W1, 72};     // "Enter Your password:"
inline constexpr WordRow kWordPasswordAgain{W1, 73};     // "And once again for check..."
inline constexpr WordRow kWordMrX{W1, 74};               // "Mr.X"
inline constexpr WordRow kWordCancel{W1, 75};            // "Cancel"
inline constexpr WordRow kWordNameChanged{W1, 76};       // "Your name and/or the password were successfully changed!\n\rNew name: "
inline constexpr WordRow kWordPlayer{W1, 79};            // "Player"
inline constexpr WordRow kWordChangeName{W1, 26};        // "To change a name"

// The general score (rows 80..88).
inline constexpr WordRow kWordInformationAboutGame{W1, 80};
inline constexpr WordRow kWordCurrentScore{W1, 81};
inline constexpr WordRow kWordInitialScore{W1, 82};
inline constexpr WordRow kWordGeneralScoreLine{W1, 83};
inline constexpr WordRow kWordGeneralNumber{W1, 84};
inline constexpr WordRow kWordRoundInCycle{W1, 85};
inline constexpr WordRow kWordInitialRating{W1, 87};
inline constexpr WordRow kWordCurrentRating{W1, 88};

// History.
inline constexpr WordRow kWordHistoryOfGames{W1, 401};  // "History of games"
inline constexpr WordRow kWordTime{W1, 402};
inline constexpr WordRow kWordDate{W1, 403};
inline constexpr WordRow kWordHistoryPlayer{W1, 216};   // "Player"
inline constexpr WordRow kWordGames{W2, 0};
inline constexpr WordRow kWordResult{W2, 1};
inline constexpr WordRow kWordRating{W2, 2};
inline constexpr WordRow kWordType{W2, 3};

// Options and speed.
inline constexpr WordRow kWordGeneral{W1, 30};
inline constexpr WordRow kWordSound{W1, 33};
inline constexpr WordRow kWordMusic{W1, 34};
inline constexpr WordRow kWordSmallWindow{W1, 44};
inline constexpr WordRow kWordAverageWindow1{W1, 45};
inline constexpr WordRow kWordAverageWindow2{W1, 46};
inline constexpr WordRow kWordLargeWindow{W1, 47};
inline constexpr WordRow kWordFullScreen{W1, 48};
inline constexpr WordRow kWordFlyCards{W1, 283};
inline constexpr WordRow kWordRedCursor{W1, 284};
inline constexpr WordRow kWordNewButtons{W1, 285};
inline constexpr WordRow kWordSpeed{W1, 298};
inline constexpr WordRow kWordChoiceOfSpeed{W1, 299};
inline constexpr WordRow kWordSelectSpeed{W1, 300};
inline constexpr WordRow kWordSalute{W1, 391};
inline constexpr WordRow kWordSaluteButtons{W1, 392};
inline constexpr WordRow kWordSaluteCards{W1, 393};
inline constexpr WordRow kWordGame{W2, 280};
inline constexpr WordRow kWordTenCards{W2, 281};
inline constexpr WordRow kWordSixCards{W2, 283};

// Messages.
inline constexpr WordRow kWordCantCreateMusic{W1, 98};  // "Can`t create music file!"
inline constexpr WordRow kWordPleaseWait{W1, 153};      // "Please, wait..."
inline constexpr WordRow kWordYes{W2, 235};
inline constexpr WordRow kWordNo{W2, 236};

// "OK" has no row: it reads the same in every language.
inline constexpr const char* kOkCaption = "OK";

// UTF-8 to QString.
QString Qs(std::string_view utf8);
// A cell of the current language; the tables write a line break as "\n\r".
QString Words(const WordTable& words, WordRow row);
// The same for a text composed elsewhere (records, settings).
QString FromWordText(std::string_view utf8);

}  // namespace vortel::app
