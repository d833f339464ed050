#include "message_boxes.h"

#include <QMessageBox>
#include <QPushButton>

#include "form_words.h"

namespace vortel::app {

// Modal boxes captioned with the product name from the word table. Show has a single OK button and
// an icon chosen by the message kind, while AskYesNo uses the Yes and No words of the current
// language.
void QtMessageBoxes::Show(records::MessageKind kind, const QString& text) {
  // Any kind other than error or warning gets the information icon.
  const QMessageBox::Icon icon = kind == records::MessageKind::kError     ? QMessageBox::Critical
                                 : kind == records::MessageKind::kWarning ? QMessageBox::Warning
                                                                          : QMessageBox::Information;
  QMessageBox box(icon, Qs(words_.ProductName()), text, QMessageBox::NoButton, parent_);
  box.addButton(QString::fromLatin1(kOkCaption), QMessageBox::AcceptRole);
  box.exec();
}

bool QtMessageBoxes::AskYesNo(const QString& text) {
  QMessageBox box(QMessageBox::Question, Qs(words_.ProductName()), text, QMessageBox::NoButton, parent_);
  QPushButton* yes = box.addButton(Words(words_, kWordYes), QMessageBox::YesRole);
  QPushButton* no = box.addButton(Words(words_, kWordNo), QMessageBox::NoRole);
  // No is both default and escape, so Enter, Esc or closing the box all answer No.
  box.setDefaultButton(no);
  box.setEscapeButton(no);
  box.exec();
  // Any way out other than clicking Yes gives false.
  return box.clickedButton() == yes;
}

}  // namespace vortel::app
