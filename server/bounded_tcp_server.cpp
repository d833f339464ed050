#include "bounded_tcp_server.h"

#include <QTcpSocket>

namespace vortel::club {

namespace {

constexpr const char* kCount = "vortelRequestBytes";

}  // namespace

void BoundedTcpServer::RequestDone(QTcpSocket* socket) { socket->setProperty(kCount, qint64(0)); }

void BoundedTcpServer::incomingConnection(qintptr descriptor) {
  auto* socket = new QTcpSocket(this);
  if (!socket->setSocketDescriptor(descriptor)) {
    delete socket;
    return;
  }
  // Connected before the HTTP layer's own reader, so it sees every chunk
  // first and can take it away.
  connect(socket, &QTcpSocket::readyRead, socket, [socket, limit = maxRequestBytes_] {
    const qint64 count = socket->property(kCount).toLongLong() + socket->bytesAvailable();
    socket->setProperty(kCount, count);
    if (count <= limit) return;
    // Nothing more reaches the HTTP layer from this connection.
    QObject::disconnect(socket, &QTcpSocket::readyRead, nullptr, nullptr);
    if (socket->isTransactionStarted()) socket->commitTransaction();
    socket->readAll();
    // Whatever still comes waits in the system until the connection closes.
    socket->setReadBufferSize(4096);
    socket->write("HTTP/1.1 413 Payload Too Large\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    socket->flush();
    socket->disconnectFromHost();
  });
  addPendingConnection(socket);
}

}  // namespace vortel::club
