/*
 * Tells which statuses are redirects and builds the next request as a copy of the last one with
 * the forbidden parts stripped, so whatever no rule touches, such as the timeout and the download
 * path, carries over.
 */
#include "engine/platform/WebRequestRedirect.h"

namespace engine {

bool IsRedirectStatus(long statusCode) {
  return statusCode == 301 || statusCode == 302 || statusCode == 303 || statusCode == 307 || statusCode == 308;
}

std::variant<WebRequest, std::string> FollowRedirect(const WebRequest& from, const UrlOrigin& fromOrigin,
                                                     long statusCode, std::string_view location,
                                                     const UrlOrigin& toOrigin) {
  if (fromOrigin.scheme == "https" && toOrigin.scheme != "https") {
    return std::string("refused a redirect from https to plain http");
  }
  WebRequest next = from;
  next.url = std::string(location);
  const bool keepsMethod = statusCode == 307 || statusCode == 308;
  if (!keepsMethod && next.method == HttpMethod::Post) next.method = HttpMethod::Get;
  if (fromOrigin != toOrigin) {
    next.method = HttpMethod::Get;
    next.headers.clear();
  }
  // Comes after both method changes, so the body goes whichever rule made this a Get.
  if (next.method == HttpMethod::Get) next.body.clear();
  return next;
}

}  // namespace engine
