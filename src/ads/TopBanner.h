#pragma once
#include "ads/BannerFrame.h"

namespace game {

// The frame of a banner at the top of the screen: moved down on tall screens.
class TopBanner : public BannerFrame {
 public:
  TopBanner() : BannerFrame(-50.0f) {}
};

}  // namespace game
