/*
 * Moves the object's own transform relative to its parent, blending x, y and z together; it needs
 * no widget, unlike the alpha and colour tweens.
 */
#pragma once
#include <glm/glm.hpp>

#include "engine/ui/UIValueTween.h"

namespace engine {

// Tweens the local position.
class UITweenPosition : public UIValueTween<glm::vec3> {
 public:
  glm::vec3 Current() const override { return GetTransform().LocalPosition(); }

 protected:
  void Write(const glm::vec3& value) override { GetTransform().SetLocalPosition(value); }
};

}  // namespace engine
