#pragma once
#include <cstdint>
#include <string>

namespace game {

// The mini-game host's own audio functions, as the host bridges call them.
class IH5AudioToJs {
 public:
  virtual ~IH5AudioToJs() = default;

  virtual float JS_GetVolume(const std::string& url) = 0;
  virtual float JS_GetCurrentTime(const std::string& url) = 0;
  virtual float JS_GetClipLength(const std::string& url) = 0;
  virtual std::int32_t JS_GetCacheSize() = 0;
  virtual void JS_CallMethod(const std::string& method, const std::string& json) = 0;
};

}  // namespace game
