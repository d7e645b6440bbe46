#include "engine/platform/curl/FailingTransport.h"

#include <fmt/format.h>

#include <utility>

namespace engine::curl {

WebRequestId FailingTransport::Send(WebRequest request, WebCompletion completion) {
  pending_.push_back({++lastId_, std::move(completion)});
  pending_.back().response.error = fmt::format("cannot send the request to {}: {}", request.url, why_);
  return lastId_;
}

void FailingTransport::Cancel(WebRequestId id) {
  std::erase_if(pending_, [id](const Pending& pending) { return pending.id == id; });
}

// Completions run after the list is taken, so they may send or cancel requests freely.
void FailingTransport::Pump() {
  std::vector<Pending> failed;
  failed.swap(pending_);
  for (const Pending& pending : failed) {
    if (pending.completion) pending.completion(pending.response);
  }
}

}  // namespace engine::curl
