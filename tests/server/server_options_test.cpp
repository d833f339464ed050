// The command line of vortel-club-server.
#include <gtest/gtest.h>

#include "server_options.h"

namespace vortel::club {
namespace {

// Every option is given at once; pauseRanking stays false because only --pause-chat is passed.
TEST(ServerOptions, ReadsTheCommandLine) {
  ParsedOptions p = ParseServerOptions({"--port", "0", "--db", "/tmp/c.sqlite", "--news", "7", "--packs", "/srv/p",
                                        "--pause-chat", "--listen", "0.0.0.0"});
  ASSERT_TRUE(p.options) << p.error;
  EXPECT_EQ(p.options->port, 0);
  EXPECT_EQ(p.options->database, "/tmp/c.sqlite");
  EXPECT_EQ(p.options->news, 7);
  EXPECT_EQ(p.options->packs, "/srv/p");
  EXPECT_TRUE(p.options->pauseChat);
  EXPECT_FALSE(p.options->pauseRanking);
  EXPECT_EQ(p.options->listen, "0.0.0.0");

  // With only --home, the port falls back to kDefaultPort and the database path is built under the
  // home folder.
  p = ParseServerOptions({"--home", "/tmp/h"});
  ASSERT_TRUE(p.options);
  EXPECT_EQ(p.options->port, kDefaultPort);
  EXPECT_EQ(p.options->database, "/tmp/h/vortel-club/club.sqlite");

  // The rejected lines are, in order: a missing value, a port above 65535, a non-number, a news
  // number that is too large, an empty database path, and an unknown option.
  const std::vector<std::vector<std::string>> wrong = {
      {"--port"}, {"--port", "65536"}, {"--port", "x"}, {"--news", "100000"}, {"--db", ""}, {"--what"}};
  // Only args[0] is printed, which is enough to tell the cases apart apart from the three --port
  // ones.
  for (const auto& args : wrong) EXPECT_FALSE(ParseServerOptions(args).options) << args[0];
}

}  // namespace
}  // namespace vortel::club
