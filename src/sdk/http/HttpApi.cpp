/*
 * Finds the server time and the client's address by asking a queue of endpoints one after another
 * until an answer can be read. GetNTP and GetIp build on GetServerInfo, which prepares the queue
 * and starts a ServerInfoChain. The chain sends through HttpGet, lets ServerInfoAnswer read what
 * comes back, and moves on after a failed request or an unreadable answer. The cached address, the
 * custom getter and the fallback client are shared by all lookups in the process.
 */
#include "sdk/http/HttpApi.h"

#include <fmt/format.h>

#include <deque>
#include <memory>
#include <stdexcept>

#include "sdk/SdkLog.h"
#include "sdk/config/AppConfig.h"
#include "sdk/http/CommonTool.h"
#include "sdk/http/ServerInfoAnswer.h"

namespace game {
namespace {

// The flag is set only together with a non-empty ip, so a true hasCacheIp means there is an
// address to hand out.
struct AddressCache {
  bool hasCacheIp = false;
  std::string ip;
};

AddressCache& Cache() {
  static AddressCache cache;
  return cache;
}

HttpApi::Getter& CustomGetter() {
  static HttpApi::Getter getter;
  return getter;
}

XHttpClient& OwnClient() {
  // Never destroyed: at exit it would cancel requests on a web-request pump already torn down.
  static auto* client = new XHttpClient();
  return *client;
}

// The getter is looked up for each request, so one set while a lookup is under way already serves
// that lookup's next address.
void HttpGet(const std::string& url, XHttpClient::GetSuccess success, XHttpClient::Fail fail) {
  if (CustomGetter()) {
    CustomGetter()(url, std::move(success), std::move(fail), {}, HttpApi::kTimeOutSeconds);
  } else {
    OwnClient().Get(url, std::move(success), std::move(fail), {}, HttpApi::kTimeOutSeconds);
  }
}

// Queue order is the order of attempts. Reading the configuration can throw, so callers must be
// ready for that before any request has gone out.
std::deque<ServerInfoAddress> AddressQueue() {
  std::deque<ServerInfoAddress> queue;
  if (CommonTool::IsSeaApp()) {
    for (const std::string& site : AppConfig::SEA_TIME_SITES()) queue.push_back({site, ServerInfoSource::SeaSite});
  } else {
    queue.push_back({HttpApi::MINI_GAME_SERVER_TIME_URL(), ServerInfoSource::MiniGame});
    queue.push_back({HttpApi::APP_SERVER_TIME_URL(), ServerInfoSource::App});
    queue.push_back({HttpApi::OLD_SERVER_TIME_URL(), ServerInfoSource::Legacy});
  }
  return queue;
}

// One lookup's walk through its addresses; each lookup has its own, so concurrent lookups never
// share progress. The pending request's callbacks keep it alive.
class ServerInfoChain : public std::enable_shared_from_this<ServerInfoChain> {
 public:
  ServerInfoChain(std::deque<ServerInfoAddress> queue, HttpApi::ServerInfoSuccess success, XHttpClient::Fail fail)
      : queue_(std::move(queue)), success_(std::move(success)), fail_(std::move(fail)) {}

  // Takes the error of the attempt just made, or "" at the start. With three domestic addresses
  // that all fail, the fourth call finds the queue empty and passes on the third one's error; a
  // queue that starts empty fails at once with "".
  void TryNext(const std::string& lastError) {
    if (queue_.empty()) {
      if (fail_) fail_(lastError);
      return;
    }
    // Copied before pop_front destroys the element; the success callback then keeps its own copy,
    // because the source decides how the answer is read.
    const ServerInfoAddress address = queue_.front();
    queue_.pop_front();
    auto self = shared_from_this();
    HttpGet(
        address.url, [self, address](const HttpGetSuccessResult& answer) { self->OnOk(address, answer); },
        [self](const std::string& message) { self->TryNext(message); });
  }

 private:
  void OnOk(const ServerInfoAddress& address, const HttpGetSuccessResult& answer) {
    SdkLog::Write(fmt::format("TryGetServerInfo code={}, data={}", answer.StatusCode, answer.Data));
    const ServerInfoAnswer::Reading reading = ServerInfoAnswer::Read(address, answer);
    // A success status is not enough: an answer that cannot be read counts as a failed attempt,
    // and its reason becomes the error passed along.
    if (!reading.info) {
      TryNext(reading.error);
      return;
    }
    // Date headers carry no client address, so sea sites never touch the cache. Any other lookup
    // that yields an address does, even one started by GetNTP, and the cache is filled before the
    // success callback runs.
    if (address.source != ServerInfoSource::SeaSite && !reading.info->clientIp.empty()) {
      Cache() = {true, reading.info->clientIp};
    }
    if (success_) success_(*reading.info);
  }

  std::deque<ServerInfoAddress> queue_;
  HttpApi::ServerInfoSuccess success_;
  XHttpClient::Fail fail_;
};

}  // namespace

std::string HttpApi::MINI_GAME_SERVER_TIME_URL() {
  return AppConfig::MINI_GAME_SERVER_HOST() + "/api/game_content/server_info";
}

std::string HttpApi::APP_SERVER_TIME_URL() { return AppConfig::APP_SERVER_HOST() + "/inner/user/server_info"; }

std::string HttpApi::OLD_SERVER_TIME_URL() { return AppConfig::OLD_SERVER_HOST() + "/info"; }

void HttpApi::GetServerInfo(ServerInfoSuccess success, XHttpClient::Fail fail) {
  SdkLog::Write("[HttpApi] GetServerInfo..");
  std::deque<ServerInfoAddress> queue;
  try {
    queue = AddressQueue();
  } catch (const std::runtime_error& missingConfiguration) {
    // A lookup has a fail path, so a build without its configuration answers there.
    if (fail) fail(missingConfiguration.what());
    return;
  }
  // The chain must be owned by a shared_ptr, since TryNext calls shared_from_this, which throws
  // otherwise. This temporary owner goes away at the end of the statement, leaving the request
  // callbacks to hold the chain.
  std::make_shared<ServerInfoChain>(std::move(queue), std::move(success), std::move(fail))->TryNext("");
}

void HttpApi::GetNTP(std::function<void(std::int64_t)> success, XHttpClient::Fail fail) {
  GetServerInfo(
      [success = std::move(success)](const ServerInfo& info) {
        if (success) success(info.serverTimeSeconds);
      },
      std::move(fail));
}

// The order of the checks matters: a cached address is returned before the configuration is
// needed, and overseas builds answer before a lookup that could not give them an address anyway.
void HttpApi::GetIp(std::function<void(const std::string&)> success, XHttpClient::Fail fail) {
  if (Cache().hasCacheIp) {
    if (success) success(Cache().ip);
    return;
  }
  bool sea = false;
  try {
    sea = CommonTool::IsSeaApp();
  } catch (const std::runtime_error& missingConfiguration) {
    if (fail) fail(missingConfiguration.what());
    return;
  }
  if (sea) {
    if (success) success("");
    return;
  }
  GetServerInfo(
      [success = std::move(success)](const ServerInfo& info) {
        // The address may be empty if the answer had none. Nothing is cached then, so the next
        // GetIp starts another lookup.
        if (success) success(info.clientIp);
      },
      std::move(fail));
}

bool HttpApi::HasCacheIp() { return Cache().hasCacheIp; }

std::string HttpApi::CachedIp() { return Cache().ip; }

void HttpApi::ForgetCachedIp() { Cache() = {}; }

void HttpApi::SetGetter(Getter getter) { CustomGetter() = std::move(getter); }

}  // namespace game
