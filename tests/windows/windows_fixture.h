#pragma once
// Shared helpers of the window tests: a scratch folder, stand-ins that
// remember messages and sounds, a fixed clock, and a watcher that answers
// the modal windows a call opens.

#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "date_time_format.h"
#include "records_ui.h"
#include "settings.h"
#include "table_sound.h"
#include "window_env.h"
#include "word_table.h"

namespace windows_test {

namespace fs = std::filesystem;

inline fs::path ScratchDir(const std::string& name) {
  const fs::path dir = fs::temp_directory_path() / ("vortel-windows-" + name + "-" + std::to_string(getpid()));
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
    return false;
  }
  std::vector<Message> messages;
  std::vector<std::string> questions;
};

class RecordingSound : public vortel::table::TableSound {
 public:
  void Play(const QString& name, bool) override { played.push_back(name.toStdString()); }
  void SpeakCard(vortel::CardCode) override {}
  std::vector<std::string> played;
};

class FixedClock : public vortel::records::DateTimeFormat {
 public:
  std::time_t Now() const override { return 1706691900; }
  std::string ShortTime(std::time_t) const override { return "09:05"; }
  std::string ShortDate(std::time_t) const override { return "31.01.2024"; }
};

// Words, messages and sound of one test; messages are recorded, not shown.
struct TestEnv {
  explicit TestEnv(int language = vortel::kEnglish) : words(language) {}
  vortel::windows::WindowEnv Env() {
    vortel::windows::WindowEnv env;
    env.words = &words;
    env.settings = &settings;
    env.sound = &sound;
    env.messages = &ui;
    return env;
  }
  vortel::WordTable words;
  vortel::Settings settings;
  RecordingSound sound;
  RecordingUi ui;
};

// Answers every modal window that opens while it lives: `handle` sees it
// and says how it ends: accepted (true), rejected (false) or left to the
// handler, which closed it itself (nothing).
class ModalWatcher {
 public:
  using Handler = std::function<std::optional<bool>(QWidget&)>;
  explicit ModalWatcher(Handler handle) : handle_(std::move(handle)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      QWidget* w = QApplication::activeModalWidget();
      if (!w || busy_) return;
      busy_ = true;
      ++seen;
      const std::optional<bool> end = handle_(*w);
      if (auto* d = dynamic_cast<QDialog*>(w); d && end) *end ? d->accept() : d->reject();
      busy_ = false;
    });
    timer_.start(5);
  }
  int seen = 0;

 private:
  Handler handle_;
  QTimer timer_;
  bool busy_ = false;
};

}  // namespace windows_test
