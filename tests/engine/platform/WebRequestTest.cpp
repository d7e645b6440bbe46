/*
 * Drives web requests against a loopback server, with the test itself doing the pumping. A shared
 * helper sends a request, pumps until its completion has run and hands back the response; the
 * cancel and chaining tests send for themselves because they watch whether and when completions
 * run. The routes echo what arrived, or misbehave by hanging, cutting a body short or redirecting
 * to themselves. Downloads are judged by the file they leave on disk.
 */
#include "engine/platform/WebRequest.h"

#include <gtest/gtest.h>

#include <mutex>
#include <optional>

#include "support/ClosingPort.h"
#include "support/LocalHttpServer.h"
#include "support/PumpUntil.h"
#include "support/RefusedPort.h"
#include "support/TempDir.h"

namespace {

using engine::HttpMethod;
using engine::WebRequest;
using engine::WebRequests;
using engine::WebResponse;
using testing_support::PumpUntil;

constexpr std::chrono::milliseconds kShortTimeout{200};

class WebRequestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& routes = server_.Routes();
    routes.Get("/echo-header", [](const httplib::Request& request, httplib::Response& response) {
      response.set_header("X-Reply", "pong");
      response.set_content(request.get_header_value("X-Test"), "text/plain");
    });
    routes.Post("/echo-body", [](const httplib::Request& request, httplib::Response& response) {
      response.status = 201;
      response.set_content(request.body, "text/plain");
    });
    routes.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
      response.status = 404;
      response.set_content("no such page", "text/plain");
    });
    routes.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
      server_.Hang();
      response.set_content("too late", "text/plain");
    });
    routes.Get("/bytes", [](const httplib::Request& request, httplib::Response& response) {
      // The query value n sets the body length, which lets a test land exactly on the limit or one
      // byte past it.
      response.set_content(std::string(std::stoul(request.get_param_value("n")), 'x'), "text/plain");
    });
    // Promises 1000 bytes, sends 500 and hangs up.
    routes.Get("/truncated", [](const httplib::Request&, httplib::Response& response) {
      // The provider is called again with the offset reached so far: at 0 it hands over 500 bytes,
      // at 500 it returns false, which makes httplib drop the connection with half the promised
      // length unsent.
      response.set_content_provider(1000, "audio/mpeg", [](size_t offset, size_t, httplib::DataSink& sink) {
        if (offset > 0) return false;
        const std::string half(500, 'x');
        sink.write(half.data(), half.size());
        return true;
      });
    });
    routes.Post("/content-type", [](const httplib::Request& request, httplib::Response& response) {
      response.set_content(request.get_header_value("Content-Type"), "text/plain");
    });
    // Each hop leads back here, so only the client's own redirect limit can end the request.
    routes.Get("/loop", [this](const httplib::Request&, httplib::Response& response) {
      response.set_redirect(server_.Url("/loop"), 302);
    });
    server_.Start();
  }

  // Sends and pumps until the completion runs; fails the test if it never does.
  WebResponse Complete(WebRequest request) {
    std::optional<WebResponse> result;
    WebRequests::Send(std::move(request), [&](const WebResponse& response) { result = response; });
    // Tested before the first pump: a completion called from inside Send would already have filled
    // the result.
    EXPECT_FALSE(result.has_value()) << "completions must wait for the pump";
    EXPECT_TRUE(PumpUntil([&] { return result.has_value(); }));
    // If the pump gave up, the caller gets a default response instead of a read from an empty
    // optional; the test is already marked failed and goes on.
    return result.value_or(WebResponse{});
  }

  testing_support::LocalHttpServer server_;
};

TEST_F(WebRequestTest, GetSendsHeadersAndReadsStatusHeadersAndBody) {
  const WebResponse response = Complete({.url = server_.Url("/echo-header"), .headers = {{"X-Test", "ping"}}});
  EXPECT_TRUE(response.Succeeded()) << response.error;
  EXPECT_EQ(response.statusCode, 200);
  EXPECT_EQ(response.body, "ping");
  // The server sent X-Reply; finding it as x-reply and as X-REPLY takes a header map that ignores
  // case.
  ASSERT_TRUE(response.headers.contains("x-reply"));
  EXPECT_EQ(response.headers.at("X-REPLY"), "pong");
}

TEST_F(WebRequestTest, PostSendsItsBody) {
  const WebResponse response =
      Complete({.method = HttpMethod::Post, .url = server_.Url("/echo-body"), .body = "{\"a\":1}"});
  EXPECT_TRUE(response.Succeeded()) << response.error;
  EXPECT_EQ(response.statusCode, 201);
  EXPECT_EQ(response.body, "{\"a\":1}");
}

TEST_F(WebRequestTest, BodyOfExactlyTheLimitArrivesWhole) {
  // The limit is inclusive: 1048576 bytes pass here, and the failure table below has 1048577
  // refused.
  const WebResponse response = Complete({.url = server_.Url("/bytes?n=" + std::to_string(WebRequests::kMaxBodyBytes))});
  EXPECT_TRUE(response.Succeeded()) << response.error;
  EXPECT_EQ(response.body.size(), WebRequests::kMaxBodyBytes);
}

TEST_F(WebRequestTest, EveryFailureEndsWithAClearError) {
  testing_support::RefusedPort refused;
  struct Case {
    std::string name;
    std::string url;
    std::string errorPart;
  };
  testing_support::ClosingPort closing;
  // Each row pairs an address with text its error must contain. Parts such as onnect and rotocol
  // leave off the first letter, so they match with or without a capital.
  const std::vector<Case> cases = {
      {"time-out", server_.Url("/slow"), "timed out"},
      {"refused", refused.Url("/"), "onnect"},
      {"connection closed unanswered", closing.Url("/"), ""},
      {"redirect loop", server_.Url("/loop"), "stopped after 10 redirects"},
      {"error status", server_.Url("/missing"), "HTTP error 404"},
      {"body over the limit", server_.Url("/bytes?n=" + std::to_string(WebRequests::kMaxBodyBytes + 1)),
       "larger than the limit of 1048576 bytes"},
      {"not a web protocol", "file:///etc/hostname", "rotocol"},
      {"malformed address", "http://", "URL"},
  };
  for (const Case& failure : cases) {
    SCOPED_TRACE(failure.name);
    // Only the time-out case may run into the short limit; the others get room on a busy machine.
    const auto timeout = failure.name == "time-out" ? kShortTimeout : std::chrono::milliseconds(10000);
    const WebResponse response = Complete({.url = failure.url, .timeout = timeout});
    EXPECT_FALSE(response.Succeeded());
    EXPECT_NE(response.error.find(failure.errorPart), std::string::npos) << response.error;
  }
}

TEST_F(WebRequestTest, DownloadStreamsABodyOverTheAnswerLimitIntoItsFile) {
  testing_support::TempDir folder;
  // 1048576 * 3 / 2 is 1572864 bytes: an answer of this length held in memory would be refused, so
  // the limit does not apply to a download.
  const std::size_t size = WebRequests::kMaxBodyBytes * 3 / 2;
  const WebResponse response =
      Complete({.url = server_.Url("/bytes?n=" + std::to_string(size)), .downloadTo = folder / "song.part"});
  EXPECT_TRUE(response.Succeeded()) << response.error;
  EXPECT_TRUE(response.body.empty());
  EXPECT_EQ(std::filesystem::file_size(folder / "song.part"), size);
}

TEST_F(WebRequestTest, FailedOrCancelledDownloadLeavesNoFile) {
  testing_support::TempDir folder;
  const std::filesystem::path file = folder / "song.part";
  struct Case {
    std::string name;
    std::string path;
    std::chrono::milliseconds timeout;
  };
  // The rows fail at different points: on a complete answer with a bad status, halfway through the
  // body, and before anything arrives. They share one file name, which must be free again after
  // each.
  const std::vector<Case> cases = {
      {"error status", "/missing", std::chrono::milliseconds(10000)},
      {"truncated", "/truncated", std::chrono::milliseconds(10000)},
      {"time-out", "/slow", kShortTimeout},
  };
  for (const Case& failure : cases) {
    SCOPED_TRACE(failure.name);
    const WebResponse response =
        Complete({.url = server_.Url(failure.path), .timeout = failure.timeout, .downloadTo = file});
    EXPECT_FALSE(response.Succeeded());
    EXPECT_FALSE(std::filesystem::exists(file));
  }
  // Cancelled right after sending, with no pump in between and an empty completion, as none is to
  // run. The file must be absent as soon as Cancel returns.
  WebRequests::Cancel(WebRequests::Send({.url = server_.Url("/slow"), .downloadTo = file}, {}));
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(WebRequestTest, PostBodyIsLabelledByTheCallerOrAsPlainBytesNeverAsAForm) {
  // The route answers with the Content-Type it received, so the body of the response is the label
  // the client sent.
  const WebResponse unlabelled =
      Complete({.method = HttpMethod::Post, .url = server_.Url("/content-type"), .body = "{}"});
  EXPECT_EQ(unlabelled.body, "application/octet-stream");
  const WebResponse labelled = Complete({.method = HttpMethod::Post,
                                         .url = server_.Url("/content-type"),
                                         .headers = {{"content-type", "application/json"}},
                                         .body = "{}"});
  EXPECT_EQ(labelled.body, "application/json");
}

// What reached the server after a redirect from a Post carrying a body and a credential header.
struct Arrival {
  std::string method;
  std::string body;
  std::string token;
};

TEST_F(WebRequestTest, RedirectsCarryTheBodyAndHeadersOnlyWithinTheirOrigin) {
  testing_support::LocalHttpServer other;
  std::optional<Arrival> atOther;
  std::mutex arrivalLock;
  const auto inspect = [&](std::optional<Arrival>& into) {
    return [&](const httplib::Request& request, httplib::Response& response) {
      // Handlers run on the server's threads while the test reads the arrivals on its own, so the
      // checks below take the same lock.
      std::lock_guard lock(arrivalLock);
      into = Arrival{request.method, request.body, request.get_header_value("X-Token")};
      response.set_content("arrived", "text/plain");
    };
  };
  std::optional<Arrival> atHome;
  for (auto* server : {&server_, &other}) {
    auto& into = server == &server_ ? atHome : atOther;
    server->Routes().Get("/inspect", inspect(into));
    server->Routes().Post("/inspect", inspect(into));
  }
  other.Start();
  server_.Routes().Post(R"(/redirect/(\d+)/(home|other))", [&](const httplib::Request& request,
                                                               httplib::Response& response) {
    // The pattern's first group is the status to send and the second the destination:
    // /redirect/307/other answers 307 with the other server's /inspect.
    const auto& target = request.matches[2] == "home" ? server_ : other;
    response.set_redirect(target.Url("/inspect"), std::stoi(request.matches[1]));
  });

  struct Case {
    std::string path;
    bool toOther;
    Arrival expected;
  };
  // Within the origin, 307 and 308 repeat the Post with its body, while 302 and 303 turn into a
  // Get that still carries the token. Towards the other server even a 307 arrives as a Get.
  const std::vector<Case> cases = {
      {"/redirect/307/home", false, {"POST", "user_token=t0k", "t0k"}},
      {"/redirect/308/home", false, {"POST", "user_token=t0k", "t0k"}},
      {"/redirect/302/home", false, {"GET", "", "t0k"}},
      {"/redirect/303/home", false, {"GET", "", "t0k"}},
      {"/redirect/307/other", true, {"GET", "", ""}},
      {"/redirect/301/other", true, {"GET", "", ""}},
  };
  for (const Case& redirect : cases) {
    SCOPED_TRACE(redirect.path);
    // Cleared so that an arrival from the previous case cannot satisfy this one.
    atHome.reset();
    atOther.reset();
    const WebResponse response = Complete({.method = HttpMethod::Post,
                                           .url = server_.Url(redirect.path),
                                           .headers = {{"X-Token", "t0k"}},
                                           .body = "user_token=t0k"});
    EXPECT_TRUE(response.Succeeded()) << response.error;
    EXPECT_EQ(response.body, "arrived");
    std::lock_guard lock(arrivalLock);
    const std::optional<Arrival>& arrival = redirect.toOther ? atOther : atHome;
    ASSERT_TRUE(arrival.has_value());
    // The server that was not the target must have seen nothing, even though the final answer
    // looked right.
    EXPECT_FALSE((redirect.toOther ? atHome : atOther).has_value());
    EXPECT_EQ(arrival->method, redirect.expected.method);
    EXPECT_EQ(arrival->body, redirect.expected.body);
    EXPECT_EQ(arrival->token, redirect.expected.token);
  }
}

TEST_F(WebRequestTest, CancelledRequestNeverCompletes) {
  bool completed = false;
  const auto id =
      WebRequests::Send({.url = server_.Url("/echo-header")}, [&](const WebResponse&) { completed = true; });
  WebRequests::Cancel(id);
  // Cancel takes the request out at once, without waiting for a pump.
  EXPECT_EQ(WebRequests::InFlight(), 0u);
  // The condition is never true, so this pumps for the full 50 ms and gives a stray completion the
  // chance to show itself.
  PumpUntil([] { return false; }, std::chrono::milliseconds(50));
  EXPECT_FALSE(completed);
}

TEST_F(WebRequestTest, CompletionMaySendTheNextRequest) {
  std::optional<WebResponse> second;
  // The second Send runs inside a completion, so the pump must cope with a request that joins
  // while it is handing out results. The first request has no X-Test header, so the text "again"
  // can only come from the second.
  WebRequests::Send({.url = server_.Url("/echo-header")}, [&](const WebResponse&) {
    WebRequests::Send({.url = server_.Url("/echo-header"), .headers = {{"X-Test", "again"}}},
                      [&](const WebResponse& response) { second = response; });
  });
  ASSERT_TRUE(PumpUntil([&] { return second.has_value(); }));
  EXPECT_EQ(second->body, "again");
}

}  // namespace
