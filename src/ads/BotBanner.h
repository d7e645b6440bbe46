#pragma once
#include "ads/BannerFrame.h"

namespace game {

// The frame of a banner at the bottom of the screen: moved up on tall screens.
class BotBanner : public BannerFrame {
 public:
  BotBanner() : BannerFrame(50.0f) {}
};

}  // namespace game
