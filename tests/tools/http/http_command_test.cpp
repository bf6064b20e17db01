// lumora-http's command line and exit statuses, against scripted peers.
#include "http_command.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <sstream>
#include <thread>

#include "support/scripted_peer.h"

namespace lumora {
namespace {

struct CommandRun {
  int status;
  std::string out;
  std::string err;
};

// Runs the command with its output caught in a pipe.
CommandRun RunCommand(const std::vector<std::string>& args) {
  HttpCommand command;
  if (auto error = ParseHttpCommand(args, command)) return {-1, "", *error};
  int fds[2];
  EXPECT_EQ(::pipe(fds), 0);
  std::string out;
  std::thread reader([&] {
    char buf[4096];
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, n);
  });
  std::ostringstream err;
  int status = RunHttpCommand(command, fds[1], err);
  ::close(fds[1]);
  reader.join();
  ::close(fds[0]);
  return {status, out, err.str()};
}

std::string Url(const ScriptedPeer& peer, const std::string& path = "/") {
  return "http://127.0.0.1:" + std::to_string(peer.Port()) + path;
}

TEST(HttpCommandLine, ParsesEveryOption) {
  HttpCommand c;
  EXPECT_FALSE(ParseHttpCommand({"-X", "put", "-d", "body", "-H", "X-A: 1", "-H", "Accept: a/b",
                                 "-L", "-u", "me:pw", "--max-time", "2.5", "-i", "http://h/"},
                                c));
  EXPECT_EQ(c.method, "PUT");
  EXPECT_EQ(c.body, "body");
  EXPECT_EQ(c.headers, (std::vector<std::string>{"X-A: 1", "Accept: a/b"}));
  EXPECT_TRUE(c.follow_redirects);
  EXPECT_EQ(c.user, "me:pw");
  EXPECT_DOUBLE_EQ(c.max_time_seconds, 2.5);
  EXPECT_TRUE(c.include_head);
  EXPECT_EQ(c.url, "http://h/");
}

TEST(HttpCommandLine, RefusesBadCommandLines) {
  for (std::vector<std::string> bad : std::vector<std::vector<std::string>>{
           {},                                 // no URL
           {"-X", "FETCH", "http://h/"},       // unknown method
           {"-H", "NoColon", "http://h/"},     // header without colon
           {"--max-time", "0", "http://h/"},   // a limit must be positive
           {"--max-time", "x", "http://h/"},   // not a number
           {"-d"},                             // option without value
           {"-d", "@/nonexistent/file", "u"},  // unreadable body file
           {"--bogus", "http://h/"},           // unknown option
           {"http://a/", "http://b/"}}) {      // two URLs
    HttpCommand c;
    EXPECT_TRUE(ParseHttpCommand(bad, c)) << (bad.empty() ? "(none)" : bad.front());
  }
}

TEST(HttpCommand, PrintsTheBodyAndWithDashITheHeadFirst) {
  ScriptedPeer peer(
      {PeerExchange::Http("HTTP/1.1 200 OK\r\nX-A: 1\r\nContent-Length: 5\r\n\r\nhello",
                          PeerAction::kClose)
           .ThenNewConnection(),
       PeerExchange::Http("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nhi", PeerAction::kClose)});
  CommandRun plain = RunCommand({Url(peer)});
  EXPECT_EQ(plain.status, 0);
  EXPECT_EQ(plain.out, "hello");
  CommandRun head = RunCommand({"-i", Url(peer)});
  EXPECT_EQ(head.out, "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nhi");
}

TEST(HttpCommand, PostsTheBodyWithHeadersAndCredentials) {
  ScriptedPeer peer(
      {PeerExchange::Http("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n", PeerAction::kClose)});
  CommandRun r = RunCommand({"-d", "a=1", "-H", "Content-Type: application/x-www-form-urlencoded",
                             "-H", "X-Trace: 7", "-u", "Aladdin:open sesame", Url(peer, "/form")});
  EXPECT_EQ(r.status, 0) << r.err;
  ASSERT_TRUE(peer.WaitDone());
  const std::string got = peer.Received(0);
  EXPECT_EQ(got.substr(0, got.find("\r\n")), "POST /form HTTP/1.1");
  EXPECT_NE(got.find("\r\nContent-Type: application/x-www-form-urlencoded\r\n"), std::string::npos);
  EXPECT_EQ(got.find("text/html\r\n"), std::string::npos);  // replaced, not doubled
  EXPECT_NE(got.find("\r\nX-Trace: 7\r\n"), std::string::npos);
  EXPECT_NE(got.find("\r\nAuthorization: Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ==\r\n"),
            std::string::npos);
  EXPECT_EQ(got.substr(got.size() - 3), "a=1");
}

TEST(HttpCommand, FollowsRedirectsOnlyWhenAsked) {
  ScriptedPeer peer(
      {PeerExchange::Http("HTTP/1.1 302 Found\r\nLocation: /b\r\nContent-Length: 0\r\n\r\n",
                          PeerAction::kClose)
           .ThenNewConnection(),
       PeerExchange::Http("HTTP/1.1 302 Found\r\nLocation: /b\r\nContent-Length: 0\r\n\r\n"),
       PeerExchange::Http("HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nhere", PeerAction::kClose)});
  CommandRun refused = RunCommand({Url(peer, "/a")});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err, "HTTP/1.1 302 Found\n");
  CommandRun followed = RunCommand({"-L", Url(peer, "/a")});
  EXPECT_EQ(followed.status, 0);
  EXPECT_EQ(followed.out, "here");
}

TEST(HttpCommand, ExitStatusOneForAnHttpErrorTwoForTheRest) {
  ScriptedPeer peer({PeerExchange::Http("HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\n\r\ngone",
                                        PeerAction::kClose)});
  CommandRun missing = RunCommand({Url(peer)});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, "HTTP/1.1 404 Not Found\n");
  EXPECT_EQ(missing.out, "gone");

  RefusedPort refused;
  CommandRun down = RunCommand({"http://127.0.0.1:" + std::to_string(refused.Port()) + "/"});
  EXPECT_EQ(down.status, 2);
  EXPECT_EQ(down.err, "Socket Error # 10061\r\nConnection refused.\n");
}

TEST(HttpCommand, MaxTimeEndsATricklingServer) {
  ScriptedPeer peer({PeerExchange::Http("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n" +
                                            std::string(100000, 'x'),
                                        PeerAction::kTrickle)
                         .Ms(5)});
  CommandRun r = RunCommand({"--max-time", "0.3", Url(peer)});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "Read Timeout\n");
}

TEST(HttpCommand, RedirectLoopFailsLikeCurl) {
  std::vector<PeerExchange> script;
  for (int i = 0; i < 15; ++i)
    script.push_back(
        PeerExchange::Http("HTTP/1.1 302 Found\r\nLocation: /loop\r\nContent-Length: 0\r\n\r\n"));
  ScriptedPeer peer(script);
  CommandRun r = RunCommand({"-L", Url(peer, "/loop")});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "Maximum redirects followed\n");
  EXPECT_EQ(r.out, "");
}

TEST(HttpCommand, AReplyThatIsNotHttpIsNoHttpError) {
  ScriptedPeer peer({PeerExchange::Reply("SSH-2.0-OpenSSH_9.2\r\n\r\n", PeerAction::kClose)});
  CommandRun r = RunCommand({Url(peer)});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "Not an HTTP reply: SSH-2.0-OpenSSH_9.2\n");
}

}  // namespace
}  // namespace lumora
