#pragma once
// The main window's message boxes and Yes/No questions. The program shows
// real boxes; tests answer them without a dialog.

#include <QString>

#include "records_ui.h"

class QWidget;

namespace vortel {
class WordTable;
}

namespace vortel::app {

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  virtual void Show(records::MessageKind kind, const QString& text) = 0;
  // True for Yes.
  virtual bool AskYesNo(const QString& text) = 0;
};

// Modal boxes over the main window, captioned with the product name, with
// "OK" and the Yes/No words of the current language.
class QtMessageBoxes final : public MessageBoxes {
 public:
  QtMessageBoxes(QWidget* parent, const WordTable& words) : parent_(parent), words_(words) {}
  void Show(records::MessageKind kind, const QString& text) override;
  bool AskYesNo(const QString& text) override;

 private:
  QWidget* parent_;
  const WordTable& words_;
};

}  // namespace vortel::app
