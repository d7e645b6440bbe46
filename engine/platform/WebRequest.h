#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/platform/HttpHeaders.h"

namespace engine {

enum class HttpMethod { Get, Post };

struct WebRequest {
  HttpMethod method = HttpMethod::Get;
  std::string url{};
  HttpHeaders headers{};
  // Sent only with Post. Say what it is with a Content-Type header; without one it goes out as
  // application/octet-stream.
  std::string body{};
  // The whole request, redirects included. Zero or less means WebRequests::kDefaultTimeout: no
  // request may wait forever.
  std::chrono::milliseconds timeout{0};
  // Download mode: when set, the body streams into this file (created or truncated) instead of
  // WebResponse::body, up to WebRequests::kMaxDownloadBytes. A request that fails, is cancelled
  // or times out leaves no file behind.
  std::filesystem::path downloadTo{};
};

struct WebResponse {
  long statusCode = 0;  // 0 when no answer arrived
  HttpHeaders headers{};
  std::string body;  // empty in download mode
  // Empty on success. Otherwise says why: the transport failure, the time-out, an HTTP error
  // status (400 and above), a body over the size limit, or a redirect refused or over the limit.
  std::string error;

  bool Succeeded() const { return error.empty(); }
};

using WebRequestId = std::uint64_t;
using WebCompletion = std::function<void(const WebResponse&)>;

// HTTP on libcurl's multi interface. Transfers progress only inside Pump, which the frame loop
// calls once per frame on the main thread, so every completion runs on the main thread; a Pump
// never waits on the network. Redirects follow FollowRedirect's rules (WebRequestRedirect.h), at
// most ten. Every function here belongs to the main thread. The browser build sends through the
// browser's fetch instead, which follows redirects by the browser's rules (docs/ENGINE.md).
class WebRequests {
 public:
  static constexpr std::chrono::milliseconds kDefaultTimeout{30000};
  // For answers held in memory (API replies); downloads to a file have their own, larger limit.
  static constexpr std::size_t kMaxBodyBytes = 1024 * 1024;
  static constexpr std::size_t kMaxDownloadBytes = 64 * 1024 * 1024;

  // Never completes synchronously: even a request that cannot start fails on a later Pump.
  static WebRequestId Send(WebRequest request, WebCompletion completion);
  // Drops a request in flight; its completion is never called. Unknown ids are ignored.
  static void Cancel(WebRequestId id);
  // Moves the transfers on, ends those past their deadline, and runs the completions.
  static void Pump();
  static std::size_t InFlight();
};

}  // namespace engine
