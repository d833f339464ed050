#pragma once
// How plain C++ code tells the player that something went wrong. The main
// window shows the text in a message box; tests collect it.

#include <string>

namespace vortel {

class MessageSink {
 public:
  virtual ~MessageSink() = default;
  virtual void Error(const std::string& text) = 0;
};

}  // namespace vortel
