// The club server: `vortel-club-server [--port N] [--db FILE] [--home DIR]
// [--packs DIR] [--news N]`. Stops cleanly on SIGINT and SIGTERM.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QHostAddress>
#include <QSocketNotifier>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "club_server.h"
#include "server_options.h"

namespace {

// The signal handler writes to stopPipe[1]. A QSocketNotifier on stopPipe[0] then wakes the event
// loop.
int stopPipe[2] = {-1, -1};

void OnStopSignal(int) {
  const char byte = 1;
  // Only async-signal-safe calls here; the event loop does the rest.
  [[maybe_unused]] const ssize_t n = write(stopPipe[1], &byte, 1);
}

bool CatchStopSignals() {
  // The pipe must exist before the handlers are installed, because the handler writes to it.
  // O_CLOEXEC keeps it out of any child process.
  if (pipe2(stopPipe, O_CLOEXEC | O_NONBLOCK) != 0) return false;
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  // With SA_RESTART, system calls cut short by the signal are resumed rather than failing.
  action.sa_flags = SA_RESTART;
  return sigaction(SIGINT, &action, nullptr) == 0 && sigaction(SIGTERM, &action, nullptr) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace vortel::club;
  const ParsedOptions parsed = ParseServerOptions(std::vector<std::string>(argv + 1, argv + argc));
  // Bad options print the reason and the usage, and exit with 2.
  if (!parsed.options) {
    std::fprintf(stderr, "vortel-club-server: %s\n%s", parsed.error.c_str(), ServerUsage().c_str());
    return 2;
  }
  const ServerOptions& o = *parsed.options;
  if (o.help) {
    std::fputs(ServerUsage().c_str(), stdout);
    return 0;
  }
  const QHostAddress address(QString::fromStdString(o.listen));
  if (address.isNull()) {
    std::fprintf(stderr, "vortel-club-server: not an address: %s\n", o.listen.c_str());
    return 2;
  }

  QCoreApplication app(argc, argv);
  std::error_code ec;
  // Failure to create the folder is ignored here. If the folder is still missing, opening the
  // database throws, and the catch below reports it.
  if (o.database.has_parent_path()) std::filesystem::create_directories(o.database.parent_path(), ec);
  ServerConfig config;
  config.database = o.database;
  config.packs = o.packs;
  config.news = o.news;
  config.directory = {o.pauseChat, o.pauseRanking};

  // Signals are caught before the server is built, so a stop during startup still reaches the
  // loop.
  if (!CatchStopSignals()) {
    std::perror("vortel-club-server: signals");
    return 1;
  }
  QSocketNotifier stop(stopPipe[0], QSocketNotifier::Read);
  // A stop byte makes the notifier fire and quit the loop. exec then returns and the server is
  // destroyed at the end of the try block.
  QObject::connect(&stop, &QSocketNotifier::activated, &app, &QCoreApplication::quit);

  try {
    ClubServer server(config);
    const quint16 port = server.Listen(address, static_cast<quint16>(o.port));
    // Listen has already printed why it failed.
    if (port == 0) return 1;
    std::printf("vortel-club-server: listening on http://%s:%u/ (database %s)\n", qPrintable(address.toString()),
                static_cast<unsigned>(port), o.database.c_str());
    std::fflush(stdout);
    const int code = QCoreApplication::exec();
    std::printf("vortel-club-server: stopped\n");
    return code;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vortel-club-server: %s\n", e.what());
    return 1;
  }
}
