#pragma once
#include <functional>
#include <set>
#include <string>

#include "engine/platform/HttpHeaders.h"
#include "engine/platform/WebRequest.h"
#include "sdk/http/HttpGetSuccessResult.h"
#include "sdk/http/HttpPostSuccessResult.h"

namespace game {

// The SDK layer's small HTTP client. Get and Post return at once; the callbacks run on the main
// thread from the frame loop's web-request pump. Destroying the client drops its requests in
// flight, and their callbacks never run.
class XHttpClient {
 public:
  using GetSuccess = std::function<void(const HttpGetSuccessResult&)>;
  using PostSuccess = std::function<void(const HttpPostSuccessResult&)>;
  using Fail = std::function<void(const std::string& message)>;

  XHttpClient() = default;
  ~XHttpClient();
  XHttpClient(const XHttpClient&) = delete;
  XHttpClient& operator=(const XHttpClient&) = delete;

  // timeOut is in whole seconds; below 1 the engine's default time-out applies. fail gets the
  // engine's error text; the body of an error answer is not passed on.
  void Get(const std::string& url, GetSuccess success, Fail fail, const engine::HttpHeaders& header = {},
           int timeOut = 0);
  // The body is postData's bytes (UTF-8 text), labelled application/json when it is a JSON
  // document and text/plain otherwise, unless header names a Content-Type of its own.
  void Post(const std::string& url, const std::string& postData, PostSuccess success, Fail fail,
            const engine::HttpHeaders& header = {}, int timeOut = 0);

  std::size_t Pending() const { return inFlight_.size(); }

 private:
  template <typename Result>
  void Send(engine::WebRequest request, int timeOut, std::function<void(const Result&)> success, Fail fail);

  std::set<engine::WebRequestId> inFlight_;
};

}  // namespace game
