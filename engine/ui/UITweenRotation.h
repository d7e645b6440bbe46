#pragma once
#include <glm/glm.hpp>

#include "engine/ui/UIValueTween.h"

namespace engine {

// Tweens the local Euler angles in degrees (so 0 to 360 is a full turn).
class UITweenRotation : public UIValueTween<glm::vec3> {
 public:
  glm::vec3 Current() const override { return GetTransform().LocalEulerAngles(); }

 protected:
  void Write(const glm::vec3& value) override { GetTransform().SetLocalEulerAngles(value); }
};

}  // namespace engine
