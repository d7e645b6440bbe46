#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>

#include "sdk/h5audio/IH5AudioToJs.h"

namespace game {

// The host functions as seen where no mini-game host runs (this desktop build): each call fails
// with the host function's name.
class AbsentH5AudioHost : public IH5AudioToJs {
 public:
  float JS_GetVolume(const std::string&) override { Missing("ZeltoH5Audio_GetVolume"); }
  float JS_GetCurrentTime(const std::string&) override { Missing("ZeltoH5Audio_GetCurrentTime"); }
  float JS_GetClipLength(const std::string&) override { Missing("ZeltoH5Audio_GetClipLength"); }
  std::int32_t JS_GetCacheSize() override { Missing("ZeltoH5Audio_GetCacheSize"); }
  void JS_CallMethod(const std::string&, const std::string&) override { Missing("ZeltoH5Audio_CallMethod"); }

 private:
  [[noreturn]] static void Missing(const std::string& function) { throw std::runtime_error("找不到：" + function); }
};

}  // namespace game
