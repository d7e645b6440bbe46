#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {

// Moves its object's local position along a Catmull-Rom curve through the points, one lap per
// duration at an even speed (the arc length is measured with `resolution` samples per segment),
// and starts the lap over at the first point, forever. UISystem advances it after Update.
class PathTween : public Component {
 public:
  void Visit(FieldVisitor& visitor) override;
  void OnEnable() override;
  void OnDisable() override;

  void SetPath(std::vector<glm::vec3> points, float lapSeconds, int resolution = 10);
  // Local position a fraction (0..1) of the way along the lap.
  glm::vec3 PointAt(float fraction) const;
  float Elapsed() const { return elapsed_; }

  void Advance(float scaledSeconds, float unscaledSeconds);

 private:
  glm::vec3 SegmentPoint(std::size_t segment, float t) const;
  void MeasureLength();
  void Restart();

  std::vector<glm::vec3> points_;
  float duration_ = 2.5f;
  int resolution_ = 10;
  bool ignoreTimeScale_ = false;
  float elapsed_ = 0.0f;
  std::vector<float> cumulative_;
};

}  // namespace engine
