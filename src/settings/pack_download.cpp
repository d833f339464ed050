/*
 * Installs a pack file into the library's download folder, either fetched over HTTP(S) or copied
 * from a local folder. DownloadPack reads the bytes through Fetch or QFile and writes them to a
 * .part file. It opens that file as a pack and only then renames it to the pack's name. Fetch
 * blocks in a local event loop until the reply finishes or a timer aborts it.
 */
#include "pack_download.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>
#include <filesystem>
#include <system_error>

#include "asset_pack.h"
#include "atomic_file.h"
#include "pack_library.h"

namespace vortel::assets {

namespace {

namespace fs = std::filesystem;

// Stores the reason if the caller asked for one and returns false, so callers can return its
// result directly.
bool Fail(std::string* error, const std::string& why) {
  if (error) *error = why;
  return false;
}

bool Fetch(const QUrl& url, int timeout_ms, QByteArray* bytes, std::string* error) {
  if (!QCoreApplication::instance()) return Fail(error, "no application object for the download");
  QNetworkAccessManager manager;
  QNetworkRequest request(url);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  request.setHeader(QNetworkRequest::UserAgentHeader, "Vortel");
  QNetworkReply* reply = manager.get(request);
  QEventLoop loop;
  QTimer timer;
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, reply, &QNetworkReply::abort);
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  timer.start(timeout_ms);
  // If the reply finished before the loop started, its finished signal has already been sent and
  // exec would never return, so the loop is skipped.
  if (!reply->isFinished()) loop.exec();
  // An inactive single-shot timer has fired, so the failure came from the timeout's abort.
  const bool timed_out = !timer.isActive();
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  bool ok = reply->error() == QNetworkReply::NoError && (status == 0 || status == 200);
  if (ok) *bytes = reply->readAll();
  else if (timed_out) Fail(error, "the server did not answer in time");
  else Fail(error, reply->errorString().toStdString());
  reply->deleteLater();
  return ok;
}

}  // namespace

bool DownloadPack(Pack pack, const QString& source, const PackLibrary& packs, std::string* error, int timeout_ms) {
  const QString file = QString::fromUtf8(PackFile(pack).data(), static_cast<qsizetype>(PackFile(pack).size()));
  if (source.trimmed().isEmpty()) return Fail(error, "no download location is configured");
  const fs::path folder = packs.DownloadFolder();
  if (folder.empty()) return Fail(error, "no folder to put the pack in");

  QByteArray bytes;
  const QUrl url = QUrl::fromUserInput(source.endsWith('/') ? source : source + '/');
  if (url.scheme() == "http" || url.scheme() == "https") {
    if (!Fetch(url.resolved(QUrl(file)), timeout_ms, &bytes, error)) return false;
  } else {
    const QString path = (url.isLocalFile() ? url.toLocalFile() : source) + "/" + file;
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) return Fail(error, "cannot read " + path.toStdString());
    bytes = in.readAll();
  }

  std::error_code ec;
  fs::create_directories(folder, ec);
  const fs::path target = folder / file.toStdString();
  // Writing under a .part name leaves any pack already at the target untouched until the new bytes
  // have passed the check below.
  const fs::path part = folder / (file.toStdString() + ".part");
  if (!WriteFileAtomic(part, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())), error))
    return false;
  // Whatever arrived must be a pack before it takes the pack's name.
  std::string why;
  if (!AssetPack::Open(part, &why)) {
    fs::remove(part, ec);
    return Fail(error, "the file is not an asset pack: " + why);
  }
  fs::rename(part, target, ec);
  if (ec) {
    fs::remove(part, ec);
    return Fail(error, "cannot put the pack in place: " + ec.message());
  }
  return true;
}

}  // namespace vortel::assets
