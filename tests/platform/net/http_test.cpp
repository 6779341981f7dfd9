/*
 * Runs the HTTP client against local servers and checks what is sent, how failures are named and
 * what callbacks may do. Send collects responses in heard_, and they arrive while the engine
 * steps, not inside the call that sends. Exchange wraps this for one request and one step. The
 * last test moves to the machine's clock, where it has to poll frame by frame until both answers
 * are in.
 */
#include "platform/net/http.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/base/clock.h"
#include "support/engine_test.h"
#include "support/fake_server.h"

namespace doorstep {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using Result = HttpResponse::Result;
using testing::Contains;
using testing::ElementsAre;
using testing::Pair;

class HttpTest : public EngineTest {
 protected:
  HttpTest() { Http::SetReachable(true); }

  void Send(HttpRequest request) {
    Http::Send(Owner::Run(), std::move(request),
               [this](const HttpResponse& response) { heard_.push_back(response); });
  }
  // Forgets earlier responses, so the first one heard belongs to this request. If the step brings
  // none, at(0) throws.
  HttpResponse Exchange(HttpRequest request) {
    heard_.clear();
    Send(std::move(request));
    Step();
    return heard_.at(0);
  }

  FakeServer server_;
  std::vector<HttpResponse> heard_;
};

TEST_F(HttpTest, CarriesMethodsHeadersAndRawBytes) {
  // The s suffix keeps the zero byte, where a plain literal would end the string at it.
  server_.Answer(200, "\0\xFF"s, {{"X-Reply", "yes"}});
  const auto response = Exchange(HttpRequest::Put(server_.Url() + "/a", "x\0y"s, {{"x-ask", "1"}}));
  EXPECT_TRUE(response.Ok());
  EXPECT_EQ(response.body, "\0\xFF"s);
  // The name was sent as X-Reply, so headers are looked up without regard to case.
  EXPECT_EQ(response.Header("x-reply"), "yes");
  Exchange(HttpRequest::PostForm(server_.Url() + "/b", {{"k", "门 &"}, {"e", ""}}));

  const auto requests = server_.Requests();
  EXPECT_EQ(requests.at(0).method, "PUT");
  EXPECT_EQ(requests.at(0).body, "x\0y"s);
  EXPECT_THAT(requests.at(0).headers, Contains(Pair("x-ask", "1")));
  EXPECT_EQ(requests.at(1).method, "POST");
  // A space is written as %20 and not as a plus, and an empty value keeps its key.
  EXPECT_EQ(requests.at(1).body, "k=%E9%97%A8%20%26&e=");
}

TEST_F(HttpTest, ReportsFailuresAndSpeaksOnlyHttp) {
  server_.Answer(503, "busy");
  EXPECT_EQ(Exchange(HttpRequest::Get(server_.Url())).result, Result::kErrorStatus);
  server_.Answer(302, "", {{"Location", "file:///etc/passwd"}});
  // The first address redirects to a file, the second names it outright. Both must fail like an
  // unreachable server, with no content in the body.
  for (const std::string& url : {server_.Url(), "file:///etc/passwd"s, ""s, kDeadServer + ""s}) {
    const HttpResponse response = Exchange(HttpRequest::Get(url));
    EXPECT_EQ(response.result, Result::kConnectionError) << url;
    EXPECT_EQ(response.body, "");
  }
}

TEST_F(HttpTest, LoopbackTakesNoProxy) {
  // The proxy leads to a dead server, so an answer proves that it was bypassed. Clearing no_proxy
  // rules out that exemption as the reason.
  setenv("http_proxy", kDeadServer, 1);
  unsetenv("no_proxy");
  unsetenv("NO_PROXY");
  EXPECT_TRUE(Exchange(HttpRequest::Get(server_.Url())).Ok());
  unsetenv("http_proxy");
}

TEST_F(HttpTest, CallbacksMayAbortSendThrowAndDestroyOwners) {
  std::vector<std::string> calls;
  auto owner = std::make_unique<Tracked>();
  const auto get = [&](Owner whose, const std::string& name, Action then = {}) {
    return Http::Send(whose, HttpRequest::Get(server_.Url()), [&calls, name, then](auto&) {
      calls.push_back(name);
      Call(then);
    });
  };
  // The first callback captures this by reference and runs in Step, by which time it holds the id
  // assigned further down.
  Http::RequestId aborted = 0;
  get(owner.get(), "first", [&] {
    // The first callback aborts one waiting request, ends the owner of another, sends a new one
    // and then throws. "last" must still be called, and the new request is answered in the
    // following step.
    Http::Abort(aborted);
    owner.reset();
    get(Owner::Run(), "next frame");
    throw std::runtime_error("oops");
  });
  aborted = get(Owner::Run(), "aborted");
  get(owner.get(), "orphan");
  get(Owner::Run(), "last");

  Step();
  EXPECT_THAT(calls, ElementsAre("first", "last"));
  ExpectFault("oops");
  Step();
  EXPECT_THAT(calls, ElementsAre("first", "last", "next frame"));
  EXPECT_EQ(Http::InFlight(), 0);
}

TEST_F(HttpTest, OnTheMachinesClockASilentServerStallsNoFrame) {
  Restart({});
  // The restart began a new run, so what the fixture's constructor set has to be set again.
  Http::SetReachable(true);
  const SilentServer silent;
  HttpRequest request = HttpRequest::Get(silent.Url());
  request.timeout = 0.5;
  const double start = Clock::RealNow();
  Send(request);
  Send(HttpRequest::Get(server_.Url()));

  int frames = 0;
  // The cap of 30 seconds ends the wait if an answer never comes.
  for (; heard_.size() < 2 && Clock::RealNow() < start + 30; ++frames) {
    Step();
    std::this_thread::sleep_for(1ms);
  }
  ASSERT_EQ(heard_.size(), 2u);
  // The request sent second is answered first, so the silent server does not hold up the others.
  EXPECT_TRUE(heard_[0].Ok());
  EXPECT_EQ(heard_[1].result, Result::kTimedOut);
  EXPECT_GE(Clock::RealNow() - start, 0.5);
  // Several frames must have passed in that time, which a step that waited for the silent server
  // would prevent.
  EXPECT_GT(frames, 5);
  Send(request);  // Still in flight as the run ends.
}

}  // namespace
}  // namespace doorstep
