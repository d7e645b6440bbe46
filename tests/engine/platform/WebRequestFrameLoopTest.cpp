/*
 * Puts an answered, a hanging and a refused request in flight together and advances engine frames
 * until each callback has stored its response, which shows that the loop delivers success,
 * time-out and failure alike.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/platform/WebRequest.h"
#include "support/EngineFixture.h"
#include "support/LocalHttpServer.h"
#include "support/RefusedPort.h"

namespace {

using engine::WebRequests;
using engine::WebResponse;

// Nothing here pumps by hand: the frame loop alone must move requests on and end them.
class WebRequestFrameLoopTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    server_.Routes().Get("/hello", [](const httplib::Request&, httplib::Response& response) {
      response.set_content("hello", "text/plain");
    });
    // The handler hangs before it sets any content, so the client's 300 ms limit is what ends this
    // request.
    server_.Routes().Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
      server_.Hang();
      response.set_content("too late", "text/plain");
    });
    server_.Start();
  }

  testing_support::LocalHttpServer server_;
};

TEST_F(WebRequestFrameLoopTest, AnswerTimeOutAndFailureReachTheirCallbacksFromTheFrameLoop) {
  testing_support::RefusedPort refused;
  std::optional<WebResponse> answer;
  std::optional<WebResponse> timedOut;
  std::optional<WebResponse> failed;
  // Each callback fills its own optional, so a response handed to the wrong callback would show up
  // in the checks below.
  WebRequests::Send({.url = server_.Url("/hello")}, [&](const WebResponse& got) { answer = got; });
  WebRequests::Send({.url = server_.Url("/slow"), .timeout = std::chrono::milliseconds(300)},
                    [&](const WebResponse& got) { timedOut = got; });
  WebRequests::Send({.url = refused.Url("/")}, [&](const WebResponse& got) { failed = got; });

  // All three must be filled before the checks dereference them; a failed ASSERT leaves the test
  // first.
  ASSERT_TRUE(AdvanceUntil([&] { return answer && timedOut && failed; }));
  EXPECT_TRUE(answer->Succeeded()) << answer->error;
  EXPECT_EQ(answer->body, "hello");
  EXPECT_NE(timedOut->error.find("timed out"), std::string::npos) << timedOut->error;
  EXPECT_FALSE(failed->Succeeded());
  EXPECT_EQ(WebRequests::InFlight(), 0u);
}

}  // namespace
