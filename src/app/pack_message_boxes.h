#pragma once
// A missing or broken pack told in a warning box in the current language.

#include <QPointer>
#include <QWidget>
#include <string>

#include "asset_messages.h"

namespace vortel {
class WordTable;
}

namespace vortel::app {

// W1 row 93 / 92 + " " + the file name, in a warning box.
class PackMessageBoxes final : public assets::AssetMessages {
 public:
  void Attach(QWidget* parent, const WordTable* words) {
    parent_ = parent;
    words_ = words;
  }
  void PackMissing(std::string_view file_name) override;
  void PackIncorrect(std::string_view file_name) override;

 private:
  void Show(int row, const std::string& english, std::string_view file_name);

  QPointer<QWidget> parent_;
  const WordTable* words_ = nullptr;
};

}  // namespace vortel::app
