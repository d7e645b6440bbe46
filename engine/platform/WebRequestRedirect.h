#pragma once
#include <string>
#include <string_view>
#include <variant>

#include "engine/platform/WebRequest.h"

namespace engine {

// Scheme, host and port of an address, lower case, the port filled in from the scheme.
struct UrlOrigin {
  std::string scheme;
  std::string host;
  std::string port;

  bool operator==(const UrlOrigin&) const = default;
};

bool IsRedirectStatus(long statusCode);

// What a redirect may carry on. The request that follows an answer with a Location:
//   303, and 301/302 after a Post: a Get without a body (as browsers do);
//   307/308: the same method and body;
//   to another origin: a Get with neither the body nor the caller's headers, which hold the
//     credentials;
//   from https to plain http: refused.
// Returns the next request, or the reason it may not be sent.
std::variant<WebRequest, std::string> FollowRedirect(const WebRequest& from, const UrlOrigin& fromOrigin,
                                                     long statusCode, std::string_view location,
                                                     const UrlOrigin& toOrigin);

}  // namespace engine
