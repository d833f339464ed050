#pragma once
// The network panel of the player window: server or client, the server's
// address and the port, the machine's addresses to give to the others, and
// the hand-over to the main window, which opens the sockets and waits.

#include <QString>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "lan_setup_rules.h"
#include "window_env.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QObject;
class QRadioButton;
class QSpinBox;

namespace vortel::table {
class TKovCardsButton;
}

namespace vortel::windows {

// Opens the sockets for the choice and shows the waiting window: true when
// the game is to start, false when the player cancelled the waiting.
using LanStarter = std::function<bool(const net::LanChoice&)>;

// What the main window gives the player window in network mode.
struct LanSetup {
  LanStarter starter;            // empty: no network panel
  Settings* settings = nullptr;  // ServerAddress and ServerPort, shown and stored back
};

// The IPv4 addresses of the interfaces that are up, running and not the
// loopback; at most six.
std::vector<QString> ListLocalAddresses();

inline constexpr int kLookupTimeoutMs = 5000;
// Asks the club's address service (`serviceBase` + "get_ip.php") for the
// address this machine is seen under from outside. `done` gets the answer,
// trimmed, or an empty text on any error or once the service has been
// silent for `timeoutMs`. The window keeps running meanwhile; nothing is
// called once `context` is gone.
void LookupPublicAddress(const QString& serviceBase, QObject* context, std::function<void(const QString&)> done,
                         int timeoutMs = kLookupTimeoutMs);

class LanPanel : public QWidget {
 public:
  // The client area of the player window grows by this much with the panel.
  static constexpr int kPanelHeight = 160;
  static constexpr int kAddressFields = 6;
  static constexpr int kAddressChars = 20;
  static constexpr int kPortChars = 5;

  LanPanel(const WindowEnv& env, LanSetup setup, QWidget* parent);

  // The network part of the player window's "OK", after its own checks:
  // a client's address, then the port; a fault shows in the error line and
  // sends the focus to its field. Then the starter runs; true when the
  // game is to start and the window may close.
  bool ConfirmNetworkSetup(const QString& playerName);

  void ChooseServer(bool server);
  bool Server() const;
  // Fills the address list: this machine's addresses, the public one when
  // the service answers, and the loopback.
  void ButtonAddressesClick();
  void ButtonHelpClick();

  // The help page of network play by default; tests look instead.
  std::function<void()> openHelp;

  QString LastAddress() const { return QString::fromStdString(lastAddress_); }
  QString LastPort() const { return QString::fromStdString(lastPort_); }

  QRadioButton& RadioServer() { return *radioServer_; }
  QRadioButton& RadioClient() { return *radioClient_; }
  QLabel& LabelAddress() { return *labelAddress_; }
  QLineEdit& EditAddress() { return *editAddress_; }
  QLineEdit& EditPort() { return *editPort_; }
  QSpinBox& SpinGames() { return *spinGames_; }
  table::TKovCardsButton& ButtonAddresses() { return *buttonAddresses_; }
  table::TKovCardsButton& ButtonHelp() { return *buttonHelp_; }
  QLineEdit& AddressField(int i) { return *addressFields_.at(static_cast<size_t>(i)); }
  QLabel& ErrorLine() { return *errorLine_; }

 private:
  void AddressEdited(const QString& text);
  void PortEdited(const QString& text);
  void ShowError(int row, QLineEdit& field);
  void StoreLastAddress(const std::string& address);
  void StoreLastPort(const std::string& port);
  QString ServiceBase() const;

  WindowEnv env_;
  LanSetup setup_;
  std::string lastAddress_, lastPort_;
  int lookups_ = 0;  // an answer to an earlier click is dropped

  QGroupBox* group_;
  QRadioButton* radioServer_;
  QRadioButton* radioClient_;
  QLabel* labelAddress_;
  QLineEdit* editAddress_;
  QLabel* labelPort_;
  QLineEdit* editPort_;
  QLabel* labelGames_;
  QSpinBox* spinGames_;
  table::TKovCardsButton* buttonAddresses_;
  table::TKovCardsButton* buttonHelp_;
  std::vector<QLineEdit*> addressFields_;
  QLabel* errorLine_;
};

}  // namespace vortel::windows
