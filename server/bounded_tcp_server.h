#pragma once
// A TCP server whose connections may not send more than a set number of
// bytes for one request. The HTTP layer keeps a request in memory until it
// is complete; a client that sends more is told 413 and cut off before the
// request can grow, instead of being read to the end.

#include <QTcpServer>

class QTcpSocket;

namespace vortel::club {

class BoundedTcpServer final : public QTcpServer {
 public:
  BoundedTcpServer(qint64 maxRequestBytes, QObject* parent = nullptr)
      : QTcpServer(parent), maxRequestBytes_(maxRequestBytes) {}

  // A whole request has been read from `socket`: the count starts again.
  static void RequestDone(QTcpSocket* socket);

 protected:
  void incomingConnection(qintptr descriptor) override;

 private:
  qint64 maxRequestBytes_;
};

}  // namespace vortel::club
