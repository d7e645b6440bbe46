#pragma once

namespace game {

// The platform this build runs on, fixed when it is compiled.
class RuntimePlatform {
 public:
  static constexpr bool IsAndroid() {
#if defined(__ANDROID__)
    return true;
#else
    return false;
#endif
  }
  static constexpr bool IsIos() {
#if defined(__APPLE__) && defined(TARGET_OS_IOS) && TARGET_OS_IOS
    return true;
#else
    return false;
#endif
  }
};

}  // namespace game
