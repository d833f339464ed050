#pragma once
// Speech through the espeak-ng library, in memory: one process, each voice
// loaded once, no temporary files.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vortel {

class Speech {
 public:
  // `error` is set when espeak-ng or its data cannot be loaded.
  explicit Speech(std::string* error);
  bool Ready() const { return ready_; }
  int SampleRate() const { return rate_; }
  // Mono samples of `text` (UTF-8) said by `voice`; nullopt when the voice is missing.
  std::optional<std::vector<int16_t>> Say(const std::string& voice, int wordsPerMinute, const std::string& text);

 private:
  bool ready_ = false;
  int rate_ = 0;
};

}  // namespace vortel
