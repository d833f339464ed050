/*
 * Reports a missing or incorrect pack in a warning box. With a word table attached, the text is a
 * W1 row followed by the file name and the caption is the product name. Without one, the English
 * text from assets is shown. The box opens on a later pass of the event loop.
 */
#include "pack_message_boxes.h"

#include <QMessageBox>
#include <QTimer>

#include "word_table.h"

namespace vortel::app {

namespace {

constexpr int kWordIncorrectFile = 92;
constexpr int kWordCannotFindFile = 93;

}  // namespace

void PackMessageBoxes::PackMissing(std::string_view file_name) {
  Show(kWordCannotFindFile, assets::MissingPackText(file_name), file_name);
}

void PackMessageBoxes::PackIncorrect(std::string_view file_name) {
  Show(kWordIncorrectFile, assets::IncorrectPackText(file_name), file_name);
}

void PackMessageBoxes::Show(int row, const std::string& english, std::string_view file_name) {
  // With words, the text is the row's words, a space and the file name. Without them, it is the
  // English text the assets side built from the same file name.
  const QString text = words_ ? QString::fromStdString(std::string(words_->Text(W1, row)) + " " + std::string(file_name))
                              : QString::fromStdString(english);
  const QString title = words_ ? QString::fromStdString(std::string(words_->ProductName())) : QString("Vortel");
  // Pictures load while the window paints: the box waits until the paint is over.
  QPointer<QWidget> parent = parent_;
  // A zero-length single shot defers the box until the current paint is over. Everything is
  // captured by value because file_name may not outlive this call. The QPointer turns null if the
  // parent goes away first.
  QTimer::singleShot(0, [parent, title, text] { QMessageBox::warning(parent, title, text); });
}

}  // namespace vortel::app
