/*
 * Walks an object along a smooth curve at even speed by way of a table of running lengths. Restart
 * measures the curve into cumulative_, Advance turns elapsed time into a fraction of the lap, and
 * PointAt looks that fraction up to find the segment and curve parameter. The table fits only the
 * points_ and resolution_ it was measured with, so changing either calls for Restart.
 */
#include "engine/ui/PathTween.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/LiveComponents.h"

namespace engine {

REGISTER_COMPONENT(PathTween);

void PathTween::Visit(FieldVisitor& visitor) {
  visitor.Field("points", points_);
  visitor.Field("duration", duration_);
  visitor.Field("resolution", resolution_);
  visitor.Field("ignoreTimeScale", ignoreTimeScale_);
}

// Enabling begins the lap anew rather than resuming it.
void PathTween::OnEnable() {
  LiveComponents<PathTween>::Add(*this);
  Restart();
}

void PathTween::OnDisable() { LiveComponents<PathTween>::Remove(*this); }

void PathTween::Restart() {
  elapsed_ = 0.0f;
  MeasureLength();
  if (!points_.empty()) GetTransform().SetLocalPosition(points_.front());
}

void PathTween::SetPath(std::vector<glm::vec3> points, float lapSeconds, int resolution) {
  points_ = std::move(points);
  duration_ = lapSeconds;
  resolution_ = resolution;
  Restart();
}

// The ends repeat themselves as outer control points, so the curve passes every point.
glm::vec3 PathTween::SegmentPoint(std::size_t segment, float t) const {
  // Needs at least one point, since size() - 1 wraps around on an empty list. The sum below is p1
  // at t = 0 and p2 at t = 1.
  const std::size_t last = points_.size() - 1;
  const glm::vec3& p0 = points_[segment == 0 ? 0 : segment - 1];
  const glm::vec3& p1 = points_[segment];
  const glm::vec3& p2 = points_[std::min(segment + 1, last)];
  const glm::vec3& p3 = points_[std::min(segment + 2, last)];
  const float t2 = t * t;
  const float t3 = t2 * t;
  return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                 (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

void PathTween::MeasureLength() {
  // One entry per sample after a leading 0: three points at resolution 10 give 21 entries.
  cumulative_.assign(1, 0.0f);
  if (points_.size() < 2) return;
  const int steps = std::max(1, resolution_);
  glm::vec3 previous = points_.front();
  for (std::size_t segment = 0; segment + 1 < points_.size(); ++segment) {
    for (int i = 1; i <= steps; ++i) {
      const glm::vec3 point = SegmentPoint(segment, static_cast<float>(i) / static_cast<float>(steps));
      cumulative_.push_back(cumulative_.back() + glm::length(point - previous));
      previous = point;
    }
  }
}

glm::vec3 PathTween::PointAt(float fraction) const {
  if (points_.empty()) return GetTransform().LocalPosition();
  if (points_.size() < 2 || cumulative_.size() < 2 || cumulative_.back() <= 0.0f) return points_.front();
  const float wanted = std::clamp(fraction, 0.0f, 1.0f) * cumulative_.back();
  const auto upper = std::upper_bound(cumulative_.begin(), cumulative_.end(), wanted);
  // At fraction 1 upper_bound returns the end, and the clamp brings that back to the last sample.
  const std::size_t sample = std::clamp<std::size_t>(upper - cumulative_.begin(), 1, cumulative_.size() - 1);
  const float span = cumulative_[sample] - cumulative_[sample - 1];
  const float within = span > 0.0f ? (wanted - cumulative_[sample - 1]) / span : 0.0f;
  const int steps = std::max(1, resolution_);
  // With resolution 10, sample 13 lies in segment 1 (12 / 10), and t runs from 0.2 to 0.3 as
  // within goes from 0 to 1.
  const std::size_t segment = (sample - 1) / static_cast<std::size_t>(steps);
  const float t = (static_cast<float>((sample - 1) % static_cast<std::size_t>(steps)) + within) / static_cast<float>(steps);
  return SegmentPoint(segment, t);
}

void PathTween::Advance(float scaledSeconds, float unscaledSeconds) {
  if (points_.size() < 2 || duration_ <= 0.0f) return;
  // The overshoot carries into the next lap: 2.4 s plus 0.2 s of a 2.5 s lap gives 0.1 s.
  elapsed_ = std::fmod(elapsed_ + (ignoreTimeScale_ ? unscaledSeconds : scaledSeconds), duration_);
  GetTransform().SetLocalPosition(PointAt(elapsed_ / duration_));
}

}  // namespace engine
