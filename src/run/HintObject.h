#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

// The tutorial hand: loops along a smooth path through the points, one lap every 2.5 s.
class HintObject : public engine::Component {
 public:
  static constexpr float kLapSeconds = 2.5f;

  engine::Ref<engine::Object> handObject;
  std::vector<engine::Ref<engine::Transform>> PathList;

  // The point of the lap at a fraction 0..1, through the collected points (Catmull-Rom).
  glm::vec3 PointAt(float fraction) const;

  void Visit(engine::FieldVisitor& visitor) override;
  void Awake() override;
  void Update() override;

 private:
  std::vector<glm::vec3> path_;
  float elapsed_ = 0.0f;
};

}  // namespace game
