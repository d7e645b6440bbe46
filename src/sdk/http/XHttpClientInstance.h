#pragma once
#include "engine/scene/Component.h"
#include "sdk/http/XHttpClient.h"

namespace game {

// The persistent scene object "XHttpClient" that owns one HTTP client, so requests in flight
// live exactly as long as the object.
class XHttpClientInstance : public engine::Component {
 public:
  static constexpr const char* kObjectName = "XHttpClient";

  // A new persistent object "XHttpClient" holding a fresh client.
  static XHttpClientInstance* CreateInstance();

  XHttpClient& Client() { return client_; }

 private:
  XHttpClient client_;
};

}  // namespace game
