// The main window in a local-network game: the chat line under the chat
// display, what the session shows, and leaving when another player leaves.
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

#include "codepage.h"
#include "fonts.h"
#include "form1.h"
#include "form_words.h"

namespace vortel::app {

using namespace vortel::table;

namespace {

// Typed with the send button focused, these digits show the other hands.
constexpr const char* kRevealCode = "61847";

QIcon SendIcon(int size) {
  QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const double s = size;
  QPainterPath arrow;
  arrow.moveTo(0.18 * s, 0.22 * s);
  arrow.lineTo(0.86 * s, 0.5 * s);
  arrow.lineTo(0.18 * s, 0.78 * s);
  arrow.lineTo(0.3 * s, 0.5 * s);
  arrow.closeSubpath();
  p.setPen(QPen(QColor(0x00, 0x40, 0x00), std::max(1.0, s / 24)));
  p.setBrush(QColor(0x20, 0xA0, 0x30));
  p.drawPath(arrow);
  return QIcon(QPixmap::fromImage(img));
}

}  // namespace

// A host starts the session and listens on the port. If listening fails, it leaves the session,
// shows the port with the error and returns false with no wait window. A guest starts the session
// and connects. Both then block in the wait dialog. Its first callback hands over the wait window
// so GuestJoined, JoinedTable and NoAccessibleGames can reach it. Its second callback leaves the
// session. True comes back only when the dialog went on and the session is ready; any other
// outcome leaves the session.
bool TForm1::StartLan(const LanStart& start) {
  const std::string name = Utf8ToCp1251(start.name);
  if (start.server) {
    lan_.StartHost(name);
    QString error;
    if (!lanSockets_.Listen(start.port, &error)) {
      lan_.Leave();
      boxes_->Show(records::MessageKind::kError, QString::number(start.port) + ": " + error);
      return false;
    }
  } else {
    lan_.StartGuest(name);
    lanSockets_.ConnectTo(QString::fromStdString(start.address), start.port);
  }
  const bool go = dialogs_->WaitForGame(
      start.server, [this](LanWaitWindow* w) { lanWait_ = w; }, [this] { lan_.Leave(); });
  // Cleared once the dialog has returned, so the session callbacks no longer reach a window that
  // is gone.
  lanWait_ = nullptr;
  // The host starts with whoever joined; a guest only once it was taken in.
  const bool ready = lan_.Host() ? lan_.ClientCount() >= 0 : lan_.Phase() == net::LanPhase::kJoined;
  if (go && ready) return true;
  lan_.Leave();
  return false;
}

// The two widgets are made once on the table surface and get their geometry later from PlaceChat.
// The event filter sends the button's key presses to ChatSendKey and clears the typed keys
// whenever the button gains or loses focus.
void TForm1::BuildChat() {
  chatEdit_ = new QLineEdit(surface_);
  chatEdit_->setMaxLength(net::kChatMaxLength);
  chatSend_ = new QPushButton(surface_);
  chatSend_->setFocusPolicy(Qt::StrongFocus);
  chatSend_->installEventFilter(this);
  // Enter in the line and a click on the button both end up in SendChatClick.
  connect(chatEdit_, &QLineEdit::returnPressed, this, &TForm1::SendChatClick);
  connect(chatSend_, &QPushButton::clicked, this, &TForm1::SendChatClick);
}

// Follows the surface layout, so it must run after the layout is computed. The arrow is drawn 8
// pixels smaller than the button: a 32-high button gets a 24-pixel icon.
void TForm1::PlaceChat() {
  const TableLayout& l = surface_->Layout();
  chatEdit_->setGeometry(l.chatEdit);
  chatEdit_->setFont(CellFont(options_.Font(table::FontKind::kSerif).name, l.scale.Scale(14)));
  chatSend_->setGeometry(l.chatSend);
  chatSend_->setIcon(SendIcon(l.chatSend.height() - 8));
  chatSend_->setIconSize(l.chatSend.size() - QSize(8, 8));
}

void TForm1::ShowChatControls(bool on) {
  surface_->ShowChat(on);
  chatEdit_->setVisible(on);
  chatSend_->setVisible(on);
}

// Nothing is sent for an empty line or while the line is disabled, which covers waiting for the
// deal and an ended connection. The UTF-8 text goes to the session in code page 1251, and the line
// is cleared only after sending.
void TForm1::SendChatClick() {
  const QString text = chatEdit_->text();
  if (text.isEmpty() || !chatEdit_->isEnabled()) return;
  lan_.SendChat(Utf8ToCp1251(text.toStdString()));
  chatEdit_->clear();
}

// Each key press appends its text, and only an exact match of the whole collected string acts. A
// key that breaks the sequence keeps the string from matching until a focus change or a new game
// clears it.
void TForm1::ChatSendKey(const QString& text) {
  revealKeys_ += text;
  if (revealKeys_ != QLatin1String(kRevealCode)) return;
  revealKeys_.clear();
  GameState& s = engine_.State();
  s.RevealHands = !s.RevealHands;
  // The flag flips even with no game running. The two other hands are redrawn only during a game,
  // where DrawHand shows every hand face up while the flag is set.
  if (!s.GameActive) return;
  DrawHand(1);
  DrawHand(2);
}

void TForm1::ChatLine(int sender, const std::string& cp1251Text) {
  // A line from another player rings; one's own is only shown.
  if (sender != lan_.NetworkNumber()) sound_.Play(QStringLiteral("WToMenK"), false);
  // The display drops the first character: the marker the line came with.
  surface_->AddChatLine(sender, "s" + QString::fromStdString(Cp1251ToUtf8(cp1251Text)));
}

void TForm1::GuestJoined(int guests) {
  if (lanWait_) lanWait_->GuestJoined(guests);
}

void TForm1::JoinedTable() {
  if (lanWait_) lanWait_->Joined();
}

// All plates are redrawn and the host's hand area shows the waiting text. The chat stays disabled
// until DealShown enables it with the first deal.
void TForm1::WaitingForDeal(int hostSeat) {
  for (int seat = 1; seat <= kSeats; ++seat) DrawNamePlate(seat);
  surface_->DrawHandText(hostSeat, Words(words_, kWordExpectationOfServer));
  chatEdit_->setEnabled(false);
  chatSend_->setEnabled(false);
}

// Does nothing outside a game; the plates are drawn again with the table.
void TForm1::SeatNamesChanged() {
  if (!engine_.State().GameActive) return;
  for (int seat = 1; seat <= kSeats; ++seat) DrawNamePlate(seat);
}

void TForm1::NoAccessibleGames() {
  if (lanWait_) lanWait_->SetConnectionFailed(true);
}

void TForm1::ConnectionEnded() {
  chatEdit_->setEnabled(false);
  chatSend_->setEnabled(false);
}

// At the menu or the opening picture only the message appears. At the table the recording is
// finished before leaving.
void TForm1::GameInterrupted() {
  // The session has played the warning and closed the sockets.
  if (lanWait_) {
    lanWait_->Close();
  }
  boxes_->Show(records::MessageKind::kError, Words(words_, kWordOneOfPlayer) + " " + Words(words_, kWordHasInterrupted) +
                                                 "\n" + Words(words_, kWordPressOkForMenu));
  if (menuShown_ || introShown_) return;
  recorder_->FinishRecording();
  LeaveTable();
}

}  // namespace vortel::app
