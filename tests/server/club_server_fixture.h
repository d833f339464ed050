#pragma once
// A club server on a free port of this machine with a database of its own,
// and the game's own HTTP client pointed at its services.

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "club_http.h"
#include "club_server.h"

namespace vortel::club::testing {

struct HttpResult {
  int status = 0;  // 0: no HTTP answer at all
  std::string body;
};

class ClubServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    config_.database = (dir_.path() + "/club.sqlite").toStdString();
    Start();
  }

  void Start() {
    server_ = std::make_unique<ClubServer>(config_);
    port_ = server_->Listen(QHostAddress::LocalHost, 0);
    ASSERT_NE(port_, 0);
  }
  // The same database, a new server on a new port.
  void Restart() {
    server_.reset();
    Start();
  }

  QUrl Url(const QString& page) const { return QUrl(QString("http://127.0.0.1:%1/%2").arg(port_).arg(page)); }
  // The game's client for one service, e.g. Client("account.php").
  std::unique_ptr<online::ClubHttp> Client(const QString& page) const {
    return std::make_unique<online::ClubHttp>(Url(page));
  }
  std::string Ask(const QString& page, const online::ClubRequest& request) const {
    return Client(page)->Post(request).value_or("<no answer>");
  }

  // A plain exchange, for what the game's client never sends.
  HttpResult Send(const QByteArray& method, const QString& page, const QByteArray& body = {}) {
    QNetworkRequest request(Url(page));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    request.setTransferTimeout(5000);
    QNetworkReply* reply = http_.sendCustomRequest(request, method, body);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished()) loop.exec();
    HttpResult out;
    out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    out.body = reply->readAll().toStdString();
    reply->deleteLater();
    return out;
  }
  HttpResult Get(const QString& page) { return Send("GET", page); }

  QTemporaryDir dir_;
  ServerConfig config_;
  std::unique_ptr<ClubServer> server_;
  quint16 port_ = 0;
  QNetworkAccessManager http_;
};

}  // namespace vortel::club::testing
