#pragma once
// The record keeping and the settings file speak to the player through the
// main window: words of the chosen language, message boxes, sounds, and
// the list font that decides how much of a name fits a menu row.

#include <QFont>
#include <QFontMetrics>

#include "member_row.h"
#include "message_boxes.h"
#include "message_sink.h"
#include "records_ui.h"
#include "table_sound.h"
#include "word_table.h"

namespace vortel::app {

class FormRecordsUi final : public records::RecordsUi {
 public:
  FormRecordsUi(const WordTable& words, MessageBoxes*& boxes, table::TableSound& sound)
      : words_(words), boxes_(boxes), sound_(sound) {}
  std::string Text(records::RecordsText id) const override;
  void ShowMessage(records::MessageKind kind, const std::string& text) override;
  bool AskYesNo(const std::string& text) override;
  void PlaySound(records::RecordsSound s) override;

 private:
  const WordTable& words_;
  MessageBoxes*& boxes_;
  table::TableSound& sound_;
};

// "Can`t save options!" and friends as error boxes; troubles the game
// goes on after (a recording not saved) as warnings.
class BoxMessageSink final : public MessageSink {
 public:
  explicit BoxMessageSink(MessageBoxes*& boxes, records::MessageKind kind = records::MessageKind::kError)
      : boxes_(boxes), kind_(kind) {}
  void Error(const std::string& text) override;

 private:
  MessageBoxes*& boxes_;
  records::MessageKind kind_;
};

// Widths in a real font, for the fitting of the member rows.
class FontMeasure final : public records::TextMeasure {
 public:
  explicit FontMeasure(const QFont& font) : metrics_(font) {}
  int Width(std::string_view utf8) const override;

 private:
  QFontMetrics metrics_;
};

}  // namespace vortel::app
