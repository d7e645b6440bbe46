#pragma once
#include "engine/scene/Component.h"
#include "sdk/channels/ost/AdParams.h"

namespace game {

// The Ost channel SDK's advert analytics (stand-in): each event goes to the host call log.
class AnalyticsManager : public engine::Component {
 public:
  static AnalyticsManager& Instance();
  void TrackAdEvent(const AdParams& adParams);
};

}  // namespace game
