/*
 * Forwards a toast request unchanged to the facade's instance and returns its result.
 */
#include "sdk/base/SdkToast.h"

#include "sdk/facade/ZeltoSdk.h"

namespace game {

std::int32_t SdkToast::Toast(const std::string& text, bool blocksRaycasts, float duration) {
  return ZeltoSdk::Instance().ShowToast(text, blocksRaycasts, duration);
}

}  // namespace game
