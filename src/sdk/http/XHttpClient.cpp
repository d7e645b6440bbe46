#include "sdk/http/XHttpClient.h"

#include <chrono>
#include <memory>

namespace game {

template <typename Result>
void XHttpClient::Send(engine::WebRequest request, int timeOut, std::function<void(const Result&)> success, Fail fail) {
  if (timeOut >= 1) request.timeout = std::chrono::seconds(timeOut);
  // The id is known only after Send returns, and the completion never runs before that.
  auto id = std::make_shared<engine::WebRequestId>(0);
  *id = engine::WebRequests::Send(std::move(request), [this, id, success = std::move(success),
                                                       fail = std::move(fail)](const engine::WebResponse& response) {
    inFlight_.erase(*id);
    if (!response.Succeeded()) {
      if (fail) fail(response.error);
      return;
    }
    if (success) success(Result(response.body, response.headers, response.statusCode));
  });
  inFlight_.insert(*id);
}

XHttpClient::~XHttpClient() {
  for (const engine::WebRequestId id : inFlight_) engine::WebRequests::Cancel(id);
}

void XHttpClient::Get(const std::string& url, GetSuccess success, Fail fail, const engine::HttpHeaders& header,
                      int timeOut) {
  Send<HttpGetSuccessResult>({.method = engine::HttpMethod::Get, .url = url, .headers = header}, timeOut,
                             std::move(success), std::move(fail));
}

void XHttpClient::Post(const std::string& url, const std::string& postData, PostSuccess success, Fail fail,
                       const engine::HttpHeaders& header, int timeOut) {
  Send<HttpPostSuccessResult>({.method = engine::HttpMethod::Post, .url = url, .headers = header, .body = postData},
                              timeOut, std::move(success), std::move(fail));
}

}  // namespace game
