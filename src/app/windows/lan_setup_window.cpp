/*
 * Provides the network setup panel of a local game: choosing server or client, typing the address
 * and port, listing this machine's addresses and starting the game. Each edit passes through the
 * net filters, and each accepted address or port is kept in the panel and written to the settings
 * given in the setup. ConfirmNetworkSetup checks the fields through the net check and shows a red
 * error line on the faulty field; otherwise it hands the choice, with the player name, to the
 * setup's starter. The address button fills read-only fields with local IPv4 addresses, the
 * loopback and, asynchronously, the public address asked of the ranking service.
 */
#include "lan_setup_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>

#include "help_pages.h"
#include "kov_cards_button.h"
#include "message_sink.h"
#include "settings.h"
#include "window_kit.h"

namespace vortel::windows {

namespace {

// Rows of W1.
constexpr int kIncorrectAddress = 77;
constexpr int kIncorrectPort = 78;
constexpr int kEnterAddress = 105;
constexpr int kEnterPort = 106;
constexpr int kNumberGames = 107;
constexpr int kServerClient = 108;
constexpr int kServerItem = 109;
constexpr int kClientItem = 110;
constexpr int kReceiveAddresses = 111;

// Column widths of the panel: the choice, the two fields, the address list.
constexpr int kChoiceWidth = 196;
constexpr int kFieldWidth = 170;
constexpr int kListFieldWidth = 116;
// Height of the edit fields and of the buttons on the right; the spin box and the address fields
// are two pixels lower.
constexpr int kRowHeight = 26;

// The loopback field's hint: a word every language reads the same.
constexpr const char* kLoopHint = "Loop";

// The error line's red on a light window and on the dark purple one.
const QColor kErrorColour(0xD0, 0x18, 0x18);
const QColor kErrorOnDark(0xFF, 0x6A, 0x5A);

// Errors of the help launcher go where the window's messages go.
class WindowSink : public MessageSink {
 public:
  // Keeps a reference to the environment; in the help call the sink lives only for that one call.
  explicit WindowSink(const WindowEnv& env) : env_(env) {}
  // Only errors are passed on, as error messages through ShowMessage.
  void Error(const std::string& text) override { ShowMessage(env_, records::MessageKind::kError, Utf8(text)); }

 private:
  const WindowEnv& env_;
};

std::string Std(const QString& text) { return text.toStdString(); }

}  // namespace

// Collects the IPv4 addresses of interfaces that are up, running and not loopback, in interface
// order.
std::vector<QString> ListLocalAddresses() {
  std::vector<QString> out;
  for (const QNetworkInterface& net : QNetworkInterface::allInterfaces()) {
    const auto flags = net.flags();
    if (!flags.testFlag(QNetworkInterface::IsUp) || !flags.testFlag(QNetworkInterface::IsRunning) ||
        flags.testFlag(QNetworkInterface::IsLoopBack))
      continue;
    for (const QNetworkAddressEntry& entry : net.addressEntries()) {
      if (entry.ip().protocol() != QAbstractSocket::IPv4Protocol) continue;
      out.push_back(entry.ip().toString());
      // Stops as soon as every address field could be filled.
      if (static_cast<int>(out.size()) == LanPanel::kAddressFields) return out;
    }
  }
  return out;
}

void LookupPublicAddress(const QString& serviceBase, QObject* context, std::function<void(const QString&)> done,
                         int timeoutMs) {
  QString base = serviceBase;
  // A base without a trailing slash gets one, so "base" and "base/" ask for the same page.
  if (!base.endsWith('/')) base += '/';
  // The manager is owned by the context, so it is destroyed with the panel even if no answer
  // arrives; the callback, tied to the same context, is then not called.
  auto* http = new QNetworkAccessManager(context);
  QNetworkRequest request(QUrl(base + "get_ip.php"));
  // With no progress for timeoutMs, the request is aborted and ends with an error.
  request.setTransferTimeout(timeoutMs);
  request.setHeader(QNetworkRequest::UserAgentHeader, "Vortel");
  QNetworkReply* reply = http->get(request);
  QObject::connect(reply, &QNetworkReply::finished, context, [http, reply, done = std::move(done)] {
    // Any error yields an empty answer, so done receives either the trimmed reply body or an empty
    // string.
    const QString answer =
        reply->error() == QNetworkReply::NoError ? QString::fromUtf8(reply->readAll()).trimmed() : QString();
    // The manager is released once control returns to the event loop, after the reply is read.
    http->deleteLater();
    done(answer);
  });
}

LanPanel::LanPanel(const WindowEnv& env, LanSetup setup, QWidget* parent)
    : QWidget(parent), env_(env), setup_(std::move(setup)) {
  // The setup's settings come first, then the environment's; with neither, a default-constructed
  // Settings supplies the starting address and port.
  const Settings* settings = setup_.settings ? setup_.settings : env_.settings;
  const Settings defaults;
  lastAddress_ = (settings ? settings : &defaults)->ServerAddress;
  lastPort_ = (settings ? settings : &defaults)->ServerPort;
  // The help call is kept in a member that can be replaced; its errors reach the window's message
  // display through a short-lived sink.
  openHelp = [this] {
    WindowSink sink(env_);
    app::OpenHelp(app::kHelpNetwork, env_.words->Language(), &sink);
  };

  const QString texts[] = {Word(env, W1, kServerClient), Word(env, W1, kServerItem),    Word(env, W1, kClientItem),
                           Word(env, W1, kEnterAddress), Word(env, W1, kEnterPort),     Word(env, W1, kNumberGames),
                           Word(env, W1, kReceiveAddresses)};
  // Each font is chosen to render the texts it will show.
  const QFont labelFont = TextFont(env, table::FontKind::kSerif, 16, true, {texts[0], texts[3], texts[4], texts[5]});
  const QFont itemFont = TextFont(env, table::FontKind::kSerif, 16, false, {texts[1], texts[2]});
  const QFont editFont = TextFont(env, table::FontKind::kSerif, 19, false, {"0123456789."});
  const QFont listFont = TextFont(env, table::FontKind::kSerif, 16, false, {"0123456789."});

  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 8, 0, 0);
  grid->setHorizontalSpacing(12);
  grid->setVerticalSpacing(4);

  // Server or client.
  group_ = new QGroupBox(texts[0], this);
  group_->setFont(labelFont);
  group_->setFixedWidth(kChoiceWidth);
  auto* choices = new QVBoxLayout(group_);
  choices->setContentsMargins(8, 4, 4, 4);
  radioServer_ = new QRadioButton(texts[1], group_);
  radioClient_ = new QRadioButton(texts[2], group_);
  for (QRadioButton* r : {radioServer_, radioClient_}) {
    const int mark = r->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, r) +
                     r->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, r);
    // Inside the group's frame and margins, beside the round mark.
    r->setFont(FittedFont(itemFont, r->text(), kChoiceWidth - 12 - 8 - mark));
    choices->addWidget(r);
  }
  choices->addStretch();
  // The choice spans the first four rows of column 0, beside the labels and fields.
  grid->addWidget(group_, 0, 0, 4, 1);

  // The number of games: shown, not yet chosen.
  labelGames_ = new QLabel(texts[5], this);
  spinGames_ = new QSpinBox(this);
  // The games count shows a range of 1 to 30 but stays disabled at 1.
  spinGames_->setRange(1, 30);
  spinGames_->setValue(1);
  spinGames_->setEnabled(false);
  spinGames_->setFont(listFont);
  spinGames_->setFixedSize(52, kRowHeight - 2);
  // The label shares column 0 with the 52-pixel spin box and its 8-pixel gap, so its font is
  // fitted to what is left of the choice width.
  labelGames_->setFont(FittedFont(labelFont, texts[5], kChoiceWidth - 52 - 8));
  labelGames_->setBuddy(spinGames_);
  auto* games = new QHBoxLayout;
  games->setSpacing(8);
  games->addWidget(labelGames_);
  games->addStretch();
  games->addWidget(spinGames_);
  grid->addLayout(games, 4, 0);

  // Address and port.
  const auto field = [&](const QString& text, int chars, QLabel** label) {
    *label = new QLabel(text, this);
    (*label)->setFont(FittedFont(labelFont, text, kFieldWidth));
    auto* edit = new QLineEdit(this);
    edit->setFont(editFont);
    edit->setMaxLength(chars);
    edit->setFixedSize(kFieldWidth, kRowHeight);
    (*label)->setBuddy(edit);
    return edit;
  };
  // Each field limits its length to the given character count, and its label is bound to it as a
  // buddy.
  editAddress_ = field(texts[3], kAddressChars, &labelAddress_);
  editPort_ = field(texts[4], kPortChars, &labelPort_);
  grid->addWidget(labelAddress_, 0, 1);
  grid->addWidget(editAddress_, 1, 1);
  grid->addWidget(labelPort_, 2, 1);
  grid->addWidget(editPort_, 3, 1);

  // The address button, the help button and the address list.
  const int listWidth = 2 * kListFieldWidth + 6;
  buttonHelp_ = MakeButton(env, "?", this);
  buttonHelp_->setFixedSize(kRowHeight + 4, kRowHeight);
  buttonAddresses_ = MakeButton(env, texts[6], this);
  // The address button gets what is left of the list width beside the help button and the 6-pixel
  // gap.
  const int addressesWidth = listWidth - buttonHelp_->width() - 6;
  // Its text must fit between the button's two caps and a small margin.
  const int caps = 2 * table::TKovCardsButton::CapWidth(kRowHeight);
  buttonAddresses_->setFont(
      FittedFont(TextFont(env, table::FontKind::kSerif, 15, true, {texts[6]}), texts[6], addressesWidth - caps - 8));
  buttonAddresses_->setFixedSize(addressesWidth, kRowHeight);
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(6);
  buttons->addWidget(buttonAddresses_);
  buttons->addWidget(buttonHelp_);
  grid->addLayout(buttons, 0, 2);
  auto* list = new QGridLayout;
  list->setHorizontalSpacing(6);
  list->setVerticalSpacing(4);
  // The fields fill two columns: field i sits at row i / 2 and column i % 2, so field 3 is at row
  // 1, column 1.
  for (int i = 0; i < kAddressFields; ++i) {
    auto* f = new QLineEdit(this);
    f->setReadOnly(true);
    f->setFont(listFont);
    f->setFixedSize(kListFieldWidth, kRowHeight - 2);
    // The list keeps its place while hidden, so nothing moves when it fills.
    QSizePolicy policy = f->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    f->setSizePolicy(policy);
    f->hide();
    list->addWidget(f, i / 2, i % 2);
    addressFields_.push_back(f);
  }
  // The list spans rows 1 to 3 under the address button, aligned to the top.
  grid->addLayout(list, 1, 2, 3, 1, Qt::AlignTop);

  errorLine_ = new QLabel(this);
  errorLine_->setFont(TextFont(env, table::FontKind::kSerif, 17, true,
                               {Word(env, W1, kIncorrectAddress), Word(env, W1, kIncorrectPort)}));
  errorLine_->setAlignment(Qt::AlignCenter);
  QSizePolicy errorPolicy = errorLine_->sizePolicy();
  errorPolicy.setRetainSizeWhenHidden(true);
  errorLine_->setSizePolicy(errorPolicy);
  errorLine_->hide();
  // The error line spans the field and list columns under them, reserving its space while hidden.
  grid->addWidget(errorLine_, 4, 1, 1, 2);
  // Extra height goes to an empty last row, which keeps the controls at the top.
  grid->setRowStretch(5, 1);

  connect(radioServer_, &QRadioButton::toggled, this, [this](bool on) { ChooseServer(on); });
  connect(editAddress_, &QLineEdit::textChanged, this, [this](const QString& t) { AddressEdited(t); });
  connect(editPort_, &QLineEdit::textChanged, this, [this](const QString& t) { PortEdited(t); });
  connect(buttonAddresses_, &QPushButton::clicked, this, [this] { ButtonAddressesClick(); });
  connect(buttonHelp_, &QPushButton::clicked, this, [this] { ButtonHelpClick(); });

  // Filling the port runs PortEdited through textChanged before the server choice is made.
  editPort_->setText(LastPort());
  ChooseServer(true);  // each time the window opens
}

bool LanPanel::Server() const { return radioServer_->isChecked(); }

void LanPanel::ChooseServer(bool server) {
  // The radio is only set when it differs, so a call from its own toggled signal does not set it
  // again.
  if (radioServer_->isChecked() != server) radioServer_->setChecked(server);
  radioClient_->setChecked(!server);
  labelAddress_->setEnabled(!server);
  editAddress_->setEnabled(!server);
  // Server mode clears the field; AddressEdited does not store the empty text, so the kept address
  // returns when client is chosen.
  editAddress_->setText(server ? QString() : LastAddress());
  errorLine_->hide();
}

void LanPanel::AddressEdited(const QString& text) {
  errorLine_->hide();
  // The filter gets the last kept address and returns the text to keep; when that differs from the
  // typed text, the field is corrected.
  const std::string kept = net::FilterAddressEdit(Std(text), lastAddress_);
  if (kept != Std(text)) {
    editAddress_->setText(QString::fromStdString(kept));  // comes back here with the clean text
    return;
  }
  // Only a non-empty address typed in client mode is kept.
  if (!Server() && !kept.empty()) StoreLastAddress(kept);
}

void LanPanel::PortEdited(const QString& text) {
  errorLine_->hide();
  // Filtered like the address, but every accepted port is kept, an empty one included, in either
  // mode.
  const std::string kept = net::FilterPortEdit(Std(text), lastPort_);
  if (kept != Std(text)) {
    editPort_->setText(QString::fromStdString(kept));
    return;
  }
  StoreLastPort(kept);
}

void LanPanel::StoreLastAddress(const std::string& address) {
  lastAddress_ = address;
  // Written only to the setup's settings, never to the environment's.
  if (setup_.settings) setup_.settings->ServerAddress = address;
}

void LanPanel::StoreLastPort(const std::string& port) {
  lastPort_ = port;
  if (setup_.settings) setup_.settings->ServerPort = port;
}

void LanPanel::ShowError(int row, QLineEdit& field) {
  // A style sheet, not the palette: the dialog look recolours every label.
  const bool dark = window()->palette().color(QPalette::Window).lightness() < 100;
  errorLine_->setStyleSheet(QString("QLabel { color: %1; }").arg((dark ? kErrorOnDark : kErrorColour).name()));
  errorLine_->setText(Word(env_, W1, row));
  errorLine_->show();
  field.setFocus();
  // The faulty text is selected, so typing replaces it.
  field.selectAll();
}

bool LanPanel::ConfirmNetworkSetup(const QString& playerName) {
  const bool server = Server();
  const std::string address = Std(editAddress_->text());
  const std::string port = Std(editPort_->text());
  // The check decides which field is at fault; its choice is used only when there is no fault.
  net::LanSetupCheck check = net::CheckNetworkSetup(server, address, port);
  switch (check.fault) {
    case net::LanSetupFault::kAddress: ShowError(kIncorrectAddress, *editAddress_); return false;
    case net::LanSetupFault::kPort: ShowError(kIncorrectPort, *editPort_); return false;
    case net::LanSetupFault::kNone: break;
  }
  // The address and the port were stored as they were typed.
  check.choice.playerName = Std(playerName);
  // Without a starter the setup is never confirmed.
  return setup_.starter && setup_.starter(check.choice);
}

QString LanPanel::ServiceBase() const {
  const Settings* settings = setup_.settings ? setup_.settings : env_.settings;
  // Uses the same order of settings as the constructor, with the built-in service address when
  // neither is set.
  return Utf8(settings ? settings->RankingServiceAddress : std::string(kDefaultServiceAddress));
}

void LanPanel::ButtonAddressesClick() {
  // Every field is emptied and hidden first, so a second click starts from a clean list.
  for (QLineEdit* f : addressFields_) {
    f->clear();
    f->setToolTip({});
    f->hide();
  }
  // The public address and the loopback always get a field, so at most
  // four of this machine's own addresses are listed.
  std::vector<QString> local = ListLocalAddresses();
  local.resize(std::min<size_t>(local.size(), kAddressFields - 2));
  size_t next = 0;
  for (const QString& a : local) {
    addressFields_[next]->setText(a);
    addressFields_[next++]->show();
  }
  // The public address field comes right after the local ones; it stays empty until the lookup
  // answers, and its tooltip names the page asked.
  QLineEdit* outside = addressFields_[next++];
  const QString base = ServiceBase();
  outside->setToolTip(base + (base.endsWith('/') ? "" : "/") + "get_ip.php");
  outside->show();
  // The loopback always takes the field after it.
  addressFields_[next]->setText("127.0.0.1");
  addressFields_[next]->setToolTip(kLoopHint);
  addressFields_[next]->show();

  // Each click numbers its lookup, and a reply is written only if no later click has started
  // another; after two clicks (1 and 2), a late answer to lookup 1 is dropped.
  const int lookup = ++lookups_;
  LookupPublicAddress(base, this, [this, lookup, outside](const QString& answer) {
    if (lookup == lookups_) outside->setText(answer);
  });
}

void LanPanel::ButtonHelpClick() {
  // Runs through the member, so the help action can be replaced.
  if (openHelp) openHelp();
}

}  // namespace vortel::windows
