/*
 * Sends HTTP requests through the browser and hands back the results when the caller asks for
 * them. Send files a Transfer in a shared map under a fresh id and starts a fetch; the browser's
 * callbacks find it again by that id and only store a response. Pump later takes out the transfers
 * that have a response or ran past their deadline, closes them and runs their completions. Results
 * therefore arrive only while Pump is being called, and Cancel can drop a transfer before that.
 */
#include <emscripten/fetch.h>
#include <fmt/format.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Files.h"
#include "engine/platform/WebRequest.h"

// Web requests through the browser's own transport (emscripten's fetch). The browser follows
// redirects under its own rules (no https to http, credentials only as CORS allows), so only the
// size limits, the deadline and the main-thread completions are kept here.
namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;
constexpr const char* kContentType = "Content-Type";

// Holds what the running fetch points at (body, header strings, header list), so it must keep its
// address and outlive the fetch; the map therefore stores it behind a unique_ptr.
struct Transfer {
  WebRequestId id = 0;
  WebRequest request;
  WebCompletion completion;
  SteadyClock::time_point deadline;
  std::chrono::milliseconds timeout{0};
  emscripten_fetch_t* fetch = nullptr;
  std::vector<std::string> headerText;  // owns the strings headerList points at
  std::vector<const char*> headerList;
  std::optional<WebResponse> response;  // set once the browser has answered

  std::size_t BodyLimit() const {
    return request.downloadTo.empty() ? WebRequests::kMaxBodyBytes : WebRequests::kMaxDownloadBytes;
  }
};

// Ordered by id, so Pump walks the transfers, and runs their completions, in the order they were
// sent.
std::map<WebRequestId, std::unique_ptr<Transfer>>& Transfers() {
  static std::map<WebRequestId, std::unique_ptr<Transfer>> transfers;
  return transfers;
}

WebRequestId& LastId() {
  static WebRequestId last = 0;
  return last;
}

// The id travels through the fetch instead of a pointer: a callback for a transfer already erased
// finds nothing in TransferOf and returns, where a pointer would dangle.
void* AsUserData(WebRequestId id) { return reinterpret_cast<void*>(static_cast<std::uintptr_t>(id)); }

Transfer* TransferOf(emscripten_fetch_t* fetch) {
  const auto found = Transfers().find(static_cast<WebRequestId>(reinterpret_cast<std::uintptr_t>(fetch->userData)));
  return found == Transfers().end() ? nullptr : found->second.get();
}

HttpHeaders ResponseHeaders(emscripten_fetch_t* fetch) {
  HttpHeaders headers;
  std::string raw(emscripten_fetch_get_response_headers_length(fetch) + 1, '\0');
  emscripten_fetch_get_response_headers(fetch, raw.data(), raw.size());
  char** unpacked = emscripten_fetch_unpack_response_headers(raw.c_str());
  // The unpacked array alternates names and values and ends with a null; a repeated name keeps its
  // last value.
  for (char** entry = unpacked; entry && entry[0] && entry[1]; entry += 2) headers[entry[0]] = entry[1];
  emscripten_fetch_free_unpacked_response_headers(unpacked);
  return headers;
}

// An error status never gets here: the browser's fetch reports it as a failure (OnFailure).
std::string BodyError(const Transfer& transfer, std::uint64_t bytes) {
  if (bytes > transfer.BodyLimit()) {
    return fmt::format("the response body is larger than the limit of {} bytes", transfer.BodyLimit());
  }
  return "";
}

void OnAnswer(emscripten_fetch_t* fetch) {
  Transfer* transfer = TransferOf(fetch);
  if (!transfer) return;
  WebResponse response;
  response.statusCode = fetch->status;
  response.headers = ResponseHeaders(fetch);
  response.error = BodyError(*transfer, fetch->numBytes);
  // This view reads the fetch's own buffer, which goes away with Close, so the bytes are stored or
  // written within this callback.
  const std::string_view body(fetch->data, static_cast<std::size_t>(fetch->numBytes));
  if (response.error.empty() && !transfer->request.downloadTo.empty()) {
    response.error = Files::WriteAtomically(transfer->request.downloadTo, body);
  } else if (response.error.empty()) {
    response.body = body;
  }
  transfer->response = std::move(response);
}

void OnFailure(emscripten_fetch_t* fetch) {
  Transfer* transfer = TransferOf(fetch);
  if (!transfer) return;
  WebResponse response;
  response.statusCode = fetch->status;
  // Status 404 gives "HTTP error 404"; status 0 with an empty status text gives "the request to
  // ... failed (no answer)".
  response.error = fetch->status >= 400 ? fmt::format("HTTP error {}", fetch->status)
                                        : fmt::format("the request to {} failed ({})", transfer->request.url,
                                                      fetch->statusText[0] ? fetch->statusText : "no answer");
  transfer->response = std::move(response);
}

void Start(Transfer& transfer) {
  const WebRequest& request = transfer.request;
  for (const auto& [name, value] : request.headers) {
    transfer.headerText.push_back(name);
    transfer.headerText.push_back(value);
  }
  if (request.method == HttpMethod::Post && !request.headers.contains(kContentType)) {
    transfer.headerText.push_back(kContentType);
    transfer.headerText.push_back("application/octet-stream");
  }
  // Pointers are taken only once headerText is complete: a later push_back could reallocate it and
  // leave them dangling.
  for (const std::string& text : transfer.headerText) transfer.headerList.push_back(text.c_str());
  transfer.headerList.push_back(nullptr);

  emscripten_fetch_attr_t attributes;
  emscripten_fetch_attr_init(&attributes);
  std::snprintf(attributes.requestMethod, sizeof(attributes.requestMethod), "%s",
                request.method == HttpMethod::Post ? "POST" : "GET");
  attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attributes.requestHeaders = transfer.headerList.data();
  if (request.method == HttpMethod::Post) {
    attributes.requestData = request.body.data();
    attributes.requestDataSize = request.body.size();
  }
  attributes.timeoutMSecs = static_cast<unsigned long>(transfer.timeout.count());
  attributes.userData = AsUserData(transfer.id);
  attributes.onsuccess = OnAnswer;
  attributes.onerror = OnFailure;
  transfer.fetch = emscripten_fetch(&attributes, request.url.c_str());
}

void Close(Transfer& transfer) {
  if (transfer.fetch) emscripten_fetch_close(transfer.fetch);
  transfer.fetch = nullptr;
}

// Only web addresses: a remote answer must not make the page read its own files.
bool IsWebAddress(const std::string& url) { return url.starts_with("http://") || url.starts_with("https://"); }

}  // namespace

WebRequestId WebRequests::Send(WebRequest request, WebCompletion completion) {
  auto transfer = std::make_unique<Transfer>();
  transfer->id = ++LastId();
  transfer->completion = std::move(completion);
  // Read before the request is moved away below; a zero or negative timeout means the default.
  transfer->timeout = request.timeout.count() > 0 ? request.timeout : kDefaultTimeout;
  transfer->deadline = SteadyClock::now() + transfer->timeout;
  transfer->request = std::move(request);
  Transfer& started = *transfer;
  const WebRequestId id = transfer->id;
  // Filed before Start, so that a callback can find it. Moving the unique_ptr leaves the Transfer
  // in place, so `started` stays valid.
  Transfers().emplace(id, std::move(transfer));
  if (IsWebAddress(started.request.url)) {
    Start(started);
  } else {
    // A refused address reports through the next Pump; its fetch stays null, which Close accepts.
    started.response = WebResponse{.error = fmt::format("cannot start the request to {}", started.request.url)};
  }
  return id;
}

// The completion is destroyed uncalled. An id that is unknown or already taken out by Pump is
// ignored.
void WebRequests::Cancel(WebRequestId id) {
  const auto found = Transfers().find(id);
  if (found == Transfers().end()) return;
  Close(*found->second);
  Transfers().erase(found);
}

void WebRequests::Pump() {
  std::vector<std::unique_ptr<Transfer>> finished;
  const auto now = SteadyClock::now();
  for (auto entry = Transfers().begin(); entry != Transfers().end();) {
    Transfer& transfer = *entry->second;
    // A stored response is kept even if the deadline has passed by the time Pump looks.
    if (!transfer.response && now >= transfer.deadline) {
      transfer.response = WebResponse{.error = fmt::format("the request timed out after {} ms", transfer.timeout.count())};
    }
    if (!transfer.response) {
      ++entry;
      continue;
    }
    Close(transfer);
    // Moving the transfer out keeps it alive for its completion; the erase below then drops the
    // empty entry and returns the next one.
    finished.push_back(std::move(entry->second));
    entry = Transfers().erase(entry);
  }
  // Completions run after the bookkeeping, so they may send or cancel requests freely.
  for (auto& transfer : finished) {
    if (transfer->completion) transfer->completion(*transfer->response);
  }
}

std::size_t WebRequests::InFlight() { return Transfers().size(); }

}  // namespace engine
