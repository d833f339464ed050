/*
 * Turns the server's command line into ServerOptions, or into the error text of the first bad
 * option. The per-user folder comes from the arguments before the loop, since the default database
 * path is built from it. Each option then overwrites its own field, so a repeated option keeps its
 * last value. Help does not stop parsing, so a bad option after --help still fails.
 */
#include "server_options.h"

#include "form_body.h"
#include "user_folders.h"

namespace vortel::club {

std::string ServerUsage() {
  return "usage: vortel-club-server [--port N] [--listen ADDRESS] [--db FILE] [--home DIR]\n"
         "                          [--packs DIR] [--news N] [--pause-chat] [--pause-ranking]\n"
         "  --port N         port to listen on (default 8634; 0 takes any free port)\n"
         "  --listen ADDRESS address to listen on (default 127.0.0.1; 0.0.0.0 for every one)\n"
         "  --db FILE        the club's database (default: vortel-club/club.sqlite in the per-user folder)\n"
         "  --home DIR       use DIR as the per-user folder, as the game does\n"
         "  --packs DIR      serve the asset packs in DIR under packs/\n"
         "  --news N         set the number on the news page (0..99999); it is kept\n"
         "  --pause-chat     the service directory says the chat is paused\n"
         "  --pause-ranking  the service directory says the world ranking is paused\n";
}

ParsedOptions ParseServerOptions(std::vector<std::string> args) {
  const UserFolders folders = UserFolders::FromArguments(args);
  ServerOptions o;
  // The default database, replaced when --db is given.
  o.database = folders.parent / "vortel-club" / "club.sqlite";
  auto fail = [](std::string text) { return ParsedOptions{std::nullopt, std::move(text)}; };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Checked before the value is taken with ++i, so an option that ends the arguments fails
    // instead of reading past them.
    const bool hasValue = i + 1 < args.size();
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--pause-chat") {
      o.pauseChat = true;
    } else if (a == "--pause-ranking") {
      o.pauseRanking = true;
    } else if (a == "--port" || a == "--listen" || a == "--db" || a == "--packs" || a == "--news") {
      if (!hasValue) return fail(a + " needs a value");
      const std::string& v = args[++i];
      if (a == "--port") {
        const std::optional<int> port = ParseInt(v);
        // 0 is allowed: the system then picks a free port.
        if (!port || *port < 0 || *port > 65535) return fail("--port takes a number from 0 to 65535");
        o.port = *port;
      } else if (a == "--news") {
        const std::optional<int> news = ParseInt(v);
        if (!news || *news < 0 || *news > 99999) return fail("--news takes a number from 0 to 99999");
        o.news = *news;
      } else if (v.empty()) {
        return fail(a + " needs a value");
      } else if (a == "--listen") {
        o.listen = v;
      } else if (a == "--db") {
        o.database = v;
      } else {
        o.packs = v;
      }
    } else {
      return fail("unknown option: " + a);
    }
  }
  // On success the error text stays empty.
  return {o, {}};
}

}  // namespace vortel::club
