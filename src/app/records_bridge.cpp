/*
 * Adapts the record keeping to the main window. Text ids become words of the current language, and
 * messages and questions go to the MessageBoxes the shared pointer holds at call time. Sounds are
 * played by name, and text widths are measured with QFontMetrics.
 */
#include "records_bridge.h"

#include "form_words.h"

namespace vortel::app {

std::string FormRecordsUi::Text(records::RecordsText id) const {
  const records::RecordsTextRow& row = records::TextRow(id);
  // Table 1 means W1 and any other nonzero table means W2.
  if (row.table == 0) return row.english;  // no row in the tables: the same words everywhere
  return words_.Text(row.table == 1 ? W1 : W2, row.row);
}

void FormRecordsUi::ShowMessage(records::MessageKind kind, const std::string& text) {
  // boxes_ refers to the pointer itself, so another MessageBoxes put in its place is used from the
  // next call on.
  boxes_->Show(kind, FromWordText(text));
}

bool FormRecordsUi::AskYesNo(const std::string& text) { return boxes_->AskYesNo(FromWordText(text)); }

void FormRecordsUi::PlaySound(records::RecordsSound s) { sound_.Play(QString::fromLatin1(records::SoundName(s)), false); }

void BoxMessageSink::Error(const std::string& text) { boxes_->Show(kind_, FromWordText(text)); }

// Pixel width in the font given at construction.
int FontMeasure::Width(std::string_view utf8) const { return metrics_.horizontalAdvance(Qs(utf8)); }

}  // namespace vortel::app
