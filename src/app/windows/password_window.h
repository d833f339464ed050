#pragma once
// The password window: a member gives the password, a new player enters a
// name and a password twice, a player at the table changes the name.

#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "dialog_frame.h"
#include "lan_setup_window.h"

class QLabel;
class QLineEdit;

namespace vortel::windows {

enum class PasswordRole { kMember, kNewPlayer, kChangeName };

// What the window accepted, UTF-8: the name trimmed, the password as typed.
struct PlayerEntry {
  std::string name;
  std::string password;
};

inline constexpr int kNameChars = 20;
// Names travel in six characters in a network game.
inline constexpr int kNetworkNameChars = 6;
inline constexpr int kPasswordChars = 5;

// The name a new player starts with: the last name entered when it has at
// most 20 characters, else "Mr.X"; trimmed and cut to 20.
QString NewPlayerName(const WindowEnv& env, const QString& lastPlayerName);

class TFormPassword : public PlayerDialog {
 public:
  // kMember: `name` is the member's name and `passwordCheck` tests an entry.
  // kNewPlayer, kChangeName: `name` prefills the name field as it is given.
  // With a starter in `lan` a member or a new player sets up a network
  // game in the window's network panel; a new name never does.
  TFormPassword(const WindowEnv& env, PasswordRole role, const QString& name,
                std::function<bool(const QString&)> passwordCheck = {}, LanSetup lan = {});

  // "OK", the button or Enter in a field: the checks and their messages,
  // then the network set-up; the window closes accepted only when they
  // pass and, in a network game, the game is to start.
  void ButtonOkClick();

  PlayerEntry Entry() const;
  // The last non-empty name an "OK" saw (it becomes LastPlayerName), or
  // nothing.
  std::optional<QString> EnteredName() const { return enteredName_; }

  PasswordRole Role() const { return role_; }
  QLineEdit& EditName() { return *editName_; }
  QLineEdit& EditPassword() { return *editPassword_; }
  QLineEdit& EditConfirm() { return *editConfirm_; }
  // The network panel; null in a game against the computer.
  LanPanel* Panel() { return panel_; }

 private:
  QLineEdit* AddField(const QString& label, QLabel** labelOut);
  void Refuse(int row, QLineEdit& focus);

  PasswordRole role_;
  std::function<bool(const QString&)> passwordCheck_;
  QLineEdit* editName_ = nullptr;
  QLineEdit* editPassword_ = nullptr;
  QLineEdit* editConfirm_ = nullptr;
  QLabel* labelName_ = nullptr;
  QLabel* labelConfirm_ = nullptr;
  LanPanel* panel_ = nullptr;
  std::optional<QString> enteredName_;
};

}  // namespace vortel::windows
