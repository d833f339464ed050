// The player windows in the dialog look the settings choose: the look's
// title takes the place of the grey header and no control sits under it.

#include <gtest/gtest.h>

#include <QLineEdit>

#include "count_window.h"
#include "dialog_look.h"
#include "message_sink.h"
#include "pack_library.h"
#include "password_window.h"
#include "wait_window.h"
#include "windows_fixture.h"

using namespace vortel;
using namespace vortel::windows;
using namespace windows_test;
using vortel::table::DialogId;
using vortel::table::DialogLookKind;

namespace {

// Collects the errors from the looks instead of reporting them, so the test can check at the end
// that none came.
class QuietSink : public MessageSink {
 public:
  void Error(const std::string& text) override { errors.push_back(text); }
  std::vector<std::string> errors;
};

// The lowest edge of the window's controls above the look's content top.
void ExpectControlsBelowTheTitle(PlayerDialog& w, const char* what) {
  // ASSERT, because the look is used below to read the content top.
  const table::DialogLook* look = table::DialogLookOf(&w);
  ASSERT_NE(look, nullptr) << what;
  EXPECT_TRUE(w.Header().isHidden()) << what << ": the look draws the title";
  // Only direct, visible children are checked; hidden ones such as the replaced header are
  // skipped.
  for (QWidget* child : w.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (!child->isVisible()) continue;
    // Each control's top edge must be at or below the top of the look's content.
    EXPECT_GE(child->geometry().top(), look->ContentTop()) << what << ": " << child->metaObject()->className();
  }
}

}  // namespace

TEST(WindowLooks, PlayerWindowsWearTheChosenLook) {
  TestEnv test;
  // The graphics packs are loaded from VORTEL_PACK_DIR, where the Purple look comes from.
  assets::PackLibrary packs(std::vector<fs::path>{VORTEL_PACK_DIR});
  QuietSink sink;
  table::DialogLooks looks(test.settings, test.words, packs, sink);
  // Designs 1 to 3 without a pack give the three built-in looks, and design 2 with a pack gives
  // Purple.
  const struct {
    bool pack;
    int design;
    DialogLookKind look;
  } cases[] = {
      {false, 1, DialogLookKind::Concise},
      {false, 2, DialogLookKind::Aristocratic},
      {false, 3, DialogLookKind::Ribbons},
      {true, 2, DialogLookKind::Purple},
  };
  for (const auto& c : cases) {
    // The settings are changed before Env() is called, and looks is set on the new env each time.
    test.settings.AuxWindowPackDesign = c.pack;
    test.settings.AuxWindowDesign = c.design;
    WindowEnv env = test.Env();
    env.looks = &looks;

    TFormPassword password(env, PasswordRole::kNewPlayer, "Anna");
    password.show();
    EXPECT_EQ(table::DialogLookOf(&password)->id(), DialogId::Password);
    EXPECT_EQ(table::DialogLookOf(&password)->look(), c.look);
    ExpectControlsBelowTheTitle(password, "password");
    EXPECT_EQ(password.windowTitle(), "Welcome!") << "the window keeps its own caption";

    TFormCount count(env, records::TCount{}, "Anna", records::GameKind::kLocal, AccountLamp::kRed);
    count.show();
    EXPECT_EQ(table::DialogLookOf(&count)->id(), DialogId::GeneralScore);
    ExpectControlsBelowTheTitle(count, "general score");

    // A LAN setup whose callback always answers true adds the network panel, which must also sit
    // below the title.
    TFormPassword network(env, PasswordRole::kNewPlayer, "Anna", {}, LanSetup{[](const net::LanChoice&) { return true; }});
    network.show();
    ExpectControlsBelowTheTitle(network, "network set-up");

    TFormWait wait(env, WaitRole::kServer);
    wait.show();
    EXPECT_EQ(table::DialogLookOf(&wait)->id(), DialogId::Wait);
    EXPECT_EQ(table::DialogLookOf(&wait)->look(), c.look);
    ExpectControlsBelowTheTitle(wait, "waiting");
  }
  // A pack error would show up here, not as a failed look.
  EXPECT_TRUE(sink.errors.empty()) << "the graphics pack is there";

  // Without looks the windows keep their grey header.
  TFormPassword plain(test.Env(), PasswordRole::kNewPlayer, "Anna");
  // An env without looks gives no look, and the grey header stays shown.
  EXPECT_EQ(table::DialogLookOf(&plain), nullptr);
  EXPECT_FALSE(plain.Header().isHidden());
}
