#include "engine/platform/WebRequest.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include <memory>
#include <string>
#include <utility>

#include "engine/platform/curl/FailingTransport.h"
#include "engine/platform/curl/TransportEntry.h"

namespace engine {
namespace {

// Never unloaded: curl keeps process-wide state, and the transport lives to the program's end.
std::unique_ptr<curl::Transport> LoadTransport() {
  void* module = dlopen(SNACKROLL_CURL_MODULE, RTLD_NOW | RTLD_LOCAL);
  if (!module) return std::make_unique<curl::FailingTransport>(fmt::format("cannot load the web module ({})", dlerror()));
  auto* entry = reinterpret_cast<curl::TransportEntry>(dlsym(module, curl::kTransportEntryName));
  if (!entry) return std::make_unique<curl::FailingTransport>(fmt::format("the web module has no entry ({})", dlerror()));
  std::string error;
  std::unique_ptr<curl::Transport> transport(entry(error));
  if (!transport) return std::make_unique<curl::FailingTransport>(error);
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
