#pragma once
// The four coloured lines of the chat display of a network game.

#include <QColor>
#include <QString>
#include <array>
#include <functional>

namespace vortel::table {

class ChatLines {
 public:
  struct Line {
    QString text;
    int colour = 0;  // 1 maroon, 2 navy, 3 green, 4 olive; 0 free
  };

  // The first character of `text` is a marker and is dropped. A line wider
  // than `maxWidth` loses its last characters (at most 12) and gets "...".
  void Add(int colour, const QString& text, int maxWidth, const std::function<int(const QString&)>& widthOf);

  const std::array<Line, 4>& Lines() const { return lines_; }
  void Clear() { lines_ = {}; }
  static QColor ColourOf(int colour);

 private:
  std::array<Line, 4> lines_{};
};

}  // namespace vortel::table
