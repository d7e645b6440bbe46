/*
 * Numbers the advert kinds, 0 to 11, so a kind can select a slot.
 */
#pragma once
#include <cstdint>

namespace game {

enum class NoxAdType : std::int32_t {
  Splash = 0,
  Banner = 1,
  Interst = 2,
  Reward = 3,
  HiddenVideo = 4,
  NativeBig = 5,
  FloatIcon = 6,
  NativeLucency = 7,
  NativeBanner = 8,
  NativeInterst = 9,
  NativeSplash = 10,
  InterstVideo = 11,
};

}  // namespace game
