#include "lan_sockets.h"

namespace vortel::net {

LanSockets::LanSockets(QObject* parent) : QObject(parent) {
  connect(&server_, &QTcpServer::newConnection, this, &LanSockets::Accept);
}

LanSockets::~LanSockets() {
  // The session is not told of connections that end with the program.
  session_ = nullptr;
  CloseAll();
}

bool LanSockets::Listen(quint16 port, QString* error) {
  CloseAll();
  if (server_.listen(QHostAddress::Any, port)) return true;
  if (error) *error = server_.errorString();
  return false;
}

void LanSockets::ConnectTo(const QString& host, quint16 port) {
  CloseAll();
  auto* socket = new QTcpSocket(this);
  Adopt(socket);
  connect(socket, &QTcpSocket::connected, this, [this] {
    if (session_) session_->ConnectedToHost();
  });
  // No system message: the session tells the player there is no game.
  connect(socket, &QTcpSocket::errorOccurred, this, [this, socket](QAbstractSocket::SocketError) {
    if (IndexOf(socket) < 0) return;
    Close(IndexOf(socket));
    if (session_) session_->ConnectionFailed();
  });
  socket->connectToHost(host, port);
}

void LanSockets::Accept() {
  while (QTcpSocket* socket = server_.nextPendingConnection()) {
    socket->setParent(this);
    // Once the game is dealt nobody can join: a connection then would only
    // be held open, so it is closed at once.
    if (session_ && session_->Phase() == LanPhase::kDealt) {
      socket->abort();
      socket->deleteLater();
      continue;
    }
    Adopt(socket);
  }
}

void LanSockets::Adopt(QTcpSocket* socket) {
  // A move is four bytes: it goes out at once rather than waiting to be
  // gathered with the next.
  socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
  connections_.push_back(socket);
  connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
    const int index = IndexOf(socket);
    const QByteArray bytes = socket->readAll();
    if (index >= 0 && session_) session_->Received(index, std::string_view(bytes.constData(), bytes.size()));
  });
  connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
    const int index = IndexOf(socket);
    if (index < 0) return;
    connections_[index] = nullptr;
    socket->deleteLater();
    if (session_) session_->ConnectionClosed(index);
  });
}

int LanSockets::IndexOf(const QTcpSocket* socket) const {
  for (size_t i = 0; i < connections_.size(); ++i)
    if (connections_[i] == socket) return static_cast<int>(i);
  return -1;
}

void LanSockets::Send(int connection, const std::string& bytes) {
  if (connection < 0 || connection >= static_cast<int>(connections_.size())) return;
  QTcpSocket* socket = connections_[connection];
  if (!socket || socket->state() != QAbstractSocket::ConnectedState) return;
  socket->write(bytes.data(), static_cast<qint64>(bytes.size()));
  socket->flush();
}

void LanSockets::Close(int connection) {
  if (connection < 0 || connection >= static_cast<int>(connections_.size())) return;
  QPointer<QTcpSocket> socket = connections_[connection];
  // Forgotten first: closing must not report back to the session that closed it.
  connections_[connection] = nullptr;
  if (!socket) return;
  socket->disconnect(this);
  socket->disconnectFromHost();
  socket->deleteLater();
}

void LanSockets::CloseAll() {
  server_.close();
  for (int i = 0; i < static_cast<int>(connections_.size()); ++i) Close(i);
  connections_.clear();
}

}  // namespace vortel::net
