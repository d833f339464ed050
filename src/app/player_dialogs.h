#pragma once
// Where the five player windows plug into the main window: the password
// window (choosing a member, a new player, changing the name), the
// end-of-game window, the Top Ten, the history and the general score.
// The main window calls them at the moments the game needs them and does
// the record keeping itself; a window only shows, asks and checks.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "end_game_content.h"
#include "general_score.h"

namespace vortel::app {

// What the password window accepted, as typed (UTF-8).
struct PlayerEntry {
  std::string name;
  std::string password;
};

// A network game as the player set it up in the password window: the
// player's name (UTF-8), server or client, the server's address and port.
struct LanStart {
  std::string name;
  bool server = true;
  std::string address;
  uint16_t port = 0;
};
// Opens the sockets and shows the waiting window: true once the game may
// start, false when the player cancelled (the password window stays open).
using LanStarter = std::function<bool(const LanStart&)>;

// The waiting window of a network game while the sockets do their work.
class LanWaitWindow {
 public:
  virtual ~LanWaitWindow() = default;
  // Host: a guest joined; 1 or 2 guests now.
  virtual void GuestJoined(int guests) = 0;
  // Guest: nobody answered at the address.
  virtual void SetConnectionFailed(bool failed) = 0;
  // Guest: the host took it in; the window closes and the game starts.
  virtual void Joined() = 0;
  // The window closes without a game.
  virtual void Close() = 0;
};

class PlayerDialogs {
 public:
  virtual ~PlayerDialogs() = default;

  // The password window for member place `slot` (1..5) of the club of the
  // mode: true once the member's password was given. In a network game
  // (`lan` set) the window's network panel sets the game up through `lan`.
  virtual bool MemberPassword(int slot, bool networkGame, const LanStarter& lan) = 0;
  // The password window as a new player: name (prefilled), password and
  // its confirmation, checked. Nothing when the player backs out.
  virtual std::optional<PlayerEntry> NewPlayer(const std::string& prefill, bool networkGame,
                                               const LanStarter& lan) = 0;
  // The same window for "To change a name" during a game.
  virtual std::optional<PlayerEntry> ChangeName(const std::string& current, bool networkGame) = 0;

  // The end-of-game window after a closed cycle.
  virtual void EndGame(const records::EndGameContent& content) = 0;
  // The Top Ten of the club of the mode.
  virtual void TopTen(bool networkGame) = 0;
  // The history of games.
  virtual void History() = 0;
  // The general score of `playerName` (UTF-8); `final` after the summing up.
  virtual void GeneralScore(const records::TCount& count, const std::string& playerName, bool final) = 0;

  // The waiting window of a network game, shown modally; `opened` gets it
  // while it is up, `cancelled` runs on its Cancel. True when the game may
  // start.
  virtual bool WaitForGame(bool server, const std::function<void(LanWaitWindow*)>& opened,
                           const std::function<void()>& cancelled) = 0;
};

}  // namespace vortel::app
