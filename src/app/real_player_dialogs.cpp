#include "real_player_dialogs.h"

#include "form1.h"
#include "form_options_host.h"
#include "form_sound.h"
#include "lan_setup_window.h"
#include "player_windows.h"
#include "wait_window.h"

namespace vortel::app {

namespace {

std::optional<PlayerEntry> FromWindow(const std::optional<windows::PlayerEntry>& e) {
  if (!e) return std::nullopt;
  return PlayerEntry{e->name, e->password};
}

// The waiting window as the main window drives it.
class WaitWindowView final : public LanWaitWindow {
 public:
  explicit WaitWindowView(windows::TFormWait& w) : w_(w) {}
  void GuestJoined(int guests) override { w_.GuestJoined(guests); }
  void SetConnectionFailed(bool failed) override { w_.SetConnectionFailed(failed); }
  void Joined() override { w_.Joined(); }
  // Past the window's own rule that only "Ok" closes it once a guest joined:
  // the game it waited for is gone.
  void Close() override { static_cast<QDialog&>(w_).done(QDialog::Rejected); }

 private:
  windows::TFormWait& w_;
};

}  // namespace

windows::LanSetup RealPlayerDialogs::Lan(const LanStarter& lan) const {
  if (!lan) return {};
  return {[lan](const net::LanChoice& c) { return lan(LanStart{c.playerName, c.server, c.address, c.port}); },
          &form_.Settings()};
}

RealPlayerDialogs::RealPlayerDialogs(TForm1& form, table::TablePictures* pictures, AudioPort& audio)
    : form_(form), pictures_(pictures), sound_(std::make_unique<FormSound>(audio)) {}

RealPlayerDialogs::~RealPlayerDialogs() = default;

windows::WindowEnv RealPlayerDialogs::Env() const {
  windows::WindowEnv env;
  env.parent = &form_;
  env.words = &form_.Vocabulary();
  env.options = &form_.Options();
  env.settings = &form_.Settings();
  env.pictures = pictures_;
  env.sound = sound_.get();
  env.looks = &DialogLooksOf(form_);
  return env;
}

bool RealPlayerDialogs::MemberPassword(int slot, bool networkGame, const LanStarter& lan) {
  return windows::ShowMemberPasswordWindow(Env(), form_.Records(), slot, networkGame,
                                           &form_.Settings().LastPlayerName, Lan(lan));
}

std::optional<PlayerEntry> RealPlayerDialogs::NewPlayer(const std::string& prefill, bool, const LanStarter& lan) {
  // The window starts from the name it is given; only a name typed here
  // becomes the last player name.
  std::string last = prefill;
  std::optional<PlayerEntry> entry = FromWindow(windows::ShowNewPlayerWindow(Env(), &last, Lan(lan)));
  if (!last.empty() && last != prefill) form_.Settings().LastPlayerName = last;
  return entry;
}

std::optional<PlayerEntry> RealPlayerDialogs::ChangeName(const std::string& current, bool) {
  return FromWindow(windows::ShowChangeNameWindow(Env(), current, &form_.Settings().LastPlayerName));
}

void RealPlayerDialogs::EndGame(const records::EndGameContent& content) {
  windows::ShowEndOfGameWindow(Env(), content);
}

void RealPlayerDialogs::TopTen(bool networkGame) {
  windows::ShowTopTen(Env(), form_.Records().Club(networkGame), networkGame);
}

void RealPlayerDialogs::History() { windows::ShowHistory(Env(), form_.Records().Games(), rememberedFile_); }

void RealPlayerDialogs::GeneralScore(const records::TCount& count, const std::string& playerName, bool final) {
  windows::WindowEnv env = Env();
  // During a game the pop-up menu has already sounded "WOpenFo"; the window
  // would sound it a second time.
  if (!final) env.sound = nullptr;
  windows::ShowGeneralScore(env, count, playerName, final);
}

bool RealPlayerDialogs::WaitForGame(bool server, const std::function<void(LanWaitWindow*)>& opened,
                                    const std::function<void()>& cancelled) {
  windows::TFormWait wait(Env(), server ? windows::WaitRole::kServer : windows::WaitRole::kClient);
  wait.onCancel = cancelled;
  WaitWindowView view(wait);
  opened(&view);
  wait.exec();
  opened(nullptr);
  return wait.StartFlag();
}

}  // namespace vortel::app
