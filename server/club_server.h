#pragma once
// The club server: the game's club services over HTTP, answered from one
// SQLite database. Every route is in one table in club_server.cpp.

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QHostAddress>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <filesystem>
#include <optional>
#include <string_view>

#include "account_answers.h"
#include "club_pages.h"
#include "club_store.h"
#include "records_answers.h"
#include "stat_answers.h"

namespace vortel::club {

struct ServerConfig {
  std::filesystem::path database;
  std::optional<std::filesystem::path> packs;  // served under packs/ when set
  DirectoryOptions directory;
  std::optional<int> news;  // stored in the database when given
};

// A request body may not be larger than this.
inline constexpr qint64 kMaxBodyBytes = 64 * 1024;

class ClubServer final : public QAbstractHttpServer {
 public:
  // Opens the database (throws DbError when it cannot).
  explicit ClubServer(const ServerConfig& config, QObject* parent = nullptr);

  // Starts listening; `port` 0 takes any free port. The port, or 0 when
  // listening failed.
  quint16 Listen(const QHostAddress& address, quint16 port);

  struct Reply {
    QHttpServerResponder::StatusCode status = QHttpServerResponder::StatusCode::Ok;
    QByteArray contentType;
    QByteArray body;
  };

 protected:
  bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
  void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

 private:
  using Handler = Reply (ClubServer::*)(const QHttpServerRequest&, QTcpSocket*, std::string_view rest);
  struct Route {
    QHttpServerRequest::Method method;
    std::string_view path;
    bool prefix;  // the path starts with it; the rest goes to the handler
    Handler handler;
  };
  static const Route kRoutes[];

  Reply Dispatch(const QHttpServerRequest& request, QTcpSocket* socket);
  Reply AccountService(const QHttpServerRequest& request, QTcpSocket*, std::string_view);
  Reply RecordsService(const QHttpServerRequest& request, QTcpSocket*, std::string_view);
  Reply StatService(const QHttpServerRequest& request, QTcpSocket*, std::string_view);
  Reply Directory(const QHttpServerRequest& request, QTcpSocket* socket, std::string_view);
  Reply News(const QHttpServerRequest&, QTcpSocket*, std::string_view);
  Reply CallerAddress(const QHttpServerRequest& request, QTcpSocket*, std::string_view);
  Reply PackFile(const QHttpServerRequest&, QTcpSocket*, std::string_view name);

  ClubStore store_;
  AccountStore accounts_;
  RecordsStore records_;
  StatStore stats_;
  AccountAnswers accountAnswers_;
  RecordsAnswers recordsAnswers_;
  StatAnswers statAnswers_;
  std::optional<std::filesystem::path> packs_;
  DirectoryOptions directory_;
};

}  // namespace vortel::club
