#include "engine/platform/WebRequest.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/platform/BackendModule.h"
#include "engine/platform/curl/FailingTransport.h"
#include "engine/platform/curl/TransportEntry.h"

namespace engine {
namespace {

// Lives to the program's end, as the module does.
std::unique_ptr<curl::Transport> LoadTransport() {
  std::string error;
  auto* entry = reinterpret_cast<curl::TransportEntry>(
      BackendModule::OpenEntry(SNACKROLL_CURL_MODULE, curl::kTransportEntryName, "the web module", error));
  std::unique_ptr<curl::Transport> transport(entry ? entry(error) : nullptr);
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
