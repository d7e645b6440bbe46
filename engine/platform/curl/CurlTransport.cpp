/*
 * Runs web requests on one libcurl multi handle, each held in a Transfer that owns its curl
 * handle, header list and download file. Send configures a Transfer and adds it to the multi
 * handle; the curl callbacks fill its response while Pump drives curl, and Pump then sorts out
 * redirects, results and missed deadlines before it calls completions. A redirect reuses the same
 * Transfer and id with a fresh curl handle and the original deadline. curl holds raw pointers into
 * each Transfer, so a Transfer must stay at one address and leave the multi handle before it is
 * destroyed.
 */
#include "engine/platform/curl/TransportEntry.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/platform/WebRequestRedirect.h"

namespace engine {
namespace {

constexpr int kMaxRedirects = 10;
constexpr std::string_view kContentType = "Content-Type";

using SteadyClock = std::chrono::steady_clock;

struct Transfer {
  WebRequestId id = 0;
  WebRequest request;  // the hop being sent: a redirect replaces it
  // Set once in Send and left alone by redirects, so all hops share one time budget.
  SteadyClock::time_point deadline;
  std::chrono::milliseconds timeout{0};
  int redirects = 0;
  CURL* easy = nullptr;
  curl_slist* headerList = nullptr;
  WebCompletion completion;
  WebResponse response;
  bool bodyTooLarge = false;
  std::ofstream download;
  std::size_t received = 0;
  char errorBuffer[CURL_ERROR_SIZE] = {};

  // A transfer dropped before it finished (cancelled, or the program ending) keeps no file.
  ~Transfer() {
    Release();
    if (!download.is_open()) return;
    download.close();
    RemoveDownload();
  }

  bool Downloads() const { return !request.downloadTo.empty(); }
  std::size_t BodyLimit() const { return Downloads() ? WebRequests::kMaxDownloadBytes : WebRequests::kMaxBodyBytes; }

  // Starts each hop on an empty file, so a redirect's own body never reaches the download.
  bool OpenDownload() {
    received = 0;
    if (!Downloads()) return true;
    download.close();
    // On the first hop nothing is open, so close sets the fail bit; this drops it before the open.
    download.clear();
    download.open(request.downloadTo, std::ios::binary | std::ios::trunc);
    return download.is_open();
  }

  bool Append(const char* data, size_t bytes) {
    received += bytes;
    if (!Downloads()) {
      response.body.append(data, bytes);
      return true;
    }
    download.write(data, static_cast<std::streamsize>(bytes));
    return download.good();
  }

  // A finished download is closed and kept when it succeeded; anything else is removed.
  void CloseDownload() {
    if (!download.is_open()) return;
    // Closing writes out the last buffered bytes, so a full disk may show only now. It also tells
    // the destructor that this file is settled, as that removes a file only while the stream is
    // open.
    download.close();
    if (!download.good() && response.error.empty()) {
      response.error = fmt::format("cannot write the download to {}", request.downloadTo.string());
    }
    if (!response.Succeeded()) RemoveDownload();
  }

  void RemoveDownload() const {
    // The error_code overload does not throw on a failed removal, which matters because the
    // destructor calls this.
    std::error_code ignored;
    std::filesystem::remove(request.downloadTo, ignored);
  }

  // The handle goes before the header list it still points to. Nulling both makes a second call
  // harmless, as when a redirect released them and the restart then failed.
  void Release() {
    if (easy != nullptr) curl_easy_cleanup(easy);
    if (headerList != nullptr) curl_slist_free_all(headerList);
    easy = nullptr;
    headerList = nullptr;
  }
};

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  // Blank text has no first character to keep, and substr from npos would throw. For a space,
  // "text/html" and a line end, first is 1 and last is 9, so nine characters remain.
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  const size_t bytes = size * count;
  // Checked before the bytes are stored, so nothing past the limit is kept. With the 1048576-byte
  // limit, 1040000 received and a chunk of 16384 make 1056384, which aborts; landing exactly on
  // the limit passes.
  if (transfer.received + bytes > transfer.BodyLimit()) {
    transfer.bodyTooLarge = true;
    return 0;  // makes curl abort the transfer
  }
  return transfer.Append(data, bytes) ? bytes : 0;
}

// curl calls this once per header line and ends the transfer unless it gets the full byte count
// back, so lines without a colon, such as the blank one after the headers, are accepted and
// skipped.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto& headers = static_cast<Transfer*>(user)->response.headers;
  const size_t bytes = size * count;
  const std::string_view line(data, bytes);
  // A new status line starts the headers of the answer after "100 Continue".
  if (line.starts_with("HTTP/")) {
    headers.clear();
    return bytes;
  }
  const auto colon = line.find(':');
  if (colon == std::string_view::npos) return bytes;
  const std::string name(Trim(line.substr(0, colon)));
  const std::string value(Trim(line.substr(colon + 1)));
  // A repeated name keeps its first entry and gains the new value: Vary with Accept, then with
  // Origin, ends as "Accept, Origin".
  auto [entry, inserted] = headers.try_emplace(name, value);
  if (!inserted) entry->second += ", " + value;
  return bytes;
}

std::string Lower(std::string text) {
  // The unsigned char matters, as tolower is undefined for negative values other than EOF.
  std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
  return text;
}

std::optional<std::string> UrlPart(CURLU* url, CURLUPart part, unsigned int flags = 0) {
  char* text = nullptr;
  if (curl_url_get(url, part, &text, flags) != CURLUE_OK) return std::nullopt;
  // curl allocated the text, so it is copied and then handed back to curl_free.
  std::string copy(text);
  curl_free(text);
  return copy;
}

std::optional<UrlOrigin> OriginOf(const std::string& address) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), &curl_url_cleanup);
  if (!url || curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK) return std::nullopt;
  const auto scheme = UrlPart(url.get(), CURLUPART_SCHEME);
  const auto host = UrlPart(url.get(), CURLUPART_HOST);
  // The flag fills in the scheme's port when the address names none, so https without a port and
  // https with 443 give equal origins.
  const auto port = UrlPart(url.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT);
  if (!scheme || !host || !port) return std::nullopt;
  return UrlOrigin{Lower(*scheme), Lower(*host), *port};
}

// curl's own string dies with the easy handle, which TakeRedirect releases, so a copy is returned;
// empty means no target.
std::string RedirectTarget(CURL* easy) {
  char* location = nullptr;
  curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &location);
  return location != nullptr ? std::string(location) : std::string();
}

// The requests on libcurl's multi interface, progressing only inside Pump (WebRequest.h).
class CurlTransport final : public curl::Transport {
 public:
  explicit CurlTransport(CURLM* handle) : handle_(handle) {}
  ~CurlTransport() override {
    for (auto& [id, transfer] : transfers_) curl_multi_remove_handle(handle_, transfer->easy);
    // Clearing here frees the easy handles before the multi handle; left to the member's own
    // destruction, they would go after it.
    transfers_.clear();
    curl_multi_cleanup(handle_);
  }

  WebRequestId Send(WebRequest request, WebCompletion completion) override {
    auto transfer = std::make_unique<Transfer>();
    transfer->id = ++lastId_;
    transfer->completion = std::move(completion);
    transfer->timeout = request.timeout.count() > 0 ? request.timeout : WebRequests::kDefaultTimeout;
    transfer->deadline = SteadyClock::now() + transfer->timeout;
    // Must precede Start, which gives curl pointers into this stored request.
    transfer->request = std::move(request);
    const WebRequestId id = transfer->id;
    if (!Start(*transfer)) {
      transfer->response.error = fmt::format("cannot start the request to {}", transfer->request.url);
      // Kept for the next Pump to report, so the completion never runs inside Send.
      failedAtStart_.push_back(std::move(transfer));
      return id;
    }
    transfers_.emplace(id, std::move(transfer));
    return id;
  }

  void Cancel(WebRequestId id) override {
    std::erase_if(failedAtStart_, [id](const auto& transfer) { return transfer->id == id; });
    const auto found = transfers_.find(id);
    if (found == transfers_.end()) return;
    curl_multi_remove_handle(handle_, found->second->easy);
    transfers_.erase(found);
  }

  void Pump() override {
    std::vector<std::unique_ptr<Transfer>> finished;
    // Swapped out first, so a Send that fails inside a completion waits for the next Pump instead
    // of growing the list being walked.
    finished.swap(failedAtStart_);
    if (!transfers_.empty()) {
      int running = 0;
      curl_multi_perform(handle_, &running);
      CollectFinished(finished);
      // Comes after collecting, so a transfer that curl has just finished is reported with its own
      // result even if its deadline has passed.
      ExpireOverdue(finished);
    }
    // Completions run after the bookkeeping, so they may send or cancel requests freely.
    for (auto& transfer : finished) {
      transfer->CloseDownload();
      if (transfer->completion) transfer->completion(transfer->response);
    }
  }

  std::size_t InFlight() const override { return transfers_.size() + failedAtStart_.size(); }

 private:
  bool Start(Transfer& transfer) {
    return Configure(transfer) && curl_multi_add_handle(handle_, transfer.easy) == CURLM_OK;
  }

  static bool AppendHeader(Transfer& transfer, const std::string& line) {
    curl_slist* extended = curl_slist_append(transfer.headerList, line.c_str());
    // On failure curl leaves the old list untouched; it stays in headerList for Release to free.
    if (extended == nullptr) return false;
    transfer.headerList = extended;
    return true;
  }

  static bool Configure(Transfer& transfer) {
    const WebRequest& request = transfer.request;
    if (!transfer.OpenDownload()) return false;
    transfer.easy = curl_easy_init();
    if (transfer.easy == nullptr) return false;
    for (const auto& [name, value] : request.headers) {
      if (!AppendHeader(transfer, fmt::format("{}: {}", name, value))) return false;
    }
    // Left alone, curl labels every body a form; the bytes say nothing about what they are.
    if (request.method == HttpMethod::Post && !request.headers.contains(kContentType) &&
        !AppendHeader(transfer, fmt::format("{}: application/octet-stream", kContentType))) {
      return false;
    }
    // Whatever the hops, the whole request ends by its deadline.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(transfer.deadline - SteadyClock::now());
    CURL* easy = transfer.easy;
    bool ok = curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str()) == CURLE_OK;
    // Addresses may come from remote answers: only web protocols, never file:// or the like.
    ok = ok && curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK;
    // Redirects are followed here, by FollowRedirect's rules, not by curl, which would re-post a
    // body and its credentials to another origin.
    ok = ok && curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK;
    // For a 30000 ms timeout whose first hop took 12000, the second gets 18000. The floor of 1 is
    // needed because curl reads 0 as no time-out.
    ok = ok && curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max<long>(1, static_cast<long>(left.count()))) ==
                   CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "") == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headerList) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorBuffer) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer) == CURLE_OK;
    // curl does not copy the body, so request.body must stay unchanged until the handle is
    // released. The explicit size lets it hold zero bytes.
    if (ok && request.method == HttpMethod::Post) {
      ok = curl_easy_setopt(easy, CURLOPT_POST, 1L) == CURLE_OK &&
           curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size())) ==
               CURLE_OK &&
           curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data()) == CURLE_OK;
    }
    return ok;
  }

  void CollectFinished(std::vector<std::unique_ptr<Transfer>>& finished) {
    std::vector<Transfer*> redirected;
    int remaining = 0;
    while (CURLMsg* message = curl_multi_info_read(handle_, &remaining)) {
      if (message->msg != CURLMSG_DONE) continue;
      Transfer* done = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &done);
      curl_multi_remove_handle(handle_, done->easy);
      if (message->data.result == CURLE_OK && TakeRedirect(*done)) {
        redirected.push_back(done);
        continue;
      }
      Finish(*done, message->data.result);
      Retire(done->id, finished);
    }
    // Restarted only after the message queue is read out, so no handle changes under it.
    for (Transfer* transfer : redirected) {
      if (Start(*transfer)) continue;
      transfer->response.error = "cannot follow the redirect";
      Retire(transfer->id, finished);
    }
  }

  // Moves the transfer on to its redirect target when the answer is one it may follow; an answer
  // that redirects where it may not go ends with the reason instead.
  static bool TakeRedirect(Transfer& transfer) {
    // False means two things: no redirect to follow, with error left empty, or one refused, with
    // error set, which Finish then keeps.
    long status = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    if (!IsRedirectStatus(status)) return false;
    const std::string location = RedirectTarget(transfer.easy);
    if (location.empty()) return false;
    // At a count of 9 the tenth redirect is still followed; the next one finds 10 and stops.
    if (transfer.redirects >= kMaxRedirects) {
      transfer.response.error = fmt::format("stopped after {} redirects", kMaxRedirects);
      return false;
    }
    const auto from = OriginOf(transfer.request.url);
    const auto to = OriginOf(location);
    if (!from || !to) {
      transfer.response.error = "the redirect target is not a valid address";
      return false;
    }
    auto next = FollowRedirect(transfer.request, *from, status, location, *to);
    if (auto* refused = std::get_if<std::string>(&next)) {
      transfer.response.error = std::move(*refused);
      return false;
    }
    // Done before the request is replaced, because the old handle still points at its body.
    transfer.Release();
    transfer.request = std::move(std::get<WebRequest>(next));
    transfer.response = WebResponse{};
    transfer.errorBuffer[0] = '\0';
    ++transfer.redirects;
    return true;
  }

  // curl keeps the time-out only while it is pumped; this holds the deadline whatever curl does.
  void ExpireOverdue(std::vector<std::unique_ptr<Transfer>>& finished) {
    const auto now = SteadyClock::now();
    // Ids are gathered first because Retire erases from the map being walked.
    std::vector<WebRequestId> overdue;
    for (const auto& [id, transfer] : transfers_) {
      if (now >= transfer->deadline) overdue.push_back(id);
    }
    for (const WebRequestId id : overdue) {
      Transfer& transfer = *transfers_.at(id);
      curl_multi_remove_handle(handle_, transfer.easy);
      transfer.response.error = fmt::format("the request timed out after {} ms", transfer.timeout.count());
      Retire(id, finished);
    }
  }

  // The id must be in transfers_. Only the unique_ptr moves, so pointers to the Transfer stay
  // valid.
  void Retire(WebRequestId id, std::vector<std::unique_ptr<Transfer>>& finished) {
    const auto entry = transfers_.find(id);
    finished.push_back(std::move(entry->second));
    transfers_.erase(entry);
  }

  static void Finish(Transfer& transfer, CURLcode result) {
    WebResponse& response = transfer.response;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.statusCode);
    if (!response.error.empty()) return;  // a redirect refused or over the limit
    // Tested before result, since the abort in OnBody makes curl report just a write error.
    if (transfer.bodyTooLarge) {
      response.error = fmt::format("the response body is larger than the limit of {} bytes", transfer.BodyLimit());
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

}  // namespace
}  // namespace engine

// C linkage keeps the symbol name plain for lookup by name. The caller owns the transport; null
// comes with the reason in error.
extern "C" __attribute__((visibility("default"))) engine::curl::Transport* snackroll_curl_transport(std::string& error) {
  if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    error = "libcurl did not start";
    return nullptr;
  }
  CURLM* handle = curl_multi_init();
  if (handle == nullptr) {
    error = "libcurl could not make a transfer set";
    return nullptr;
  }
  return new engine::CurlTransport(handle);
}

// The loader casts the looked-up address without a check, so a changed signature must fail here.
static_assert(std::is_same_v<decltype(&snackroll_curl_transport), engine::curl::TransportEntry>);
