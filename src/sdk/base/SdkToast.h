#pragma once
#include <cstdint>
#include <string>

namespace game {

// The short way to show a toast through the facade.
class SdkToast {
 public:
  static std::int32_t Toast(const std::string& text, bool blocksRaycasts, float duration);
};

}  // namespace game
