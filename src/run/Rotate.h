#pragma once

#include "engine/scene/Component.h"

namespace game {

// Spins its object about its own -z axis by a fixed angle each frame.
class Rotate : public engine::Component {
 public:
  int speed = 2;

  void Visit(engine::FieldVisitor& visitor) override;
  void Update() override;
};

}  // namespace game
