#pragma once
#include <cstddef>
#include <string>

#include "engine/platform/WebRequest.h"

// The one call between the engine and the libcurl module, which is loaded by the first request:
// curl's two dozen libraries were a sixth of a cold start, and most runs send nothing.
namespace engine::curl {

// What WebRequests forwards to, with the same contract (WebRequest.h).
class Transport {
 public:
  virtual ~Transport() = default;
  virtual WebRequestId Send(WebRequest request, WebCompletion completion) = 0;
  virtual void Cancel(WebRequestId id) = 0;
  virtual void Pump() = 0;
  virtual std::size_t InFlight() const = 0;
};

// A new transport, owned by the caller; null with `error` saying why when curl cannot start.
using TransportEntry = Transport* (*)(std::string& error);
inline constexpr const char* kTransportEntryName = "snackroll_curl_transport";

}  // namespace engine::curl
