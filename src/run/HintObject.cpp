/*
 * Moves a hand along a looping spline. Awake copies the points' local positions, so moving them
 * later has no effect; Update turns elapsed time into a lap fraction, and PointAt picks the
 * segment and evaluates it.
 */
#include "run/HintObject.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"

namespace game {

REGISTER_COMPONENT(HintObject);

namespace {

// Gives p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the bend.
glm::vec3 CatmullRom(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, float t) {
  const float t2 = t * t;
  const float t3 = t2 * t;
  return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                 (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

}  // namespace

void HintObject::Visit(engine::FieldVisitor& visitor) {
  visitor.Field("handObject", handObject);
  visitor.Field("PathList", PathList);
}

void HintObject::Awake() {
  path_.clear();
  for (const auto& point : PathList) {
    if (point) path_.push_back(point->LocalPosition());
  }
}

void HintObject::Update() {
  if (!handObject || path_.empty()) return;
  // The remainder carries into the next lap: 2.4 s plus 0.2 s continues at 0.1 s.
  elapsed_ = std::fmod(elapsed_ + engine::Time::DeltaTime(), kLapSeconds);
  handObject->GetTransform().SetLocalPosition(PointAt(elapsed_ / kLapSeconds));
}

glm::vec3 HintObject::PointAt(float fraction) const {
  if (path_.size() == 1) return path_.front();
  const int segments = static_cast<int>(path_.size()) - 1;
  const float along = std::clamp(fraction, 0.0f, 1.0f) * static_cast<float>(segments);
  // At fraction 1 this stays on the last segment with t = 1. With four points, 0.5 gives along
  // 1.5: segment 1, t 0.5.
  const int segment = std::min(static_cast<int>(along), segments - 1);
  // Clamping repeats the end points as the neighbours the outer segments lack.
  const auto at = [&](int index) { return path_[std::clamp(index, 0, segments)]; };
  return CatmullRom(at(segment - 1), at(segment), at(segment + 1), at(segment + 2), along - static_cast<float>(segment));
}

}  // namespace game
