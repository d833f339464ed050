// Tests of sockets and HTTP need an event loop, and so one application
// object for the whole run; no windows, so no display.
#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

class CoreApplication : public ::testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "vortel_test";
    static char* argv[] = {name, nullptr};
    app_ = new QCoreApplication(argc, argv);
  }
  void TearDown() override { delete app_; }

 private:
  QCoreApplication* app_ = nullptr;
};

const auto* const kApplication = ::testing::AddGlobalTestEnvironment(new CoreApplication);

}  // namespace
