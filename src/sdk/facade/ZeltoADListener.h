#pragma once
#include "sdk/facade/ADResultHandler.h"

namespace game {

// The advert results channel implementations raise, one handler per advert kind.
class ZeltoADListener {
 public:
  static inline ADResultHandler BannerHandler{"BannerHandler"};
  static inline ADResultHandler VideoHandler{"VideoHandler"};
  static inline ADResultHandler InterHandler{"InterHandler"};
  static inline ADResultHandler BigNativeHandler{"BigNativeHandler"};
  static inline ADResultHandler FloatIconHandler{"FloatIconHandler"};
};

}  // namespace game
