#pragma once
// The main window's player windows made real: each call opens the matching
// window of src/app/windows over the window's records, words and settings.

#include <memory>

#include "player_dialogs.h"
#include "lan_setup_window.h"
#include "window_env.h"

namespace vortel {
class AudioPort;
}
namespace vortel::table {
class TablePictures;
class TableSound;
}  // namespace vortel::table

namespace vortel::app {

class TForm1;

class RealPlayerDialogs final : public PlayerDialogs {
 public:
  // `pictures` may be null (the windows paint their own).
  RealPlayerDialogs(TForm1& form, table::TablePictures* pictures, AudioPort& audio);
  ~RealPlayerDialogs() override;

  bool MemberPassword(int slot, bool networkGame, const LanStarter& lan) override;
  std::optional<PlayerEntry> NewPlayer(const std::string& prefill, bool networkGame, const LanStarter& lan) override;
  std::optional<PlayerEntry> ChangeName(const std::string& current, bool networkGame) override;
  void EndGame(const records::EndGameContent& content) override;
  void TopTen(bool networkGame) override;
  void History() override;
  void GeneralScore(const records::TCount& count, const std::string& playerName, bool final) override;
  bool WaitForGame(bool server, const std::function<void(LanWaitWindow*)>& opened,
                   const std::function<void()>& cancelled) override;

 private:
  windows::WindowEnv Env() const;
  // The network panel's set-up: empty without a starter.
  windows::LanSetup Lan(const LanStarter& lan) const;

  TForm1& form_;
  table::TablePictures* pictures_;
  std::unique_ptr<table::TableSound> sound_;
  int rememberedFile_ = 0;  // the history file chosen last, while the program runs
};

}  // namespace vortel::app
