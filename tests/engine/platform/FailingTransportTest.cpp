#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/platform/curl/FailingTransport.h"

namespace engine::curl {
namespace {

WebRequest To(std::string url) {
  WebRequest request;
  request.url = std::move(url);
  return request;
}

// Where the web module cannot be loaded, requests still end as the request API promises: never
// at once, each with the reason, a cancelled one never.
TEST(FailingTransportTest, EachRequestFailsOnTheNextPumpWithTheReasonAndACancelledOneNever) {
  FailingTransport transport("cannot load the web module (gone)");
  std::vector<std::string> errors;
  const auto record = [&](const WebResponse& response) { errors.push_back(response.error); };
  const WebRequestId first = transport.Send(To("https://example.invalid/a"), record);
  const WebRequestId second = transport.Send(To("https://example.invalid/b"), record);
  EXPECT_NE(first, second);
  EXPECT_TRUE(errors.empty()) << "nothing completes inside Send";
  EXPECT_EQ(transport.InFlight(), 2u);

  transport.Cancel(second);
  transport.Pump();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "cannot send the request to https://example.invalid/a: cannot load the web module (gone)");
  EXPECT_EQ(transport.InFlight(), 0u);

  // A completion may send the next request, which fails on the Pump after.
  transport.Send(To("https://example.invalid/c"), [&](const WebResponse&) {
    transport.Send(To("https://example.invalid/d"), record);
  });
  transport.Pump();
  EXPECT_EQ(errors.size(), 1u);
  transport.Pump();
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[1].find("https://example.invalid/d"), std::string::npos);
}

}  // namespace
}  // namespace engine::curl
