#pragma once
#include "engine/scene/Component.h"

namespace game {

// Placed on a scene object that must outlive scene loads.
class DontDestroyScript : public engine::Component {
 public:
  void Awake() override;
};

}  // namespace game
