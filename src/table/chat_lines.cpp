/*
 * Keeps four chat lines: a new line takes the first slot whose colour is 0; when none is free, the
 * lines shift up and it goes last.
 */
#include "chat_lines.h"

namespace vortel::table {

void ChatLines::Add(int colour, const QString& text, int maxWidth, const std::function<int(const QString&)>& widthOf) {
  QString line = text.mid(1);
  bool shortened = false;
  // At most 12 characters are dropped, so a very long line can still be wider than maxWidth once
  // "..." is added.
  for (int i = 0; i < 12 && !line.isEmpty() && widthOf(line) > maxWidth; ++i) {
    line.chop(1);
    shortened = true;
  }
  if (shortened) line += "...";

  int free = -1;
  for (int i = 0; i < 4 && free < 0; ++i)
    if (lines_[i].colour == 0) free = i;
  if (free < 0) {
    for (int i = 0; i < 3; ++i) lines_[i] = lines_[i + 1];
    free = 3;
  }
  lines_[free] = {line, colour};
}

QColor ChatLines::ColourOf(int colour) {
  switch (colour) {
    case 1: return QColor(0x80, 0x00, 0x00);
    case 2: return QColor(0x00, 0x00, 0x80);
    case 3: return QColor(0x00, 0x80, 0x00);
    case 4: return QColor(0x80, 0x80, 0x00);
    default: return Qt::black;
  }
}

}  // namespace vortel::table
