/*
 * Serves the club over HTTP. Each request reaching handleRequest goes to Dispatch, which walks the
 * kRoutes table and calls the member handler of the first entry whose path and method both match.
 * The three POST services parse the body into FormFields and pass it to their answer objects.
 * Those answer objects sit on stores that share the one database opened by store_. The GET
 * handlers build the directory and news pages, echo the caller's address, or read a file from the
 * packs folder. Every handler returns a Reply that handleRequest writes, and any exception becomes
 * a 500 reply. Nothing is received until Listen succeeds.
 */
#include "club_server.h"

#include <QFile>
#include <QFileInfo>
#include <QHttpServerRequest>
#include <QTcpSocket>
#include <cstdio>

#include "bounded_tcp_server.h"
#include "world_records.h"

namespace vortel::club {

namespace {

using Method = QHttpServerRequest::Method;
using Status = QHttpServerResponder::StatusCode;

// The services answer in the game's code page.
const QByteArray kServiceType = "text/html; charset=windows-1251";
const QByteArray kPageType = "text/html; charset=utf-8";
const QByteArray kTextType = "text/plain; charset=utf-8";
// Room for the request line and headers besides the body.
constexpr qint64 kMaxHeaderBytes = 16 * 1024;

// Every error reply and the caller-address reply are built here.
ClubServer::Reply Text(Status status, const QByteArray& text) { return {status, kTextType, text}; }

// A missing answer means the form matched none of the service's requests, so it becomes 400. An
// answer is sent byte for byte, labelled windows-1251.
ClubServer::Reply Service(const std::optional<std::string>& reply) {
  if (!reply) return Text(Status::BadRequest, "unknown request\n");
  return {Status::Ok, kServiceType, QByteArray(reply->data(), static_cast<qsizetype>(reply->size()))};
}

// The raw body goes to FormFields::Parse, which does the percent decoding itself.
FormFields Form(const QHttpServerRequest& request) {
  const QByteArray body = request.body();
  return FormFields::Parse(std::string_view(body.constData(), static_cast<size_t>(body.size())));
}

// Refuses any name that could leave the packs folder or name a hidden file: empty, a leading dot,
// a slash or backslash, "..", or a NUL byte. For example, "map.pak" passes, while "../db", "sub/x"
// and ".hidden" do not.
bool IsPlainFileName(std::string_view name) {
  return !name.empty() && name.front() != '.' && name.find('/') == std::string_view::npos &&
         name.find('\\') == std::string_view::npos && name.find("..") == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

}  // namespace

// Every address the server answers, relative to its base address.
const ClubServer::Route ClubServer::kRoutes[] = {
    {Method::Post, "/account.php", false, &ClubServer::AccountService},
    {Method::Post, "/records.php", false, &ClubServer::RecordsService},
    {Method::Post, "/stat.php", false, &ClubServer::StatService},
    {Method::Get, "/directory.html", false, &ClubServer::Directory},
    {Method::Get, "/news.html", false, &ClubServer::News},
    {Method::Get, "/get_ip.php", false, &ClubServer::CallerAddress},
    {Method::Get, "/packs/", true, &ClubServer::PackFile},
};

// Members are built in declaration order, and store_ comes first, so the database is open before
// the stores take its Db and the answer objects take the stores.
ClubServer::ClubServer(const ServerConfig& config, QObject* parent)
    : QAbstractHttpServer(parent),
      store_(config.database),
      accounts_(store_.Database()),
      records_(store_.Database(), online::kChannelChat),
      stats_(store_.Database()),
      accountAnswers_(accounts_),
      recordsAnswers_(records_),
      statAnswers_(stats_),
      packs_(config.packs),
      directory_(config.directory) {
  // A news number given in the config overwrites the stored one on every start.
  if (config.news) store_.SetNewsNumber(*config.news);
}

quint16 ClubServer::Listen(const QHostAddress& address, quint16 port) {
  // The cap handed over is the largest body plus room for the request line and headers: 64 KiB +
  // 16 KiB = 80 KiB.
  auto* tcp = new BoundedTcpServer(kMaxBodyBytes + kMaxHeaderBytes, this);
  if (!tcp->listen(address, port)) {
    std::fprintf(stderr, "vortel-club-server: cannot listen on %s:%u: %s\n", qPrintable(address.toString()),
                 static_cast<unsigned>(port), qPrintable(tcp->errorString()));
    // The listener was never bound, so it is freed now rather than kept as a child until the
    // server goes.
    delete tcp;
    return 0;
  }
  // After bind, QAbstractHttpServer delivers this listener's requests to handleRequest.
  bind(tcp);
  // With port 0 the system picks a free port, and serverPort reports the one it picked.
  return tcp->serverPort();
}

bool ClubServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
  // This runs before dispatch, so it happens even when a handler throws.
  BoundedTcpServer::RequestDone(socket);
  Reply reply;
  try {
    reply = Dispatch(request, socket);
  } catch (const std::exception& e) {
    // A failed write has been rolled back; the game takes this for no
    // answer and may try again.
    std::fprintf(stderr, "vortel-club-server: %s %s: %s\n", request.url().path().toUtf8().constData(),
                 request.method() == Method::Post ? "POST" : "GET", e.what());
    reply = Text(Status::InternalServerError, "server error\n");
  }
  // Every request is answered here. Returning true tells QAbstractHttpServer the request was
  // handled.
  makeResponder(request, socket).write(reply.body, reply.contentType, reply.status);
  return true;
}

void ClubServer::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) {
  makeResponder(request, socket).write(QByteArray("not found\n"), kTextType, Status::NotFound);
}

ClubServer::Reply ClubServer::Dispatch(const QHttpServerRequest& request, QTcpSocket* socket) {
  // The size is checked before routing, so an oversized body gets 413 on any path, known or not.
  if (request.body().size() > kMaxBodyBytes) return Text(Status::PayloadTooLarge, "request too large\n");
  const QByteArray path = request.url().path().toUtf8();
  const std::string_view p(path.constData(), static_cast<size_t>(path.size()));
  bool known = false;
  for (const Route& r : kRoutes) {
    // A prefix route matches the start of the path. For example, "/packs/a.pak" matches "/packs/"
    // and passes "a.pak" on. Exact routes must equal the whole path, so they pass an empty rest.
    const bool match = r.prefix ? p.substr(0, r.path.size()) == r.path : p == r.path;
    if (!match) continue;
    // A path that exists under another method is remembered, so GET /account.php gets 405 rather
    // than 404.
    known = true;
    if (request.method() == r.method) return (this->*r.handler)(request, socket, p.substr(r.path.size()));
  }
  if (known) return Text(Status::MethodNotAllowed, "method not allowed\n");
  return Text(Status::NotFound, "not found\n");
}

ClubServer::Reply ClubServer::AccountService(const QHttpServerRequest& request, QTcpSocket*, std::string_view) {
  return Service(accountAnswers_.Answer(Form(request)));
}

ClubServer::Reply ClubServer::RecordsService(const QHttpServerRequest& request, QTcpSocket*, std::string_view) {
  return Service(recordsAnswers_.Answer(Form(request)));
}

ClubServer::Reply ClubServer::StatService(const QHttpServerRequest& request, QTcpSocket*, std::string_view) {
  return Service(statAnswers_.Answer(Form(request)));
}

ClubServer::Reply ClubServer::Directory(const QHttpServerRequest& request, QTcpSocket* socket, std::string_view) {
  // The addresses are given the way the caller reached us.
  const QByteArray hostHeader = request.value("Host");
  std::string host(hostHeader.constData(), static_cast<size_t>(hostHeader.size()));
  // When the Host header is missing or unfit, the address is built from the socket's local address
  // and port.
  if (!IsPlainHost(host)) {
    QHostAddress local = socket->localAddress();
    bool v4 = false;
    const quint32 ip4 = local.toIPv4Address(&v4);
    if (v4) local = QHostAddress(ip4);
    // An IPv6 address is bracketed so the port can follow it, for example "[::1]:8080".
    const QString name = local.protocol() == QAbstractSocket::IPv6Protocol ? "[" + local.toString() + "]"
                                                                            : local.toString();
    host = (name + ":" + QString::number(socket->localPort())).toStdString();
  }
  // DirectoryPage needs its base to end in "/", hence the added slash.
  const std::string page = DirectoryPage("http://" + host + "/", directory_);
  return {Status::Ok, kPageType, QByteArray::fromStdString(page)};
}

ClubServer::Reply ClubServer::News(const QHttpServerRequest&, QTcpSocket*, std::string_view) {
  // The number is read from the database on each request, so a SetNewsNumber shows at once.
  return {Status::Ok, kPageType, QByteArray::fromStdString(NewsPage(store_.NewsNumber()))};
}

ClubServer::Reply ClubServer::CallerAddress(const QHttpServerRequest& request, QTcpSocket*, std::string_view) {
  QHostAddress caller = request.remoteAddress();
  bool v4 = false;
  const quint32 ip4 = caller.toIPv4Address(&v4);
  // A mapped IPv4 caller is reported in plain dotted form, the same way Directory does it.
  if (v4) caller = QHostAddress(ip4);
  return Text(Status::Ok, caller.toString().toUtf8());
}

ClubServer::Reply ClubServer::PackFile(const QHttpServerRequest&, QTcpSocket*, std::string_view name) {
  // Without a packs folder every pack path answers 404.
  if (!packs_) return Text(Status::NotFound, "not found\n");
  if (!IsPlainFileName(name)) return Text(Status::Forbidden, "forbidden\n");
  // The name has passed IsPlainFileName, so joining it keeps the path directly inside the packs
  // folder.
  const QString file = QString::fromStdString((*packs_ / std::string(name)).string());
  QFile f(file);
  // Directories and unreadable files answer 404, as missing ones do. A found file is read whole
  // into memory.
  if (!QFileInfo(file).isFile() || !f.open(QIODevice::ReadOnly)) return Text(Status::NotFound, "not found\n");
  return {Status::Ok, "application/octet-stream", f.readAll()};
}

}  // namespace vortel::club
