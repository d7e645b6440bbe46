#pragma once
#include "engine/scene/Component.h"

namespace game {

// Marks an object this (Android) build never shows: each time it is enabled it hides its object.
class AndroidHide : public engine::Component {
 public:
  void OnEnable() override;
};

}  // namespace game
