#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "sdk/http/ServerInfo.h"
#include "sdk/http/XHttpClient.h"

namespace game {

// The server time and the client's public address, from the publisher's server-info endpoints
// (mini-game, then app, then legacy) or, on overseas builds, from the "Date" header of large
// world-wide sites. Each lookup tries its addresses in turn; fail gets the error of the last.
class HttpApi {
 public:
  using ServerInfoSuccess = std::function<void(const ServerInfo&)>;
  using Getter = std::function<void(const std::string& url, XHttpClient::GetSuccess success, XHttpClient::Fail fail,
                                    const engine::HttpHeaders& header, int timeOut)>;

  static constexpr int kTimeOutSeconds = 60;

  // The endpoint addresses: the hosts from the configuration asset, the paths fixed.
  static std::string MINI_GAME_SERVER_TIME_URL();
  static std::string APP_SERVER_TIME_URL();
  static std::string OLD_SERVER_TIME_URL();

  static void GetServerInfo(ServerInfoSuccess success, XHttpClient::Fail fail);
  // serverTimeSeconds of a fresh lookup; never cached.
  static void GetNTP(std::function<void(std::int64_t seconds)> success, XHttpClient::Fail fail);
  // The cached address at once; "" at once on overseas builds; otherwise a lookup's clientIp.
  static void GetIp(std::function<void(const std::string& address)> success, XHttpClient::Fail fail);

  // The address learnt from the first domestic answer that carried one; kept for the process.
  static bool HasCacheIp();
  static std::string CachedIp();
  // Back to the state of a fresh process (tests start from there).
  static void ForgetCachedIp();

  // The facade sends lookups through its bound channel's HttpGet. Until a getter is set (or
  // after an empty one) they go through HttpApi's own XHttpClient.
  static void SetGetter(Getter getter);
};

}  // namespace game
