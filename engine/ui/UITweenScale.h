/*
 * Blends the three axes of the transform's local scale, reading and writing the transform
 * directly, so it works on an object without a widget.
 */
#pragma once
#include <glm/glm.hpp>

#include "engine/ui/UIValueTween.h"

namespace engine {

// Tweens the local scale.
class UITweenScale : public UIValueTween<glm::vec3> {
 public:
  glm::vec3 Current() const override { return GetTransform().LocalScale(); }

 protected:
  void Write(const glm::vec3& value) override { GetTransform().SetLocalScale(value); }
};

}  // namespace engine
