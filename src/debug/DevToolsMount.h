#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace game {

// Builds a screen's developer tools (a prefab) under its own object when the object wakes, and
// only with the developer switch on. The copy keeps the prefab's name, so its widgets' paths do
// not depend on how it came into the scene.
class DevToolsMount : public engine::Component {
 public:
  void Visit(engine::FieldVisitor& visitor) override;
  void Awake() override;

  std::string prefab;
};

}  // namespace game
