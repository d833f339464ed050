// Widget tests need one application object for the whole run.
#include <QApplication>
#include <gtest/gtest.h>

#include "fonts.h"

namespace {

class QtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    // QApplication requires argc and argv to stay valid for its whole life, hence the static
    // storage.
    static int argc = 1;
    static char name[] = "table_test";
    static char* argv[] = {name, nullptr};
    app_ = new QApplication(argc, argv);
    vortel::table::InstallFontSubstitutes();
  }
  void TearDown() override { delete app_; }

 private:
  QApplication* app_ = nullptr;
};

// Registered during static initialisation so the environment exists before any test runs; gtest
// takes ownership of it.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace
