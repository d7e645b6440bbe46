/*
 * Calls FollowRedirect directly, with no server, and checks the variant it returns: a string when
 * the redirect is refused, or else the next request to send. The origins passed in settle which of
 * the two comes back and what the next request may carry. One test sends a Post from an https
 * origin to five targets; the other takes a Get from http up to https.
 */
#include "engine/platform/WebRequestRedirect.h"

#include <gtest/gtest.h>

namespace {

using engine::FollowRedirect;
using engine::HttpMethod;
using engine::UrlOrigin;
using engine::WebRequest;

const UrlOrigin kHttpsHome{"https", "api.example", "443"};

// The origin rules that a loopback server cannot show: every loopback peer speaks plain http.
TEST(WebRequestRedirectTest, NeverDowngradesFromHttpsAndStripsCredentialsOnAnotherHost) {
  const WebRequest post{.method = HttpMethod::Post,
                        .url = "https://api.example/save",
                        .headers = {{"Authorization", "Bearer t0k"}},
                        .body = R"({"user_token":"t0k"})"};
  struct Case {
    const char* name;
    UrlOrigin target;
    bool refused;
    bool keepsCredentials;
  };
  // A different port is enough to leave the origin: 8443 on the same host is followed, but without
  // body or Authorization.
  const Case cases[] = {
      {"same origin", kHttpsHome, false, true},
      {"plain http, same host", {"http", "api.example", "80"}, true, false},
      {"plain http, other host", {"http", "evil.example", "80"}, true, false},
      {"https, other host", {"https", "evil.example", "443"}, false, false},
      {"https, other port", {"https", "api.example", "8443"}, false, false},
  };
  for (const Case& target : cases) {
    SCOPED_TRACE(target.name);
    // The address stays the same in every case, so the differing outcomes come from the last
    // argument alone.
    const auto next = FollowRedirect(post, kHttpsHome, 307, "https://somewhere/next", target.target);
    if (target.refused) {
      ASSERT_TRUE(std::holds_alternative<std::string>(next));
      EXPECT_EQ(std::get<std::string>(next), "refused a redirect from https to plain http");
      continue;
    }
    ASSERT_TRUE(std::holds_alternative<WebRequest>(next));
    const WebRequest& request = std::get<WebRequest>(next);
    EXPECT_EQ(request.url, "https://somewhere/next");
    EXPECT_EQ(request.headers.contains("Authorization"), target.keepsCredentials);
    EXPECT_EQ(request.body.empty(), !target.keepsCredentials);
    // Status 307 by itself keeps the method, yet leaving the origin turns the Post into a Get.
    EXPECT_EQ(request.method, target.keepsCredentials ? HttpMethod::Post : HttpMethod::Get);
  }
}

TEST(WebRequestRedirectTest, PlainHttpMayMoveUpToHttps) {
  const WebRequest get{.url = "http://api.example/info"};
  const auto next = FollowRedirect(get, {"http", "api.example", "80"}, 301, "https://api.example/info", kHttpsHome);
  ASSERT_TRUE(std::holds_alternative<WebRequest>(next));
}

}  // namespace
