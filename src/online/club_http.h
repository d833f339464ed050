#pragma once
// The club service over HTTP: one POST at a time to the service's address,
// with the headers the service expects. The call waits for the answer
// (the window keeps painting meanwhile) and never longer than the request's
// own time-out, or a general one.

#include <QNetworkAccessManager>
#include <QString>
#include <QUrl>

#include "club_request.h"

namespace vortel::online {

class ClubHttp final : public ClubService {
 public:
  static constexpr int kDefaultTimeoutMs = 10000;

  // `address`: the service's page, e.g. "http://127.0.0.1:8634/account.php".
  explicit ClubHttp(QUrl address) : address_(std::move(address)) {}

  std::optional<std::string> Post(const ClubRequest& request) override;
  const QUrl& Address() const { return address_; }

 private:
  QUrl address_;
  QNetworkAccessManager manager_;
};

}  // namespace vortel::online
