/*
 * Holds the fallback English words together with their places in the window's word tables, and the
 * sound names, so that the RecordsUi defaults work without a window.
 */
#include "records_ui.h"

#include <array>

namespace vortel::records {

namespace {

using enum RecordsText;

// One row per RecordsText id, in any order, since TextRow searches the whole table. A row with
// table 0 has no entry in the word tables, so its English text is used in every language.
constexpr std::array kRows = {
    RecordsTextRow{kFileAttributesBegin, 1, 90, "The file \""},
    RecordsTextRow{kFileAttributesEnd, 1, 91, "\" has incorrect attributes!\nThe work of the program will be incorrect!"},
    RecordsTextRow{kIncorrectFile, 1, 92, "The incorrect file"},
    RecordsTextRow{kCantFindFile, 1, 93, "Can`t find the file"},
    RecordsTextRow{kDiskWriteError, 1, 97, "Error of disk writing!"},
    RecordsTextRow{kCantSaveHistory, 0, 0, "Cann`t save history!"},
    RecordsTextRow{kPleaseWait, 1, 153, "Please, wait..."},
    RecordsTextRow{kEndGameCaption, 1, 49, "The completion of game"},
    RecordsTextRow{kCongratulations, 1, 50, "CONGRATULATIONS!!!"},
    RecordsTextRow{kResultBest, 1, 51, "Your result - the best!"},
    RecordsTextRow{kGoodResult, 1, 53, "Good result!"},
    RecordsTextRow{kInTopTen, 1, 54, "You have hitted in top ten players!"},
    RecordsTextRow{kOurRegrets, 1, 55, "Our regrets..."},
    RecordsTextRow{kKeepsToWishBest, 1, 56, "Your result keeps to wish best"},
    RecordsTextRow{kNotInTopTen, 1, 57, "You have not hitted in ten best players..."},
    RecordsTextRow{kResult, 1, 58, "Result: "},
    RecordsTextRow{kPlace, 1, 59, "Place: "},
    RecordsTextRow{kVicePresident, 1, 61, "You become the Vice-President of the order!"},
    RecordsTextRow{kMaster, 1, 65, "You become a Master of the Order!"},
    RecordsTextRow{kBachelor, 1, 66, "You become a Bachelor of the Order!"},
    RecordsTextRow{kYouGet, 1, 245, "You get"},
    RecordsTextRow{kKovs, 1, 230, "Kovs"},
    RecordsTextRow{kUnableToWriteResult, 1, 156, "Unable to write the result of the game!"},
    RecordsTextRow{kRepeat, 1, 189, "Repeat?"},
};

}  // namespace

const RecordsTextRow& TextRow(RecordsText id) {
  for (const auto& row : kRows)
    if (row.id == id) return row;
  // An id missing from the table would quietly get the first row's text.
  return kRows[0];  // every id is in the table; the tests hold it to that
}

// Maps each sound to the name the sound pack uses, which is spelt the same as the enumerator.
const char* SoundName(RecordsSound s) {
  switch (s) {
    case RecordsSound::WKoGood: return "WKoGood";
    case RecordsSound::WKoBads: return "WKoBads";
    case RecordsSound::WFiBest: return "WFiBest";
    case RecordsSound::WFiGood: return "WFiGood";
    case RecordsSound::WFiBads: return "WFiBads";
  }
  // Reached only for a value outside the enumerators, which gets an empty name.
  return "";
}

}  // namespace vortel::records
