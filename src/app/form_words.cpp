/*
 * Turns word-table cells into QString and rewrites each "\n\r" break as "\n", so "a\n\rb" becomes
 * "a\nb".
 */
#include "form_words.h"

namespace vortel::app {

QString Qs(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

QString FromWordText(std::string_view utf8) {
  QString s = Qs(utf8);
  s.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
  return s;
}

QString Words(const WordTable& words, WordRow row) { return FromWordText(words.Text(row.list, row.row)); }

}  // namespace vortel::app
