#pragma once
#include "engine/scene/Component.h"

namespace game {

// The start-up scene's one job until the channel SDK's login takes it over: go on to "Game".
class StartupLoader : public engine::Component {
 public:
  void Start() override;
};

}  // namespace game
