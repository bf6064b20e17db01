// How TNetHTTP reads answers, follows redirects and reports errors, against
// scripted peers.
#include <gtest/gtest.h>

#include <chrono>

#include "base/exception.h"
#include "base/stream.h"
#include "http/http_client.h"
#include "http/http_exceptions.h"
#include "http/http_limits.h"
#include "net/net_exception.h"
#include "support/expect_raises.h"
#include "support/scripted_peer.h"

namespace lumora {
namespace {

using ::testing::AllOf;
using ::testing::Matcher;
using ::testing::Property;
using ::testing::SizeIs;
using ::testing::Throws;

std::string Url(const ScriptedPeer& peer, const std::string& path = "/") {
  return "http://127.0.0.1:" + std::to_string(peer.Port()) + path;
}

Matcher<const ENetHTTPProtocolException&> Code(int code) {
  return Property(&ENetHTTPProtocolException::ReplyErrorCode, code);
}

Matcher<const ENetHTTPProtocolException&> Body(const std::string& body) {
  return Property(&ENetHTTPProtocolException::ErrorMessage, body);
}

TEST(ResponseBody, ContinueThenTheRealAnswer) {
  ScriptedPeer peer(
      {PeerExchange::Http("HTTP/1.1 100 Continue\r\nX-Interim: 1\r\n\r\n"
                          "HTTP/1.1 200 OK\r\nX-Final: 2\r\nContent-Length: 3\r\n\r\nabc",
                          PeerAction::kClose)});
  TNetHTTP http;
  EXPECT_EQ(http.Get(Url(peer)), "abc");
  EXPECT_EQ(http.ResponseCode(), 200);
  EXPECT_EQ(http.Response().HeaderLines.Values("X-Final"), "2");
  EXPECT_EQ(http.Response().HeaderLines.Values("X-Interim"), "");
}

TEST(ResponseBody, ChunkedSizes1aAnd0) {
  const std::string body26 = "abcdefghijklmnopqrstuvwxyz";
  ScriptedPeer peer(
      {PeerExchange::Http("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
                          "1a\r\n" +
                          body26 + "\r\n0\r\n\r\n"),
       PeerExchange::Http("HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nnext", PeerAction::kClose)});
  TNetHTTP http;
  std::vector<std::string> statuses;
  http.OnStatus = [&](TNetComponent&, TNetStatus s, const std::string& text) {
    if (s == TNetStatus::hsStatusText) statuses.push_back(text);
  };
  EXPECT_EQ(http.Get(Url(peer)), body26);
  EXPECT_EQ(statuses, std::vector<std::string>{"Chunk Started"});
  // The connection stays in step for the next answer.
  EXPECT_EQ(http.Get(Url(peer)), "next");
}

TEST(ResponseBody, ChunkExtensionsAndTrailersDoNotCutTheBody) {
  ScriptedPeer peer(
      {PeerExchange::Http("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
                          "3;name=x\r\nabc\r\n2\r\nde\r\n0\r\nX-Trailer: 1\r\n\r\n"),
       PeerExchange::Http("HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\nz", PeerAction::kClose)});
  TNetHTTP http;
  EXPECT_EQ(http.Get(Url(peer)), "abcde");
  EXPECT_EQ(http.Get(Url(peer)), "z");
}

TEST(ResponseBody, UntilCloseWithoutLength) {
  ScriptedPeer peer(
      {PeerExchange::Http("HTTP/1.0 200 OK\r\n\r\nread me to the end", PeerAction::kClose)});
  TNetHTTP http;
  EXPECT_EQ(http.Get(Url(peer)), "read me to the end");
  EXPECT_FALSE(http.IsConnected());
}

TEST(ResponseBody, LengthZeroKeepsTheConnection) {
  ScriptedPeer peer(
      {PeerExchange::Http("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"),
       PeerExchange::Http("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok", PeerAction::kClose)});
  TNetHTTP http;
  EXPECT_EQ(http.Get(Url(peer)), "");
  EXPECT_TRUE(http.IsConnected());
  EXPECT_EQ(http.Get(Url(peer)), "ok");
  EXPECT_EQ(peer.Connections(), 1);
}

TEST(ResponseBody, NoContentReadsNothing) {
  ScriptedPeer peer(
      {PeerExchange::Http("HTTP/1.1 204 No Content\r\n\r\n"),
       PeerExchange::Http("HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\nk", PeerAction::kClose)});
  TNetHTTP http;
  EXPECT_EQ(http.Get(Url(peer)), "");
  EXPECT_EQ(http.Get(Url(peer)), "k");
}

TEST(ResponseBody, PeerClosingBeforeTheLengthRaisesAndKeepsWhatArrived) {
  ScriptedPeer peer(
      {PeerExchange::Http("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabc", PeerAction::kClose)});
  TNetHTTP http;
  TStringStream out;
  EXPECT_THROW(http.Get(Url(peer), &out), ENetConnClosedGracefully);
  EXPECT_EQ(out.DataString(), "abc");
}

TEST(ResponseBody, AbsurdContentLengthIsNotAllocated) {
  ScriptedPeer peer({PeerExchange::Http(
      "HTTP/1.1 200 OK\r\nContent-Length: 999999999999999\r\n\r\nsmall", PeerAction::kClose)});
  TNetHTTP http;
  TMemoryStream out;
  EXPECT_THROW(http.Get(Url(peer), &out), ENetConnClosedGracefully);
  EXPECT_EQ(out.Data(), "small");
  // Growing the stream to the announced size first would have set its size.
  EXPECT_EQ(out.Size(), 5);
}

TEST(ResponseBody, NegativeContentLengthReadsUntilClose) {
  ScriptedPeer peer({PeerExchange::Http("HTTP/1.1 200 OK\r\nContent-Length: -5\r\n\r\nrest",
                                        PeerAction::kClose)});
  TNetHTTP http;
  EXPECT_EQ(http.Get(Url(peer)), "rest");
}

TEST(ResponseBody, HeadReadsNoBodyEvenWithALength) {
  ScriptedPeer peer(
      {PeerExchange::Http("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n"),
       PeerExchange::Http("HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\nk", PeerAction::kClose)});
  TNetHTTP http;
  http.Head(Url(peer));
  EXPECT_EQ(http.Response().ContentLength(), 100);
  EXPECT_EQ(http.Get(Url(peer)), "k");
}

TEST(Redirects, RelativeLocationGoesToTheLastHostWithTheSameMethodAndBody) {
  ScriptedPeer peer(
      {PeerExchange::Http("HTTP/1.1 302 Found\r\nLocation: /moved/here\r\nContent-Length: 5\r\n\r\n"
                          "moved"),
       PeerExchange::Http("HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\ndone", PeerAction::kClose)});
  TNetHTTP http;
  http.HandleRedirects = true;
  http.HTTPOptions |= hoKeepOrigProtocol;
  TStringStream body("payload");
  EXPECT_EQ(http.PostToString(Url(peer, "/start"), &body), "done");
  ASSERT_TRUE(peer.WaitDone());
  std::string got = peer.Received(0);
  std::string second = got.substr(got.find("payload") + 7);
  EXPECT_EQ(second.substr(0, second.find("\r\n")), "POST /moved/here HTTP/1.1");
  EXPECT_EQ(second.substr(second.size() - 7), "payload");
}

TEST(Redirects, AbsoluteLocationToAnotherPort) {
  ScriptedPeer target(
      {PeerExchange::Http("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nhi", PeerAction::kClose)});
  ScriptedPeer first({PeerExchange::Http(
      "HTTP/1.1 301 Moved\r\nLocation: " + Url(target, "/t") + "\r\nContent-Length: 0\r\n\r\n",
      PeerAction::kClose)});
  TNetHTTP http;
  http.HandleRedirects = true;
  EXPECT_EQ(http.Get(Url(first)), "hi");
  ASSERT_TRUE(target.WaitDone());
  EXPECT_EQ(target.Received(0).substr(0, 15), "GET /t HTTP/1.1");
}

TEST(Redirects, WithoutHandlingARedirectIsAnError) {
  ScriptedPeer peer({PeerExchange::Http(
      "HTTP/1.1 302 Found\r\nLocation: /x\r\nContent-Length: 1\r\n\r\nz", PeerAction::kClose)});
  TNetHTTP http;
  EXPECT_THAT([&] { http.Get(Url(peer)); },
              Throws<ENetHTTPProtocolException>(AllOf(Code(302), Body("z"))));
}

TEST(Redirects, TheFifteenthRedirectIsNotFollowed) {
  std::vector<PeerExchange> script;
  for (int i = 0; i < 20; ++i)
    script.push_back(PeerExchange::Http("HTTP/1.1 302 Found\r\nLocation: /r" + std::to_string(i) +
                                        "\r\nContent-Length: 0\r\n\r\n"));
  ScriptedPeer peer(script);
  TNetHTTP http;
  http.HandleRedirects = true;
  EXPECT_EQ(http.Get(Url(peer)), "");
  EXPECT_EQ(peer.ExchangesServed(), 15);
  EXPECT_EQ(http.Response().Location, "/r14");
  EXPECT_EQ(http.RedirectCount(), 0);
}

TEST(Redirects, OnRedirectCanRefuse) {
  ScriptedPeer peer({PeerExchange::Http(
      "HTTP/1.1 302 Found\r\nLocation: /x\r\nContent-Length: 4\r\n\r\nbody", PeerAction::kClose)});
  TNetHTTP http;
  http.HandleRedirects = true;
  http.OnRedirect = [](TNetCustomHTTP&, std::string&, int&, bool& handled, TNetHTTPMethod&) {
    handled = false;
  };
  EXPECT_THAT([&] { http.Get(Url(peer)); },
              Throws<ENetHTTPProtocolException>(AllOf(
                  Code(302), Property(&Exception::Message, "HTTP/1.1 302 Found"), Body("body"))));
}

TEST(Redirects, LocationCarryingACarriageReturnIsRefused) {
  ScriptedPeer peer(
      {PeerExchange::Http("HTTP/1.1 302 Found\r\nLocation: /a\rX-Evil: 1\r\n"
                          "Content-Length: 0\r\n\r\n",
                          PeerAction::kClose)});
  TNetHTTP http;
  http.HandleRedirects = true;
  EXPECT_THAT([&] { http.Get(Url(peer)); }, Throws<ENetHTTPProtocolException>(Code(302)));
}

TEST(Redirects, ToHttpsFailsForWantOfASecureHandler) {
  ScriptedPeer peer(
      {PeerExchange::Http("HTTP/1.1 302 Found\r\nLocation: https://127.0.0.1/\r\n"
                          "Content-Length: 0\r\n\r\n",
                          PeerAction::kClose)});
  TNetHTTP http;
  http.HandleRedirects = true;
  EXPECT_RAISES(ENetIOHandlerPropInvalid, "IOHandler value is not valid", http.Get(Url(peer)));
}

TEST(Redirects, NoCredentialsOrCookiesFollowToAnotherHost) {
  ScriptedPeer target(
      {PeerExchange::Http("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nhi", PeerAction::kClose)});
  const std::string elsewhere = "http://localhost:" + std::to_string(target.Port()) + "/";
  ScriptedPeer first(
      {PeerExchange::Http("HTTP/1.1 302 Found\r\nSet-Cookie: sid=1; path=/\r\n"
                          "Location: " +
                              elsewhere + "\r\nContent-Length: 0\r\n\r\n",
                          PeerAction::kClose)});
  TNetHTTP http;
  http.HandleRedirects = true;
  http.Request().Username = "user";
  http.Request().Password = "secret";
  http.Request().BasicAuthentication = true;
  EXPECT_EQ(http.Get(Url(first)), "hi");
  ASSERT_TRUE(first.WaitDone());
  ASSERT_TRUE(target.WaitDone());
  EXPECT_NE(first.Received(0).find("Authorization: Basic "), std::string::npos);
  EXPECT_EQ(target.Received(0).find("Authorization"), std::string::npos);
  EXPECT_EQ(target.Received(0).find("Cookie"), std::string::npos);
}

TEST(Cookies, SetCookieComesBackOnTheNextRequest) {
  ScriptedPeer peer(
      {PeerExchange::Http("HTTP/1.1 200 OK\r\nSet-Cookie: a=1; path=/\r\n"
                          "Set-Cookie: a=2; path=/\r\nContent-Length: 0\r\n\r\n"),
       PeerExchange::Http("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n", PeerAction::kClose)});
  TNetHTTP http;
  http.Get(Url(peer));
  http.Get(Url(peer));
  ASSERT_TRUE(peer.WaitDone());
  std::string got = peer.Received(0);
  std::string second = got.substr(got.find("\r\n\r\n") + 4);
  EXPECT_NE(second.find("\r\nCookie: a=2\r\n"), std::string::npos);
  EXPECT_EQ(got.substr(0, got.find("\r\n\r\n")).find("Cookie"), std::string::npos);
}

TEST(Authentication, UnauthorizedWithoutCredentialsRaises) {
  ScriptedPeer peer(
      {PeerExchange::Http("HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Basic "
                          "realm=\"x\"\r\nContent-Length: 6\r\n\r\ndenied",
                          PeerAction::kClose)});
  TNetHTTP http;
  EXPECT_THAT([&] { http.Get(Url(peer)); },
              Throws<ENetHTTPProtocolException>(AllOf(Code(401), Body("denied"))));
}

TEST(Authentication, CredentialsFromTheEventAreSentOnTheRetry) {
  ScriptedPeer peer(
      {PeerExchange::Http("HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Basic "
                          "realm=\"x\"\r\nContent-Length: 6\r\n\r\ndenied"),
       PeerExchange::Http("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nin", PeerAction::kClose)});
  TNetHTTP http;
  http.HTTPOptions |= hoInProcessAuth;
  int asked = 0;
  http.OnAuthorization = [&](TNetCustomHTTP&, TNetAuthentication& auth, bool& handled) {
    ++asked;
    auth.Username = "Aladdin";
    auth.Password = "open sesame";
    handled = true;
  };
  EXPECT_EQ(http.Get(Url(peer)), "in");
  EXPECT_EQ(asked, 1);
  ASSERT_TRUE(peer.WaitDone());
  std::string got = peer.Received(0);
  std::string second = got.substr(got.find("\r\n\r\n") + 4);
  EXPECT_NE(second.find("\r\nAuthorization: Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ==\r\n"),
            std::string::npos);
}

TEST(Authentication, RejectedCredentialsAreNotRetriedForever) {
  std::vector<PeerExchange> script;
  for (int i = 0; i < 6; ++i)
    script.push_back(
        PeerExchange::Http("HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Basic "
                           "realm=\"x\"\r\nContent-Length: 0\r\n\r\n"));
  ScriptedPeer peer(script);
  TNetHTTP http;
  http.HTTPOptions |= hoInProcessAuth;
  http.Request().Username = "u";
  http.Request().Password = "wrong";
  http.OnAuthorization = [](TNetCustomHTTP&, TNetAuthentication&, bool& handled) {
    handled = true;
  };
  EXPECT_THAT([&] { http.Get(Url(peer)); }, Throws<ENetHTTPProtocolException>(Code(401)));
  EXPECT_LE(peer.ExchangesServed(), 4);
}

TEST(Errors, NotFoundCarriesStatusLineCodeAndBody) {
  ScriptedPeer peer({PeerExchange::Http(
      "HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\n\r\nno such x", PeerAction::kClose)});
  TNetHTTP http;
  EXPECT_THAT(
      [&] { http.Get(Url(peer)); },
      Throws<ENetHTTPProtocolException>(AllOf(
          Property(&Exception::Message, "HTTP/1.1 404 Not Found"), Code(404), Body("no such x"))));
}

TEST(Errors, StatusWithoutNumberIsCodeMinusOne) {
  ScriptedPeer peer({PeerExchange::Http("HTTP/1.1 abc Strange\r\nContent-Length: 0\r\n\r\n",
                                        PeerAction::kClose)});
  TNetHTTP http;
  EXPECT_THAT([&] { http.Get(Url(peer)); }, Throws<ENetHTTPProtocolException>(Code(-1)));
}

TEST(Errors, PeerClosingBeforeTheStatusLine) {
  ScriptedPeer peer({PeerExchange::Http("", PeerAction::kClose)});
  TNetHTTP http;
  EXPECT_RAISES(ENetConnClosedGracefully, "Connection Closed Gracefully.", http.Get(Url(peer)));
}

TEST(Errors, HeadersCutByTheClosePeerAreKept) {
  ScriptedPeer peer({PeerExchange::Http("HTTP/1.1 200 OK\r\nX-A: 1\r\n", PeerAction::kClose)});
  TNetHTTP http;
  // A 2xx answer after which the connection is gone has no decision.
  EXPECT_RAISES(ENetException, "Undefined situation", http.Get(Url(peer)));
  EXPECT_EQ(http.Response().HeaderLines.Values("X-A"), "1");
}

TEST(Errors, IntegerExpiresOfADayIsAConversionError) {
  ScriptedPeer peer({PeerExchange::Http(
      "HTTP/1.1 200 OK\r\nExpires: 86400\r\nContent-Length: 0\r\n\r\n", PeerAction::kClose)});
  TNetHTTP http;
  EXPECT_RAISES(EConvertError, "Invalid argument to time encode", http.Get(Url(peer)));
}

TEST(Limits, HeaderBlockAtAndPastItsCap) {
  const std::string line = "X-Fill: " + std::string(10000, 'a') + "\r\n";
  auto answer_with = [&](int64_t bytes) {
    std::string head = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n";
    int64_t used = 19;  // the Content-Length line with its CR LF
    std::string filler;
    while (used + static_cast<int64_t>(line.size()) <= bytes) {
      filler += line;
      used += static_cast<int64_t>(line.size());
    }
    filler += "X-Last: " + std::string(static_cast<size_t>(bytes - used - 10), 'b') + "\r\n";
    return head + filler + "\r\n";
  };
  {
    ScriptedPeer peer({PeerExchange::Http(answer_with(kMaxHeaderBlockBytes), PeerAction::kClose)});
    TNetHTTP http;
    EXPECT_NO_THROW(http.Get(Url(peer)));
  }
  {
    ScriptedPeer peer(
        {PeerExchange::Http(answer_with(kMaxHeaderBlockBytes + 1), PeerAction::kClose)});
    TNetHTTP http;
    EXPECT_RAISES(ENetHTTPResponseInvalid, "Response header block too large", http.Get(Url(peer)));
  }
}

TEST(Limits, HeaderLineCountAtAndPastItsCap) {
  auto answer_with = [](int lines) {
    std::string head = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n";
    for (int i = 1; i < lines; ++i) head += "X: 1\r\n";
    return head + "\r\n";
  };
  {
    ScriptedPeer peer({PeerExchange::Http(answer_with(kMaxHeaderLines), PeerAction::kClose)});
    TNetHTTP http;
    EXPECT_NO_THROW(http.Get(Url(peer)));
  }
  {
    ScriptedPeer peer({PeerExchange::Http(answer_with(kMaxHeaderLines + 1), PeerAction::kClose)});
    TNetHTTP http;
    EXPECT_RAISES(ENetHTTPResponseInvalid, "Response header block too large", http.Get(Url(peer)));
  }
}

TEST(Limits, ChunkSizeDigitsAtAndPastTheCap) {
  auto answer = [](const std::string& size_line) {
    return "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" + size_line + "\r\n";
  };
  {
    ScriptedPeer peer({PeerExchange::Http(answer("000000000000000a") + "0123456789\r\n0\r\n\r\n",
                                          PeerAction::kClose)});
    TNetHTTP http;
    EXPECT_NO_THROW(http.Get(Url(peer)));
  }
  {
    ScriptedPeer peer({PeerExchange::Http(answer("0000000000000000a"), PeerAction::kClose)});
    TNetHTTP http;
    EXPECT_RAISES(ENetHTTPResponseInvalid, "Invalid chunk size", http.Get(Url(peer)));
  }
  {
    ScriptedPeer peer({PeerExchange::Http(answer("ffffffffffffffff"), PeerAction::kClose)});
    TNetHTTP http;
    EXPECT_RAISES(ENetHTTPResponseInvalid, "Invalid chunk size", http.Get(Url(peer)));
  }
}

TEST(Limits, InterimAnswersAtAndPastTheCap) {
  auto answer = [](int interim) {
    std::string s;
    for (int i = 0; i < interim; ++i) s += "HTTP/1.1 100 Continue\r\n\r\n";
    return s + "HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\nx";
  };
  {
    ScriptedPeer peer({PeerExchange::Http(answer(kMaxInterimResponses - 1), PeerAction::kClose)});
    TNetHTTP http;
    EXPECT_NO_THROW(http.Get(Url(peer)));
  }
  {
    ScriptedPeer peer({PeerExchange::Http(answer(kMaxInterimResponses), PeerAction::kClose)});
    TNetHTTP http;
    EXPECT_RAISES(ENetHTTPResponseInvalid, "Too many interim responses", http.Get(Url(peer)));
  }
}

TEST(Limits, ErrorBodyIsCut) {
  std::string big(static_cast<size_t>(kMaxErrorBodyBytes) + 100, 'e');
  ScriptedPeer peer({PeerExchange::Http("HTTP/1.1 500 Oops\r\n\r\n" + big, PeerAction::kClose)});
  TNetHTTP http;
  EXPECT_THAT([&] { http.Get(Url(peer)); },
              Throws<ENetHTTPProtocolException>(
                  Property(&ENetHTTPProtocolException::ErrorMessage, SizeIs(kMaxErrorBodyBytes))));
}

TEST(Limits, TricklingPeerEndsAtTheDeadline) {
  std::string body(100000, 't');
  ScriptedPeer peer({PeerExchange::Http("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n" + body,
                                        PeerAction::kTrickle)
                         .Ms(5)});
  TNetHTTP http;
  http.SetReadTimeout(2000);
  auto start = std::chrono::steady_clock::now();
  http.SetDeadline(start + std::chrono::milliseconds(500));
  EXPECT_RAISES(ENetReadTimeout, "Read Timeout", http.Get(Url(peer)));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

}  // namespace
}  // namespace lumora
