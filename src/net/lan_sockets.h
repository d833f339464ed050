#pragma once
// The local-network game's sockets: TCP, event-driven, in the window's
// thread. The host listens and numbers its accepted connections in order;
// a guest has one connection to the host. What arrives goes to the session.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <vector>

#include "lan_session.h"

namespace vortel::net {

class LanSockets final : public QObject, public LanLink {
 public:
  explicit LanSockets(QObject* parent = nullptr);
  ~LanSockets() override;

  void SetSession(LanSession* session) { session_ = session; }

  // Host: listens on `port` of every address; false with the reason.
  bool Listen(quint16 port, QString* error);
  quint16 ListeningPort() const { return server_.serverPort(); }
  bool Listening() const { return server_.isListening(); }
  // Guest: connects to the host; the session hears when it is through.
  void ConnectTo(const QString& host, quint16 port);

  void Send(int connection, const std::string& bytes) override;
  void Close(int connection) override;
  void CloseAll() override;

 private:
  void Accept();
  void Adopt(QTcpSocket* socket);
  int IndexOf(const QTcpSocket* socket) const;

  QTcpServer server_;
  std::vector<QPointer<QTcpSocket>> connections_;
  LanSession* session_ = nullptr;
};

}  // namespace vortel::net
