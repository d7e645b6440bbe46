#pragma once
#include "engine/scene/Component.h"

namespace game {

// Lets a control hide the panel it sits on.
class HidePanel : public engine::Component {
 public:
  void DeActive();
};

}  // namespace game
