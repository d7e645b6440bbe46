#include "engine/platform/WebRequest.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/platform/curl/TransportEntry.h"

namespace engine {
namespace {

// Stands in for curl when its module cannot be loaded: every request fails on the next Pump,
// saying why, as a request that cannot start does.
class FailingTransport final : public curl::Transport {
 public:
  explicit FailingTransport(std::string why) : why_(std::move(why)) {}

  WebRequestId Send(WebRequest request, WebCompletion completion) override {
    pending_.push_back({++lastId_, std::move(completion)});
    WebResponse& response = pending_.back().response;
    response.error = fmt::format("cannot send the request to {}: {}", request.url, why_);
    return lastId_;
  }

  void Cancel(WebRequestId id) override {
    std::erase_if(pending_, [id](const Pending& pending) { return pending.id == id; });
  }

  void Pump() override {
    std::vector<Pending> failed;
    failed.swap(pending_);
    for (const Pending& pending : failed) {
      if (pending.completion) pending.completion(pending.response);
    }
  }

  std::size_t InFlight() const override { return pending_.size(); }

 private:
  struct Pending {
    WebRequestId id;
    WebCompletion completion;
    WebResponse response{};
  };
  std::string why_;
  WebRequestId lastId_ = 0;
  std::vector<Pending> pending_;
};

// Never unloaded: curl keeps process-wide state, and the transport lives to the program's end.
std::unique_ptr<curl::Transport> LoadTransport() {
  void* module = dlopen(SNACKROLL_CURL_MODULE, RTLD_NOW | RTLD_LOCAL);
  if (!module) return std::make_unique<FailingTransport>(fmt::format("cannot load the web module ({})", dlerror()));
  auto* entry = reinterpret_cast<curl::TransportEntry>(dlsym(module, curl::kTransportEntryName));
  if (!entry) return std::make_unique<FailingTransport>(fmt::format("the web module has no entry ({})", dlerror()));
  std::string error;
  std::unique_ptr<curl::Transport> transport(entry(error));
  if (!transport) return std::make_unique<FailingTransport>(error);
  return transport;
}

// Made by the first request, so a program that sends none never loads curl.
std::unique_ptr<curl::Transport>& Existing() {
  static std::unique_ptr<curl::Transport> transport;
  return transport;
}

curl::Transport& Instance() {
  if (!Existing()) Existing() = LoadTransport();
  return *Existing();
}

}  // namespace

WebRequestId WebRequests::Send(WebRequest request, WebCompletion completion) {
  return Instance().Send(std::move(request), std::move(completion));
}

void WebRequests::Cancel(WebRequestId id) {
  if (Existing()) Existing()->Cancel(id);
}

void WebRequests::Pump() {
  if (Existing()) Existing()->Pump();
}

std::size_t WebRequests::InFlight() { return Existing() ? Existing()->InFlight() : 0; }

}  // namespace engine
