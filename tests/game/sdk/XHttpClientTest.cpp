/*
 * Runs XHttpClient against a local HTTP server and checks what reaches the success and fail
 * callbacks. The fixture registers the routes and starts the server for each test. A test then
 * sends a request and pumps until a callback has filled a result or failure_, except where the
 * client is destroyed on purpose. The callbacks capture locals by reference, so a test has to see
 * its request end before those locals go out of scope.
 */
#include "sdk/http/XHttpClient.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "support/LocalHttpServer.h"
#include "support/PumpUntil.h"

namespace {

using game::HttpGetSuccessResult;
using game::HttpPostSuccessResult;
using game::XHttpClient;
using testing_support::PumpUntil;

class XHttpClientTest : public ::testing::Test {
 protected:
  // The routes are registered before Start, so none is added while the server is already
  // answering.
  void SetUp() override {
    auto& routes = server_.Routes();
    routes.Get("/hello", [](const httplib::Request& request, httplib::Response& response) {
      response.set_header("X-Channel", "ost");
      response.set_content("hello " + request.get_header_value("X-Player"), "text/plain");
    });
    routes.Post("/save", [](const httplib::Request& request, httplib::Response& response) {
      response.status = 202;
      response.set_content("saved " + request.body, "text/plain");
    });
    // Echoes the request's Content-Type as the body, which lets a test see the header that the
    // client really sent.
    routes.Post("/content-type", [](const httplib::Request& request, httplib::Response& response) {
      response.set_content(request.get_header_value("Content-Type"), "text/plain");
    });
    routes.Get("/broken", [](const httplib::Request&, httplib::Response& response) {
      response.status = 500;
      response.set_content("stack trace the player must not see", "text/plain");
    });
    // Holds the request without setting an answer, for the time-out test.
    routes.Get("/slow", [this](const httplib::Request&, httplib::Response&) { server_.Hang(); });
    server_.Start();
  }

  testing_support::LocalHttpServer server_;
  // Declared after server_, so it is destroyed first and the server outlives the client.
  XHttpClient client_;
  std::optional<std::string> failure_;
};

TEST_F(XHttpClientTest, GetDeliversBodyHeadersAndStatusOnThePump) {
  std::optional<HttpGetSuccessResult> result;
  client_.Get(
      server_.Url("/hello"), [&](const HttpGetSuccessResult& ok) { result = ok; },
      [&](const std::string& message) { failure_ = message; }, {{"X-Player", "mika"}}, 5);
  // Waiting for either outcome ends the wait at once on a failure. It also guarantees that
  // failure_ holds a text when the next line has to print it.
  ASSERT_TRUE(PumpUntil([&] { return result || failure_; }));
  ASSERT_TRUE(result) << *failure_;
  EXPECT_EQ(result->Data, "hello mika");
  EXPECT_EQ(result->StatusCode, 200);
  // The route sends X-Channel and the lookup uses lower case, so header names are lowered before
  // they are stored.
  EXPECT_EQ(result->Header.at("x-channel"), "ost");
  EXPECT_EQ(client_.Pending(), 0u);
}

TEST_F(XHttpClientTest, PostSendsTheTextAndReportsTheStateCode) {
  std::optional<HttpPostSuccessResult> result;
  client_.Post(
      server_.Url("/save"), "{\"coins\":12}", [&](const HttpPostSuccessResult& ok) { result = ok; },
      [&](const std::string& message) { failure_ = message; });
  ASSERT_TRUE(PumpUntil([&] { return result || failure_; }));
  ASSERT_TRUE(result) << *failure_;
  EXPECT_EQ(result->Data, "saved {\"coins\":12}");
  // The route answers 202, so a success code fixed at 200 would fail here. The POST result calls
  // the field StateCode, the GET result StatusCode.
  EXPECT_EQ(result->StateCode, 202);
}

TEST_F(XHttpClientTest, PostLabelsTheBodyAsWhatItIs) {
  struct Case {
    const char* body;
    engine::HttpHeaders header;
    const char* contentType;
  };
  // The body decides the label: text that parses as JSON is application/json, the rest is
  // text/plain. "{broken" begins like JSON but does not parse, so it counts as text. A content
  // type given by the caller wins, even with its name in lower case.
  const Case cases[] = {
      {R"({"user_id":1,"data":{}})", {}, "application/json; charset=utf-8"},
      {"[1,2]", {}, "application/json; charset=utf-8"},
      {"coins=12", {}, "text/plain; charset=utf-8"},
      {"{broken", {}, "text/plain; charset=utf-8"},
      {"a=1", {{"content-type", "application/x-www-form-urlencoded"}}, "application/x-www-form-urlencoded"},
  };
  for (const Case& post : cases) {
    SCOPED_TRACE(post.body);
    // Fresh for each case, as a result left from the previous one would end the wait immediately.
    std::optional<HttpPostSuccessResult> result;
    client_.Post(
        server_.Url("/content-type"), post.body, [&](const HttpPostSuccessResult& ok) { result = ok; },
        [&](const std::string& message) { failure_ = message; }, post.header);
    ASSERT_TRUE(PumpUntil([&] { return result || failure_; }));
    ASSERT_TRUE(result) << *failure_;
    EXPECT_EQ(result->Data, post.contentType);
  }
}

TEST_F(XHttpClientTest, ErrorStatusAndTimeOutReachFailWithTheEngineText) {
  bool succeeded = false;
  client_.Get(
      server_.Url("/broken"), [&](const HttpGetSuccessResult&) { succeeded = true; },
      [&](const std::string& message) { failure_ = message; });
  ASSERT_TRUE(PumpUntil([&] { return failure_.has_value(); }));
  EXPECT_EQ(*failure_, "HTTP error 500") << "the error body is not passed on";

  // Without the reset, the wait below would return at once with the message of the first request.
  failure_.reset();
  client_.Get(
      server_.Url("/slow"), [&](const HttpGetSuccessResult&) { succeeded = true; },
      [&](const std::string& message) { failure_ = message; }, {}, 1);
  ASSERT_TRUE(PumpUntil([&] { return failure_.has_value(); }));
  EXPECT_NE(failure_->find("timed out"), std::string::npos) << *failure_;
  // One flag serves both requests, so this shows that neither a 500 nor a time-out reached the
  // success callback.
  EXPECT_FALSE(succeeded);
}

TEST_F(XHttpClientTest, DestroyedClientNeverCallsBack) {
  bool called = false;
  auto client = std::make_unique<XHttpClient>();
  client->Get(
      server_.Url("/hello"), [&](const HttpGetSuccessResult&) { called = true; },
      [&](const std::string&) { called = true; });
  // The request is dropped with its client, so the in-flight count must be zero straight away,
  // before any pumping.
  client.reset();
  EXPECT_EQ(engine::WebRequests::InFlight(), 0u);
  // The condition is never true, so this pumps for the full 50 milliseconds and gives a late
  // callback the chance to show itself.
  PumpUntil([] { return false; }, std::chrono::milliseconds(50));
  EXPECT_FALSE(called);
}

}  // namespace
