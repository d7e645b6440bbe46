#include "engine/platform/WebRequest.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace engine {
namespace {

constexpr long kMaxRedirects = 10;

struct Transfer {
  WebRequestId id = 0;
  CURL* easy = nullptr;
  curl_slist* headerList = nullptr;
  std::string requestBody;
  WebCompletion completion;
  WebResponse response;
  bool bodyTooLarge = false;
  char errorBuffer[CURL_ERROR_SIZE] = {};

  ~Transfer() {
    if (easy != nullptr) curl_easy_cleanup(easy);
    if (headerList != nullptr) curl_slist_free_all(headerList);
  }
};

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  const size_t bytes = size * count;
  if (transfer.response.body.size() + bytes > WebRequests::kMaxBodyBytes) {
    transfer.bodyTooLarge = true;
    return 0;  // makes curl abort the transfer
  }
  transfer.response.body.append(data, bytes);
  return bytes;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto& headers = static_cast<Transfer*>(user)->response.headers;
  const size_t bytes = size * count;
  const std::string_view line(data, bytes);
  // A new status line starts the headers of a redirect target or of the answer after "100 Continue".
  if (line.starts_with("HTTP/")) {
    headers.clear();
    return bytes;
  }
  const auto colon = line.find(':');
  if (colon == std::string_view::npos) return bytes;
  const std::string name(Trim(line.substr(0, colon)));
  const std::string value(Trim(line.substr(colon + 1)));
  auto [entry, inserted] = headers.try_emplace(name, value);
  if (!inserted) entry->second += ", " + value;
  return bytes;
}

class Multi {
 public:
  Multi() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    handle_ = curl_multi_init();
  }
  ~Multi() {
    for (auto& [id, transfer] : transfers_) curl_multi_remove_handle(handle_, transfer->easy);
    transfers_.clear();
    curl_multi_cleanup(handle_);
  }

  WebRequestId Send(WebRequest request, WebCompletion completion) {
    auto transfer = std::make_unique<Transfer>();
    transfer->id = ++lastId_;
    transfer->completion = std::move(completion);
    transfer->requestBody = std::move(request.body);
    const WebRequestId id = transfer->id;
    if (!Configure(*transfer, request) || curl_multi_add_handle(handle_, transfer->easy) != CURLM_OK) {
      transfer->response.error = fmt::format("cannot start the request to {}", request.url);
      failedAtStart_.push_back(std::move(transfer));
      return id;
    }
    transfers_.emplace(id, std::move(transfer));
    return id;
  }

  void Cancel(WebRequestId id) {
    std::erase_if(failedAtStart_, [id](const auto& transfer) { return transfer->id == id; });
    const auto found = transfers_.find(id);
    if (found == transfers_.end()) return;
    curl_multi_remove_handle(handle_, found->second->easy);
    transfers_.erase(found);
  }

  void Pump() {
    std::vector<std::unique_ptr<Transfer>> finished;
    finished.swap(failedAtStart_);
    if (!transfers_.empty()) {
      int running = 0;
      curl_multi_perform(handle_, &running);
      CollectFinished(finished);
    }
    // Completions run after the bookkeeping, so they may send or cancel requests freely.
    for (auto& transfer : finished) {
      if (transfer->completion) transfer->completion(transfer->response);
    }
  }

  std::size_t InFlight() const { return transfers_.size() + failedAtStart_.size(); }

 private:
  static bool Configure(Transfer& transfer, const WebRequest& request) {
    transfer.easy = curl_easy_init();
    if (transfer.easy == nullptr) return false;
    for (const auto& [name, value] : request.headers) {
      curl_slist* extended = curl_slist_append(transfer.headerList, fmt::format("{}: {}", name, value).c_str());
      if (extended == nullptr) return false;
      transfer.headerList = extended;
    }
    const auto timeout = request.timeout.count() > 0 ? request.timeout : WebRequests::kDefaultTimeout;
    CURL* easy = transfer.easy;
    bool ok = curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str()) == CURLE_OK;
    // Addresses may come from remote answers: only web protocols, never file:// or the like.
    ok = ok && curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count())) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "") == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headerList) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorBuffer) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer) == CURLE_OK;
    if (ok && request.method == HttpMethod::Post) {
      ok = curl_easy_setopt(easy, CURLOPT_POST, 1L) == CURLE_OK &&
           curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer.requestBody.size())) ==
               CURLE_OK &&
           curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer.requestBody.data()) == CURLE_OK;
    }
    return ok;
  }

  void CollectFinished(std::vector<std::unique_ptr<Transfer>>& finished) {
    int remaining = 0;
    while (CURLMsg* message = curl_multi_info_read(handle_, &remaining)) {
      if (message->msg != CURLMSG_DONE) continue;
      Transfer* done = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &done);
      Finish(*done, message->data.result);
      curl_multi_remove_handle(handle_, done->easy);
      const auto entry = transfers_.find(done->id);
      finished.push_back(std::move(entry->second));
      transfers_.erase(entry);
    }
  }

  static void Finish(Transfer& transfer, CURLcode result) {
    WebResponse& response = transfer.response;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.statusCode);
    if (transfer.bodyTooLarge) {
      response.error =
          fmt::format("the response body is larger than the limit of {} bytes", WebRequests::kMaxBodyBytes);
    } else if (result != CURLE_OK) {
      response.error = transfer.errorBuffer[0] != '\0' ? transfer.errorBuffer : curl_easy_strerror(result);
    } else if (response.statusCode >= 400) {
      response.error = fmt::format("HTTP error {}", response.statusCode);
    }
  }

  CURLM* handle_ = nullptr;
  WebRequestId lastId_ = 0;
  std::map<WebRequestId, std::unique_ptr<Transfer>> transfers_;
  std::vector<std::unique_ptr<Transfer>> failedAtStart_;
};

Multi& Instance() {
  static Multi multi;
  return multi;
}

}  // namespace

WebRequestId WebRequests::Send(WebRequest request, WebCompletion completion) {
  return Instance().Send(std::move(request), std::move(completion));
}

void WebRequests::Cancel(WebRequestId id) { Instance().Cancel(id); }

void WebRequests::Pump() { Instance().Pump(); }

std::size_t WebRequests::InFlight() { return Instance().InFlight(); }

}  // namespace engine
