#include "sdk/http/XHttpClient.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <memory>

namespace game {

namespace {

// The body says what it is: a JSON document goes out as JSON, any other text as plain text. A
// caller's own Content-Type wins.
engine::HttpHeaders WithContentType(engine::HttpHeaders header, const std::string& body) {
  if (header.contains("Content-Type")) return header;
  header.emplace("Content-Type", nlohmann::json::accept(body) ? "application/json; charset=utf-8"
                                                              : "text/plain; charset=utf-8");
  return header;
}

}  // namespace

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
  Send<HttpPostSuccessResult>(
      {.method = engine::HttpMethod::Post, .url = url, .headers = WithContentType(header, postData), .body = postData},
      timeOut, std::move(success), std::move(fail));
}

}  // namespace game
