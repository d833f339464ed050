// The network panel of the player window: when it shows, server or client,
// what its fields keep and store back, the checks of "OK" and the hand-over
// to the starter, and the address list with its public-address lookup.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include "help_pages.h"
#include "kov_cards_button.h"
#include "player_windows.h"
#include "windows_fixture.h"

using namespace vortel;
using namespace vortel::windows;
using namespace windows_test;

namespace {

// A starter that records every choice and answers as told.
struct Starter {
  // answer is what every starter call returns; choices records each LanChoice in the order it was
  // passed.
  bool answer = true;
  std::vector<net::LanChoice> choices;
  // The lambda captures this, so the Starter must outlive every window built with its LanSetup.
  // settings may be null, as the "loose" window shows.
  LanSetup Setup(Settings* settings) {
    return {[this](const net::LanChoice& c) {
              choices.push_back(c);
              return answer;
            },
            settings};
  }
};

// An address service on this machine: answers every GET with `body`.
class AddressService {
 public:
  // Listens on the loopback address on a port the system picks. Each connection builds up bytes in
  // request_ until the blank line that ends the headers, then gets a 200 reply with body_ and is
  // closed. request_ is shared by all connections, so RequestLine reports the first request.
  explicit AddressService(QByteArray body) : body_(std::move(body)) {
    EXPECT_TRUE(server_.listen(QHostAddress::LocalHost));
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      QTcpSocket* s = server_.nextPendingConnection();
      QObject::connect(s, &QTcpSocket::readyRead, [this, s] {
        request_ += s->readAll();
        // A request can arrive over several readyRead signals; answering before the end of the
        // headers could reply to only part of it.
        if (!request_.contains("\r\n\r\n")) return;
        s->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: " +
                 QByteArray::number(body_.size()) + "\r\nConnection: close\r\n\r\n" + body_);
        s->disconnectFromHost();
      });
    });
  }
  QString Base() const { return QString("http://127.0.0.1:%1/club").arg(server_.serverPort()); }
  QByteArray RequestLine() const { return request_.left(request_.indexOf("\r\n")); }

 private:
  QByteArray body_;
  QByteArray request_;
  // server_ is declared last, so it is destroyed first, before the buffers its connection lambdas
  // use.
  QTcpServer server_;
};

// The password and its confirmation match, so the name and password checks pass and OK goes on to
// the network checks.
void FillNewPlayer(TFormPassword& w) {
  w.EditName().setText("Anna");
  w.EditPassword().setText("pw");
  w.EditConfirm().setText("pw");
}

}  // namespace

// The panel appears only when a LanSetup is passed and the role is a new player or a member. With
// the panel, names are cut to six characters, both a preset name ("Alexandra" becomes "Alexan")
// and a typed one ("Bartholomew" becomes "Bartho").
TEST(LanSetupWindow, PanelOnlyInNetworkModeWithSixCharacterNames) {
  TestEnv t;
  Starter starter;
  TFormPassword plain(t.Env(), PasswordRole::kNewPlayer, "Alexandra");
  EXPECT_EQ(plain.Panel(), nullptr);
  EXPECT_EQ(plain.EditName().text(), "Alexandra");

  TFormPassword network(t.Env(), PasswordRole::kNewPlayer, "Alexandra", {}, starter.Setup(&t.settings));
  ASSERT_NE(network.Panel(), nullptr);
  EXPECT_EQ(network.EditName().text(), "Alexan");
  network.EditName().clear();
  QTest::keyClicks(&network.EditName(), "Bartholomew");
  EXPECT_EQ(network.EditName().text(), "Bartho");

  // A member sets up the game too; a new name during a game never does.
  EXPECT_NE(TFormPassword(t.Env(), PasswordRole::kMember, "Anna", {}, starter.Setup(&t.settings)).Panel(), nullptr);
  TFormPassword rename(t.Env(), PasswordRole::kChangeName, "Alexandra", {}, starter.Setup(&t.settings));
  EXPECT_EQ(rename.Panel(), nullptr);
  EXPECT_EQ(rename.EditName().text(), "Alexandra");

  // Both windows are shown so their heights are laid out; the panel adds exactly kPanelHeight.
  plain.show();
  network.show();
  EXPECT_EQ(network.height() - plain.height(), LanPanel::kPanelHeight);

  // The number of games is shown, fixed at one.
  LanPanel& panel = *network.Panel();
  EXPECT_FALSE(panel.SpinGames().isEnabled());
  EXPECT_EQ(panel.SpinGames().value(), 1);
  EXPECT_EQ(panel.SpinGames().minimum(), 1);
  EXPECT_EQ(panel.SpinGames().maximum(), 30);
  EXPECT_EQ(panel.EditAddress().maxLength(), 20);
  EXPECT_EQ(panel.EditPort().maxLength(), 5);
  // The address fields stay hidden until the address button fills them.
  for (int i = 0; i < LanPanel::kAddressFields; ++i) EXPECT_TRUE(panel.AddressField(i).isHidden()) << i;

  // "?" opens the help of network play.
  int helps = 0;
  // openHelp is replaced so that the test counts clicks instead of opening a page.
  panel.openHelp = [&] { ++helps; };
  panel.ButtonHelp().click();
  EXPECT_EQ(helps, 1);
  EXPECT_EQ(app::HelpPage(app::kHelpNetwork), "network.html");
}

TEST(LanSetupWindow, ServerAndClientAndTheFieldsTheyKeep) {
  TestEnv t;
  // The stored address is shown only once the client is chosen; the stored port is shown at once.
  t.settings.ServerAddress = "10.1.2.3";
  t.settings.ServerPort = "4000";
  Starter starter;
  TFormPassword w(t.Env(), PasswordRole::kNewPlayer, "Anna", {}, starter.Setup(&t.settings));
  w.show();
  LanPanel& panel = *w.Panel();

  // Server first each time: no address.
  EXPECT_TRUE(panel.RadioServer().isChecked());
  EXPECT_FALSE(panel.EditAddress().isEnabled());
  EXPECT_FALSE(panel.LabelAddress().isEnabled());
  EXPECT_EQ(panel.EditAddress().text(), "");
  EXPECT_EQ(panel.EditPort().text(), "4000");
  EXPECT_TRUE(panel.EditPort().isEnabled());

  panel.RadioClient().click();
  EXPECT_TRUE(panel.EditAddress().isEnabled());
  EXPECT_TRUE(panel.LabelAddress().isEnabled());
  EXPECT_EQ(panel.EditAddress().text(), "10.1.2.3");

  // Typing: digits and dots are kept and stored; anything else puts the
  // last accepted value back.
  panel.EditAddress().clear();
  // Each accepted keystroke is written straight into the settings, not only when OK is pressed.
  QTest::keyClicks(&panel.EditAddress(), "192.168.0.9");
  EXPECT_EQ(t.settings.ServerAddress, "192.168.0.9");
  QTest::keyClicks(&panel.EditAddress(), "x");
  EXPECT_EQ(panel.EditAddress().text(), "192.168.0.9");
  panel.EditPort().clear();
  QTest::keyClicks(&panel.EditPort(), "8");
  EXPECT_EQ(panel.EditPort().text(), "8");
  EXPECT_EQ(t.settings.ServerPort, "8");
  // "0" is accepted and "a" is refused, so "8" becomes "80" and the refused key leaves the last
  // accepted value in place.
  QTest::keyClicks(&panel.EditPort(), "0a");
  EXPECT_EQ(panel.EditPort().text(), "80");
  EXPECT_EQ(t.settings.ServerPort, "80");

  // Back to server: the address goes, and is kept for the next client.
  panel.RadioServer().click();
  EXPECT_EQ(panel.EditAddress().text(), "");
  EXPECT_FALSE(panel.EditAddress().isEnabled());
  EXPECT_EQ(t.settings.ServerAddress, "192.168.0.9");
  panel.RadioClient().click();
  EXPECT_EQ(panel.EditAddress().text(), "192.168.0.9");

  // Without settings to store into, the window still remembers.
  TFormPassword loose(t.Env(), PasswordRole::kNewPlayer, "Anna", {}, {starter.Setup(nullptr).starter, nullptr});
  loose.Panel()->ChooseServer(false);
  EXPECT_EQ(loose.Panel()->EditAddress().text(), "192.168.0.9");  // read from the window's settings
  loose.Panel()->EditAddress().setText("1.2.3.4");
  loose.Panel()->ChooseServer(true);
  loose.Panel()->ChooseServer(false);
  EXPECT_EQ(loose.Panel()->EditAddress().text(), "1.2.3.4");
}

TEST(LanSetupWindow, OkChecksAddressThenPortThenStarts) {
  const struct {
    bool server;
    const char* address;
    const char* port;
    const char* error;  // nullptr: the starter is asked
  } cases[] = {
      {false, "192.168.1", "25666", "Incorrect IP-address!"},
      {false, "192.168..5", "25666", "Incorrect IP-address!"},
      {false, "192.168.1.5.", "25666", "Incorrect IP-address!"},
      {false, "1921.168.1.5", "", "Incorrect IP-address!"},
      {false, "192.168.1.5", "", "Incorrect Port!"},
      {true, "", "", "Incorrect Port!"},
      {true, "", "70000", "Incorrect Port!"},
      {true, "", "0", "Incorrect Port!"},
      {false, "999.1.1.1", "25666", nullptr},
      {true, "", "25666", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.address) + " / " + c.port);
    TestEnv t;
    Starter starter;
    TFormPassword w(t.Env(), PasswordRole::kNewPlayer, "Anna", {}, starter.Setup(&t.settings));
    w.show();
    // The window is made active so that focusWidget reports where the error check put the focus.
    QApplication::setActiveWindow(&w);
    LanPanel& panel = *w.Panel();
    FillNewPlayer(w);
    panel.ChooseServer(c.server);
    if (!c.server) panel.EditAddress().setText(c.address);
    panel.EditPort().setText(c.port);
    w.ButtonOkClick();
    // Network errors go to the panel's error line, not to a message box.
    EXPECT_TRUE(t.ui.messages.empty());
    if (c.error) {
      EXPECT_TRUE(starter.choices.empty());
      EXPECT_TRUE(panel.ErrorLine().isVisible());
      EXPECT_EQ(panel.ErrorLine().text(), c.error);
      const bool address = std::string(c.error).find("IP") != std::string::npos;
      // The focus moves to the field that failed the check.
      EXPECT_EQ(w.focusWidget(), address ? &panel.EditAddress() : &panel.EditPort());
      EXPECT_TRUE(w.isVisible());
      // Any change takes the error line away.
      (address ? panel.EditAddress() : panel.EditPort()).setText("1");
      EXPECT_FALSE(panel.ErrorLine().isVisible());
    } else {
      ASSERT_EQ(starter.choices.size(), 1u);
      const net::LanChoice& choice = starter.choices[0];
      EXPECT_EQ(choice.server, c.server);
      EXPECT_EQ(choice.address, c.address);
      EXPECT_EQ(choice.port, 25666);
      EXPECT_EQ(choice.playerName, "Anna");
      EXPECT_EQ(w.result(), QDialog::Accepted);
      EXPECT_FALSE(panel.ErrorLine().isVisible());
    }
  }
}

TEST(LanSetupWindow, CancelledWaitingKeepsTheWindowAndNameChecksComeFirst) {
  TestEnv t;
  Starter starter;
  starter.answer = false;
  TFormPassword w(t.Env(), PasswordRole::kNewPlayer, "Anna", {}, starter.Setup(&t.settings));
  w.show();
  FillNewPlayer(w);
  w.EditConfirm().setText("other");
  // A mismatched confirmation is caught by the name and password checks, which run before any
  // network step.
  w.ButtonOkClick();
  EXPECT_EQ(t.ui.messages.size(), 1u);  // the passwords differ: no network yet
  EXPECT_TRUE(starter.choices.empty());

  w.EditConfirm().setText("pw");
  // A starter answering false (waiting was cancelled) leaves the window open and not accepted.
  w.ButtonOkClick();
  EXPECT_EQ(starter.choices.size(), 1u);
  EXPECT_TRUE(w.isVisible());
  EXPECT_NE(w.result(), QDialog::Accepted);

  // Through the entry function: the window closes once the game starts,
  // and the address typed is the last address from now on.
  starter.answer = true;
  starter.choices.clear();
  std::string lastName;
  // The form is filled and confirmed through its own OK button; the watcher itself gives no
  // answer.
  ModalWatcher answer([&](QWidget& modal) -> std::optional<bool> {
    auto& form = dynamic_cast<TFormPassword&>(modal);
    FillNewPlayer(form);
    form.Panel()->ChooseServer(false);
    form.Panel()->EditAddress().setText("10.0.0.7");
    form.ButtonOkClick();
    return std::nullopt;
  });
  const auto entry = ShowNewPlayerWindow(t.Env(), &lastName, starter.Setup(&t.settings));
  ASSERT_TRUE(entry.has_value());
  EXPECT_EQ(entry->name, "Anna");
  ASSERT_EQ(starter.choices.size(), 1u);
  EXPECT_EQ(starter.choices[0].address, "10.0.0.7");
  // After a successful start the typed client address becomes the stored ServerAddress.
  EXPECT_EQ(t.settings.ServerAddress, "10.0.0.7");
}

TEST(LanSetupWindow, AddressListAndPublicAddress) {
  TestEnv t;
  // The body has whitespace around the address, and the field is expected to show it trimmed.
  AddressService service(" 203.0.113.7\r\n");
  t.settings.RankingServiceAddress = service.Base().toStdString();
  Starter starter;
  TFormPassword w(t.Env(), PasswordRole::kNewPlayer, "Anna", {}, starter.Setup(&t.settings));
  w.show();
  LanPanel& panel = *w.Panel();
  panel.ButtonAddresses().click();

  // This machine's addresses (four at most), the public one, the loopback.
  std::vector<QString> local = ListLocalAddresses();
  // The list may hold up to six local addresses, none of them loopback, but the panel shows only
  // the first four. The public address goes in field n and loopback in field n + 1, and later
  // fields stay hidden.
  EXPECT_LE(local.size(), 6u);
  for (const QString& a : local) EXPECT_FALSE(a.startsWith("127.")) << a.toStdString();
  local.resize(std::min<size_t>(local.size(), 4));
  const int n = static_cast<int>(local.size());
  for (int i = 0; i < n; ++i) EXPECT_EQ(panel.AddressField(i).text(), local[static_cast<size_t>(i)]);
  QLineEdit& outside = panel.AddressField(n);
  EXPECT_TRUE(outside.isVisible());
  EXPECT_EQ(outside.toolTip(), service.Base() + "/get_ip.php");
  EXPECT_EQ(panel.AddressField(n + 1).text(), "127.0.0.1");
  EXPECT_EQ(panel.AddressField(n + 1).toolTip(), "Loop");
  for (int i = 0; i < LanPanel::kAddressFields; ++i) {
    EXPECT_EQ(panel.AddressField(i).isVisible(), i <= n + 1) << i;
    EXPECT_TRUE(panel.AddressField(i).isReadOnly());
  }
  // The lookup runs asynchronously; the wait lasts up to 5000 ms while events are processed so the
  // reply can arrive.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !outside.text().isEmpty(); }, 5000));
  EXPECT_EQ(outside.text(), "203.0.113.7");
  EXPECT_EQ(service.RequestLine(), "GET /club/get_ip.php HTTP/1.1");
}

TEST(LanSetupWindow, PublicAddressIsEmptyWhenTheServiceIsNotThere) {
  // A server is bound only to obtain a free port and is closed at the end of the block, so nothing
  // listens there when the lookup runs.
  quint16 port;
  {
    QTcpServer gone;
    ASSERT_TRUE(gone.listen(QHostAddress::LocalHost));
    port = gone.serverPort();
  }
  QObject context;
  std::optional<QString> answer;
  // context is the QObject the lookup is tied to. The callback must still arrive, with an empty
  // string, when the connection fails.
  LookupPublicAddress(QString("http://127.0.0.1:%1/").arg(port), &context, [&](const QString& a) { answer = a; });
  ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 5000));
  EXPECT_EQ(*answer, "");
}
