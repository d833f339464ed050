#pragma once
// Shared helpers of the records tests: a scratch folder, a window stand-in
// that remembers what it was asked to show, a fixed clock and a
// fixed-width font.

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "date_time_format.h"
#include "member_row.h"
#include "records_ui.h"

namespace records_test {

namespace fs = std::filesystem;

inline fs::path ScratchDir(const std::string& name) {
  const fs::path dir = fs::temp_directory_path() / ("vortel-records-" + name + "-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

struct Message {
  vortel::records::MessageKind kind;
  std::string text;
};

class RecordingUi : public vortel::records::RecordsUi {
 public:
  void ShowMessage(vortel::records::MessageKind kind, const std::string& text) override {
    messages.push_back({kind, text});
  }
  bool AskYesNo(const std::string& text) override {
    questions.push_back(text);
    return yesAnswers-- > 0;
  }
  void PlaySound(vortel::records::RecordsSound s) override { sounds.push_back(vortel::records::SoundName(s)); }

  std::vector<Message> messages;
  std::vector<std::string> questions;
  std::vector<std::string> sounds;
  int yesAnswers = 0;
};

// 31 January 2024, 09:05, in a locale with a ten-character date.
class FixedClock : public vortel::records::DateTimeFormat {
 public:
  std::time_t Now() const override { return 1706691900; }
  std::string ShortTime(std::time_t) const override { return time; }
  std::string ShortDate(std::time_t) const override { return date; }
  std::string time = "09:05";
  std::string date = "31.01.2024";
};

// Every character `pixels` wide.
class FixedWidth : public vortel::records::TextMeasure {
 public:
  explicit FixedWidth(int pixels) : pixels_(pixels) {}
  int Width(std::string_view utf8) const override {
    int chars = 0;
    for (unsigned char c : utf8)
      if ((c & 0xC0) != 0x80) ++chars;
    return chars * pixels_;
  }

 private:
  int pixels_;
};

}  // namespace records_test
