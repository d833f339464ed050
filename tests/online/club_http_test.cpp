// The club service over real HTTP on this machine: the headers and body the
// service gets, the reply text, and no answer when nobody listens or the
// service is too slow.
#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

#include "account_requests.h"
#include "club_http.h"

namespace vortel::online {
namespace {

// Answers each whole POST with `reply`, or not at all when `silent`.
class FakeService {
 public:
  // The server listens on a free local port. Each readyRead adds bytes to request_ until the
  // headers have ended and the body has reached its Content-Length. Only then does it write one
  // reply with Connection: close and disconnect. When silent, it collects the request but never
  // answers.
  explicit FakeService(QByteArray reply, bool silent = false) : reply_(std::move(reply)), silent_(silent) {
    server_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      QTcpSocket* s = server_.nextPendingConnection();
      QObject::connect(s, &QTcpSocket::readyRead, [this, s] {
        request_ += s->readAll();
        const qsizetype head = request_.indexOf("\r\n\r\n");
        if (head < 0) return;
        const qsizetype at = request_.toLower().indexOf("content-length:");
        // The header is searched in a lowercased copy, so any letter case matches. The value is
        // read after the 15 characters of "content-length:" up to the line end, and a request
        // without the header counts its body as 0 bytes.
        const int length = at < 0 ? 0 : request_.mid(at + 15, request_.indexOf("\r\n", at) - at - 15).trimmed().toInt();
        if (request_.size() < head + 4 + length || silent_) return;
        s->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: " + QByteArray::number(reply_.size()) +
                 "\r\nConnection: close\r\n\r\n" + reply_);
        s->disconnectFromHost();
      });
    });
  }
  QUrl Url() const { return QUrl(QString("http://127.0.0.1:%1/account.php").arg(server_.serverPort())); }
  const QByteArray& Request() const { return request_; }

 private:
  QByteArray reply_;
  bool silent_;
  QByteArray request_;
  QTcpServer server_;
};

// The reply text comes back unchanged. The request must carry the service path, the fixed
// User-Agent, Accept and form Content-Type headers, and a body in which the space of the password
// is sent as %20.
TEST(ClubHttp, PostsTheFormWithTheServicesHeadersAndReadsTheReply) {
  FakeService service("$Riga Latvia 1-026 W a@b 01.01.2020 xxx xxx xxx 5 0 0$");
  ClubHttp http(service.Url());
  const std::optional<std::string> reply = http.Post(LogInRequest("Ann", "pw 1"));
  ASSERT_TRUE(reply);
  EXPECT_EQ(*reply, "$Riga Latvia 1-026 W a@b 01.01.2020 xxx xxx xxx 5 0 0$");
  const QByteArray r = service.Request();
  EXPECT_TRUE(r.startsWith("POST /account.php HTTP/1.1\r\n"));
  EXPECT_TRUE(r.contains("User-Agent: DidUdavirIved\r\n"));
  EXPECT_TRUE(r.contains("Accept: text/html, */*\r\n"));
  EXPECT_TRUE(r.contains("Content-Type: application/x-www-form-urlencoded\r\n"));
  EXPECT_TRUE(r.endsWith("\r\n\r\nnick=Ann&pw=pw%201&label0=0"));
}

// A port that was taken and then released leaves nobody listening, so Post has no value. The
// silent service with timeoutMs 300 gives no value either.
TEST(ClubHttp, NoAnswerWhenNobodyListensOrTheServiceIsTooSlow) {
  QTcpServer probe;
  ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
  const quint16 port = probe.serverPort();
  probe.close();
  ClubHttp nobody(QUrl(QString("http://127.0.0.1:%1/").arg(port)));
  EXPECT_FALSE(nobody.Post(MemberCountRequest()).has_value());

  FakeService slow("$3", true);
  ClubHttp http(slow.Url());
  ClubRequest request = MemberCountRequest();
  request.timeoutMs = 300;
  EXPECT_FALSE(http.Post(request).has_value());
}

}  // namespace
}  // namespace vortel::online
