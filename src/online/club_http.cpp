/*
 * Sends one request body as a form POST and waits in a nested event loop until the reply finishes
 * or a single-shot timer aborts it; only a clean reply's bytes are returned.
 */
#include "club_http.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkReply>
#include <QTimer>

namespace vortel::online {

std::optional<std::string> ClubHttp::Post(const ClubRequest& request) {
  if (!QCoreApplication::instance() || !address_.isValid()) return std::nullopt;
  QNetworkRequest http(address_);
  http.setHeader(QNetworkRequest::UserAgentHeader, QByteArray(kUserAgent.data(), kUserAgent.size()));
  http.setRawHeader("Accept", QByteArray(kAcceptHeader.data(), kAcceptHeader.size()));
  http.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray(kFormContentType.data(), kFormContentType.size()));
  const std::string body = request.Body();
  QNetworkReply* reply = manager_.post(http, QByteArray(body.data(), static_cast<qsizetype>(body.size())));

  QEventLoop loop;
  QTimer timer;
  timer.setSingleShot(true);
  // An abort makes the reply finish with an error, which quits the loop and yields nothing.
  QObject::connect(&timer, &QTimer::timeout, reply, &QNetworkReply::abort);
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  timer.start(request.timeoutMs > 0 ? request.timeoutMs : kDefaultTimeoutMs);
  // A reply that has already finished would never signal again, so the loop runs only otherwise;
  // user input is held back while other events are handled.
  if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);

  std::optional<std::string> out;
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  // A reply with no status attribute reads 0 and is accepted like 200.
  if (reply->error() == QNetworkReply::NoError && (status == 0 || status == 200)) {
    const QByteArray bytes = reply->readAll();
    out = std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
  }
  reply->deleteLater();
  return out;
}

}  // namespace vortel::online
