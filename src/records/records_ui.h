#pragma once
// What the record keeping asks of the window: the words of the chosen
// language, message boxes and sounds. The window supplies the word table
// and its boxes; the defaults give the English words and show nothing, so
// tools and tests need no window.

#include <string>

namespace vortel::records {

// Every text the record keeping composes itself. The window's word table
// has them at the rows given in RecordsTextRow.
enum class RecordsText {
  kFileAttributesBegin,  // "The file \""
  kFileAttributesEnd,    // "\" has incorrect attributes! ..."
  kIncorrectFile,
  kCantFindFile,
  kDiskWriteError,
  kCantSaveHistory,
  kPleaseWait,
  kEndGameCaption,
  kCongratulations,
  kResultBest,
  kGoodResult,
  kInTopTen,
  kOurRegrets,
  kKeepsToWishBest,
  kNotInTopTen,
  kResult,
  kPlace,
  kVicePresident,
  kMaster,
  kBachelor,
  kYouGet,
  kKovs,
  kUnableToWriteResult,
  kRepeat,
};

struct RecordsTextRow {
  RecordsText id;
  int table;  // 1 or 2 (W1, W2); 0: no row, the English words are used everywhere
  int row;
  const char* english;
};
const RecordsTextRow& TextRow(RecordsText id);

enum class MessageKind { kError, kWarning, kInformation };

// The sounds of the end of a game, by the names the sound pack uses.
enum class RecordsSound { WKoGood, WKoBads, WFiBest, WFiGood, WFiBads };
const char* SoundName(RecordsSound s);

class RecordsUi {
 public:
  virtual ~RecordsUi() = default;
  // The text in the current language.
  virtual std::string Text(RecordsText id) const { return TextRow(id).english; }
  // A modal message box; `text` is UTF-8.
  virtual void ShowMessage(MessageKind /*kind*/, const std::string& /*text*/) {}
  // A Yes/No question; true for Yes.
  virtual bool AskYesNo(const std::string& /*text*/) { return false; }
  virtual void PlaySound(RecordsSound) {}
};

}  // namespace vortel::records
